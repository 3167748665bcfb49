// The room window's public operations: what it does when the rest of the
// program reports a change in the room's membership, hands it a line to
// show, or marks a user ignored. None talks to the server. Names go into
// the status lines escaped, as received text does.
#include "core/ChatView.h"
#include "core/Function.h"
#include "core/Room.h"
#include "core/UserList.h"
#include "platform/ListView.h"
#include "platform/Text.h"
#include "windows/frmRoom.h"

#include <QLineEdit>

using namespace platform;
using namespace Function;
using chat::Room;

void frmRoom::New_msg(QString tmstr) { writeChatLine(*DHTMLEdit1, std::move(tmstr)); }

void frmRoom::statusLine(const QString& html) { New_msg(QStringLiteral("<font color=Silver>") + html); }

void frmRoom::showCount(int count)
{
    // A count box not made yet shows the count when it is.
    if (Text1.isMade())
        Text1->setText(QString::number(count));
}

void frmRoom::refreshCount() { showCount(room_->count()); }

QString frmRoom::nickclean(QString msg)
{
    TeniaPrefijo = msg.startsWith(u'@') || msg.startsWith(u'+');
    return TeniaPrefijo ? msg.mid(1) : msg;
}

void frmRoom::NickComming(QString& Entrantes)
{
    Entrantes = Mid(Entrantes, InStr(Entrantes, QStringLiteral(":")) + 1);
    for (const QString& piece : Entrantes.split(u' ')) {
        if (piece.isEmpty())
            break;
        const QString n = nickclean(piece);
        // A second names list of the room must not double every user.
        room_->addName(n, Room::face(EstaIgnorado(n), TeniaPrefijo, n == MiNick), n == MiNick);
    }
    refreshCount();
}

void frmRoom::NickJoin(const QString& LLega, const QString& IpEntrante)
{
    const QString n = nickclean(LLega);
    const Room::Joined joined =
        room_->join(n, IpEntrante, Room::face(EstaIgnorado(LLega), TeniaPrefijo, n == MiNick), false);
    if (VerMovimiento)
        statusLine(QStringLiteral(" [") + TextoHTML(n) + QStringLiteral(" ] a Entrado a ") + TextoHTML(roomName()) + u'.');
    showCount(joined.count);
    for (const QString& other : joined.clones)
        statusLine(QStringLiteral(" Clones [") + TextoHTML(LLega) + QStringLiteral(" | ") + TextoHTML(other) +
                   QStringLiteral(" ]"));
}

void frmRoom::nickexpulsado(const QString& Entrante, const QString& Saliente, const QString& salede)
{
    const Room::Left left = room_->leave(Saliente);
    if (left.listed && VerMovimiento)
        statusLine(QStringLiteral(" [ ") + TextoHTML(Entrante) + QStringLiteral(" ] a  Expulsado a  [ ") +
                   TextoHTML(Saliente) + QStringLiteral(" ] en ") + TextoHTML(salede));
    showCount(left.count);
}

// The own nick's change was saved by the main window's own handling of the
// line, which also emptied its password box on the way: saving again here
// would store that empty password, once per room window.
void frmRoom::NickChange(const QString& viejo, const QString& nuevo, const QString& servidor, const QString& host)
{
    const int face = Room::face(EstaIgnorado(nuevo), false, viejo == MiNick || nuevo == servidor);
    const Room::Renamed renamed = room_->rename(viejo, nuevo, host, face, nuevo == MiNick);
    if (renamed.listed && VerMovimiento)
        statusLine(QStringLiteral(" [") + TextoHTML(viejo) + QStringLiteral(" ] a Cambiado su Nick por [ ") +
                   TextoHTML(nuevo) + QStringLiteral(" ]."));
    showCount(renamed.count);
}

void frmRoom::NickClose(QString Saliente, QString qMensaje)
{
    const Room::Quit quit = room_->quit(Saliente);
    if (quit.entries > 0 && VerMovimiento)
        statusLine(QStringLiteral(" [ ") + TextoHTML(Saliente) + QStringLiteral(" ] a cerrado su Cliente [ ") +
                   TextoHTML(qMensaje) + QStringLiteral(" ] "));
    showCount(quit.count);
}

void frmRoom::NickPart(const QString& Saliente, const QString& qMensaje)
{
    const Room::Left left = room_->leave(Saliente);
    if (left.listed && VerMovimiento)
        statusLine(QStringLiteral(" [") + TextoHTML(Saliente) + QStringLiteral(" ] a Salido de ") + TextoHTML(qMensaje) +
                   u'.');
    showCount(left.count);
}

void frmRoom::ignora(const QString& nick, const QString& op)
{
    const int i = findUser(nick);
    if (i >= 0 && (op == u"+" || op == u"-"))
        markIgnored(*ListView1, i, op == u"+");
}
