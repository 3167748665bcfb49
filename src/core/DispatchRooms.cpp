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
bool isMainRoom(QStringView room)
{
    if (!std::all_of(room.begin(), room.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return LCase(room.toString()) == MainRoom::name();
    const QStringView name = QStringView(CanalActual).mid(1);
    const auto lower = [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; };
    return room.size() == name.size() &&
           std::equal(room.begin(), room.end(), name.begin(), [&](QChar r, QChar n) { return lower(r) == n; });
}

// "<b> nick :</B>  " and the text after it, the nick escaped, made in one
// piece: a flood's every line comes this way.
QString saidBy(QStringView sender, QStringView text)
{
    const QString escaped = holdsBracket(sender) ? TextoHTML(sender.toString()) : QString();
    const QStringView nick = escaped.isNull() ? sender : QStringView(escaped);
    constexpr QStringView open = u"<b> ", close = u" :</B>  ";
    QString line(open.size() + nick.size() + close.size() + text.size(), Qt::Uninitialized);
    QChar* out = std::copy(open.begin(), open.end(), line.data());
    out = std::copy(nick.begin(), nick.end(), out);
    out = std::copy(close.begin(), close.end(), out);
    std::copy(text.begin(), text.end(), out);
    return line;
}

}  // namespace

void Dispatcher::privmsgLine(const LineParts& l)
{
    // The parameters as processParam leaves them: escaped. Without a bracket
    // they are read where they stand.
    const QString escaped = holdsBracket(l.parameters) ? TextoHTML(l.parameters.toString()) : QString();
    const QStringView parameters = escaped.isNull() ? l.parameters : QStringView(escaped);
    const QStringView target = firstParam(parameters);
    const QStringView text = firstParam(processRest(parameters));
    if (target != MiNick) {
        if (EstaIgnorado(l.sender))
            return;
        const QStringView r = IdentificaChannel(l.body);
        if (isMainRoom(r)) {
            windows_.New_msg(saidBy(l.sender, text));
            if (AntiFlood)
                ControlFlood(text.toString(), l.sender.toString());
        } else {
            windows_.MsgComming(r.toString(), saidBy(l.sender, {}), text.toString());
        }
        return;
    }
    const QString sender = l.sender.toString();
    if (PrivadosEnVentanas) {
        // As the sender wrote it: a private window escapes it for its view,
        // and its alert shows it as it is.
        windows_.MsgPrvComming(sender, firstParam(processRest(l.parameters)).toString());
        return;
    }
    const QString said = text.toString();
    if (PrivadosEnChat)
        windows_.New_msg(Chr(3) + QStringLiteral("0,17 ") + Chr(3) + QStringLiteral("01 [ ") + Chr(3) +
                         QStringLiteral("12") + TextoHTML(sender) + u' ' + Chr(3) +
                         QStringLiteral("01 ] Te Comenta Por Privado :  ") + Chr(3) + QStringLiteral("04 ") + said);
    if (PublicarPrivados) {
        QString repost = u'[' + sender + QStringLiteral(" ] Te Comenta Por Privado :  ") + said;
        windows_.RoomMsg(repost, CanalActual);
    }
    windows_.autoAnswer(sender, said);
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
