#include "core/MainRoom.h"

#include "core/Function.h"
#include "core/UserList.h"
#include "core/frmIRC.h"
#include "platform/ListView.h"
#include "platform/Text.h"

#include <QFrame>
#include <QLabel>

using namespace platform;
using namespace Function;

namespace chat {

QString MainRoom::name() { return Mid(CanalActual, 2); }

MainRoom::MainRoom(frmIRC& window)
    : window_(window), room_(std::make_unique<UserListMembers>(*window.ListView1, window.lstUsers))
{
    replyTimer_.setSingleShot(true);
    replyTimer_.setInterval(kReplyMs);
    QObject::connect(&replyTimer_, &QTimer::timeout, [this] { namesEnd(); });
}

void MainRoom::showCount(int count)
{
    // A names reply of users listed already changes no count: the box is
    // not laid out again for each of its lines.
    const QString text = QString::number(count);
    if (window_.TxtUsala->text() != text)
        window_.TxtUsala->setText(text);
}

void MainRoom::join(const QString& nick, const QString& hostKey)
{
    const bool own = nick == MiNick;
    if (own) {
        window_.Picture6->hide();
        window_.Picture5->show();
    }
    const Room::Joined joined = room_.join(nick, hostKey, Room::face(EstaIgnorado(nick), false, own), own);
    const QString shown = TextoHTML(nick);
    if (VerMovimiento)
        window_.New_msg(QStringLiteral("<font color=Silver> [") + shown + QStringLiteral(" ] a Entrado a ") + name() +
                        u'.');
    showCount(joined.count);
    for (const QString& other : joined.clones)
        window_.New_msg(QStringLiteral("<font color=Silver> Clones [") + shown + QStringLiteral(" | ") +
                        TextoHTML(other) + QStringLiteral(" ]"));
}

void MainRoom::kick(const QString& kicker, const QString& kicked)
{
    // Said whether or not the nick was listed.
    if (VerMovimiento)
        window_.New_msg(QStringLiteral("<font color=Silver> [ ") + TextoHTML(kicker) +
                        QStringLiteral(" ] a  Expulsado a  [ ") + kicked + QStringLiteral(" ] en ") + name());
    showCount(room_.leave(kicked).count);
}

void MainRoom::quit(const QString& nick, const QString& quitText)
{
    const Room::Quit quit = room_.quit(nick);
    // Once for each entry the nick had.
    if (VerMovimiento)
        for (int i = 0; i < quit.entries; ++i)
            window_.New_msg(QStringLiteral("<font color=Silver> [ ") + TextoHTML(nick) +
                            QStringLiteral(" ] a cerrado su Cliente [ ") + quitText + QStringLiteral(" ] "));
    showCount(quit.count);
}

void MainRoom::nickChange(const QString& old, const QString& nick, const QString& serverNick, const QString& hostKey)
{
    const int face = Room::face(EstaIgnorado(nick), false, serverNick == nick || old == MiNick);
    const Room::Renamed renamed = room_.rename(old, nick, hostKey, face, nick == MiNick);
    if (renamed.listed && VerMovimiento)
        window_.New_msg(QStringLiteral("<font color=Silver> [") + TextoHTML(old) +
                        QStringLiteral(" ] a Cambiado su Nick por [ ") + nick + QStringLiteral(" ]."));
    showCount(renamed.count);
}

void MainRoom::part(const QString& nick, const QString& roomName)
{
    // Said whether or not the nick was listed.
    if (VerMovimiento)
        window_.New_msg(QStringLiteral("<font color=Silver> [") + TextoHTML(nick) + QStringLiteral(" ] a Salido de ") +
                        roomName + u'.');
    showCount(room_.leave(nick).count);
}

void MainRoom::names(QStringView list)
{
    // Each name is taken from the front as processParam and processRest
    // take it (the list is escaped once, by the caller), without copying the
    // rest: a list of 60,000 names costs no more than 60,000 names in small
    // lists. A name is copied only when it is added.
    if (!reply_) {
        reply_.emplace(window_.ListView1, window_.lstUsers);
        replyTimer_.start();
    }
    for (QStringView names = list; !names.isEmpty();) {
        const qsizetype blank = names.startsWith(u':') ? -1 : names.indexOf(u' ');
        QStringView n = names.startsWith(u':') ? names.sliced(1) : blank >= 1 ? names.first(blank) : names;
        names = blank < 0 ? QStringView() : names.sliced(blank + 1);
        window_.PrefijoNames = false;
        while (n.startsWith(u'+') || n.startsWith(u'@')) {
            n = n.sliced(1);
            if (n == MiNick)
                EsOperador = true;
            window_.PrefijoNames = true;
        }
        room_.addName(n, Room::face(false, window_.PrefijoNames, n == MiNick), false);
    }
    showCount(room_.count());
}

void MainRoom::namesEnd()
{
    replyTimer_.stop();
    reply_.reset();
}

}  // namespace chat
