// The raw command entry: a double click on the status box asks for a line
// and sends it, with JOIN, PART, NICK and QUIT known by their first four
// letters. The own nick is "yo"; the main room starts as "#vieja".
#include "ConnectedClient.h"
#include "core/Function.h"
#include "core/frmIRC.h"
#include "platform/HtmlView.h"
#include "platform/ListView.h"
#include "platform/LogBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace platform;
using namespace Function;

namespace {

// Prompt and title the input box must show; expectInputBox checks both before it answers.
const QString kPrompt = QStringLiteral("Please enter a command (eg. PRIVMSG Bot :Hello bot)\r\n\r\nCommand:");
const QString kTitle = QStringLiteral("Custom command");
// The status line that a typed command beginning with QUIT writes, in place of sending anything.
const QString kQuitRefused =
    QStringLiteral("<!> QUIT message canceled! Please click the X button in the bottom right corner of the window!");

}  // namespace

class RawCommand : public ConnectedClient {
protected:
    void SetUp() override
    {
        ConnectedClient::SetUp();
        // Every case starts from this main room, so the PART lines name #vieja.
        CanalActual = QStringLiteral("#vieja");
        irc->txtChannel->setText(CanalActual);
    }
    // Queues the answer for the next input box, then calls the double-click handler directly
    // rather than through a mouse event.
    void type(const QString& command)
    {
        dialogs.expectInputBox(kPrompt, kTitle, command);
        irc->txtStatus_DblClick();
    }
};

TEST_F(RawCommand, ADoubleClickOnTheStatusBoxAsksForTheCommand)
{
    irc->Show();
    irc->display(QStringLiteral("una linea"));
    QCoreApplication::processEvents();
    dialogs.expectInputBox(kPrompt, kTitle, QStringLiteral("PRIVMSG Bot :Hello bot"));
    // A real double click on the viewport, where mouse events land, checks that the widget reaches
    // the same handler that type() calls.
    QTest::mouseDClick(irc->txtStatus->viewport(), Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_EQ(sentLines(), QStringList{QStringLiteral("PRIVMSG Bot :Hello bot")});
}

TEST_F(RawCommand, CommandsByTheirFirstFourLetters)
{
    // Only the first four letters, in any case and after trimming, pick the action. "PARTY" parts
    // as PART does and "Quitar" is refused as QUIT. A JOIN sends PART of the old room, then JOIN
    // of the first word after it, dropping "clave"; the room kept is that word lower-cased
    // ("#Sala" is sent, "#sala" is kept). A bare JOIN sends "JOIN " and leaves the room empty. Any
    // other command is sent trimmed.
    struct Case {
        QString typed;
        QStringList sent;
        QString room;  // CanalActual and txtChannel after
        // Whether ListView1, lstUsers and TxtUsala are emptied by this command.
        bool listsCleared;
        QString statusLine;
    } cases[] = {
        {"join #sala clave", {"PART #vieja", "JOIN #sala"}, "#sala", true, {}},
        {"  JOIN #Sala  ", {"PART #vieja", "JOIN #Sala"}, "#sala", true, {}},
        {"JOIN", {"PART #vieja", "JOIN "}, "", true, {}},
        {"part #otra", {"PART #vieja"}, "", true, {}},
        {"PARTY", {"PART #vieja"}, "", true, {}},
        {"Quitar", {}, "#vieja", false, kQuitRefused},
        {"PRIVMSG Bot :Hello bot", {"PRIVMSG Bot :Hello bot"}, "#vieja", false, {}},
        {"  MODE #vieja +m ", {"MODE #vieja +m"}, "#vieja", false, {}},
        // Cancel answers "" as an empty line does.
        {"", {}, "#vieja", false, {}},
        {"   ", {}, "#vieja", false, {}},
    };
    // Each case starts in #vieja with one user, ana, in both lists and the count at 1, so that a
    // clear can be seen.
    for (const Case& c : cases) {
        CanalActual = QStringLiteral("#vieja");
        irc->txtChannel->setText(CanalActual);
        irc->ListView1->add(QStringLiteral("ana"), 1);
        irc->lstUsers->addItem(QStringLiteral("ana"));
        irc->TxtUsala->setText(QStringLiteral("1"));
        // Only the status lines that this case adds are compared.
        const QStringList statusBefore = statusLines();

        type(c.typed);
        EXPECT_EQ(sentLines(), c.sent) << c.typed.toStdString();
        EXPECT_EQ(CanalActual, c.room) << c.typed.toStdString();
        EXPECT_EQ(irc->txtChannel->text(), c.room) << c.typed.toStdString();
        // Both lists and the count go together, or not at all; the count box
        // is left empty, as a change of room leaves it.
        EXPECT_EQ(irc->ListView1->count(), c.listsCleared ? 0 : 1) << c.typed.toStdString();
        EXPECT_EQ(irc->lstUsers->count(), irc->ListView1->count()) << c.typed.toStdString();
        EXPECT_EQ(irc->TxtUsala->text(), c.listsCleared ? QString() : QStringLiteral("1")) << c.typed.toStdString();
        const QStringList newStatus = statusLines().mid(statusBefore.size());
        EXPECT_EQ(newStatus, c.statusLine.isEmpty() ? QStringList{} : QStringList{c.statusLine}) << c.typed.toStdString();
        // Cases that keep the lists would otherwise carry ana into the next case.
        irc->ListView1->clear();
        irc->lstUsers->clear();
    }
}

TEST_F(RawCommand, AfterATypedJoinTheNewRoomsLinesReachTheMainView)
{
    type(QStringLiteral("JOIN #Sala"));
    // Emptied so that the check below sees only lines that arrive after the JOIN.
    irc->DHTMLEdit1->setDocumentHTML(QString());
    // The server names the room #Sala while the client keeps #sala; the lines still reach the main
    // view, and ana lands in ListView1 at row 0.
    receive({QStringLiteral(":ana!a@h JOIN :#Sala"), QStringLiteral(":ana!a@h PRIVMSG #Sala :hola")});
    EXPECT_TRUE(irc->DHTMLEdit1->documentHTML().contains(QStringLiteral("<b> ana :</B>  hola")));
    EXPECT_EQ(irc->ListView1->find(QStringLiteral("ana")), 0);
}

TEST_F(RawCommand, ATypedNickChangesTheNickBoxAndSendsOnlyWhileConnected)
{
    type(QStringLiteral("NICK pepe"));
    EXPECT_EQ(irc->txtNick->text(), QStringLiteral("pepe"));
    EXPECT_EQ(MiNick, QStringLiteral("pepe"));
    EXPECT_EQ(NickAnterior, QStringLiteral("yo"));
    EXPECT_EQ(sentLines(), QStringList{QStringLiteral("NICK pepe")});

    // While not connected, only the nick box changes: MiNick keeps "pepe" and nothing is sent.
    Conectado = false;
    type(QStringLiteral("nick luis"));
    EXPECT_EQ(irc->txtNick->text(), QStringLiteral("luis"));
    EXPECT_EQ(MiNick, QStringLiteral("pepe"));
    Conectado = true;  // for the look at what was sent
    EXPECT_EQ(sentLines(), QStringList{});
}

TEST_F(RawCommand, ATypedLineIsOneLineOnTheWire)
{
    // Each CR and each LF becomes one blank: "uno\r\nQUIT" goes out as "uno  QUIT" with two
    // blanks, and "dos\nJOIN" as "dos JOIN".
    type(QStringLiteral("PRIVMSG Bot :uno\r\nQUIT :dos\nJOIN #x"));
    EXPECT_EQ(sentLines(), QStringList{QStringLiteral("PRIVMSG Bot :uno  QUIT :dos JOIN #x")});
}
