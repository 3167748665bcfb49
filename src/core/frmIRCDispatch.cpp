// The dispatcher of received lines: PING, the line split, the shared values
// of a line, and every command and numeric the client acts on.
#include "core/Function.h"
#include "core/MainRoom.h"
#include "core/ReceivedLine.h"
#include "core/frmIRC.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "platform/Text.h"
#include "windows/frmContestador.h"
#include "windows/frmInvita.h"
#include "windows/frmRoom.h"
#include "windows/frmWhois.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace platform;
using namespace Function;

namespace {

// The word at 1-based position p up to the next blank.
QString wordAt(const QString& line, int p)
{
    // InStr searches from the 1-based position p and gives 0 when no blank follows, so the last
    // word runs to the end of the line. For example, with "PING :x" and p = 1 the blank is at 5,
    // and Mid(line, 1, 4) gives "PING".
    const int blank = InStr(p, line, QStringLiteral(" "));
    return blank == 0 ? Mid(line, p) : Mid(line, p, blank - p);
}

// 1-based position of the command word when it is PING, else 0.
int pingPosition(const QString& line)
{
    // A prefixed line has its command after the first blank. For ":srv PING :x" the blank is at 5,
    // the word at 6 is PING, and 6 comes back.
    if (line.startsWith(u':')) {
        const int b = InStr(line, QStringLiteral(" "));
        return b > 0 && wordAt(line, b + 1) == u"PING" ? b + 1 : 0;
    }
    return wordAt(line, 1) == u"PING" ? 1 : 0;
}

}  // namespace

// msg is replaced by its escaped text, so any processRest or processParam that follows on the same
// variable works on the escaped form.
QString frmIRC::processParam(QString& msg)
{
    msg = TextoHTML(msg);
    return firstParam(msg);
}

QString frmIRC::firstParam(const QString& msg)
{
    // A leading ':' marks the trailing parameter, which is taken whole, blanks and all, without
    // the colon.
    if (msg.startsWith(u':'))
        return msg.mid(1);
    const qsizetype blank = msg.indexOf(u' ');
    // The test is blank >= 1, so a blank at index 0 does not end the word and the whole string
    // comes back.
    if (blank >= 1)
        return msg.left(blank);
    return msg;
}

QString frmIRC::processRest(const QString& msg)
{
    // A trailing parameter is the last one, so nothing follows it. For example, "#sala :hola"
    // gives ":hola", while ":hola" gives an empty string.
    if (msg.startsWith(u':'))
        return QString();
    const qsizetype blank = msg.indexOf(u' ');
    return blank < 0 ? QString() : msg.mid(blank + 1);
}

QString frmIRC::IdentificaChannel(QString nDatos)
{
    // Both positions are 1-based. The result runs from the character after the first '#' to two
    // before the first ':', which leaves out the blank in front of it. For "= #ab :x", h = 3 and k
    // = 7, and Mid(4, 2) gives "ab".
    const int h = InStr(nDatos, QStringLiteral("#"));
    const int k = InStr(nDatos, QStringLiteral(":"));
    return Mid(nDatos, h + 1, k - h - 2);
}

QString frmIRC::QuikChannel(QString nDatos)
{
    // The name runs from the character after the first '#' up to the first blank. For "#ab nick
    // :r", h = 1 and s = 4, which gives "ab".
    const int h = InStr(nDatos, QStringLiteral("#"));
    const int s = InStr(nDatos, QStringLiteral(" "));
    return Mid(nDatos, h + 1, s - h - 1);
}

void frmIRC::CleanWhois()
{
    // Nick and Host are not cleared here; the next 311 reply sets both.
    Whois.Nombre.clear();
    Whois.Canales.clear();
    Whois.Servidor.clear();
    Whois.Campo7.clear();
}

void frmIRC::processCommand()
{
    // The method works on a copy of BufferIRC, so a change to the buffer while the line is handled
    // does not affect this line.
    const QString line = BufferIRC;

    // PING, with or without a prefix.
    if (const int p = pingPosition(line)) {
        // Mid(line, p + 5) skips "PING " and echoes the rest. For example, "PING :abc" has p = 1
        // and is answered with "PONG :abc".
        send(QStringLiteral("PONG ") + Mid(line, p + 5));
        display(QStringLiteral("PING? PONG!"));
    }
    // There is no return after the PONG: the split below still decides whether the line goes any
    // further.
    ReceivedLine l = splitLine(line);
    if (!l.prefixed)
        return;
    const QString& command = l.command;
    if (!l.hasCommand) {
        display(u'<' + l.sender + QStringLiteral("> ") + l.body);
        return;
    }

    // These are dropped silently; they never reach the status view.
    if (command == u"NOTICE" || command == u"MODE" || command == u"TOPIC" || command == u"331")
        return;
    if (command == u"PRIVMSG")
        return privmsgLine(l);
    if (command == u"JOIN")
        return joinLine(l);
    if (command == u"KICK")
        return kickLine(l);
    if (command == u"QUIT")
        return quitLine(l);
    if (command == u"NICK")
        return nickLine(l);
    if (command == u"PART")
        return partLine(l);
    if (command == u"353")
        return namesLine(l);
    if (command == u"INVITE") {
        if (Invitaciones) {
            // For the parameters "me :#sala", the rest is ":#sala" and processParam gives "#sala".
            // Mid(..., 2) then drops the first character, which leaves "sala".
            QString rest = processRest(l.parameters);
            frmInvita::instance()->Text1->setText(Mid(processParam(rest), 2));
            frmInvita::instance()->Show();
        }
        return;
    }
    // All five whois replies are gathered by whoisReply, and only 318 shows the result.
    if (command == u"311" || command == u"312" || command == u"318" || command == u"319" ||
        command == u"378")
        return whoisReply(command, l.parameters);
    if (command == u"322") {
        AgregaSala(322, MiNick, l.body);
        return;
    }
    if (command == u"370") {
        txtChatMsg->setPlainText(l.parameters);
        return;
    }
    // 422: a server without a message of the day ends registration there.
    if (command == u"376" || command == u"422") {
        display(u'<' + l.sender + QStringLiteral("> ") + l.body);
        // The end of the message of the day is the point where the client joins CanalActual.
        send(QStringLiteral("JOIN ") + CanalActual);
        return;
    }
    if (command == u"396") {
        // The server's own form of our nick replaces ours everywhere: in MiNick, NickServidor and
        // the box.
        MiNick = processParam(l.parameters);
        NickServidor = MiNick;
        txtNick->setText(MiNick);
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
    if (command == u"465") {
        // The text shown is everything after the first ':' of the body.
        MsgBox(Mid(l.body, InStr(l.body, QStringLiteral(":")) + 1), vbCritical,
               QStringLiteral("Mensaje de ") + ServidorIRC);
        return;
    }
    if (command == u"474") {
        if (VerMovimiento)
            New_msg(QStringLiteral("<font color=Silver> [") + processParam(l.parameters) +
                    QStringLiteral(" ] No Puedes Entrar a la Sala,Has sido Baneado."));
        return;
    }
    if (command == u"482") {
        MsgBox(QStringLiteral("No puedes ejecutar comandos de Operador, no tienes o no estas autorizado a ese nivel."),
               vbInformation, QStringLiteral("Mensaje de Cliente"));
        return;
    }
    // Anything not handled above is shown in the status view as "<sender> body".
    display(u'<' + l.sender + QStringLiteral("> ") + l.body);
}

void frmIRC::whoisReply(const QString& command, QString& parameters)
{
    // t is the reply without its first parameter, which is our own nick.
    const QString t = processRest(parameters);
    if (command == u"311") {
        // The positions are 1-based. For t = "ab u h * :R", s = 3, r = 8 and a = 10. Nick becomes
        // Left(t, 3), "ab " with its blank. Host becomes Mid(t, 3, 5), " u h ", which is trimmed
        // only when shown. Nombre becomes "R".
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
        // The channel prefixes and the mode marks are stripped, and the blanks become " | "
        // separators.
        canales.remove(u'#').remove(u'@').remove(u'+');
        Whois.Canales = canales.replace(u' ', QLatin1String(" | "));
    } else if (command == u"378") {
        Whois.Host = t;
    } else {  // 318: the end of the reply
        frmWhois* w = frmWhois::instance();
        w->Text1->setText(Whois.Nombre);
        w->Text2->setText(Whois.Canales);
        w->Text3->setText(Whois.Servidor);
        w->Text4->setText(Trim(Whois.Host));
        w->setCaption(QStringLiteral("Quien es ") + Whois.Nick);
        w->Show();
        // Clearing after the window is filled leaves the fields empty for the next whois.
        CleanWhois();
    }
}

void frmIRC::nickFailure(const QString& text)
{
    // The refused nick has to be saved before MiNick is restored.
    NickFallido = MiNick;
    MiNick = NickAnterior;
    display(text);
    // cmdNick_Click sends the text of txtNick, so the box has to hold the restored nick before
    // that call.
    txtNick->setText(MiNick);
    MsgBox(QStringLiteral("Ha ocurido un error al tratar de conectar el nick ") + NickFallido +
               QStringLiteral(" Su nick a Sido replazado por ") + NickAnterior,
           vbInformation, QStringLiteral("Error de Nick"));
    // A refused fallback is not offered again: the server would refuse it
    // again, one box after another.
    if (NickFallido != NickAnterior)
        cmdNick_Click();
}

void frmIRC::clearUsers()
{
    lstUsers->clear();
    ListView1->clear();
    TxtUsala->clear();  // empty, as a change of room leaves it
}

// --- Main room events and the user list -----------------------------------------------
// Parameters are escaped in place by processParam, for the calls that follow.

void frmIRC::privmsgLine(ReceivedLine& l)
{
    // As the sender wrote it: a private window escapes it for its view, and
    // its alert shows it as it is.
    const QString said = firstParam(processRest(l.parameters));
    // The sender is escaped only for display; EstaIgnorado and the private paths use l.sender as
    // it came.
    const QString nick = TextoHTML(l.sender);
    // From here on, l.parameters holds its escaped form. That is why `said` is taken on the line
    // above, before this call.
    const QString target = processParam(l.parameters);
    QString rest = processRest(l.parameters);
    const QString text = processParam(rest);
    // A target that is not our nick is a room, which is named from the body by IdentificaChannel.
    if (target != MiNick) {
        if (EstaIgnorado(l.sender))
            return;
        const QString r = IdentificaChannel(l.body);
        const QString head = QStringLiteral("<b> ") + nick + QStringLiteral(" :</B>  ");
        if (LCase(r) == MainRoom::name()) {
            New_msg(head + text);
            if (AntiFlood)
                ControlFlood(text, l.sender);
        } else {
            MsgComming(r, head, text);
        }
        return;
    }
    // Private windows take the message alone. Otherwise the chat view, the repost to the room and
    // the answering window can each act on the same message.
    if (PrivadosEnVentanas) {
        MsgPrvComming(l.sender, said);
        return;
    }
    if (PrivadosEnChat)
        New_msg(Chr(3) + QStringLiteral("0,17 ") + Chr(3) + QStringLiteral("01 [ ") + Chr(3) +
                QStringLiteral("12") + nick + u' ' + Chr(3) +
                QStringLiteral("01 ] Te Comenta Por Privado :  ") + Chr(3) + QStringLiteral("04 ") + text);
    if (PublicarPrivados) {
        QString repost = u'[' + l.sender + QStringLiteral(" ] Te Comenta Por Privado :  ") + text;
        RoomMsg(repost, CanalActual);
    }
    if (frmContestador* answer = frmContestador::instance(); answer->Check1->isChecked())
        answer->contesta(l.sender, text);
}

void frmIRC::joinLine(ReceivedLine& l)
{
    const QString M = MainRoom::name();
    const QString& sender = l.sender;
    // Any room other than the main one belongs to its own frmRoom window, found by its caption.
    if (LCase(l.lineChannel) != M) {
        // The joining user is not added to a new window: the names list
        // that follows fills it.
        frmRoom* w = VentanasSala.first(frmRoom::captionFor(l.lineChannel));
        if (!w) {
            newRoomWindow(l.lineChannel);
            return;
        }
        // Rejoining (after a kick, say) starts the list afresh: the names
        // list that follows would otherwise find every user there already.
        if (sender == MiNick)
            w->ListView1->clear();
        // Our own join falls through to NickJoin as well, after the list is cleared.
        w->NickJoin(sender, l.hostKey);
        return;
    }
    // The main room's users are kept by mainRoom_.
    mainRoom_->join(sender, l.hostKey);
}

void frmIRC::kickLine(ReceivedLine& l)
{
    const QString M = MainRoom::name();
    // For "#sala victim :reason", c is "sala", the rest is "victim :reason", and kicked is
    // "victim".
    const QString c = QuikChannel(l.parameters);
    QString rest = processRest(l.parameters);
    const QString kicked = processParam(rest);
    if (LCase(c) != M) {
        if (frmRoom* w = VentanasSala.first(frmRoom::captionFor(c)))
            w->nickexpulsado(l.sender, kicked, c);
        return;
    }
    mainRoom_->kick(l.sender, kicked);
}

void frmIRC::quitLine(ReceivedLine& l)
{
    // A quit names no room, so every open room window is told as well as the main room.
    const QString quitText = processParam(l.parameters);
    mainRoom_->quit(l.sender, quitText);
    for (frmRoom* w : VentanasSala.open())
        w->NickClose(l.sender, quitText);
}

void frmIRC::nickLine(ReceivedLine& l)
{
    const QString& sender = l.sender;
    const QString newNick = processParam(l.parameters);
    // Our own nick change saves the box's nick and password before the box takes the new nick, and
    // then GuardaDatos is called.
    if (sender == MiNick) {
        NickGuardado = txtNick->text();
        PassGuardado = TxtPass->text();
        txtNick->setText(newNick);
        GuardaDatos();
    }
    // The main room and every open window each get the change, with NickServidor and the host key.
    mainRoom_->nickChange(sender, newNick, NickServidor, l.hostKey);
    for (frmRoom* w : VentanasSala.open())
        w->NickChange(sender, newNick, NickServidor, l.hostKey);
}

void frmIRC::partLine(ReceivedLine& l)
{
    // The first parameter without its first character is used. For example, "#sala" gives "sala".
    const QString roomName = Mid(processParam(l.parameters), 2);
    if (LCase(l.lineChannel) != MainRoom::name()) {
        if (frmRoom* w = VentanasSala.first(frmRoom::captionFor(l.lineChannel)))
            w->NickPart(l.sender, roomName);
        return;
    }
    mainRoom_->part(l.sender, roomName);
}

void frmIRC::namesLine(ReceivedLine& l)
{
    const QString r = IdentificaChannel(l.body);
    if (LCase(r) != MainRoom::name()) {
        // Another room's names go to NickComming with the whole body.
        NickComming(r, l.body);
        return;
    }
    display(u'<' + l.sender + QStringLiteral("> ") + l.body);
    // Three rests skip our nick, the channel type and the channel. For "me = #sala :a b", this
    // gives ":a b", and processParam then gives "a b".
    QString list = processRest(processRest(processRest(l.parameters)));
    list = processParam(list);
    mainRoom_->names(list);
}
