#pragma once
// What the session asks of the windows, named for what happened. The main
// window answers: it shows what belongs to it and hands on what belongs to
// the windows of further rooms, private conversations and the dialogs. The
// session knows no window.
#include <QString>

struct DatosWhois;

namespace chat {

// The main room's events, for its user list and view (MainRoom).
class MainRoomEvents {
public:
    virtual void join(const QString& nick, const QString& hostKey) = 0;
    virtual void kick(const QString& kicker, const QString& kicked) = 0;
    virtual void quit(const QString& nick, const QString& quitText) = 0;
    virtual void nickChange(const QString& old, const QString& nick, const QString& serverNick,
                            const QString& hostKey) = 0;
    virtual void part(const QString& nick, const QString& roomName) = 0;
    // The names of a names list as the reply gives them after its ":",
    // escaped.
    virtual void names(QStringView list) = 0;
    // The end of a names reply (366), of any room.
    virtual void namesEnd() = 0;

protected:
    ~MainRoomEvents() = default;
};

class SessionWindows {
public:
    // The status box, the main view, and the server console's log entry of
    // a received line with the time it came.
    virtual void display(const QString& msg) = 0;
    virtual void New_msg(QString tmstr) = 0;
    virtual void logEntry(QStringView time, QStringView line) = 0;

    virtual MainRoomEvents& mainRoom() = 0;
    // A further room's events, for its window (room without its "#"): the
    // first JOIN of a room makes the window.
    virtual void roomJoin(const QString& room, const QString& nick, const QString& hostKey) = 0;
    virtual void roomKick(const QString& room, const QString& kicker, const QString& kicked) = 0;
    virtual void roomPart(const QString& room, const QString& nick, const QString& roomName) = 0;
    // A QUIT and a NICK reach every room window.
    virtual void roomsQuit(const QString& nick, const QString& quitText) = 0;
    virtual void roomsNickChange(const QString& old, const QString& nick, const QString& serverNick,
                                 const QString& hostKey) = 0;
    // A further room's line and names list, a private line.
    virtual void MsgComming(const QString& EntraA, const QString& Mensajero, const QString& iMensaje) = 0;
    virtual void NickComming(const QString& EntraA, QString& Entrantes) = 0;
    virtual void MsgPrvComming(const QString& Mensajero, const QString& iMensaje) = 0;
    // Posts text into a room as the user would ("" for the main room).
    virtual void RoomMsg(QString& text, const QString& room = QString()) = 0;
    // The auto-answer answers nick, when it is on.
    virtual void autoAnswer(const QString& nick, const QString& text) = 0;

    // The nick box, and the server's confirmation of the own nick's change.
    virtual void setNickBox(const QString& nick) = 0;
    virtual void ownNickChanged(const QString& nick) = 0;
    // Offers the nick in the nick box to the server.
    virtual void cmdNick_Click() = 0;
    // The chat box's text.
    virtual void setChatBox(const QString& text) = 0;

    // The invitation into room, and a whois reply to show.
    virtual void invited(const QString& room) = 0;
    virtual void showWhois(const DatosWhois& whois) = 0;

protected:
    ~SessionWindows() = default;
};

}  // namespace chat
