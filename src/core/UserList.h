#pragma once
// What the main window's user list and every room window's share: the
// four faces of their image list, the own nick's colour, the room's users
// standing in the list, the ignore marks, and what both nick menus do with
// the nick chosen last (NickSeleccionado).
#include "core/Room.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <Qt>

class QAction;
namespace platform {
class ListBox;
class ListView;
}  // namespace platform

// SmallIcon 1 ordinary user, 2 ignored, 3 the own nick, 4 a nick that came
// with "@" or "+".
QList<QPixmap> userFaces();

// The own nick's entry: &HF4B795.
QColor ownNickColor();

namespace chat {

// A room's users in a window's user list: the entry's text is the nick,
// SmallIcon its face, SubItems(1) its host key. The main window's list
// keeps a twin, a list box of the same nicks in the same order.
class UserListMembers final : public RoomMembers {
public:
    explicit UserListMembers(platform::ListView& list, platform::ListBox* twin = nullptr);
    int count() const override;
    QString nick(int position) const override;
    int find(const QString& nick) const override;
    QList<int> findAll(const QString& nick) const override;
    QList<int> withHostKey(const QString& hostKey, int limit) const override;
    int add(const QString& nick, int face, const QString& hostKey) override;
    int addUnlisted(QStringView nick, int face, const QString& hostKey) override;
    void remove(int position) override;
    void showAsOwn(int position) override;

private:
    // The twin and the host key of the entry just added at position.
    int added(int position, const QString& hostKey);

    platform::ListView& list_;
    platform::ListBox* twin_;
};

}  // namespace chat

// The entry at position marked ignored (the sad face, silver) or no longer
// ignored (the smiling face, black, whatever face it had).
void markIgnored(platform::ListView& list, int position, bool ignored);

// --- The nick menus ---------------------------------------------------------------
// A mouse button released over a user list: the selected entry's nick
// becomes the chosen one. True when the right button asks for the menu.
// With no entry selected nothing is chosen: no menu for a stale nick.
bool chooseNick(const platform::ListView& list, Qt::MouseButton button);
// "Ignorar a: " and nick, or "Designorar a: " and nick when it is ignored.
QString ignoreCaption(const QString& nick);
// The ignore item: ignores the chosen nick when its caption offers that,
// else unignores it; then the caption offers the other.
void ignoreItemClicked(QAction& mignore);
// What a mention of nick adds to an input box: red " (]", the nick in
// orange between blanks, red "[)", then black and a blank.
QString mentionOf(const QString& nick);
// The chosen nick to the clipboard; then no nick is chosen.
void copyChosenNick();
// Asks for a nick and opens a private window with it.
void privateWithTypedNick();
