// The session with no window at all: what the dispatcher asks of the
// windows for each received line. The main room is "#sala", the own nick
// "yo".
#include "AppFixture.h"
#include "core/Dispatcher.h"
#include "core/Function.h"
#include "core/Session.h"
#include "core/SessionWindows.h"
#include "platform/Errors.h"
#include "platform/Text.h"

using namespace Function;
using platform::Chr;

namespace {

// Writes down each call, with its arguments between "|".
class FakeWindows final : public chat::SessionWindows, public chat::MainRoomEvents {
public:
    // One string per call, in the order the session made them.
    QStringList calls;

    void display(const QString& msg) override { note("display", {msg}); }
    void New_msg(QString tmstr) override { note("New_msg", {tmstr}); }
    void logEntry(QStringView time, QStringView line) override
    {
        note("logEntry", {time.toString(), line.toString()});
    }
    // Main-room events come back to this same object, so in calls they interleave with the other
    // window requests in their true order.
    chat::MainRoomEvents& mainRoom() override { return *this; }
    void roomJoin(const QString& room, const QString& nick, const QString& hostKey) override
    {
        note("roomJoin", {room, nick, hostKey});
    }
    void roomKick(const QString& room, const QString& kicker, const QString& kicked) override
    {
        note("roomKick", {room, kicker, kicked});
    }
    void roomPart(const QString& room, const QString& nick, const QString& roomName) override
    {
        note("roomPart", {room, nick, roomName});
    }
    void roomsQuit(const QString& nick, const QString& quitText) override { note("roomsQuit", {nick, quitText}); }
    void roomsNickChange(const QString& old, const QString& nick, const QString& serverNick,
                         const QString& hostKey) override
    {
        note("roomsNickChange", {old, nick, serverNick, hostKey});
    }
    void MsgComming(const QString& EntraA, const QString& Mensajero, const QString& iMensaje) override
    {
        note("MsgComming", {EntraA, Mensajero, iMensaje});
    }
    void NickComming(const QString& EntraA, QString& Entrantes) override { note("NickComming", {EntraA, Entrantes}); }
    void MsgPrvComming(const QString& Mensajero, const QString& iMensaje) override
    {
        note("MsgPrvComming", {Mensajero, iMensaje});
    }
    void RoomMsg(QString& text, const QString& room) override { note("RoomMsg", {text, room}); }
    void autoAnswer(const QString& nick, const QString& text) override { note("autoAnswer", {nick, text}); }
    void setNickBox(const QString& nick) override { note("setNickBox", {nick}); }
    void ownNickChanged(const QString& nick) override { note("ownNickChanged", {nick}); }
    void cmdNick_Click() override { note("cmdNick_Click", {}); }
    void setChatBox(const QString& text) override { note("setChatBox", {text}); }
    void invited(const QString& room) override { note("invited", {room}); }
    void showWhois(const DatosWhois& w) override
    {
        note("showWhois", {w.Nick, w.Host, w.Nombre, w.Canales, w.Servidor});
    }

    // The main room.
    void join(const QString& nick, const QString& hostKey) override { note("main.join", {nick, hostKey}); }
    void kick(const QString& kicker, const QString& kicked) override { note("main.kick", {kicker, kicked}); }
    void quit(const QString& nick, const QString& quitText) override { note("main.quit", {nick, quitText}); }
    void nickChange(const QString& old, const QString& nick, const QString& serverNick,
                    const QString& hostKey) override
    {
        note("main.nickChange", {old, nick, serverNick, hostKey});
    }
    void part(const QString& nick, const QString& roomName) override { note("main.part", {nick, roomName}); }
    void names(QStringView list) override { note("main.names", {list.toString()}); }
    void namesEnd() override { note("main.namesEnd", {}); }

private:
    // Each call is recorded as "name|arg|arg"; a call with no arguments becomes "name|".
    void note(const char* call, const QStringList& arguments)
    {
        calls << QString::fromLatin1(call) + u'|' + arguments.join(u'|');
    }
};

class SessionAlone : public AppFixture {
protected:
    // Setting MiNick and CanalActual gives the routing an own nick and a main room to compare
    // lines against.
    void SetUp() override
    {
        AppFixture::SetUp();
        MiNick = QStringLiteral("yo");
        CanalActual = QStringLiteral("#sala");
    }
    // The calls the lines make, in order.
    QStringList callsFor(const QStringList& lines)
    {
        // The list is cleared first, so the result holds only the calls made by these lines, each
        // fed through BufferIRC and processCommand in turn.
        windows.calls.clear();
        for (const QString& line : lines) {
            session.BufferIRC = line;
            session.processCommand();
        }
        return windows.calls;
    }

    // windows is declared before session, so it is built first and destroyed after the session
    // that holds it.
    FakeWindows windows;
    chat::Session session{windows};
};

}  // namespace

// The main room is matched whatever its case, and other rooms are named without "#". Quits and
// nick changes go to the main room and then to the rooms, and the own nick change first reports
// ownNickChanged. A 353 for another room goes whole to NickComming, while 353 and 366 for any room
// are first displayed with "<srv>".
TEST_F(SessionAlone, EachRoomsLinesGoToItsRoomAndQuitsAndNickChangesToAll)
{
    struct Case {
        QString line;
        QStringList calls;
    } cases[] = {
        {":ana!a@cvirtual JOIN :#sala", {"main.join|ana|cvirtual"}},
        {":ana!a@cvirtual JOIN :#SALA", {"main.join|ana|cvirtual"}},
        {":ana!a@cvirtual JOIN :#Otra", {"roomJoin|Otra|ana|cvirtual"}},
        {":op!o@h KICK #Sala ana :fuera", {"main.kick|op|ana"}},
        {":op!o@h KICK #otra <b> :fuera", {"roomKick|otra|op|&lt;b&gt;"}},
        {":ana!a@h PART #sala :adios", {"main.part|ana|sala"}},
        {":ana!a@h PART #Otra", {"roomPart|Otra|ana|Otra"}},
        {":ana!a@h QUIT :Quit: chau", {"main.quit|ana|Quit: chau", "roomsQuit|ana|Quit: chau"}},
        {":ana!a@cvirtual NICK :anita", {"main.nickChange|ana|anita||cvirtual", "roomsNickChange|ana|anita||cvirtual"}},
        {":yo!y@cvirtual NICK :yo2",
         {"ownNickChanged|yo2", "main.nickChange|yo|yo2||cvirtual", "roomsNickChange|yo|yo2||cvirtual"}},
        {":srv 353 yo = #Sala :@yo <a>", {"display|<srv> 353 yo = #Sala :@yo <a>", "main.names|@yo &lt;a&gt;"}},
        {":srv 353 yo = #otra :a b", {"NickComming|otra|353 yo = #otra :a b"}},
        // Shown as before it ended anything; any room's end ends the main
        // room's reply.
        {":srv 366 yo #sala :End of NAMES list", {"display|<srv> 366 yo #sala :End of NAMES list", "main.namesEnd|"}},
        {":srv 366 yo #otra :End", {"display|<srv> 366 yo #otra :End", "main.namesEnd|"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(callsFor({c.line}), c.calls) << c.line.toStdString();
}

// A line is the main room's when its room, lower-cased, is the main room's
// name as it stands.
TEST_F(SessionAlone, TheMainRoomIsKnownByItsLowerCasedName)
{
    struct Case {
        QString mainRoom, lineRoom;
        bool main;
    } cases[] = {
        {"#sala", "#sala", true},      {"#sala", "#SALA", true},      {"#sala", "#Sala", true},
        {"#sala", "#salas", false},    {"#sala", "#sal", false},      {"#Sala", "#Sala", false},
        {"#Sala", "#sala", false},     {"#salón", "#SALÓN", true},    {"#salón", "#salon", false},
        {"#sala", "#SALÁ", false},     {"#kick", "#\u212Aick", true}, {"#", "#", true},
        {"", "#", true},               {"", "#a", false},             {"#sala-2", "#SALA-2", true},
    };
    for (const Case& c : cases) {
        CanalActual = c.mainRoom;
        const QString room = c.lineRoom.mid(1);
        const QStringList calls = callsFor({":ana!a@h PRIVMSG " + c.lineRoom + " :hola"});
        EXPECT_EQ(calls, c.main ? QStringList{"New_msg|<b> ana :</B>  hola"}
                                : QStringList{"MsgComming|" + room + "|<b> ana :</B>  |hola"})
            << c.mainRoom.toStdString() << " / " << c.lineRoom.toStdString();
    }
}

TEST_F(SessionAlone, RoomAndPrivateLinesGoWhereTheFlagsSay)
{
    EXPECT_EQ(callsFor({":ana!a@h PRIVMSG #Sala :hola <b>"}), QStringList{"New_msg|<b> ana :</B>  hola &lt;b&gt;"});
    EXPECT_EQ(callsFor({":ana!a@h PRIVMSG #otra :hola"}), QStringList{"MsgComming|otra|<b> ana :</B>  |hola"});
    // The auto-answer is asked whatever the flags, and decides itself.
    EXPECT_EQ(callsFor({":ana!a@h PRIVMSG yo :hola <b>"}), QStringList{"autoAnswer|ana|hola &lt;b&gt;"});
    // PublicarPrivados also writes the private line into the main room through RoomMsg, before the
    // auto-answer is asked.
    PublicarPrivados = true;
    EXPECT_EQ(callsFor({":ana!a@h PRIVMSG yo :hola"}),
              (QStringList{"RoomMsg|[ana ] Te Comenta Por Privado :  hola|#sala", "autoAnswer|ana|hola"}));
    // Private windows take the line alone, as the sender wrote it.
    PrivadosEnVentanas = true;
    EXPECT_EQ(callsFor({":ana!a@h PRIVMSG yo :hola <b>"}), QStringList{"MsgPrvComming|ana|hola <b>"});
    // Once ana is ignored, even her main-room line makes no call at all.
    Ignorar(QStringLiteral("ana"), QStringLiteral("+"));
    EXPECT_TRUE(callsFor({":ana!a@h PRIVMSG #sala :hola"}).isEmpty());
}

// A room line is cut as the parsers cut it: the room from the body as it
// came, the text from the escaped parameters.
TEST_F(SessionAlone, ARoomLineIsReadAsTheParsersReadIt)
{
    // The sender is escaped, but the room keeps "<" as it came. A room with a space runs up to the
    // ":", while the text is the first parameter. A target with neither "#" nor the own nick still
    // reaches MsgComming, with its room cut from the body.
    struct Case {
        QString line;
        QStringList calls;
    } cases[] = {
        {":<a>!a@h PRIVMSG #sala :hola", {"New_msg|<b> &lt;a&gt; :</B>  hola"}},
        {":ana!a@h PRIVMSG #sa<la :hola", {"MsgComming|sa<la|<b> ana :</B>  |hola"}},
        {":ana!a@h PRIVMSG #sala hola :que tal", {"MsgComming|sala hola|<b> ana :</B>  |hola"}},
        {":ana PRIVMSG #sala :sin host", {"New_msg|<b> ana :</B>  sin host"}},
        {":ana!a@h PRIVMSG #sala :", {"New_msg|<b> ana :</B>  "}},
        {":ana!a@h PRIVMSG #sala :a > b :) <3", {"New_msg|<b> ana :</B>  a &gt; b :) &lt;3"}},
        {":ana!a@h PRIVMSG yo<b> :hola", {"MsgComming|PRIVMSG yo<b>|<b> ana :</B>  |hola"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(callsFor({c.line}), c.calls) << c.line.toStdString();

    // PrivadosEnChat puts the private line into the main view, framed by Chr(3) colour codes with
    // sender and text escaped, while the auto-answer gets the raw sender.
    PrivadosEnChat = true;
    EXPECT_EQ(callsFor({":<b>!a@h PRIVMSG yo :hola <i>"}),
              (QStringList{"New_msg|" + Chr(3) + "0,17 " + Chr(3) + "01 [ " + Chr(3) + "12&lt;b&gt; " + Chr(3) +
                               "01 ] Te Comenta Por Privado :  " + Chr(3) + "04 hola &lt;i&gt;",
                           "autoAnswer|<b>|hola &lt;i&gt;"}));

    // A body without ":" after its room has no room; a position past 16
    // bits overflows, as when the line is split whole.
    const QString far(40000, u'x');
    // Every line throws platform::RuntimeError: the first has no ":" after its room, and the other
    // two push a position past 16 bits with 40000 characters.
    for (const QString& line : {QStringLiteral(":ana!a@h PRIVMSG #sala"), ":ana@h PRIVMSG #sala :" + far + '!',
                                ":ana!a@h PRIVMSG yo :PART " + far + "#x"})
        EXPECT_THROW(callsFor({line}), platform::RuntimeError) << line.left(30).toStdString();
    // Each throw comes before any window call, so nothing was recorded.
    EXPECT_TRUE(windows.calls.isEmpty());
}

TEST_F(SessionAlone, RepliesReachTheirBoxesAndDialogs)
{
    // The four whois replies are gathered and shown in a single showWhois call at 318, with the
    // channel prefixes stripped.
    EXPECT_EQ(callsFor({":srv 311 yo pepe usuario host * :Pepe Real", ":srv 319 yo pepe :@#a +#b",
                        ":srv 312 yo pepe srv.red :Servidor", ":srv 318 yo pepe :Fin"}),
              QStringList{"showWhois|pepe | usuario host |Pepe Real|a | b|Servidor"});
    EXPECT_EQ(callsFor({":srv 370 yo :texto"}), QStringList{"setChatBox|yo :texto"});
    // A 396 reply sets MiNick and the dispatcher's NickServidor as well as the nick box.
    EXPECT_EQ(callsFor({":srv 396 nuevo :es tu nick"}), QStringList{"setNickBox|nuevo"});
    EXPECT_EQ(MiNick, QStringLiteral("nuevo"));
    EXPECT_EQ(session.dispatcher.NickServidor, QStringLiteral("nuevo"));
    EXPECT_TRUE(callsFor({":srv INVITE yo #fiesta"}).isEmpty()) << "invitations start off";
    Invitaciones = true;
    EXPECT_EQ(callsFor({":srv INVITE yo #fiesta"}), QStringList{"invited|fiesta"});
    // An unknown numeric is only displayed, with the sender written as "<srv>".
    EXPECT_EQ(callsFor({":srv 999 yo algo"}), QStringList{"display|<srv> 999 yo algo"});
}
