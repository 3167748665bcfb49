#pragma once
// One room's users and what each membership event does to them. The users
// stand in the room's user list (a window's list view, or a table in a
// test): the nick, its face and its host key, in list order, nicks compared
// exactly. Each step changes the list and says what happened; the view that
// shows the room writes its own lines from that, in its own words, and
// decides for itself who is ignored, prefixed or the own nick.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace chat {

// The list a room's users stand in. Positions count from 0; a new entry
// goes to the end, and removing one moves the later ones up.
class RoomMembers {
public:
    virtual ~RoomMembers() = default;
    virtual int count() const = 0;
    virtual QString nick(int position) const = 0;
    // The first entry of nick, or -1.
    virtual int find(const QString& nick) const = 0;
    // Every entry of nick, in list order.
    virtual QList<int> findAll(const QString& nick) const = 0;
    // The entries whose host key is hostKey, in list order: the first limit.
    virtual QList<int> withHostKey(const QString& hostKey, int limit) const = 0;
    // Appends nick with its face and host key ("" for none); returns its
    // position.
    virtual int add(const QString& nick, int face, const QString& hostKey) = 0;
    // The same unless nick has an entry already: then -1, and nothing
    // changes. A list with an index of its nicks looks once.
    virtual int addUnlisted(QStringView nick, int face, const QString& hostKey)
    {
        const QString text = nick.toString();
        return find(text) >= 0 ? -1 : add(text, face, hostKey);
    }
    virtual void remove(int position) = 0;
    // The entry takes the own nick's colour.
    virtual void showAsOwn(int position) = 0;
};

class Room {
public:
    // The faces of the user lists' pictures.
    enum Face { Ordinary = 1, Ignored = 2, Own = 3, Prefixed = 4 };
    // A user's face: ignored before prefixed ("@" or "+") before own.
    static int face(bool ignored, bool prefixed, bool own);
    // A JOIN reports no more clones than this: one shared host cannot flood
    // the view.
    static constexpr int kMaxClones = 10;

    explicit Room(std::unique_ptr<RoomMembers> members);
    ~Room();

    int count() const;

    struct Joined {
        bool added;          // false: the nick was listed already
        QStringList clones;  // the others behind the same host key, in list order
        int count;
    };
    // A JOIN: nick goes to the end with its face and host key (in the own
    // colour when ownColour) unless it is listed already; then the other
    // entries whose host key is the same are its clones.
    Joined join(const QString& nick, const QString& hostKey, int face, bool ownColour);

    struct Left {
        bool listed;  // the nick had an entry: its first one left
        int count;
    };
    // A KICK or a PART.
    Left leave(const QString& nick);
    struct Quit {
        int entries;  // the nick's entries before; the first one left
        int count;
    };
    // A QUIT.
    Quit quit(const QString& nick);

    struct Renamed {
        bool listed;  // old had an entry: it left, and nick took the end
        int count;
    };
    // A NICK: old's first entry leaves, and nick takes the end with its face
    // and the line's host key (in the own colour when ownColour).
    Renamed rename(const QString& old, const QString& nick, const QString& hostKey, int face, bool ownColour);

    // A name of a names list: it goes to the end with its face and no host
    // key (in the own colour when ownColour) unless it is listed already.
    // Whether it was added.
    bool addName(QStringView nick, int face, bool ownColour);

private:
    void append(const QString& nick, int face, const QString& hostKey, bool ownColour);
    // append() unless nick has an entry already; whether it did.
    bool appendUnlisted(QStringView nick, int face, const QString& hostKey, bool ownColour);

    std::unique_ptr<RoomMembers> members_;
};

}  // namespace chat
