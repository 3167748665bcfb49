/*
 * Applies each membership event to the RoomMembers list the room owns, and reports the outcome
 * with the list's count after the step; rename appends directly, the other adds skip listed nicks.
 */
#include "core/Room.h"

namespace chat {

// The order of the tests sets precedence: face(true, true, true) is Ignored (2), face(false, true,
// true) is Prefixed (4).
int Room::face(bool ignored, bool prefixed, bool own)
{
    return ignored ? Ignored : prefixed ? Prefixed : own ? Own : Ordinary;
}

Room::Room(std::unique_ptr<RoomMembers> members) : members_(std::move(members)) {}

Room::~Room() = default;

int Room::count() const { return members_->count(); }

void Room::append(const QString& nick, int face, const QString& hostKey, bool ownColour)
{
    const int position = members_->add(nick, face, hostKey);
    if (ownColour)
        members_->showAsOwn(position);
}

bool Room::appendUnlisted(QStringView nick, int face, const QString& hostKey, bool ownColour)
{
    const int position = members_->addUnlisted(nick, face, hostKey);
    if (position >= 0 && ownColour)
        members_->showAsOwn(position);
    return position >= 0;
}

Room::Joined Room::join(const QString& nick, const QString& hostKey, int face, bool ownColour)
{
    const bool added = appendUnlisted(nick, face, hostKey, ownColour);
    QStringList clones;
    // Asking for no more matches than can be needed keeps a JOIN's cost
    // bounded however many entries share the host key.
    const int limit = kMaxClones + int(members_->findAll(nick).size());
    for (const int position : members_->withHostKey(hostKey, limit)) {
        const QString other = members_->nick(position);
        if (other == nick)
            continue;
        clones << other;
        if (clones.size() == kMaxClones)
            break;
    }
    return {added, clones, count()};
}

Room::Left Room::leave(const QString& nick)
{
    const int position = members_->find(nick);
    if (position < 0)
        return {false, count()};
    members_->remove(position);
    return {true, count()};
}

Room::Quit Room::quit(const QString& nick)
{
    // Only the first entry goes: a nick listed twice reports 2 and stays once.
    const QList<int> entries = members_->findAll(nick);
    if (!entries.isEmpty())
        members_->remove(entries.first());
    return {int(entries.size()), count()};
}

Room::Renamed Room::rename(const QString& old, const QString& nick, const QString& hostKey, int face, bool ownColour)
{
    // Without an entry for old nothing is appended.
    if (!leave(old).listed)
        return {false, count()};
    append(nick, face, hostKey, ownColour);
    return {true, count()};
}

bool Room::addName(QStringView nick, int face, bool ownColour)
{
    return appendUnlisted(nick, face, QString(), ownColour);
}

}  // namespace chat
