// The dispatcher against a scripted server: what the server sends, what the
// client answers and shows.
#include "ConnectedClient.h"
#include "ErrorRecorder.h"
#include "core/Function.h"
#include "core/frmIRC.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/HtmlView.h"
#include "platform/LogBox.h"
#include "platform/TcpClient.h"
#include "windows/frmInvita.h"
#include "windows/frmServer.h"
#include "windows/frmWhois.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace platform;
using namespace Function;

using Dispatcher = ConnectedClient;

TEST_F(Dispatcher, RegistersWithPassNickAndAUserLineWithoutThePassword)
{
    FakeServer other;
    // The password is set before connecting, so the client sends it on a PASS line of its own; the
    // USER line built next carries the nick, the word PASS and the local address, never "secreta".
    PassIRC = QStringLiteral("secreta");
    PuertoIRC = other.port();
    // The fixture's socket is closed first, and ConnectarChat then connects to the port just
    // stored in PuertoIRC, so the three registration lines reach this second server.
    irc->sockIRC->Close();
    irc->ConnectarChat();
    // The test stops here if the three lines never come, so lines() is only compared once it holds
    // them.
    ASSERT_TRUE(other.waitForLines(3));
    const QString local = QStringLiteral("127.0.0.1");
    EXPECT_EQ(other.lines(), (QStringList{QStringLiteral("PASS secreta"), QStringLiteral("NICK yo"),
                                          QStringLiteral("USER yoPASS ") + local +
                                              QStringLiteral(" vexloteam2009 :Vexlo Team")}));
    EXPECT_TRUE(Conectado);
    // The password also ends up in the TxtPass box.
    EXPECT_EQ(irc->TxtPass->text(), QStringLiteral("secreta"));
    EXPECT_TRUE(statusLines().contains(QStringLiteral("> Connected to server !")));
}

// The user name is derived from the nick: "Lucía" loses its accent to give "Lucia",
// "[Pepe]^_`{|}~" keeps only letters and the underscore to give "Pepe_", spaces, "@", "!" and "*"
// are dropped, "-" and "." stay, and "日本" leaves nothing, so its USER line begins "USER PASS".
TEST_F(Dispatcher, TheUserNameIsTheNickWithoutAccentsAndWhatAUserNameCannotHold)
{
    struct Case {
        QString nick, userName;
    } cases[] = {
        {QStringLiteral(u"Lucía"), QStringLiteral("Lucia")},
        {QStringLiteral(u"ÑandúÇÅ"), QStringLiteral("NanduCA")},
        {QStringLiteral("[Pepe]^_`{|}~"), QStringLiteral("Pepe_")},
        {QStringLiteral("a b@c!d*e"), QStringLiteral("abcde")},
        {QStringLiteral("x-1.y"), QStringLiteral("x-1.y")},
        {QStringLiteral(u"日本"), QString()},
    };
    for (const Case& c : cases) {
        // Each case gets its own server, destroyed at the end of the pass, and MiNick is set
        // before the reconnect so registration uses it.
        FakeServer other;
        MiNick = c.nick;
        PuertoIRC = other.port();
        irc->sockIRC->Close();
        irc->ConnectarChat();
        ASSERT_TRUE(other.waitForLines(3));
        // Index 1 is the NICK line and index 2 the USER line, in the registration order checked in
        // the test above.
        EXPECT_EQ(other.lines()[1], QStringLiteral("NICK ") + c.nick) << "the nick goes as typed";
        EXPECT_EQ(other.lines()[2],
                  QStringLiteral("USER ") + c.userName + QStringLiteral("PASS 127.0.0.1 vexloteam2009 :Vexlo Team"));
    }
}

TEST_F(Dispatcher, AnswersPingWithAndWithoutPrefix)
{
    // A PING with or without a prefix is answered with PONG and the PING's last argument.
    server.sends(QStringLiteral("PING :srv.red"));
    ASSERT_TRUE(server.clientSent(QStringLiteral("PONG :srv.red")));
    server.sends(QStringLiteral(":srv PING :x"));
    ASSERT_TRUE(server.clientSent(QStringLiteral("PONG :x")));
    // A PING inside a message's text is not a command: nothing reaches the server for it.
    server.sends(QStringLiteral(":ana!a@h PRIVMSG #otra :PING me"));
    sync();
    EXPECT_EQ(server.lines(), QStringList());
    const QStringList status = statusLines();
    // A prefixed PING is also shown like any server line, with the prefix's name between angle
    // brackets.
    EXPECT_EQ(status.last(), QStringLiteral("<srv> PING :x"));
    // At this point the status box holds three "PING? PONG!" texts, one more than the two pings
    // answered above.
    EXPECT_EQ(irc->txtStatus->text().count(QStringLiteral("PING? PONG!")), 2 + 1);

    // The word PING itself, not one that begins with it; a bare one too.
    server.sends(QStringLiteral("PINGS :no"));
    server.sends(QStringLiteral(":srv PINGS :no"));
    server.sends(QStringLiteral(":srv PING"));
    // The bare ":srv PING" is answered with "PONG " and an empty argument, while neither "PINGS"
    // line gets a PONG.
    ASSERT_TRUE(server.clientSent(QStringLiteral("PONG ")));
    EXPECT_FALSE(server.lines().contains(QStringLiteral("PONG :no")));
}

TEST_F(Dispatcher, ServerLinesGoToTheStatusBox)
{
    struct Case {
        QString line, shown;
    } cases[] = {
        {QStringLiteral(":srv"), QStringLiteral("<> ")},
        {QStringLiteral(":srv 001"), QStringLiteral("<srv> 001")},
        {QStringLiteral(":srv.red 372 yo :- texto"), QStringLiteral("<srv.red> 372 yo :- texto")},
        {QStringLiteral(":srv 005 yo MODES=4 :are supported"), QStringLiteral("<srv> 005 yo MODES=4 :are supported")},
        {QStringLiteral(":ana!a@h WALLOPS :hola"), QStringLiteral("<ana> WALLOPS :hola")},
    };
    // ":srv" alone shows "<> ": with no space there is no name to cut out; ":ana!a@h" shows
    // "<ana>", the name ending at "!".
    for (const Case& c : cases) {
        server.sends(c.line);
        sync();
        EXPECT_EQ(statusLines().last(), c.shown) << c.line.toStdString();
    }
    const qsizetype before = irc->txtStatus->text().size();
    server.sends(QStringLiteral("NOTICE AUTH :*** Looking up"));
    server.sends(QStringLiteral(":srv NOTICE yo :hola"));
    server.sends(QStringLiteral(":srv MODE yo +i"));
    sync();
    // The NOTICE AUTH line, the NOTICE and the MODE line add nothing to the status box but one
    // "PING? PONG!" line, so it grows by exactly that string's length.
    EXPECT_EQ(irc->txtStatus->text().size(), before + QStringLiteral("PING? PONG!\n").size());
}

TEST_F(Dispatcher, EveryReceivedLineIsLoggedWithTheTimeOfDay)
{
    // "\r\n", a lone "\n" and the empty line between them each end a line: three entries, the
    // empty one logged as a single space, each with a trailing space.
    server.sendsRaw("uno\r\n\ndos\n");
    sync();
    const QStringList log = frmServer::instance()->RichTextBox1->text().split(u'\n');
    QStringList entries;
    // Entries containing "sync" come from the sync() calls and are left out.
    for (const QString& e : log)
        if (!e.isEmpty() && !e.contains(QStringLiteral("sync")))
            entries << e.mid(9);  // past "HH:mm:ss "
    EXPECT_EQ(entries, (QStringList{QStringLiteral("uno "), QStringLiteral(" "), QStringLiteral("dos ")}));
    // The first log line is checked whole: a time "HH:mm:ss", one space, the line and its trailing
    // space.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d uno $")).match(log.first()).hasMatch())
        << log.first().toStdString();
}

TEST_F(Dispatcher, EndOfTheMessageOfTheDayOrItsAbsenceJoinsTheMainRoom)
{
    for (const QString& line : {QStringLiteral(":srv 376 yo :End of MOTD command"),
                               QStringLiteral(":srv 422 yo :MOTD file is missing")}) {
        // Either reply alone yields one JOIN line; mid(5) drops ":srv " so the status line reads
        // "<srv> 376 ...".
        server.sends(line);
        EXPECT_EQ(sentLines(), QStringList{QStringLiteral("JOIN #sala")}) << line.toStdString();
        EXPECT_EQ(statusLines().last(), QStringLiteral("<srv> ") + line.mid(5));
    }
}

TEST_F(Dispatcher, WhoisRepliesFillTheDialogAtTheirEnd)
{
    server.sends(QStringLiteral(":srv 311 yo pepe usuario host * :Nombre Real"));
    server.sends(QStringLiteral(":srv 319 yo pepe :@#viejo"));
    // Only the last 319 reply fills the rooms box: its "@" and "+" signs are dropped and the names
    // are joined by " | ".
    server.sends(QStringLiteral(":srv 319 yo pepe :@#uno +#dos #tres"));
    server.sends(QStringLiteral(":srv 312 yo pepe irc.red :Servidor de la red"));
    server.sends(QStringLiteral(":srv 318 yo pepe :End of WHOIS list"));
    sync();
    frmWhois* w = frmWhois::loadedInstance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // The nick keeps a trailing space, in the caption and in Whois.Nick.
    EXPECT_EQ(w->Caption(), QStringLiteral("Quien es pepe "));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("Nombre Real"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("uno | dos | tres"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("Servidor de la red"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral(" host")) << "the box keeps the host";
    EXPECT_EQ(irc->Whois.Nick, QStringLiteral("pepe "));
    // The real name is cleared once the dialog is filled, so a later whois without 311 shows an
    // empty name box.
    EXPECT_TRUE(irc->Whois.Nombre.isEmpty());

    // A second whois without 311 keeps the nick and host of the first.
    server.sends(QStringLiteral(":srv 312 yo juan otro.red :Otro"));
    server.sends(QStringLiteral(":srv 318 yo juan :End of WHOIS list"));
    sync();
    EXPECT_EQ(w->Caption(), QStringLiteral("Quien es pepe "));
    EXPECT_EQ(w->Text4->text(), QStringLiteral(" host")) << "the box keeps the host";
    EXPECT_EQ(w->Text3->text(), QStringLiteral("Otro"));
    EXPECT_EQ(w->Text1->text(), QString());

    // 378 replaces the host; a 311 without "*" stops after the nick.
    ExpectedError noStar("processCommand", errInvalidCall);
    server.sends(QStringLiteral(":srv 378 yo ana :is connecting from *@10.0.0.1"));
    server.sends(QStringLiteral(":srv 311 yo ana sin asterisco :Ana"));
    server.sends(QStringLiteral(":srv 318 yo ana :End"));
    sync();
    EXPECT_EQ(w->Caption(), QStringLiteral("Quien es ana "));
    // The 378 reply puts its whole tail, from the space before ":is", into the host box.
    EXPECT_EQ(w->Text4->text(), QStringLiteral(" :is connecting from *@10.0.0.1"));
}

TEST_F(Dispatcher, ARefusedNickFallsBackWithOneBoxAndOneNickLine)
{
    struct Case {
        QString numeric, text;
    } cases[] = {
        {QStringLiteral("431"), QStringLiteral("<!> Failed changing nickname (You have to supply a nickname)")},
        {QStringLiteral("432"), QStringLiteral("<!> Failed changing nickname (The nickname you entered is not valid)")},
        {QStringLiteral("433"), QStringLiteral("<!> Failed changing nickname (The nickname is allready in use)")},
    };
    // Each refusal, of any of the three numerics, shows the same box, writes its own status text,
    // keeps the refused nick in NickFallido and puts NickAnterior back as the nick.
    for (const Case& c : cases) {
        MiNick = QStringLiteral("pepe");
        NickAnterior = QStringLiteral("yo");
        dialogs.expectMsgBox(QStringLiteral("Ha ocurido un error al tratar de conectar el nick pepe Su nick a Sido "
                                            "replazado por yo"),
                             vbInformation, QStringLiteral("Error de Nick"));
        server.sends(QStringLiteral(":srv ") + c.numeric + QStringLiteral(" yo pepe :Nickname is already in use"));
        sync();
        dialogs.verify();
        EXPECT_EQ(server.lines(), QStringList()) << "the NICK line comes before the sync";
        EXPECT_TRUE(statusLines().contains(c.text)) << c.numeric.toStdString();
        EXPECT_EQ(irc->NickFallido, QStringLiteral("pepe"));
        EXPECT_EQ(MiNick, QStringLiteral("yo"));
        EXPECT_EQ(irc->txtNick->text(), QStringLiteral("yo"));
    }
    // Exactly one NICK line per refusal, the fallback nick alone (no password box text).
    EXPECT_EQ(QString::fromUtf8(server.rawReceived()).count(QStringLiteral("NICK yo\r\n")), 3 + 1);
}

TEST_F(Dispatcher, ARefusedFallbackIsNotOfferedAgain)
{
    // Here the refused nick is the fallback itself: the box is still shown, but no NICK line
    // follows.
    MiNick = QStringLiteral("yo");
    NickAnterior = QStringLiteral("yo");
    dialogs.expectMsgBox(QStringLiteral("Ha ocurido un error al tratar de conectar el nick yo Su nick a Sido "
                                        "replazado por yo"),
                         vbInformation, QStringLiteral("Error de Nick"));
    server.sends(QStringLiteral(":srv 433 * yo :Nickname already in use"));
    sync();
    // Only the registration's NICK line: the refused fallback is not sent again.
    EXPECT_EQ(QString::fromUtf8(server.rawReceived()).count(QStringLiteral("NICK yo\r\n")), 1);
}

TEST_F(Dispatcher, ErrorNumericsShowTheirBoxesAndLines)
{
    // The server name set here becomes part of the 465 box's title.
    ServidorIRC = QStringLiteral("irc.red");
    dialogs.expectMsgBox(QStringLiteral("You are banned from this server"), vbCritical,
                         QStringLiteral("Mensaje de irc.red"));
    server.sends(QStringLiteral(":srv 465 yo :You are banned from this server"));
    sync();
    dialogs.verify();

    dialogs.expectMsgBox(QStringLiteral("No puedes ejecutar comandos de Operador, no tienes o no estas autorizado a ese "
                                        "nivel."),
                         vbInformation, QStringLiteral("Mensaje de Cliente"));
    server.sends(QStringLiteral(":srv 482 yo #sala :You're not channel operator"));
    sync();
    dialogs.verify();

    // A 401 shows a bare "Error" box titled with the application title.
    dialogs.expectMsgBox(QStringLiteral("Error"), vbOKOnly, appTitle());
    server.sends(QStringLiteral(":srv 401 yo nadie :No such nick"));
    sync();
    dialogs.verify();

    server.sends(QStringLiteral(":srv 474 yo #cerrada :Cannot join channel (+b)"));
    sync();
    // A 474 writes a silver line with the own nick into the chat view.
    EXPECT_EQ(viewFragments().last(), QStringLiteral("<font color=Silver> [yo ] No Puedes Entrar a la Sala,Has sido "
                                                     "Baneado.</font></b></u><br>"));
    // With VerMovimiento off, the same 474 adds no fragment to the view.
    VerMovimiento = false;
    const int before = int(viewFragments().size());
    server.sends(QStringLiteral(":srv 474 yo #cerrada :Cannot join channel (+b)"));
    sync();
    EXPECT_EQ(viewFragments().size(), before);
}

TEST_F(Dispatcher, OwnNickAndChatBoxFromTheirNumerics)
{
    // A 396 takes its first parameter as the own nick and shows it in txtNick; a 370 puts its text
    // after the numeric into the chat box.
    server.sends(QStringLiteral(":srv 396 yo2 cloak.red :is now your displayed host"));
    server.sends(QStringLiteral(":srv 370 yo :fin del mensaje"));
    sync();
    EXPECT_EQ(MiNick, QStringLiteral("yo2"));
    EXPECT_EQ(irc->NickServidor, QStringLiteral("yo2"));
    EXPECT_EQ(irc->txtNick->text(), QStringLiteral("yo2"));
    EXPECT_EQ(irc->txtChatMsg->toPlainText(), QStringLiteral("yo :fin del mensaje"));
}

TEST_F(Dispatcher, AnInvitationOpensItsDialogOnlyWhenAccepted)
{
    // With Invitaciones off, an invitation opens no dialog.
    server.sends(QStringLiteral(":ana!a@h INVITE yo :#fiesta"));
    sync();
    EXPECT_EQ(frmInvita::loadedInstance(), nullptr);
    Invitaciones = true;
    server.sends(QStringLiteral(":ana!a@h INVITE yo #fiesta"));
    sync();
    ASSERT_NE(frmInvita::loadedInstance(), nullptr);
    // Once Invitaciones is on, the dialog shows the room name without its "#".
    EXPECT_EQ(frmInvita::instance()->Text1->text(), QStringLiteral("fiesta"));
    EXPECT_TRUE(frmInvita::instance()->isVisible());
}

TEST_F(Dispatcher, LinesKeepBeingHandledWhileAMessageBoxIsOpen)
{
    // The callback runs while the 401 box is open; the PONG must already have been sent, so lines
    // go on being handled during the box.
    dialogs.expectMsgBox(QStringLiteral("Error"), vbOKOnly, appTitle(), vbOK, [&] {
        // The box is open: the PING that follows must be answered now.
        EXPECT_TRUE(server.clientSent(QStringLiteral("PONG :durante")));
    });
    server.sendsRaw(":srv 401 yo x :No such nick\r\nPING :durante\r\n:srv 999 yo :despues\r\n");
    sync();
    dialogs.verify();
    const QStringList status = statusLines();
    // The line after the PING is handled too, and shown last.
    EXPECT_EQ(status.last(), QStringLiteral("<srv> 999 yo :despues"));
}

TEST_F(Dispatcher, AnErrorEndsOneLineOnly)
{
    // No ":" after the "#": the room name cannot be cut out; the next line is handled.
    ExpectedError noColon("processCommand", errInvalidCall);
    // The error from this PRIVMSG ends only its own line: the 999 line after it still reaches the
    // status box.
    server.sends(QStringLiteral(":ana!a@h PRIVMSG #sala hola"));
    server.sends(QStringLiteral(":srv 999 yo :sigue"));
    sync();
    EXPECT_EQ(statusLines().last(), QStringLiteral("<srv> 999 yo :sigue"));
}

TEST_F(Dispatcher, SendRefusesWhenNotConnectedAndAfterTheServerCloses)
{
    dialogs.expectMsgBox(QStringLiteral("Ha Ocurrido Un Error al intentar enviar el mensaje. \r\nEstas Desconectado!"),
                         vbInformation, QStringLiteral("Error"));
    // When the server closes the client, the view gets the disconnect line, yet Conectado stays
    // true; send still refuses with the box.
    server.closeClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewFragments().size() == 1; }));
    EXPECT_EQ(viewFragments().last(), QStringLiteral("<center><font color=silver><b>Has Desconectado el "
                                                     "Trovelin</b></font></center></font></b></u><br>"));
    EXPECT_TRUE(Conectado);
    irc->send(QStringLiteral("PRIVMSG #sala :hola"));
    dialogs.verify();

    // The disconnect button sends nothing on a closed socket.
    irc->cmdDisconnect_Click();
    EXPECT_EQ(dialogs.msgBoxCount(), 1);
}

TEST_F(Dispatcher, TheDisconnectButtonSendsTheFarewell)
{
    irc->cmdDisconnect_Click();
    // The farewell goes out as a QUIT line with its fixed message.
    ASSERT_TRUE(server.clientSent(QStringLiteral("QUIT :Vexlo-iRc-Trovelin [www.vexlo-team.example Bye :D ]")));
}

TEST_F(Dispatcher, ALineSplitAcrossReadsAndAReconnectAfterACutLine)
{
    // The first part of a line is held until the rest arrives; the wait lets the two parts come in
    // separate reads.
    server.sendsRaw(":srv 999 yo :pri");
    QTest::qWait(30);
    server.sendsRaw("mero\r\n:srv 998 yo :sin fin");
    ASSERT_TRUE(QTest::qWaitFor([&] { return statusLines().last().startsWith(QStringLiteral("<srv> 999")); }));
    // Only the joined "primero" line is shown; ":srv 998 yo :sin fin" has no line end and is never
    // shown.
    EXPECT_EQ(statusLines().filter(QStringLiteral("<srv> 99")), QStringList{QStringLiteral("<srv> 999 yo :primero")});

    // The cut line dies with its connection: the next server's first line
    // is a line of its own, so its PING is answered.
    FakeServer next;
    // Reconnecting drops the held "sin fin" part, so the new server's "PING :primera" is a line of
    // its own and is answered.
    irc->sockIRC->Close();
    PuertoIRC = next.port();
    irc->ConnectarChat();
    ASSERT_TRUE(next.waitForLines(3));
    next.sends(QStringLiteral("PING :primera"));
    ASSERT_TRUE(next.clientSent(QStringLiteral("PONG :primera")));
    EXPECT_EQ(statusLines().filter(QStringLiteral("sin fin")), QStringList());
}

TEST_F(Dispatcher, EachLineIsLoggedAsItCameAlsoWhenABoxWaits)
{
    dialogs.expectMsgBox(QStringLiteral("Error"), vbOKOnly, appTitle(), vbOK,
                         [&] { EXPECT_TRUE(server.clientSent(QStringLiteral("PONG :durante"))); });
    server.sendsRaw(":srv 401 yo x :No such nick\r\nPING :durante\r\n");
    sync();
    QStringList entries;
    for (const QString& e : frmServer::instance()->RichTextBox1->text().split(u'\n', Qt::SkipEmptyParts))
        if (!e.contains(QStringLiteral("sync")))
            entries << e.mid(9);  // past "HH:mm:ss "
    // The log holds the PING first, then the 401 line, whose box was open when the PING was
    // answered.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("PING :durante "), QStringLiteral(":srv 401 yo x :No such nick ")}));
}

TEST(Send, RefusesBeforeTheFirstConnection)
{
    ScriptedDialogs dialogs;
    // With no fixture and the state reset, this frmIRC has never connected, so send shows the
    // disconnected box.
    Function::ResetState();
    frmIRC irc;
    dialogs.expectMsgBox(QStringLiteral("Ha Ocurrido Un Error al intentar enviar el mensaje. \r\nEstas Desconectado!"),
                         vbInformation, QStringLiteral("Error"));
    irc.send(QStringLiteral("JOIN #sala"));
    dialogs.verify();
}
