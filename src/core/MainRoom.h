#pragma once
// The main room as the main window shows it: its users in the user list
// ListView1 and its twin lstUsers, their number in TxtUsala, the movement
// and clone lines in the main view. The dispatcher hands it the main room's
// events; the room model takes the steps, this says what happened.
#include "core/Room.h"

#include <QString>

class frmIRC;

class MainRoom {
public:
    explicit MainRoom(frmIRC& window);

    // M, the main room as its lines are known: CanalActual without its "#".
    static QString name();

    void join(const QString& nick, const QString& hostKey);
    void kick(const QString& kicker, const QString& kicked);
    void quit(const QString& nick, const QString& quitText);
    void nickChange(const QString& old, const QString& nick, const QString& serverNick, const QString& hostKey);
    void part(const QString& nick, const QString& roomName);
    // The names of a names list as the reply gives them after its ":",
    // escaped.
    void names(const QString& list);

private:
    void movement(const QString& html);
    void showCount(int count);

    frmIRC& window_;
    Room room_;
};
