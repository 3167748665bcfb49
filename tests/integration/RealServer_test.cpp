// The client against real servers, ngircd and InspIRCd: it connects,
// registers, joins its room at the end of the message of the day; a second
// client sees it and talks.
#include "AlertWatch.h"
#include "AppFixture.h"
#include "IrcServer.h"
#include "core/Function.h"
#include "core/frmDialog.h"
#include "core/frmIRC.h"
#include "platform/HtmlView.h"
#include "platform/ColorSwatch.h"
#include "platform/ListView.h"
#include "platform/LogBox.h"
#include "platform/TextBox.h"
#include "platform/ToggleButton.h"
#include "windows/frmOperador.h"
#include "windows/frmRoom.h"
#include "windows/frmAdornos.h"
#include "windows/frmAlert.h"
#include "windows/frmContestador.h"
#include "windows/frmPrivado.h"
#include "windows/frmServer.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Function;

// Runs each test against a freshly started real IRC server of the kind given as the test
// parameter, with the client's main window driven through its own globals and controls. The server
// member is built from GetParam when the fixture is constructed, so SetUp only checks that it came
// up. connectClient fills the connection globals and calls ConnectarChat without waiting;
// connectBesides puts an IrcPeer in "#sala" first and returns only once that peer has seen the
// client join. IrcPeer is a second, plain client that sends raw lines and waits for lines
// containing every given piece.
class RealServer : public AppFixture, public ::testing::WithParamInterface<IrcServer::Kind> {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // A server that failed to start stops the test here with the server's own error text, so
        // no test body runs against a missing server.
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    }
    // The main window connects as "trovelin" for the room "#sala".
    frmIRC* connectClient()
    {
        // The connection globals are filled in before ConnectarChat, which takes no arguments.
        // "trovelin_" is the nick the client falls back to if the server refuses "trovelin".
        frmIRC* irc = frmIRC::instance();
        MiNick = QStringLiteral("trovelin");
        NickAnterior = QStringLiteral("trovelin_");
        CanalActual = QStringLiteral("#sala");
        ServidorIRC = QStringLiteral("127.0.0.1");
        PuertoIRC = server.port();
        // Returns as soon as the connection is started; callers wait for the user list or the peer
        // to see the join before relying on it.
        irc->ConnectarChat();
        return irc;
    }
    // The peer in "#sala" first, then the client, joined once the peer sees it.
    frmIRC* connectBesides(IrcPeer& peer)
    {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(peer.isRegistered());
        // The peer joins before the client connects, so the client arrives in a room that already
        // has a member, and the peer is there to see the client's JOIN.
        peer.send(QStringLiteral("JOIN #sala"));
        frmIRC* irc = connectClient();
        // waitFor returns an empty string when no matching line arrives within the time given (8 s
        // here), which is what the isEmpty checks across these tests rely on.
        EXPECT_FALSE(peer.waitFor({QStringLiteral(":trovelin!"), QStringLiteral("JOIN")}, 8000).isEmpty());
        // Shown only after the join, so the window is on screen with the room's state already
        // received.
        irc->Show();
        return irc;
    }
    IrcServer server{GetParam()};
};

// Names each instance in the test names, for example "RealServer/ConnectsRegisters…/ngircd". The
// final "unknown" covers a value outside the enum, since the switch returns only for the three
// named kinds.
std::string serverName(const ::testing::TestParamInfo<IrcServer::Kind>& info)
{
    switch (info.param) {
    case IrcServer::Kind::Ngircd: return "ngircd";
    case IrcServer::Kind::NgircdWithoutMotd: return "ngircdWithoutMotd";
    case IrcServer::Kind::InspIRCd: return "InspIRCd";
    }
    return "unknown";
}

// The empty prefix leaves the suite name unprefixed. The general tests run on ngircd and InspIRCd
// only; the server without a message of the day is added only for the Registration suite below.
INSTANTIATE_TEST_SUITE_P(, RealServer, ::testing::Values(IrcServer::Kind::Ngircd, IrcServer::Kind::InspIRCd),
                         serverName);

TEST_P(RealServer, ConnectsRegistersAndJoinsItsRoomAfterTheMessageOfTheDay)
{
    IrcPeer peer(server.port(), QStringLiteral("testigo"));
    ASSERT_TRUE(peer.isRegistered());
    peer.send(QStringLiteral("JOIN #sala"));
    // Waiting for the peer's own JOIN makes sure the peer is in "#sala" before the client
    // connects, so the client's JOIN reaches it.
    ASSERT_FALSE(peer.waitFor({QStringLiteral("JOIN"), QStringLiteral("#sala")}).isEmpty());

    frmIRC* irc = connectClient();

    // The peer sees the client join the room.
    ASSERT_FALSE(peer.waitFor({QStringLiteral(":trovelin!"), QStringLiteral("JOIN"), QStringLiteral("#sala")}, 8000)
                     .isEmpty());
    EXPECT_TRUE(Conectado);

    // What the peer says reaches the client's view, escaped.
    peer.send(QStringLiteral("PRIVMSG #sala :hola <b>trovelin</b>"));
    // The peer's "<b>" must arrive as "&lt;b&gt;" in the view's HTML: text from the network is
    // shown as text, not as markup.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return irc->DHTMLEdit1->documentHTML().contains(QStringLiteral("hola &lt;b&gt;trovelin&lt;/b&gt;")); },
        5000));
    // By contrast, the nick header is the client's own markup, with the mixed-case closing tag it
    // writes.
    EXPECT_TRUE(irc->DHTMLEdit1->documentHTML().contains(QStringLiteral("<b> testigo :</B>  hola")));

    // And the peer gets the client's lines.
    irc->send(QStringLiteral("PRIVMSG #sala :buenas, testigo"));
    // The client's line reaches the peer carrying the client's nick as its prefix.
    EXPECT_FALSE(peer.waitFor({QStringLiteral(":trovelin!"), QStringLiteral("PRIVMSG #sala :buenas, testigo")}).isEmpty());
    EXPECT_EQ(irc->txtNick->text(), QStringLiteral("trovelin"));
}

// Registration on every kind of server, one without a message of the day
// (422 in place of 376) included.
using Registration = RealServer;
// Runs the same fixture over all three kinds, so the join is checked after 376 (ngircd, InspIRCd)
// and after 422 (the server without a message of the day).
INSTANTIATE_TEST_SUITE_P(, Registration,
                         ::testing::Values(IrcServer::Kind::Ngircd, IrcServer::Kind::NgircdWithoutMotd,
                                           IrcServer::Kind::InspIRCd),
                         serverName);

TEST_P(Registration, JoinsItsRoomAtTheEndOfTheMessageOfTheDayOrOfItsAbsence)
{
    IrcPeer peer(server.port(), QStringLiteral("testigo"));
    ASSERT_TRUE(peer.isRegistered());
    frmIRC* irc = connectBesides(peer);
    // The peer is in the list only once the room's names have been received, which happens after
    // the client's join.
    ASSERT_TRUE(QTest::qWaitFor([&] { return irc->ListView1->find(QStringLiteral("testigo")) >= 0; }, 5000));
    EXPECT_GE(irc->ListView1->find(QStringLiteral("trovelin")), 0);
}

TEST_P(Registration, AnAccentedNickThatTheServerRefusesFallsBackToTheAlternateNickAndJoins)
{
    IrcPeer peer(server.port(), QStringLiteral("testigo"));
    ASSERT_TRUE(peer.isRegistered());
    peer.send(QStringLiteral("JOIN #sala"));
    ASSERT_FALSE(peer.waitFor({QStringLiteral("JOIN"), QStringLiteral("#sala")}).isEmpty());
    // The message box is announced before connecting because the refusal and the fallback happen
    // during registration, with no chance to set it up later.
    dialogs.expectMsgBox(QStringLiteral(u"Ha ocurido un error al tratar de conectar el nick Lucía Su nick a Sido "
                                        u"replazado por Lucia2"),
                         platform::vbInformation, QStringLiteral("Error de Nick"));
    frmIRC* irc = frmIRC::instance();
    MiNick = QStringLiteral(u"Lucía");
    NickAnterior = QStringLiteral("Lucia2");
    CanalActual = QStringLiteral("#sala");
    ServidorIRC = QStringLiteral("127.0.0.1");
    PuertoIRC = server.port();
    irc->ConnectarChat();

    // The user name is the nick without its accent, followed by "PASS".
    const QString joined = peer.waitFor({QStringLiteral(":Lucia2!"), QStringLiteral("JOIN"), QStringLiteral("#sala")}, 8000);
    ASSERT_FALSE(joined.isEmpty());
    EXPECT_TRUE(joined.contains(QStringLiteral("LuciaPASS@"))) << joined.toStdString();
    // The fallback replaces MiNick itself, so later code and the nick box both use "Lucia2".
    EXPECT_EQ(MiNick, QStringLiteral("Lucia2"));
    EXPECT_EQ(irc->txtNick->text(), QStringLiteral("Lucia2"));
}

TEST_P(RealServer, ChoosingAnAreaAndARoomInTheDialogConnectsAndJoins)
{
    // The area "Prueba" has two rooms; List1_Click(0) picks that area and List2_Click(1) the
    // second room, "Tertulia", which the client joins as "#tertulia".
    writeFile(QStringLiteral("Parlowen.ini"),
              QStringLiteral("[Prueba]\r\nLOGINSERVER=127.0.0.1\r\nLOGINPORT=%1\r\nROOMS=Amistad:a;Tertulia:b\r\n")
                  .arg(server.port())
                  .toLatin1());
    IrcPeer peer(server.port(), QStringLiteral("testigo"));
    ASSERT_TRUE(peer.isRegistered());
    peer.send(QStringLiteral("JOIN #tertulia"));

    // The main window is created before the dialog is driven, since the dialog's clicks end in the
    // main window's connection.
    frmIRC::instance();
    frmDialog* d = frmDialog::instance();
    d->txtNick->setText(QStringLiteral("marta"));
    d->txtAlt->setText(QStringLiteral("marta_"));
    d->List1_Click(0);
    d->List2_Click(1);

    ASSERT_FALSE(peer.waitFor({QStringLiteral(":marta!"), QStringLiteral("JOIN"), QStringLiteral("#tertulia")}, 8000)
                     .isEmpty());
    EXPECT_EQ(CanalActual, QStringLiteral("#tertulia"));
    // The dialog saves the nick and the alternate nick to Parlowen.nt with CRLF line ends, the
    // nick line first.
    const QByteArray saved = readFile(QStringLiteral("Parlowen.nt"));
    EXPECT_TRUE(saved.startsWith("Nick=marta\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\r\nAlterno=marta_\r\n"));
}

TEST_P(RealServer, TheUserListFollowsTwoPeersThatTalkChangeNickAndLeave)
{
    frmIRC* irc = connectClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return irc->ListView1->find(QStringLiteral("trovelin")) >= 0; }, 8000));

    IrcPeer ana(server.port(), QStringLiteral("ana"));
    IrcPeer luis(server.port(), QStringLiteral("luis"));
    ana.send(QStringLiteral("JOIN #sala"));
    luis.send(QStringLiteral("JOIN #sala"));
    // Three rows: the client and the two peers. The count box TxtUsala follows the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return irc->ListView1->count() == 3; }, 5000));
    EXPECT_EQ(irc->TxtUsala->text(), QStringLiteral("3"));

    ana.send(QStringLiteral("PRIVMSG #sala :hola a todos"));
    luis.send(QStringLiteral("NICK lucho"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return irc->ListView1->find(QStringLiteral("lucho")) >= 0; }, 5000));
    // A NICK renames the row in place: "luis" no longer appears once "lucho" does.
    EXPECT_EQ(irc->ListView1->find(QStringLiteral("luis")), -1);
    ana.send(QStringLiteral("PART #sala :chao"));
    luis.send(QStringLiteral("QUIT :me voy"));
    // After one PART and one QUIT only the client's own row is left, in both ListView1 and
    // lstUsers.
    ASSERT_TRUE(QTest::qWaitFor([&] { return irc->ListView1->count() == 1; }, 5000));
    EXPECT_EQ(irc->lstUsers->count(), 1);
    EXPECT_EQ(irc->TxtUsala->text(), QStringLiteral("1"));

    const QString doc = irc->DHTMLEdit1->documentHTML();
    // quitText gives the quit reason as this kind of server relays it, so the expected quit line
    // matches both server kinds.
    for (const QString& part : {QStringLiteral("<b> ana :</B>  hola a todos"), QStringLiteral(" [luis ] a Cambiado su Nick por [ lucho ]."),
                                QStringLiteral(" [ana ] a Salido de sala."), QStringLiteral(" [ lucho ] a cerrado su Cliente [ ") + server.quitText(QStringLiteral("me voy")) + QStringLiteral(" ] "),
                                QStringLiteral(" [ana ] a Entrado a sala.")})
        EXPECT_TRUE(doc.contains(part)) << part.toStdString();
}

TEST_P(RealServer, ALineTypedInTheMainRoomReachesAnotherClient)
{
    IrcPeer peer(server.port(), QStringLiteral("testigo"));
    frmIRC* irc = connectBesides(peer);
    irc->txtChatMsg->setFocus();
    QTest::keyClicks(irc->txtChatMsg, QStringLiteral("hola desde Trovelin"));
    QTest::keyClick(irc->txtChatMsg, Qt::Key_Return);
    const QString got = peer.waitFor({QStringLiteral(":trovelin!"), QStringLiteral("PRIVMSG #sala :")});
    ASSERT_FALSE(got.isEmpty());
    EXPECT_TRUE(got.contains(QStringLiteral("hola desde Trovelin")));
    // Return sends the typed line and empties the input box.
    EXPECT_TRUE(irc->txtChatMsg->toPlainText().isEmpty());
}

TEST_P(RealServer, ASecondRoomLivesInItsOwnWindow)
{
    frmIRC* irc = connectClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return irc->ListView1->find(QStringLiteral("trovelin")) >= 0; }, 8000));
    // The main view is emptied so the closing check that "ana" is absent from it is not spoiled by
    // earlier lines.
    irc->DHTMLEdit1->setDocumentHTML(QString());

    irc->send(QStringLiteral("JOIN #otra"));
    frmRoom* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // A room other than the main one gets its own window, found by the caption "Canal otra";
        // the wait also covers the window's list being filled with the client alone.
        room = VentanasSala.first(QStringLiteral("Canal otra"));
        return room && room->ListView1->count() == 1;
    }, 5000));
    // qWaitFor with no timeout uses Qt's default of five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return room->isVisible(); })) << "shown after the lines before it";
    EXPECT_EQ(room->ListView1->text(0), QStringLiteral("trovelin"));
    EXPECT_EQ(room->ListView1->smallIcon(0), 4) << "the room's first user is its operator";

    IrcPeer ana(server.port(), QStringLiteral("ana"));
    IrcPeer luis(server.port(), QStringLiteral("luis"));
    ana.send(QStringLiteral("JOIN #otra"));
    luis.send(QStringLiteral("JOIN #otra"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->ListView1->count() == 3; }, 5000));
    EXPECT_EQ(room->Text1->text(), QStringLiteral("3"));

    ana.send(QStringLiteral("PRIVMSG #otra :hola <b>sala</b>"));
    ana.send(QStringLiteral("NICK anita"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->ListView1->find(QStringLiteral("anita")) >= 0; }, 5000));
    // The client can kick because, as the first in "#otra", it is that room's operator.
    irc->send(QStringLiteral("KICK #otra anita :fuera"));
    luis.send(QStringLiteral("QUIT :me voy"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->ListView1->count() == 1; }, 5000));
    EXPECT_EQ(room->Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(room->ListView1->text(0), QStringLiteral("trovelin"));

    const QString doc = room->DHTMLEdit1->documentHTML();
    for (const QString& part : {QStringLiteral(" [ana ] a Entrado a otra."), QStringLiteral("<b> ana :</B>  hola &lt;b&gt;sala"),
                                QStringLiteral(" [ana ] a Cambiado su Nick por [ anita ]."),
                                QStringLiteral(" [ trovelin ] a  Expulsado a  [ anita ] en otra"),
                                QStringLiteral(" [ luis ] a cerrado su Cliente [ ") + server.quitText(QStringLiteral("me voy")) + QStringLiteral(" ] ")})
        EXPECT_TRUE(doc.contains(part)) << part.toStdString() << "\n" << doc.toStdString();

    // The main room is untouched.
    EXPECT_EQ(irc->ListView1->count(), 1);
    EXPECT_EQ(irc->TxtUsala->text(), QStringLiteral("1"));
    EXPECT_FALSE(irc->DHTMLEdit1->documentHTML().contains(QStringLiteral("ana")));
}

TEST_P(RealServer, AStyledDecoratedLineReachesAnotherClientByteForByte)
{
    IrcPeer peer(server.port(), QStringLiteral("testigo"));
    frmIRC* irc = connectBesides(peer);
    // Bold, red on yellow, between a blue "«" and a green "»".
    irc->Command2->click();
    irc->Option1[4]->click();
    irc->Option2[8]->click();
    frmAdornos* adornos = frmAdornos::instance();
    adornos->HScroll1->setValue(12);
    adornos->HScroll2->setValue(3);
    adornos->AdornoI->setText(QStringLiteral(u"\u00AB"));
    adornos->AdornoD->setText(QStringLiteral(u"\u00BB"));
    irc->txtChatMsg->setFocus();
    QTest::keyClicks(irc->txtChatMsg, QStringLiteral("hola sala"));
    QTest::keyClick(irc->txtChatMsg, Qt::Key_Return);

    const QString got = peer.waitFor({QStringLiteral(":trovelin!"), QStringLiteral("PRIVMSG #sala :")});
    ASSERT_FALSE(got.isEmpty());
    // The text after " :" in mIRC codes: 0x03 12 « 0x0F 0x0F opens with the left adornment; 0x02
    // bold, 0x03 "0,8" then 0x03 "04" set the colours before "hola sala"; 0x0F 0x0F, then 0x03 03
    // » 0x0F close. « and » travel as UTF-8, C2 AB and C2 BB.
    EXPECT_EQ(got.mid(got.indexOf(QStringLiteral(" :")) + 2).toUtf8(),
              QByteArray("\x03" "12\xC2\xAB\x0F\x0F\x02\x03" "0,8\x03" "04hola sala\x0F\x0F\x03" "03\xC2\xBB\x0F"));
}

TEST_P(RealServer, APrivateLineOpensAWindowBehindAnAlertAndTheAnswersReachThePartner)
{
    PrivadosEnVentanas = true;
    frmIRC* irc = connectClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return irc->ListView1->find(QStringLiteral("trovelin")) >= 0; }, 8000));
    IrcPeer ana(server.port(), QStringLiteral("ana"));
    ASSERT_TRUE(ana.isRegistered());
    AlertWatch watch;

    ana.send(QStringLiteral("PRIVMSG trovelin :hola, estas?"));
    frmPrivado* w = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        w = VentanasPrivado.first(frmPrivado::captionFor(QStringLiteral("ana")));
        return w && w->isVisible();
    }, 8000));
    // One private line gives exactly one alert, titled with the partner's nick.
    ASSERT_EQ(watch.shown().size(), 1u);
    EXPECT_EQ(watch.shown()[0].title, QStringLiteral("Privado Con : ana"));
    // The new private window waits minimised until the user brings it up.
    EXPECT_EQ(w->windowStateValue(), platform::vbMinimized);

    w->setWindowStateValue(platform::vbNormal);  // the user brings it up
    // Only checked after the window is brought up; a minimised new window may not have its
    // controls yet.
    ASSERT_NE(w->Text1, nullptr);
    w->Text1->setText(QStringLiteral("si, aqui estoy"));
    w->Command1->click();
    // The client's private send puts a space after the colon, so the peer sees " si, aqui estoy".
    EXPECT_FALSE(ana.waitFor({QStringLiteral(":trovelin!"), QStringLiteral("PRIVMSG ana : si, aqui estoy")}).isEmpty());

    // The auto-answer, with private windows off: two quick lines, one answer.
    PrivadosEnVentanas = false;
    frmContestador* contestador = frmContestador::instance();
    // "(USUARIO)" is replaced by the sender's nick, giving "Ahora no, ana".
    contestador->Text1->setPlainText(QStringLiteral("Ahora no, (USUARIO)"));
    contestador->Check1->setChecked(true);
    ana.send(QStringLiteral("PRIVMSG trovelin :uno"));
    ana.send(QStringLiteral("PRIVMSG trovelin :dos"));
    EXPECT_FALSE(ana.waitFor({QStringLiteral("PRIVMSG ana : Ahora no, ana")}).isEmpty());
    // Once "dos" shows in the server window, the client has had the chance to answer it too.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return frmServer::instance()->RichTextBox1->text().contains(QStringLiteral("PRIVMSG trovelin :dos")); },
        5000));
    // The server relays in order, so by the time ana receives "fin", any second automatic answer
    // sent before it would already have arrived; the count below must then be exactly one.
    irc->send(QStringLiteral("PRIVMSG ana :fin"));
    ASSERT_FALSE(ana.waitFor({QStringLiteral("PRIVMSG ana :fin")}).isEmpty());
    EXPECT_EQ(ana.received().filter(QStringLiteral("Ahora no")).size(), 1);
}

TEST_P(RealServer, AnIgnoredUserFallsSilentAndTheRoomsOperatorKicksAndBansHim)
{
    // First into the room, the client is its operator.
    frmIRC* irc = connectClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return irc->ListView1->find(QStringLiteral("trovelin")) >= 0; }, 8000));
    EXPECT_TRUE(EsOperador);
    IrcPeer ana(server.port(), QStringLiteral("ana"));
    IrcPeer luis(server.port(), QStringLiteral("luis"));
    ana.send(QStringLiteral("JOIN #sala"));
    luis.send(QStringLiteral("JOIN #sala"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return irc->ListView1->count() == 3; }, 5000));

    // Ignore ana from the list's menu.
    const int anaRow = irc->ListView1->find(QStringLiteral("ana"));
    irc->ListView1->select(anaRow);
    // A right-click opens the list's menu mpop; it is hidden again so it does not hold the test,
    // and its Ignore action then works on the selected row.
    irc->ListView1_MouseUp(Qt::RightButton, QPoint());
    irc->mpop->hide();
    irc->mignore->trigger();
    EXPECT_EQ(irc->ListView1->smallIcon(anaRow), 2);

    // Once luis has seen ana's line, the server has passed it on to the client too.
    ana.send(QStringLiteral("PRIVMSG #sala :uno de ana"));
    ASSERT_FALSE(luis.waitFor({QStringLiteral("uno de ana")}).isEmpty());
    luis.send(QStringLiteral("PRIVMSG #sala :dos de luis"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return irc->DHTMLEdit1->documentHTML().contains(QStringLiteral("<b> luis :</B>  dos de luis")); }, 5000));
    // ana's line reached the client (luis's later line did), but it was not shown.
    EXPECT_FALSE(irc->DHTMLEdit1->documentHTML().contains(QStringLiteral("uno de ana")));

    // Kick and ban: ana is thrown out and cannot come back.
    irc->mKick->trigger();
    EXPECT_FALSE(ana.waitFor({QStringLiteral(" KICK #sala ana")}).isEmpty());
    EXPECT_FALSE(luis.waitFor({QStringLiteral(" MODE #sala +b "), QStringLiteral("ana")}).isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return irc->ListView1->count() == 2; }, 5000));
    ana.send(QStringLiteral("JOIN #sala"));
    // 474 is the IRC reply for a user banned from the channel.
    EXPECT_FALSE(ana.waitFor({QStringLiteral(" 474 ana #sala")}).isEmpty()) << "banned";
}

TEST_P(RealServer, ARobotFileReachesAnotherClientLineByLineInOrder)
{
    IrcPeer peer(server.port(), QStringLiteral("testigo"));
    frmIRC* irc = connectBesides(peer);
    writeFile(QStringLiteral("robot.txt"),
              "buenas noches\r\n_.-+ Vexlo-TeaM +-._que tal, todo bien\r\nhasta luego\r\n");
    // Answers the open-file dialog that Command22 raises, choosing robot.txt.
    dialogs.expectOpenFile(filePath(QStringLiteral("robot.txt")));
    irc->Command22->click();
    irc->Command24->click();  // the real timer: 1.5 s, then 1 s a line
    for (const QString& entry : {QStringLiteral("buenas noches"), QStringLiteral("que tal"),
                                 QStringLiteral("todo bien"), QStringLiteral("hasta luego")}) {
        const QString got = peer.waitFor({QStringLiteral(":trovelin!"), QStringLiteral("PRIVMSG #sala :")}, 8000);
        // Each line goes out wrapped in two 0x0F before and three after, one message per line, in
        // file order.
        EXPECT_EQ(got.mid(got.indexOf(QStringLiteral(" :")) + 2), QString(2, QChar(15)) + entry + QString(3, QChar(15)));
    }
    // The timer stops after the last line, and the list is left with no selection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !irc->Timer2->isActive(); }, 5000));
    EXPECT_EQ(irc->List1->listIndex(), -1);
}

TEST_P(RealServer, TheRoomsOperatorGivesRightsToAnotherClientAndBansIt)
{
    frmIRC* irc = connectClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return EsOperador; }, 8000)) << "the first in a room is its operator";
    IrcPeer peer(server.port(), QStringLiteral("testigo"));
    peer.send(QStringLiteral("JOIN #sala"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return irc->ListView1->find(QStringLiteral("testigo")) >= 0; }, 5000));

    irc->Command16->click();
    frmOperador* panel = frmOperador::loadedInstance();
    ASSERT_NE(panel, nullptr);
    panel->Text1->setText(QStringLiteral("testigo"));
    // Command4 gives operator rights to the nick in Text1 and Command5 bans it, each answered by a
    // MODE line the peer sees.
    panel->Command4->click();
    EXPECT_FALSE(peer.waitFor({QStringLiteral(":trovelin!"), QStringLiteral("MODE #sala +o "), QStringLiteral("testigo")}).isEmpty());
    panel->Command5->click();
    EXPECT_FALSE(peer.waitFor({QStringLiteral(":trovelin!"), QStringLiteral("MODE #sala +b "), QStringLiteral("testigo")}).isEmpty());
    // The panel records the nick as the first entry of both lists, one list per action.
    EXPECT_EQ(panel->List1->item(0), QStringLiteral("testigo"));
    EXPECT_EQ(panel->List2->item(0), QStringLiteral("testigo"));
}
