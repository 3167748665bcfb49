// Lines for further rooms and private partners reach their windows: the
// dispatcher's branches, the registries' rules, and the routing procedures
// of the main window. The main room is "#sala", the own nick "yo".
#include "AlertWatch.h"
#include "ConnectedClient.h"
#include "ListEntries.h"
#include "core/Function.h"
#include "core/frmIRC.h"
#include "platform/HtmlView.h"
#include "platform/ListView.h"
#include "windows/frmPrivado.h"
#include "windows/frmRoom.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>

using namespace platform;
using namespace Function;

class RoomWindows : public ConnectedClient {
protected:
    // Looks a window up by the caption frmRoom::captionFor gives for the room name, and takes the
    // first match in registry order; the tests treat nullptr as "no such window".
    static frmRoom* room(const QString& name) { return VentanasSala.first(frmRoom::captionFor(name)); }
    // A second window with the same caption, as only a closed-and-reopened
    // room could leave in the original; the registry must still serve both.
    static frmRoom* twin(const QString& name)
    {
        // The window goes into the registry before Load and gets its caption last, the same
        // caption a joined room's window carries, so caption lookups reach it after the real
        // window in registry order.
        auto* w = new frmRoom;
        VentanasSala.add(w);
        w->Load();
        w->setCaption(frmRoom::captionFor(name));
        return w;
    }
    // The fragments appended to the window's HTML view, one per shown line, in the order they were
    // shown.
    static QStringList view(const frmRoom* w) { return fragmentsOf(*w->DHTMLEdit1); }
    // Builds the fragment expected for one shown line: the HTML after FormatoHTML, followed by the
    // closing tags and break that end every room line.
    static QString line(QString html) { return FormatoHTML(html) + QStringLiteral("</font></b></u><br>"); }
};

TEST_F(RoomWindows, TheFirstJoinOpensTheRoomsWindowAndItsLinesReachIt)
{
    // Only the own nick's join opens a window. It is shown in normal state, and its names list
    // stays empty until a 353 reply fills it.
    receive({QStringLiteral(":yo!y@hY JOIN :#Otra")});
    frmRoom* w = room(QStringLiteral("Otra"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowStateValue(), vbNormal);
    // Two slots: one was already registered before this join, and the new room's window adds the
    // second.
    EXPECT_EQ(VentanasSala.count(), 2);
    EXPECT_EQ(w->ListView1->count(), 0) << "the names list fills it";
    // Text1 shows the room's user count as text, still zero before any names arrive.
    EXPECT_EQ(w->Text1->text(), QStringLiteral("0"));

    // Trace of the list: the 353 gives yo, ana and luis (3). Pepe joins (4) and parts (3), luis is
    // kicked (2), ana becomes anita, and rosa joins (3) and quits (2), which leaves yo and anita.
    receive({QStringLiteral(":srv 353 yo = #Otra :@yo ana +luis"), QStringLiteral(":pepe!p@hP JOIN :#Otra"),
             QStringLiteral(":ana!a@hA PRIVMSG #Otra :hola <b>"), QStringLiteral(":pepe!p@hP PART #Otra :chao"),
             QStringLiteral(":yo!y@hY KICK #Otra luis :fuera"), QStringLiteral(":ana!a@hA NICK :anita"),
             QStringLiteral(":rosa!r@hR JOIN :#Otra"), QStringLiteral(":rosa!r@hR QUIT :me voy")});
    EXPECT_EQ(VentanasSala.count(), 2) << "later joins make no second window";
    // yo carries face 4 rather than the own face because its "@" prefix outranks own. anita sits
    // last because a nick change moves the entry to the end of the list.
    EXPECT_EQ(listEntries(*w->ListView1),
              (std::vector<ListEntry>{{"yo", 4, {}, {}}, {"anita", 1, "hA NIC", {}}}));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("2"));
    // The 353 reply itself shows no line, and ana's text arrives HTML-escaped.
    EXPECT_EQ(view(w), (QStringList{line(QStringLiteral("<font color=Silver> [pepe ] a Entrado a Otra.")),
                                    line(QStringLiteral("<b> ana :</B>  hola &lt;b&gt;")),
                                    line(QStringLiteral("<font color=Silver> [pepe ] a Salido de Otra.")),
                                    line(QStringLiteral("<font color=Silver> [ yo ] a  Expulsado a  [ luis ] en Otra")),
                                    line(QStringLiteral("<font color=Silver> [ana ] a Cambiado su Nick por [ anita ].")),
                                    line(QStringLiteral("<font color=Silver> [rosa ] a Entrado a Otra.")),
                                    line(QStringLiteral("<font color=Silver> [ rosa ] a cerrado su Cliente [ me voy ] "))}));

    // The main room saw none of it.
    EXPECT_TRUE(viewFragments().isEmpty());
    // Nothing from the other room reaches the main room's view, names list or user count.
    EXPECT_EQ(irc->ListView1->count(), 0);
    EXPECT_EQ(irc->TxtUsala->text(), QStringLiteral("0"));
}

TEST_F(RoomWindows, CaptionsCompareExactlyAndEveryMatchingWindowGetsTheLine)
{
    receive({QStringLiteral(":yo!y@h JOIN :#Otra")});
    frmRoom* first = room(QStringLiteral("Otra"));
    frmRoom* second = twin(QStringLiteral("Otra"));
    frmRoom* lower = twin(QStringLiteral("otra"));
    // "#OTRA" matches no caption because captions compare exactly, so it is dropped without a
    // window being opened. The "Otra" message reaches both windows captioned for Otra, while
    // lower, captioned for "otra", gets nothing.
    receive({QStringLiteral(":ana!a@h PRIVMSG #Otra :a todos"), QStringLiteral(":ana!a@h PRIVMSG #OTRA :a nadie"),
             QStringLiteral(":pepe!p@h JOIN :#Otra")});
    const QString toAll = line(QStringLiteral("<b> ana :</B>  a todos"));
    EXPECT_EQ(view(first), (QStringList{toAll, line(QStringLiteral("<font color=Silver> [pepe ] a Entrado a Otra."))}));
    EXPECT_EQ(view(second), QStringList{toAll}) << "a join goes to the first window only";
    EXPECT_TRUE(view(lower).isEmpty());
    // Four slots: the one registered beforehand, first, second and lower.
    EXPECT_EQ(VentanasSala.count(), 4) << "a line for an unknown room makes no window";
}

TEST_F(RoomWindows, AClosedWindowIsNeverFoundAgainAndTheNextJoinOpensAFreshOne)
{
    receive({QStringLiteral(":yo!y@h JOIN :#otra"), QStringLiteral(":srv 353 yo = #otra :yo ana")});
    // The QPointer becomes null once the closed window has been deleted, which the later assertion
    // relies on.
    QPointer<frmRoom> closed = room(QStringLiteral("otra"));
    closed->close();
    // Lines for the closed room (a message, names, a nick change and a quit) must find no window
    // and must not touch the deleted one.
    receive({QStringLiteral(":ana!a@h PRIVMSG #otra :sigues?"), QStringLiteral(":srv 353 yo = #otra :bea"),
             QStringLiteral(":ana!a@h NICK :anita"), QStringLiteral(":ana!a@h QUIT :bye")});
    ASSERT_TRUE(closed.isNull());

    // A new own join opens a fresh window. The "bea" names that arrived while the room was closed
    // were not kept, so the list holds only this reply's yo and bea.
    receive({QStringLiteral(":yo!y@h JOIN :#otra"), QStringLiteral(":srv 353 yo = #otra :yo bea")});
    frmRoom* fresh = room(QStringLiteral("otra"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(VentanasSala.count(), 3) << "a new slot; the closed one's stays";
    EXPECT_EQ(listTexts(*fresh->ListView1), (std::vector<QString>{"yo", "bea"}));
    EXPECT_TRUE(view(fresh).isEmpty());
}

TEST_F(RoomWindows, NamesListsAddNoOneTwiceAndAnEmptyNameEndsTheWholeList)
{
    receive({QStringLiteral(":yo!y@h JOIN :#otra")});
    frmRoom* w = room(QStringLiteral("otra"));
    frmRoom* second = twin(QStringLiteral("otra"));
    // The second reply repeats yo, ana and luis, so only pepe is added. The prefixes "@" and "+"
    // both give face 4, and plain names get face 1. Every window captioned for the room receives
    // the names, so second also ends with 4 entries.
    receive({QStringLiteral(":srv 353 yo = #otra :@yo +ana luis"), QStringLiteral(":srv 353 yo = #otra :yo ana luis pepe")});
    EXPECT_EQ(listEntries(*w->ListView1), (std::vector<ListEntry>{{"yo", 4, {}, {}},
                                                                  {"ana", 4, {}, {}},
                                                                  {"luis", 1, {}, {}},
                                                                  {"pepe", 1, {}, {}}}));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("4"));
    EXPECT_EQ(second->ListView1->count(), 4);

    // The lists are emptied so the next replies show only what they add.
    w->ListView1->clear();
    second->ListView1->clear();
    // The lone "@" leaves an empty name once its prefix is removed, and that ends the whole reply.
    // Rosa is added, luis is not, and the second window, handled after the first, gets nothing.
    receive({QStringLiteral(":srv 353 yo = #otra :rosa @ luis")});
    EXPECT_EQ(listTexts(*w->ListView1), std::vector<QString>{"rosa"});
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(second->ListView1->count(), 0) << "the list ended in the first window";
    // The trailing space leaves an empty last word. So bea reaches the first window, and the list
    // ends again before the second window is reached.
    receive({QStringLiteral(":srv 353 yo = #otra :bea ")});
    EXPECT_EQ(listTexts(*w->ListView1), (std::vector<QString>{"rosa", "bea"}));
    EXPECT_EQ(second->ListView1->count(), 0);
}

TEST_F(RoomWindows, RejoiningARoomWhoseWindowStayedOpenStartsItsListAfresh)
{
    // Being kicked keeps the window open and removes only yo from its list.
    receive({QStringLiteral(":yo!y@h JOIN :#otra"), QStringLiteral(":srv 353 yo = #otra :@op yo ana"),
             QStringLiteral(":op!o@h KICK #otra yo :fuera")});
    frmRoom* w = room(QStringLiteral("otra"));
    EXPECT_EQ(listTexts(*w->ListView1), (std::vector<QString>{"op", "ana"}));
    // The own join clears the old list and adds yo first, with the own face 3 and the line's host
    // key. The 353 then repeats yo, so yo is not added again. Op comes back with its "@" face 4,
    // and the count ends at 4.
    receive({QStringLiteral(":yo!y@h JOIN :#otra"), QStringLiteral(":srv 353 yo = #otra :yo @op ana bea")});
    EXPECT_EQ(room(QStringLiteral("otra")), w);
    EXPECT_EQ(listEntries(*w->ListView1), (std::vector<ListEntry>{{"yo", 3, "h JOIN", {}},
                                                                  {"op", 4, {}, {}},
                                                                  {"ana", 1, {}, {}},
                                                                  {"bea", 1, {}, {}}}));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("4"));
}

TEST_F(RoomWindows, TheOwnNickChangeKeepsTheSavedPasswordWithThreeRoomsOpen)
{
    // Three room windows are open, but only uno gets a names list.
    receive({QStringLiteral(":yo!y@h JOIN :#uno"), QStringLiteral(":yo!y@h JOIN :#dos"),
             QStringLiteral(":yo!y@h JOIN :#tres"), QStringLiteral(":srv 353 yo = #uno :yo ana")});
    irc->txtNick->setText(QStringLiteral("yo"));
    irc->TxtPass->setText(QStringLiteral("clave"));
    // Changing the own nick saves the settings file, and the saved password must survive that
    // save. The file still holds the nick as it was before the change, while the nick box takes
    // the new one.
    receive({QStringLiteral(":yo!y@h2 NICK :yo2")});
    const QByteArray saved = readFile(QStringLiteral("Parlowen.nt"));
    EXPECT_TRUE(saved.contains("\r\nPassword=clave\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.startsWith("Nick=yo\r\n")) << saved.toStdString();
    EXPECT_EQ(irc->txtNick->text(), QStringLiteral("yo2"));
    // In uno the own entry moves to the end under the new nick, with the own face 3 and the host
    // key from the NICK line.
    EXPECT_EQ(listEntries(*room(QStringLiteral("uno"))->ListView1),
              (std::vector<ListEntry>{{"ana", 1, {}, {}}, {"yo2", 3, "h2 NIC", {}}}));
}

TEST_F(RoomWindows, PrivateLinesGoToOneWindowPerPartner)
{
    // With PrivadosEnVentanas set, each private line goes to one window per sender. Nicks compare
    // exactly, so ana and Ana get separate windows, and the own nick messaging itself gets a
    // window too.
    PrivadosEnVentanas = true;
    receive({QStringLiteral(":ana!a@h PRIVMSG yo :hola"), QStringLiteral(":ana!a@h PRIVMSG yo :sigues?"),
             QStringLiteral(":Ana!a@h PRIVMSG yo :soy otra"), QStringLiteral(":yo!y@h PRIVMSG yo :eco"),
             QStringLiteral(":yo!y@h PRIVMSG yo :eco")});
    EXPECT_EQ(VentanasPrivado.count(), 4) << "ana, Ana and the own nick";
    // Reads a partner's conversation text, or returns a marker string when no window has that
    // partner's caption, so a missing window fails the comparison instead of dereferencing null.
    const auto conversation = [](const QString& nick) {
        frmPrivado* w = VentanasPrivado.first(frmPrivado::captionFor(nick));
        return w ? w->RichTextBox1 : QStringLiteral("(no window)");
    };
    // The control characters that frame each sender's name in the conversation text.
    const QString b = QStringLiteral("\x02 "), o = QStringLiteral("\x0f");
    EXPECT_EQ(conversation(QStringLiteral("ana")),
              b + QStringLiteral("ana : ") + o + QStringLiteral("hola<br>") + b + QStringLiteral("ana : ") + o +
                  QStringLiteral("sigues?<br>"));
    EXPECT_EQ(conversation(QStringLiteral("Ana")), b + QStringLiteral("Ana : ") + o + QStringLiteral("soy otra<br>"));
    EXPECT_EQ(conversation(QStringLiteral("yo")),
              b + QStringLiteral("yo : ") + o + QStringLiteral("eco<br>") + b + QStringLiteral("yo : ") + o +
                  QStringLiteral("eco<br>"));
    // While a window's alert is showing, the window stays hidden. It appears only after the alert
    // has gone, which the two waits below run the event loop for.
    for (frmPrivado* w : VentanasPrivado.open())
        EXPECT_FALSE(w->isVisible()) << "shown once its alert has gone";
    ASSERT_TRUE(AlertWatch::runUntilAllGone());
    ASSERT_TRUE(AlertWatch::runUntil([] {
        const QList<frmPrivado*> open = VentanasPrivado.open();
        return std::all_of(open.cbegin(), open.cend(), [](frmPrivado* w) { return w->isVisible(); });
    }));
    for (frmPrivado* w : VentanasPrivado.open()) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowStateValue(), vbMinimized) << "announced by an alert, opened minimised";
    }
    // No private line reaches the main room's view while the lines go to windows.
    EXPECT_TRUE(viewFragments().isEmpty());

    // With AlertaPrivados off, a new partner's window opens in normal state instead of minimised.
    AlertaPrivados = false;
    receive({QStringLiteral(":pepe!p@h PRIVMSG yo :hola")});
    EXPECT_EQ(VentanasPrivado.first(frmPrivado::captionFor(QStringLiteral("pepe")))->windowStateValue(), vbNormal);
}

TEST_F(RoomWindows, OpeningAPrivateWindowFindsTheOneThereIs)
{
    // Even an empty nick opens a window.
    irc->Abre_Privado(QString());
    EXPECT_EQ(VentanasPrivado.count(), 1);
    irc->Abre_Privado(QStringLiteral("ana"));
    frmPrivado* w = VentanasPrivado.first(QStringLiteral("Privado Con : ana"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowStateValue(), vbNormal);
    EXPECT_TRUE(w->isVisible());
    // Calling Abre_Privado for a partner that already has a window restores that window from
    // minimised instead of opening another, so the count stays at two.
    w->setWindowStateValue(vbMinimized);
    irc->Abre_Privado(QStringLiteral("ana"));
    EXPECT_EQ(w->windowStateValue(), vbNormal);
    EXPECT_EQ(VentanasPrivado.count(), 2);

    PrivadosEnVentanas = true;
    // An incoming line for a partner whose window is open reuses that window.
    receive({QStringLiteral(":ana!a@h PRIVMSG yo :hola")});
    EXPECT_EQ(VentanasPrivado.count(), 2);
    EXPECT_EQ(w->windowStateValue(), vbNormal) << "a line into an open window leaves its state alone";
}
