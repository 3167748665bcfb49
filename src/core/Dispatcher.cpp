// The dispatcher of received lines: PING, the line split, the shared values
// of a line, and every command and numeric the client acts on. The lines of
// rooms and their users are in DispatchRooms.cpp.
#include "core/Dispatcher.h"

#include "core/Function.h"
#include "core/ReceivedLine.h"
#include "core/Session.h"
#include "core/SessionWindows.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"

#include <QStringView>
#include <algorithm>
#include <utility>

using namespace platform;
using namespace Function;

namespace chat {

namespace {

// Whether the word at index from, up to the next blank, is PING.
bool pingAt(QStringView line, qsizetype from)
{
    // The word must be PING exactly and either end the line or be followed by a blank. With from
    // 0, "PING :x" matches while "PINGS" and "PIN" do not, and the size check keeps std::equal
    // inside the line.
    constexpr QStringView ping = u"PING";
    return line.size() - from >= ping.size() && std::equal(ping.begin(), ping.end(), line.begin() + from) &&
           (line.size() == from + ping.size() || line[from + ping.size()] == u' ');
}

// 1-based position of the command word when it is PING, else 0.
int pingPosition(QStringView line)
{
    // A prefixed line has its command after the first blank. For ":srv PING :x" the blank is at
    // index 4, so the command starts at index 5 and the 1-based position returned is 6; a prefix
    // with no blank gives 0.
    if (line.startsWith(u':')) {
        const qsizetype b = indexOf(line, u' ');
        return b >= 0 && pingAt(line, b + 1) ? int(b + 2) : 0;
    }
    return pingAt(line, 0) ? 1 : 0;
}

}  // namespace

// Only references are kept, so the session and windows passed in must outlive the dispatcher.
Dispatcher::Dispatcher(Session& session, SessionWindows& windows) : session_(session), windows_(windows) {}

// Nick and Host are left as they are; the next 311 or 378 reply writes them.
void Dispatcher::CleanWhois()
{
    Whois.Nombre.clear();
    Whois.Canales.clear();
    Whois.Servidor.clear();
    Whois.Campo7.clear();
}

void Dispatcher::processCommand(const QString& line)
{
    // PING, with or without a prefix.
    if (const int p = pingPosition(line)) {
        // p + 5 skips the four letters of PING and the blank after them, 1-based: for "PING :abc"
        // p is 1 and the reply is "PONG :abc". There is no return here, so the line then goes
        // through the split like any other.
        session_.send(QStringLiteral("PONG ") + Mid(line, p + 5));
        windows_.display(QStringLiteral("PING? PONG!"));
    }
    const LineParts parts = splitParts(line);
    if (!parts.prefixed)
        return;
    if (!parts.hasCommand) {
        windows_.display(u'<' + parts.sender.toString() + QStringLiteral("> ") + parts.body.toString());
        return;
    }
    // A flood's lines: read in place.
    if (parts.command == u"PRIVMSG")
        return privmsgLine(parts);
    // Every line other than PRIVMSG is split once into a ReceivedLine, which the handlers below
    // take by non-const reference.
    ReceivedLine l = splitLine(line, parts);
    const QString& command = l.command;

    // The rooms, their users and private lines.
    static const std::pair<QStringView, void (Dispatcher::*)(ReceivedLine&)> roomLines[] = {
        {u"JOIN", &Dispatcher::joinLine}, {u"KICK", &Dispatcher::kickLine}, {u"QUIT", &Dispatcher::quitLine},
        {u"NICK", &Dispatcher::nickLine}, {u"PART", &Dispatcher::partLine}, {u"353", &Dispatcher::namesLine},
    };
    // The first entry whose word equals the command gets the line; the table is built once, on the
    // first call.
    for (const auto& [word, branch] : roomLines)
        if (command == word)
            return (this->*branch)(l);

    if (command == u"NOTICE" || command == u"MODE" || command == u"TOPIC" || command == u"331")
        return;
    // An invite is acted on only while Invitaciones is set, and is otherwise dropped without
    // display; the window gets the parameter after processRest, minus its first character.
    if (command == u"INVITE") {
        if (Invitaciones) {
            QString rest = processRest(l.parameters);
            windows_.invited(Mid(processParam(rest), 2));
        }
        return;
    }
    if (command == u"311" || command == u"312" || command == u"318" || command == u"319" || command == u"378")
        return whoisReply(command, l.parameters);
    // The text AgregaSala returns is not used.
    if (command == u"322") {
        AgregaSala(322, MiNick, l.body);
        return;
    }
    if (command == u"370") {
        windows_.setChatBox(l.parameters);
        return;
    }
    // 422: a server without a message of the day ends registration there.
    if (command == u"376" || command == u"422") {
        windows_.display(u'<' + l.sender + QStringLiteral("> ") + l.body);
        session_.send(QStringLiteral("JOIN ") + CanalActual);
        return;
    }
    // The first parameter becomes both the own nick and the nick the server knows, and the nick
    // box shows it.
    if (command == u"396") {
        MiNick = processParam(l.parameters);
        NickServidor = MiNick;
        windows_.setNickBox(MiNick);
        return;
    }
    if (command == u"401") {
        MsgBox(QStringLiteral("Error"), vbOKOnly, appTitle());
        return;
    }
    if (command == u"431")
        return nickFailure(QStringLiteral("<!> Failed changing nickname (You have to supply a nickname)"));
    if (command == u"432")
        return nickFailure(QStringLiteral("<!> Failed changing nickname (The nickname you entered is not valid)"));
    if (command == u"433")
        return nickFailure(QStringLiteral("<!> Failed changing nickname (The nickname is allready in use)"));
    // The box shows the body after its first colon: for "x :banned" InStr gives 3 and Mid from
    // position 4 gives "banned".
    if (command == u"465") {
        MsgBox(Mid(l.body, InStr(l.body, QStringLiteral(":")) + 1), vbCritical,
               QStringLiteral("Mensaje de ") + ServidorIRC);
        return;
    }
    if (command == u"474") {
        if (VerMovimiento)
            windows_.New_msg(QStringLiteral("<font color=Silver> [") + processParam(l.parameters) +
                             QStringLiteral(" ] No Puedes Entrar a la Sala,Has sido Baneado."));
        return;
    }
    if (command == u"482") {
        MsgBox(QStringLiteral("No puedes ejecutar comandos de Operador, no tienes o no estas autorizado a ese nivel."),
               vbInformation, QStringLiteral("Mensaje de Cliente"));
        return;
    }
    // Any command or numeric not handled above is shown as sender and body.
    windows_.display(u'<' + l.sender + QStringLiteral("> ") + l.body);
}

void Dispatcher::whoisReply(const QString& command, QString& parameters)
{
    const QString t = processRest(parameters);
    // Positions are 1-based. For "bob user host * :Real", s is 4, r is 15 and a is 17, so Nick is
    // "bob " with its blank, Host is " user host " (11 characters from position 4) and Nombre is
    // "Real".
    if (command == u"311") {
        const int s = InStr(t, QStringLiteral(" "));
        const int a = InStr(t, QStringLiteral(":"));
        const int r = InStr(t, QStringLiteral("*"));
        Whois.Nick = Left(t, s);
        Whois.Host = Mid(t, s, r - s);
        Whois.Nombre = Mid(t, a + 1);
    } else if (command == u"312") {
        Whois.Servidor = Mid(t, InStr(t, QStringLiteral(":")) + 1);
    } else if (command == u"319") {
        QString canales = Mid(t, InStr(t, QStringLiteral(":")) + 1);
        // Channel and status signs are dropped and blanks become separators: "#a @#b" becomes "a |
        // b".
        canales.remove(u'#').remove(u'@').remove(u'+');
        Whois.Canales = canales.replace(u' ', QLatin1String(" | "));
    } else if (command == u"378") {
        // This replaces whatever Host the 311 reply set.
        Whois.Host = t;
    } else {  // 318: the end of the reply
        windows_.showWhois(Whois);
        CleanWhois();
    }
}

void Dispatcher::nickFailure(const QString& text)
{
    // The refused nick is kept before MiNick goes back to the alternate nick, since the box below
    // names both.
    NickFallido = MiNick;
    MiNick = NickAnterior;
    windows_.display(text);
    windows_.setNickBox(MiNick);
    MsgBox(QStringLiteral("Ha ocurido un error al tratar de conectar el nick ") + NickFallido +
               QStringLiteral(" Su nick a Sido replazado por ") + NickAnterior,
           vbInformation, QStringLiteral("Error de Nick"));
    // A refused fallback is not offered again: the server would refuse it
    // again, one box after another.
    if (NickFallido != NickAnterior)
        windows_.cmdNick_Click();
}

}  // namespace chat
