// The main room's events: the user list, its twin, the count and the
// status lines in the view. The main room is "#sala", the own nick "yo".
#include "ConnectedClient.h"
#include "ListEntries.h"
#include "core/Function.h"
#include "core/MainRoom.h"
#include "core/frmIRC.h"
#include "platform/Colors.h"
#include "platform/HtmlView.h"
#include "platform/ListView.h"
#include "platform/Text.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace platform;
using namespace Function;

using Entry = ListEntry;

// Each test starts connected and with an empty main view, so view() holds only the lines the
// test's own events write.
class MainRoom : public ConnectedClient {
protected:
    void SetUp() override
    {
        ConnectedClient::SetUp();
        irc->DHTMLEdit1->setDocumentHTML(QString());
    }

    // ListView1's rows as entries of text, icon number, host key and colour, in list order.
    std::vector<Entry> entries() const { return listEntries(*irc->ListView1); }

    // lstUsers holds the same nicks in the same order as ListView1.
    void expectTwinInStep() const
    {
        // The counts must match before items are compared, which also keeps item(i) within range;
        // TxtUsala must show that count.
        ASSERT_EQ(irc->lstUsers->count(), irc->ListView1->count());
        for (int i = 0; i < irc->ListView1->count(); ++i)
            EXPECT_EQ(irc->lstUsers->item(i), irc->ListView1->text(i)) << "position " << i;
        EXPECT_EQ(irc->TxtUsala->text(), QString::number(irc->ListView1->count()));
    }

    QStringList view() const { return viewFragments(); }
};

// Status lines in the view are wrapped in a silver font and end with the same closing tags as
// every view line.
static QString silver(const QString& s) { return QStringLiteral("<font color=Silver>") + s + QStringLiteral("</font></b></u><br>"); }

TEST_F(MainRoom, JoinsAddOneEntryAndWriteTheirLines)
{
    // ana joins twice: the list keeps one entry but the view shows both join lines. The own nick
    // matches "#Sala" whatever its case and gets icon 3 and kOwnColour.
    receive({QStringLiteral(":ana!a@hostA JOIN :#sala"), QStringLiteral(":ana!a@hostA JOIN :#sala"),
             QStringLiteral(":yo!y@3F2Avirtualnet JOIN :#Sala")});
    EXPECT_EQ(entries(), (std::vector<Entry>{{QStringLiteral("ana"), 1, QStringLiteral("hostA "), {}},
                                             {QStringLiteral("yo"), 3, QStringLiteral("3F2Avirtual"), kOwnColour}}));
    EXPECT_EQ(view(), (QStringList{silver(QStringLiteral(" [ana ] a Entrado a sala.")),
                                   silver(QStringLiteral(" [ana ] a Entrado a sala.")),
                                   silver(QStringLiteral(" [yo ] a Entrado a sala."))}));
    // After a join the Picture5 panel is shown in place of Picture6.
    EXPECT_FALSE(irc->Picture6->isVisibleTo(irc));
    EXPECT_TRUE(irc->Picture5->isVisibleTo(irc));
    expectTwinInStep();
}

TEST_F(MainRoom, ClonesAreReportedAlsoWithoutMovementLines)
{
    // With join lines turned off, only clone lines reach the view.
    VerMovimiento = false;
    // ana, luis and pepe share the key "10.0.0", otro does not: each join names every earlier
    // member with its key, so luis names ana, and pepe names ana, then luis.
    receive({QStringLiteral(":ana!a@10.0.0.1 JOIN :#sala"), QStringLiteral(":luis!l@10.0.0.1 JOIN :#sala"),
             QStringLiteral(":otro!o@10.9.9.9 JOIN :#sala"), QStringLiteral(":pepe!p@10.0.0.1 JOIN :#sala")});
    // The host key is six characters after the "@": "10.0.0" and "10.9.9".
    EXPECT_EQ(view(), (QStringList{silver(QStringLiteral(" Clones [luis | ana ]")),
                                   silver(QStringLiteral(" Clones [pepe | ana ]")),
                                   silver(QStringLiteral(" Clones [pepe | luis ]"))}));
    expectTwinInStep();
}

TEST_F(MainRoom, ACrowdBehindOneHostKeyGivesAtMostTenCloneLinesAJoin)
{
    VerMovimiento = false;
    // All 3000 nicks share the key "cloak.", the six characters after "@".
    const int crowd = 3000;
    QByteArray joins;
    for (int i = 0; i < crowd; ++i)
        joins += ":n" + QByteArray::number(i) + "!u@cloak.red JOIN :#sala\r\n";
    server.sendsRaw(joins);
    sync();
    ASSERT_EQ(irc->ListView1->count(), crowd);
    // Join k names the first min(k, 10) members, in list order.
    const QStringList lines = view();
    int expected = 0;
    // Join k finds k earlier members but names at most ten: 0+1+...+9 for the first ten joins,
    // then 10 for each of the other 2990, 45 + 29900 = 29945 lines.
    for (int k = 0; k < crowd; ++k)
        expected += qMin(k, 10);
    EXPECT_EQ(lines.size(), expected);
    QStringList last;
    for (int i = 0; i < 10; ++i)
        last << silver(QStringLiteral(" Clones [n%1 | n%2 ]").arg(crowd - 1).arg(i));
    EXPECT_EQ(lines.mid(lines.size() - 10), last);
}

TEST_F(MainRoom, JoinsOfOtherRoomsLeaveTheMainListAlone)
{
    // Both lines name a room other than "#sala", so neither the list nor the view changes.
    receive({QStringLiteral(":ana!a@h JOIN :#Otra"), QStringLiteral(":ana!a@h PART #otra :adios")});
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(view().isEmpty());
}

TEST_F(MainRoom, KicksPartsAndQuitsRemoveTheirEntries)
{
    receive({QStringLiteral(":ana!a@h JOIN :#sala"), QStringLiteral(":luis!l@h2 JOIN :#sala"),
             QStringLiteral(":pepe!p@h3 JOIN :#sala"), QStringLiteral(":yo!y@h4 JOIN :#sala")});
    // Cleared so that only the removal lines are compared.
    irc->DHTMLEdit1->setDocumentHTML(QString());
    // "nadie" was never listed, yet its PART still writes a line; the own nick's PART removes its
    // entry like any other.
    receive({QStringLiteral(":op!o@h KICK #sala ana :fuera"), QStringLiteral(":luis!l@h2 PART #sala :adios"),
             QStringLiteral(":nadie!n@h PART #sala"), QStringLiteral(":pepe!p@h3 QUIT :Quit: chau"),
             QStringLiteral(":yo!y@h4 PART #sala")});
    EXPECT_EQ(view(), (QStringList{silver(QStringLiteral(" [ op ] a  Expulsado a  [ ana ] en sala")),
                                   silver(QStringLiteral(" [luis ] a Salido de sala.")),
                                   silver(QStringLiteral(" [nadie ] a Salido de sala.")),
                                   silver(QStringLiteral(" [ pepe ] a cerrado su Cliente [ Quit: chau ] ")),
                                   silver(QStringLiteral(" [yo ] a Salido de sala."))}));
    EXPECT_TRUE(entries().empty());
    expectTwinInStep();
}

TEST_F(MainRoom, ANickChangeReaddsTheEntryAtTheEndWithTheLinesHostKey)
{
    receive({QStringLiteral(":ana!a@h1 JOIN :#sala"), QStringLiteral(":luis!l@h2 JOIN :#sala")});
    irc->DHTMLEdit1->setDocumentHTML(QString());
    // The NICK line removes ana and adds anita at the end, with a host key cut from the NICK line
    // itself ("nuevo-"), just as luis keeps the key cut from its JOIN line ("h2 JOI").
    receive({QStringLiteral(":ana!a@nuevo-host NICK :anita")});
    EXPECT_EQ(entries(), (std::vector<Entry>{{QStringLiteral("luis"), 1, QStringLiteral("h2 JOI"), {}},
                                             {QStringLiteral("anita"), 1, QStringLiteral("nuevo-"), {}}}));
    EXPECT_EQ(view(), QStringList{silver(QStringLiteral(" [ana ] a Cambiado su Nick por [ anita ]."))});

    // The server confirms the user's own change: the new nick gets the own icon and colour.
    irc->NickServidor = QStringLiteral("yo2");
    MiNick = QStringLiteral("yo2");
    receive({QStringLiteral(":yo!y@h3 JOIN :#sala"), QStringLiteral(":yo!y@h3 NICK :yo2")});
    EXPECT_EQ(entries().back(), (Entry{QStringLiteral("yo2"), 3, QStringLiteral("h3 NIC"), kOwnColour}));
    expectTwinInStep();
}

TEST_F(MainRoom, TheOwnNickChangeIsSavedWithTheBoxesOfTheWindow)
{
    irc->txtNick->setText(QStringLiteral("yo"));
    irc->TxtPass->setText(QStringLiteral("clave"));
    // The own change saves txtNick and TxtPass into NickGuardado and PassGuardado before txtNick
    // takes the new nick; MiNick keeps the old one.
    receive({QStringLiteral(":yo!y@h NICK :yo_nuevo")});
    EXPECT_EQ(NickGuardado, QStringLiteral("yo"));
    EXPECT_EQ(PassGuardado, QStringLiteral("clave"));
    EXPECT_EQ(irc->txtNick->text(), QStringLiteral("yo_nuevo"));
    EXPECT_EQ(MiNick, QStringLiteral("yo"));
}

TEST_F(MainRoom, NamesListsMarkOperatorsAndTheOwnNick)
{
    // "@yo" and "+ana" both give icon 4, and "@yo" also sets EsOperador; the repeated "ana" adds
    // no entry. The "#otra" reply changes neither the list nor the status box.
    receive({QStringLiteral(":srv 353 yo = #sala :@yo +ana luis ana"), QStringLiteral(":srv 353 yo = #otra :zz")});
    EXPECT_EQ(entries(), (std::vector<Entry>{{QStringLiteral("yo"), 4, QString(), {}},
                                             {QStringLiteral("ana"), 4, QString(), {}},
                                             {QStringLiteral("luis"), 1, QString(), {}}}));
    EXPECT_TRUE(EsOperador);
    EXPECT_TRUE(statusLines().contains(QStringLiteral("<srv> 353 yo = #sala :@yo +ana luis ana")));
    EXPECT_FALSE(statusLines().contains(QStringLiteral("<srv> 353 yo = #otra :zz")));
    expectTwinInStep();
}

// Names are taken from the front of the list as the line parsers take them:
// a doubled blank gives a name that begins with a blank, a ":" takes the
// rest of the list as one name.
TEST_F(MainRoom, NamesAreTakenAsTheParsersTakeThem)
{
    // "a <b>" checks that names are escaped as the view escapes text, and "@+c" that both prefixes
    // are stripped.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"a b", {"a", "b"}},
        {"a  b", {"a", " b", "b"}},
        {"a b ", {"a", "b"}},
        {"a :b c", {"a", "b c"}},
        {"a <b>", {"a", "&lt;b&gt;"}},
        {"@+c", {"c"}},
    };
    for (const auto& [names, expected] : cases) {
        // Both lists are cleared by hand so each case starts empty.
        irc->ListView1->clear();
        irc->lstUsers->clear();
        receive({QStringLiteral(":srv 353 yo = #sala :") + names});
        QStringList texts;
        for (const Entry& e : entries())
            texts << e.text;
        EXPECT_EQ(texts, expected) << names.toStdString();
        expectTwinInStep();
    }
}

TEST_F(MainRoom, ANamesListOfSixtyThousandNamesIsTakenWholeAndInOrder)
{
    QStringList names;
    for (int i = 0; i < 60000; ++i)
        names << (i % 7 == 0 ? QStringLiteral("@n%1") : QStringLiteral("n%1")).arg(i);
    receive({QStringLiteral(":srv 353 yo = #sala :") + names.join(u' ')});
    const std::vector<Entry> list = entries();
    // Asserted first so the indexing below stays within range.
    ASSERT_EQ(list.size(), size_t(names.size()));
    for (int i = 0; i < 60000; ++i)
        ASSERT_EQ(list[size_t(i)], (Entry{QStringLiteral("n%1").arg(i), i % 7 == 0 ? 4 : 1, QString(), {}}));
    expectTwinInStep();
}

// What the lists' views show, row by row.
static QStringList shownRows(const QAbstractItemModel& model)
{
    QStringList rows;
    // Each row's display text in column 0.
    for (int i = 0; i < model.rowCount(); ++i)
        rows << model.index(i, 0).data().toString();
    return rows;
}

// A names reply in many lines: the lists, the twin and the count follow
// each line, and the views meet the reply's names in one insertion at its
// end (366), or one each half second of a reply that goes on that long,
// also when they are painted while it comes in.
TEST_F(MainRoom, ANamesReplyReachesTheViewsOnceAtItsEnd)
{
    irc->Show();
    // The window is shown and exposed so the views really lay out and paint while the reply comes
    // in.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(irc));
    receive({QStringLiteral(":srv 353 yo = #sala :antes")});
    // A first reply of one name ends before the spies start, so they count only the insertions of
    // the reply under test.
    receive({QStringLiteral(":srv 366 yo #sala :End of NAMES list")});
    QSignalSpy listRows(irc->ListView1->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy twinRows(irc->lstUsers->model(), &QAbstractItemModel::rowsInserted);
    QStringList expected{QStringLiteral("antes")};
    QElapsedTimer reply;
    reply.start();
    for (int line = 0; line < 4; ++line) {
        QStringList names;
        for (int i = 0; i < 50; ++i)
            names << QStringLiteral("n%1").arg(line * 50 + i);
        names << QStringLiteral("antes");  // listed already: no second entry
        // Only the 50 new names are expected each line, since "antes" is listed already.
        expected << names.mid(0, 50);
        receive({QStringLiteral(":srv 353 yo = #sala :") + names.join(u' ')});
        QStringList texts;
        for (const Entry& e : entries())
            texts << e.text;
        // The entries follow each line at once, before the views' rows are inserted.
        EXPECT_EQ(texts, expected);
        expectTwinInStep();
        QTest::qWait(20);  // the views lay out and paint meanwhile
    }
    receive({QStringLiteral(":srv 366 yo #sala :End of NAMES list")});
    const qint64 took = reply.elapsed();
    EXPECT_EQ(shownRows(*irc->ListView1->model()), expected);
    EXPECT_EQ(shownRows(*irc->lstUsers->model()), expected);
    // At most one insertion at the end plus one per kReplyMs that passed: if kReplyMs were 500 and
    // the reply took 1200 ms, most = 1 + 2 = 3.
    const qsizetype most = 1 + took / chat::MainRoom::kReplyMs;
    EXPECT_GE(listRows.size(), 1);
    EXPECT_LE(listRows.size(), most) << took << " ms";
    EXPECT_LE(twinRows.size(), most) << took << " ms";
}

// A reply whose end never comes still reaches the views.
TEST_F(MainRoom, ANamesReplyWithoutItsEndReachesTheViews)
{
    receive({QStringLiteral(":srv 353 yo = #sala :ana luis")});
    // With no 366 line, the rows still arrive, within ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return irc->ListView1->model()->rowCount() == 2; }, 10000));
    EXPECT_EQ(shownRows(*irc->ListView1->model()), QStringList({QStringLiteral("ana"), QStringLiteral("luis")}));
    EXPECT_EQ(shownRows(*irc->lstUsers->model()), QStringList({QStringLiteral("ana"), QStringLiteral("luis")}));
    // The next reply starts over.
    receive({QStringLiteral(":srv 353 yo = #sala :rosa"), QStringLiteral(":srv 366 yo #sala :End")});
    EXPECT_EQ(irc->ListView1->model()->rowCount(), 3);
}

TEST_F(MainRoom, OperatorRightsNeedTheOwnNickWithAPrefix)
{
    // "yo" comes unprefixed and the prefix is on ana, so no operator rights: yo gets the own icon
    // 3.
    receive({QStringLiteral(":srv 353 yo = #sala :yo @ana")});
    EXPECT_FALSE(EsOperador);
    EXPECT_EQ(entries().front(), (Entry{QStringLiteral("yo"), 3, QString(), {}}));
}

TEST_F(MainRoom, RoomLinesReachTheViewEscaped)
{
    // "#Sala" matches the main room whatever its case and its text is escaped; the "#otra" line
    // writes nothing.
    receive({QStringLiteral(":ana!a@h PRIVMSG #Sala :hola <b>todos</b>"), QStringLiteral(":ana!a@h PRIVMSG #otra :no")});
    EXPECT_EQ(view(), QStringList{QStringLiteral("<b> ana :</B>  hola &lt;b&gt;todos&lt;/b&gt;</font></b></u><br>")});
}

TEST_F(MainRoom, ANickWithAngleBracketsIsEscapedInTheView)
{
    receive({QStringLiteral(":<i>x!a@h PRIVMSG #sala :hola")});
    EXPECT_EQ(view(), QStringList{QStringLiteral("<b> &lt;i&gt;x :</B>  hola</font></b></u><br>")});
}

TEST_F(MainRoom, PrivateLinesGoWhereTheFlagsSay)
{
    const QString line = QStringLiteral(":ana!a@h PRIVMSG yo :hola #uno");
    // The private line as written into the chat, with Chr(3) colour codes; the view shows it after
    // FormatoHTML.
    const QString inChat = Chr(3) + QStringLiteral("0,17 ") + Chr(3) + QStringLiteral("01 [ ") + Chr(3) +
                           QStringLiteral("12ana ") + Chr(3) + QStringLiteral("01 ] Te Comenta Por Privado :  ") +
                           Chr(3) + QStringLiteral("04 hola #uno");
    struct Case {
        bool enVentanas, enChat, publicar;
        bool viewLine, repost;
    } cases[] = {
        {false, false, false, false, false},
        {false, true, false, true, false},
        {false, false, true, false, true},
        {false, true, true, true, true},
        {true, true, true, false, false},  // private windows take it alone
    };
    QString rendered = inChat;
    const QString viewLine = FormatoHTML(rendered) + QStringLiteral("</font></b></u><br>");
    const QString f = Chr(15);
    // The repost to the room is framed with Chr(15), the IRC plain-text code: two before the text
    // and three after.
    const QString repost = QStringLiteral("PRIVMSG #sala :") + f + f +
                           QStringLiteral("[ana ] Te Comenta Por Privado :  hola #uno") + f + f + f;
    for (const Case& c : cases) {
        PrivadosEnVentanas = c.enVentanas;
        PrivadosEnChat = c.enChat;
        PublicarPrivados = c.publicar;
        irc->DHTMLEdit1->setDocumentHTML(QString());
        server.sends(line);
        server.sends(QStringLiteral("PING :fin"));
        // The PONG comes back only after the PING, so the private line sent before it has been
        // handled by the time the checks run.
        ASSERT_TRUE(server.clientSent(QStringLiteral("PONG :fin")));
        EXPECT_EQ(view().contains(viewLine), c.viewLine) << c.enVentanas << c.enChat << c.publicar;
        EXPECT_EQ(server.lines().contains(repost), c.repost) << c.enVentanas << c.enChat << c.publicar;
        // A repost is also echoed into the view, so the view holds one line for the chat copy and
        // one for the repost.
        EXPECT_EQ(view().size(), int(c.viewLine) + int(c.repost)) << "the repost is echoed too";
        // Cleared so each case checks only its own repost.
        server.clearLines();
    }
}

TEST_F(MainRoom, TheTwinListStaysInStepThroughAMixedSequence)
{
    // Traced: op ana luis; pepe joins; luis becomes lucho at the end (op ana pepe lucho); ana is
    // kicked; rosa joins; pepe quits (op lucho rosa); lucho becomes luis at the end (op rosa
    // luis); the last reply adds only nueva.
    receive({QStringLiteral(":srv 353 yo = #sala :@op ana luis"), QStringLiteral(":pepe!p@h1 JOIN :#sala"),
             QStringLiteral(":luis!l@h2 NICK :lucho"), QStringLiteral(":op!o@h KICK #sala ana :x"),
             QStringLiteral(":rosa!r@h3 JOIN :#sala"), QStringLiteral(":pepe!p@h1 QUIT :bye"),
             QStringLiteral(":lucho!l@h2 NICK :luis"), QStringLiteral(":srv 353 yo = #sala :rosa nueva")});
    std::vector<QString> texts;
    for (const Entry& e : entries())
        texts.push_back(e.text);
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("op"), QStringLiteral("rosa"), QStringLiteral("luis"),
                                           QStringLiteral("nueva")}));
    expectTwinInStep();
}
