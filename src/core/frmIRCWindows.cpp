// The main window's routing of lines to the windows of further rooms and of
// private conversations, which VentanasSala and VentanasPrivado keep under
// their captions: room lines, names lists and membership events, and
// private lines.
#include "core/Function.h"
#include "core/Room.h"
#include "core/frmIRC.h"
#include "platform/ListView.h"
#include "platform/Text.h"
#include "windows/frmPrivado.h"
#include "windows/frmRoom.h"

#include <QPointer>

using namespace platform;
using namespace Function;
using chat::Room;

void frmIRC::Abre_Privado(const QString& Whoto)
{
    if (Whoto.isEmpty())
        return;
    frmPrivado* w = VentanasPrivado.first(frmPrivado::captionFor(Whoto));
    if (!w) {
        w = new frmPrivado;
        VentanasPrivado.add(w);
        w->Load();
        w->setCaption(frmPrivado::captionFor(Whoto));
    }
    w->setWindowStateValue(vbNormal);
    w->Show();
}

void frmIRC::MsgPrvComming(const QString& Mensajero, const QString& iMensaje)
{
    const QString key = frmPrivado::captionFor(Mensajero);
    const QString shown = TextoHTML(iMensaje);
    if (frmPrivado* found = VentanasPrivado.first(key)) {
        found->nuevomsg(Mensajero, shown);
        return;
    }
    QPointer<frmPrivado> w = new frmPrivado;
    VentanasPrivado.add(w);
    w->Load();
    // The key from the start: a second line from this partner during the
    // alert, and a click on the alert, find this window. A line from the
    // own nick, which never names the window, finds it again too.
    w->setCaption(key);
    w->setWindowStateValue(AlertaPrivados ? vbMinimized : vbNormal);
    // The first line goes in before the alert, so that lines from this
    // partner during the alert come after it.
    w->nuevomsg(Mensajero, shown);
    if (!AlertaPrivados) {
        w->ShowSoon();
        return;
    }
    // The window shows once its alert has gone (at once, when the screen
    // holds no more alerts).
    MuestraAlerta(iMensaje, key, QString(), [w] {
        if (w)
            w->ShowSoon();
    });
}

void frmIRC::MsgComming(const QString& EntraA, const QString& Mensajero, const QString& iMensaje)
{
    const QString s = Mensajero + iMensaje;
    for (frmRoom* w : VentanasSala.all(frmRoom::captionFor(EntraA)))
        w->New_msg(s);
}

QString frmIRC::nickclean(QString msg)
{
    PrefijoNick = msg.startsWith(u'@') || msg.startsWith(u'+');
    return PrefijoNick ? msg.mid(1) : msg;
}

void frmIRC::NickComming(const QString& EntraA, QString& Entrantes)
{
    Entrantes = Mid(Entrantes, InStr(Entrantes, QStringLiteral(":")) + 1);
    const QStringList tokens = Entrantes.split(u' ');
    for (frmRoom* w : VentanasSala.all(frmRoom::captionFor(EntraA))) {
        for (const QString& token : tokens) {
            const QString name = nickclean(token);
            if (name.isEmpty()) {
                // An empty name ends the whole list, here.
                w->refreshCount();
                return;
            }
            // A second names list of the room (a NAMES typed in the console)
            // must not double every user.
            w->room().addName(name, Room::face(false, PrefijoNick, name == MiNick), false);
        }
        w->refreshCount();
    }
}

frmRoom* frmIRC::newRoomWindow(const QString& room)
{
    auto* w = new frmRoom;
    VentanasSala.add(w);
    w->Load();
    w->setCaption(frmRoom::captionFor(room));
    w->setWindowStateValue(vbNormal);
    w->ShowSoon();
    return w;
}

void frmIRC::roomJoin(const QString& room, const QString& nick, const QString& hostKey)
{
    // The joining user is not added to a new window: the names list that
    // follows fills it.
    frmRoom* w = VentanasSala.first(frmRoom::captionFor(room));
    if (!w) {
        newRoomWindow(room);
        return;
    }
    // Rejoining (after a kick, say) starts the list afresh: the names list
    // that follows would otherwise find every user there already.
    if (nick == MiNick)
        w->ListView1->clear();
    w->NickJoin(nick, hostKey);
}

void frmIRC::roomKick(const QString& room, const QString& kicker, const QString& kicked)
{
    if (frmRoom* w = VentanasSala.first(frmRoom::captionFor(room)))
        w->nickexpulsado(kicker, kicked, room);
}

void frmIRC::roomPart(const QString& room, const QString& nick, const QString& roomName)
{
    if (frmRoom* w = VentanasSala.first(frmRoom::captionFor(room)))
        w->NickPart(nick, roomName);
}

void frmIRC::roomsQuit(const QString& nick, const QString& quitText)
{
    for (frmRoom* w : VentanasSala.open())
        w->NickClose(nick, quitText);
}

void frmIRC::roomsNickChange(const QString& old, const QString& nick, const QString& serverNick,
                             const QString& hostKey)
{
    for (frmRoom* w : VentanasSala.open())
        w->NickChange(old, nick, serverNick, hostKey);
}
