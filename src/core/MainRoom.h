#pragma once
// The main room as the main window shows it: its users in the user list
// ListView1 and its twin lstUsers, their number in TxtUsala, the movement
// and clone lines in the main view. The dispatcher hands it the main room's
// events; the room model takes the steps, this says what happened.
#include "core/Room.h"
#include "core/SessionWindows.h"
#include "platform/ListView.h"

#include <QString>
#include <QTimer>
#include <optional>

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
    void names(QStringView list) override;
    void namesEnd() override;

    // A reply without its end still reaches the views this long after its
    // first names.
    static constexpr int kReplyMs = 500;

private:
    void showCount(int count);

    frmIRC& window_;
    Room room_;
    // The lists' views meet a names reply's names once, at its end, not at
    // each line: at every turn of the event loop in between they laid out
    // all their rows again, thousands of them.
    struct Reply {
        Reply(platform::ListView* list, platform::ListBox* twin) : list(list), twin(twin) {}
        platform::Filling<platform::ListView> list;
        platform::Filling<platform::ListBox> twin;
    };
    std::optional<Reply> reply_;
    QTimer replyTimer_;
};

}  // namespace chat
