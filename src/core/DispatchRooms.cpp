// The dispatcher's lines of rooms and their users: room and private lines,
// joins, kicks, quits, nick changes, parts and names lists. A line for the
// main room goes to MainRoom, one for a further room to its window, through
// SessionWindows. Parameters are escaped in place by processParam, for the
// calls that follow.
#include "core/Dispatcher.h"
#include "core/Function.h"
#include "core/MainRoom.h"
#include "core/ReceivedLine.h"
#include "core/SessionWindows.h"
#include "platform/Text.h"

#include <algorithm>

using namespace platform;
using namespace Function;

namespace chat {

namespace {

// The main room's lines are known by the lower-cased name. A name in ASCII
// is lowered as it is compared: every line of a flood asks.
bool isMainRoom(const QString& room)
{
    if (!std::all_of(room.begin(), room.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return LCase(room) == MainRoom::name();
    const QStringView name = QStringView(CanalActual).mid(1);
    return room.size() == name.size() &&
           std::equal(room.begin(), room.end(), name.begin(), [](QChar r, QChar n) { return r.toLower() == n; });
}

// "<b> nick :</B>  " and the text after it, made in one piece: a flood's
// every line comes this way.
QString saidBy(const QString& nick, QStringView text)
{
    constexpr QStringView open = u"<b> ", close = u" :</B>  ";
    QString line;
    line.reserve(open.size() + nick.size() + close.size() + text.size());
    line.append(open).append(nick).append(close).append(text);
    return line;
}

}  // namespace

void Dispatcher::privmsgLine(ReceivedLine& l)
{
    const QString written = l.parameters;
    const QString nick = TextoHTML(l.sender);
    const QString target = processParam(l.parameters);
    QString rest = processRest(l.parameters);
    const QString text = processParam(rest);
    if (target != MiNick) {
        if (EstaIgnorado(l.sender))
            return;
        const QString r = IdentificaChannel(l.body);
        if (isMainRoom(r)) {
            windows_.New_msg(saidBy(nick, text));
            if (AntiFlood)
                ControlFlood(text, l.sender);
        } else {
            windows_.MsgComming(r, saidBy(nick, {}), text);
        }
        return;
    }
    if (PrivadosEnVentanas) {
        // As the sender wrote it: a private window escapes it for its view,
        // and its alert shows it as it is.
        windows_.MsgPrvComming(l.sender, firstParam(processRest(written)));
        return;
    }
    if (PrivadosEnChat)
        windows_.New_msg(Chr(3) + QStringLiteral("0,17 ") + Chr(3) + QStringLiteral("01 [ ") + Chr(3) +
                         QStringLiteral("12") + nick + u' ' + Chr(3) +
                         QStringLiteral("01 ] Te Comenta Por Privado :  ") + Chr(3) + QStringLiteral("04 ") + text);
    if (PublicarPrivados) {
        QString repost = u'[' + l.sender + QStringLiteral(" ] Te Comenta Por Privado :  ") + text;
        windows_.RoomMsg(repost, CanalActual);
    }
    windows_.autoAnswer(l.sender, text);
}

void Dispatcher::joinLine(ReceivedLine& l)
{
    if (isMainRoom(l.lineChannel))
        windows_.mainRoom().join(l.sender, l.hostKey);
    else
        windows_.roomJoin(l.lineChannel, l.sender, l.hostKey);
}

void Dispatcher::kickLine(ReceivedLine& l)
{
    const QString c = QuikChannel(l.parameters);
    QString rest = processRest(l.parameters);
    const QString kicked = processParam(rest);
    if (isMainRoom(c))
        windows_.mainRoom().kick(l.sender, kicked);
    else
        windows_.roomKick(c, l.sender, kicked);
}

void Dispatcher::quitLine(ReceivedLine& l)
{
    const QString quitText = processParam(l.parameters);
    windows_.mainRoom().quit(l.sender, quitText);
    windows_.roomsQuit(l.sender, quitText);
}

void Dispatcher::nickLine(ReceivedLine& l)
{
    const QString newNick = processParam(l.parameters);
    if (l.sender == MiNick)
        windows_.ownNickChanged(newNick);
    windows_.mainRoom().nickChange(l.sender, newNick, NickServidor, l.hostKey);
    windows_.roomsNickChange(l.sender, newNick, NickServidor, l.hostKey);
}

void Dispatcher::partLine(ReceivedLine& l)
{
    const QString roomName = Mid(processParam(l.parameters), 2);
    if (isMainRoom(l.lineChannel))
        windows_.mainRoom().part(l.sender, roomName);
    else
        windows_.roomPart(l.lineChannel, l.sender, roomName);
}

void Dispatcher::namesLine(ReceivedLine& l)
{
    const QString r = IdentificaChannel(l.body);
    if (!isMainRoom(r)) {
        windows_.NickComming(r, l.body);
        return;
    }
    windows_.display(u'<' + l.sender + QStringLiteral("> ") + l.body);
    QString list = processRest(processRest(processRest(l.parameters)));
    windows_.mainRoom().names(processParam(list));
}

}  // namespace chat
