/*
 * Gathers what every user list shares: the four face pictures, the own nick's colour, an adapter
 * that lets a platform ListView serve as a room's RoomMembers, the ignore marks and the nick-menu
 * actions. UserListMembers::add and addUnlisted both finish in added, which copies the entry's
 * text into the twin list box and stores the host key. remove takes the twin's row out before the
 * list's, by the same position. The menu helpers share NickSeleccionado: chooseNick sets it,
 * ignoreItemClicked reads it, and copyChosenNick reads it and then clears it.
 */
#include "core/UserList.h"

#include "core/Function.h"
#include "core/frmIRC.h"
#include "platform/AppFiles.h"
#include "platform/Colors.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "platform/Text.h"

#include <QAction>

using namespace Function;

QList<QPixmap> userFaces()
{
    QList<QPixmap> faces;
    // The files user1 to user4 are loaded in that order, following the SmallIcon numbers 1 to 4
    // listed in the header.
    for (int i = 1; i <= 4; ++i)
        faces << QPixmap(platform::FilesPath(QStringLiteral("Pictures/ui/user%1.png").arg(i)));
    return faces;
}

QColor ownNickColor() { return platform::vbColor(0xF4B795); }

namespace chat {

UserListMembers::UserListMembers(platform::ListView& list, platform::ListBox* twin) : list_(list), twin_(twin) {}

int UserListMembers::count() const { return list_.count(); }

QString UserListMembers::nick(int position) const { return list_.text(position); }

int UserListMembers::find(const QString& nick) const { return list_.find(nick); }

QList<int> UserListMembers::findAll(const QString& nick) const { return list_.findAll(nick); }

QList<int> UserListMembers::withHostKey(const QString& hostKey, int limit) const
{
    return list_.findBySubItem1(hostKey, limit);
}

int UserListMembers::add(const QString& nick, int face, const QString& hostKey)
{
    return added(list_.add(nick, face), hostKey);
}

int UserListMembers::addUnlisted(QStringView nick, int face, const QString& hostKey)
{
    const int position = list_.addUnlisted(nick, face);
    // A negative position means the list added nothing; it is passed on as -1, and neither the
    // twin nor a host key is touched.
    return position < 0 ? -1 : added(position, hostKey);
}

int UserListMembers::added(int position, const QString& hostKey)
{
    // The twin shares the entry's text.
    if (twin_)
        twin_->addItem(list_.text(position));
    // An entry without a host key has none to set: SubItems(1) reads "".
    if (!hostKey.isEmpty())
        list_.setSubItem(position, 1, hostKey);
    return position;
}

void UserListMembers::remove(int position)
{
    // The twin loses the row at the same position as the list, so this holds only while the twin
    // keeps the list's nicks in the list's order.
    if (twin_)
        twin_->removeItem(position);
    list_.remove(position);
}

void UserListMembers::showAsOwn(int position) { list_.setForeColor(position, ownNickColor()); }

}  // namespace chat

void markIgnored(platform::ListView& list, int position, bool ignored)
{
    // Icon 2 is the ignored face and icon 1 the ordinary one, so unignoring an entry that showed
    // face 3 or 4 leaves it with face 1.
    list.setSmallIcon(position, ignored ? 2 : 1);
    list.setForeColor(position, platform::vbColor(ignored ? 0xC0C0C0 : 0));
}

bool chooseNick(const platform::ListView& list, Qt::MouseButton button)
{
    const int selected = list.selectedPosition();
    if (selected < 0)
        return false;
    // The nick is chosen whichever button was released; only the return value depends on the right
    // button and a non-empty nick.
    NickSeleccionado = list.text(selected);
    return button == Qt::RightButton && !NickSeleccionado.isEmpty();
}

QString ignoreCaption(const QString& nick)
{
    return (EstaIgnorado(nick) ? QStringLiteral("Designorar a: ") : QStringLiteral("Ignorar a: ")) + nick;
}

void ignoreItemClicked(QAction& mignore)
{
    // The caption is compared with the "Ignorar a: " form for the nick chosen now; any other
    // caption, including one built for a different nick, leads to unignoring. For example, with
    // "ana" chosen and the caption "Ignorar a: ana", "ana" is ignored with "+" and the caption
    // becomes "Designorar a: ana".
    const QString offer = QStringLiteral("Ignorar a: ") + NickSeleccionado;
    const bool ignore = mignore.text() == offer;
    Ignorar(NickSeleccionado, ignore ? QStringLiteral("+") : QStringLiteral("-"));
    mignore.setText(ignore ? QStringLiteral("Designorar a: ") + NickSeleccionado : offer);
}

QString mentionOf(const QString& nick)
{
    using platform::Chr;
    // Each Chr(3) with its two digits picks the colour the header names: 04 before both brackets,
    // 07 before the nick, 01 before the final blank.
    return Chr(3) + QStringLiteral("04 (]") + Chr(3) + QStringLiteral("07 ") + nick + u' ' + Chr(3) +
           QStringLiteral("04[)") + Chr(3) + QStringLiteral("01 ");
}

void copyChosenNick()
{
    platform::desktop().setClipboardText(NickSeleccionado);
    // Cleared after copying, so the next menu action has no nick until chooseNick picks one again.
    NickSeleccionado.clear();
}

void privateWithTypedNick()
{
    const QString nick =
        platform::dialogs().inputBox(QStringLiteral("Introduce Nick con quien quieres comunicarte."), QString(), QString());
    // An empty answer opens no window.
    if (!nick.isEmpty())
        frmIRC::instance()->Abre_Privado(nick);
}
