#pragma once
// The main room as the main window shows it: its users in the user list
// ListView1 and its twin lstUsers, their number in TxtUsala, the movement
// and clone lines in the main view. The dispatcher hands it the main room's
// events; the room model takes the steps, this says what happened.
#include "core/Room.h"
#include "core/SessionWindows.h"

#include <QString>

class frmIRC;

namespace chat {

class MainRoom final : public MainRoomEvents {
public:
    explicit MainRoom(frmIRC& window);

    // M, the main room as its lines are known: CanalActual without its "#".
    static QString name();

    void join(const QString& nick, const QString& hostKey) override;
    void kick(const QString& kicker, const QString& kicked) override;
    void quit(const QString& nick, const QString& quitText) override;
    void nickChange(const QString& old, const QString& nick, const QString& serverNick,
                    const QString& hostKey) override;
    void part(const QString& nick, const QString& roomName) override;
    void names(const QString& list) override;

private:
    void showCount(int count);

    frmIRC& window_;
    Room room_;
};

}  // namespace chat
