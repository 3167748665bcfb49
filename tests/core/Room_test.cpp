// The room model's steps on a plain table of users, with no window: what
// each event does to the list and what it says happened.
#include "QtPrinters.h"
#include "core/Room.h"

#include <gtest/gtest.h>

using chat::Room;
using chat::RoomMembers;

namespace {

// One user as the table keeps it, written "nick/face/host", with "/own"
// when it shows in the own nick's colour.
struct Member {
    // The nick, face number and host key as the table stores them, plus whether showAsOwn marked
    // the entry.
    QString nick;
    int face = 0;
    QString host;
    bool own = false;
    bool operator==(const Member&) const = default;
};

// Lets gtest print members in the same "nick/face/host[/own]" form the cases are written in.
void PrintTo(const Member& m, std::ostream* os)
{
    *os << m.nick.toStdString() << '/' << m.face << '/' << m.host.toStdString() << (m.own ? "/own" : "");
}

// "ana/1/hA luis/3/hB/own"; "" is an empty list.
std::vector<Member> members(const QString& text)
{
    // Missing fields read as empty or zero. For example, "yo/4//own" has an empty host key, and a
    // bare "ana" would be face 0 with no host.
    std::vector<Member> list;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList f = word.split(u'/');
        list.push_back({f.value(0), f.value(1).toInt(), f.value(2), f.value(3) == u"own"});
    }
    return list;
}

// A RoomMembers implementation over a plain vector, so each test can compare the whole list after
// a single Room step.
class Table final : public RoomMembers {
public:
    explicit Table(std::vector<Member> list) : list_(std::move(list)) {}
    const std::vector<Member>& list() const { return list_; }

    int count() const override { return int(list_.size()); }
    QString nick(int position) const override { return list_.at(size_t(position)).nick; }
    // Returns the first position holding exactly this nick, or -1 when none does.
    int find(const QString& nick) const override
    {
        const QList<int> all = findAll(nick);
        return all.isEmpty() ? -1 : all.first();
    }
    QList<int> findAll(const QString& nick) const override
    {
        QList<int> found;
        for (int i = 0; i < count(); ++i)
            if (list_[size_t(i)].nick == nick)
                found << i;
        return found;
    }
    // Returns the positions whose host key equals hostKey exactly, in list order, and stops once
    // limit are found; a negative limit means no limit.
    QList<int> withHostKey(const QString& hostKey, int limit) const override
    {
        QList<int> found;
        for (int i = 0; i < count() && (limit < 0 || found.size() < limit); ++i)
            if (list_[size_t(i)].host == hostKey)
                found << i;
        return found;
    }
    int add(const QString& nick, int face, const QString& hostKey) override
    {
        list_.push_back({nick, face, hostKey, false});
        // The entry is appended, so its position is always the last one.
        return count() - 1;
    }
    // Erasing shifts every later entry down one position.
    void remove(int position) override { list_.erase(list_.begin() + position); }
    void showAsOwn(int position) override { list_.at(size_t(position)).own = true; }

private:
    std::vector<Member> list_;
};

// A room over a table that the test still reads.
struct Fixture {
    // The Room owns the table, and table stays a borrowed pointer that is valid only while room
    // lives.
    explicit Fixture(const QString& list)
    {
        auto t = std::make_unique<Table>(members(list));
        table = t.get();
        room = std::make_unique<Room>(std::move(t));
    }
    Table* table;
    std::unique_ptr<Room> room;
};

}  // namespace

// The cases fix the order: ignored beats everything, then a prefix, then own. In the lists these
// faces show as Ordinary 1, Ignored 2, Own 3 and Prefixed 4.
TEST(Room, FacesGoIgnoredThenPrefixedThenOwn)
{
    struct Case {
        bool ignored, prefixed, own;
        int face;
    } cases[] = {
        {false, false, false, Room::Ordinary}, {false, false, true, Room::Own},
        {false, true, false, Room::Prefixed},  {false, true, true, Room::Prefixed},
        {true, false, false, Room::Ignored},   {true, false, true, Room::Ignored},
        {true, true, false, Room::Ignored},    {true, true, true, Room::Ignored},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Room::face(c.ignored, c.prefixed, c.own), c.face) << c.ignored << c.prefixed << c.own;
}

// A join appends the nick only if it is not already listed; a listed nick keeps its old face and
// host. Clones are the other entries behind the same host key, compared exactly and given in list
// order.
TEST(Room, AJoinListsTheNickOnceAndReportsItsClones)
{
    struct Case {
        const char* name;
        QString before;
        QString nick, host;
        int face;
        bool own;
        QString after;
        bool added;
        QStringList clones;
    } cases[] = {
        {"into an empty list", "", "ana", "hA", Room::Ordinary, false, "ana/1/hA", true, {}},
        {"at the end, with its face and host key", "luis/1/hB", "ana", "hA", Room::Prefixed, false,
         "luis/1/hB ana/4/hA", true, {}},
        {"the own colour when asked", "", "yo", "hY", Room::Own, true, "yo/3/hY/own", true, {}},
        {"a listed nick is not added again, and keeps its entry", "ana/1/old", "ana", "hA", Room::Own, true,
         "ana/1/old", false, {}},
        {"clones in list order, not the nick itself", "pepe/1/hA ana/1/hA luis/1/hB rosa/1/hA", "ana", "hA",
         Room::Ordinary, false, "pepe/1/hA ana/1/hA luis/1/hB rosa/1/hA", false, {"pepe", "rosa"}},
        {"host keys compare exactly", "pepe/1/ha", "ana", "hA", Room::Ordinary, false, "pepe/1/ha ana/1/hA", true,
         {}},
        {"entries without a host key match only an empty one", "pepe/1/ luis/1/x", "ana", "", Room::Ordinary,
         false, "pepe/1/ luis/1/x ana/1/", true, {"pepe"}},
        {"nicks compare exactly", "Ana/1/hA", "ana", "hA", Room::Ignored, false, "Ana/1/hA ana/2/hA", true, {"Ana"}},
    };
    for (const Case& c : cases) {
        Fixture f(c.before);
        const Room::Joined j = f.room->join(c.nick, c.host, c.face, c.own);
        EXPECT_EQ(f.table->list(), members(c.after)) << c.name;
        EXPECT_EQ(j.added, c.added) << c.name;
        EXPECT_EQ(j.clones, c.clones) << c.name;
        // The reported count must match the table's size after the step.
        EXPECT_EQ(j.count, f.table->count()) << c.name;
    }
}

TEST(Room, AJoinReportsAtMostTenClonesWhateverTheNickHoldsItself)
{
    // Twelve others and the nick itself twice, all behind one host key.
    QString list = QStringLiteral("ana/1/h ana/1/h");
    QStringList others;
    for (int i = 0; i < 12; ++i) {
        list += QStringLiteral(" n%1/1/h").arg(i);
        others << QStringLiteral("n%1").arg(i);
    }
    // For ana, its own two entries are skipped without using up the limit, so the clones are n0 to
    // n9. For nuevo, the two ana entries do count, giving ana, ana and n0 to n7.
    Fixture f(list);
    EXPECT_EQ(f.room->join(QStringLiteral("ana"), QStringLiteral("h"), Room::Ordinary, false).clones,
              others.mid(0, Room::kMaxClones));
    EXPECT_EQ(f.room->join(QStringLiteral("nuevo"), QStringLiteral("h"), Room::Ordinary, false).clones,
              (QStringList{"ana", "ana"} + others).mid(0, Room::kMaxClones));
}

// Leave and quit both remove only the first matching entry. Quit also reports how many entries the
// nick had: 2 in the last case, even though one of them remains.
TEST(Room, KicksPartsAndQuitsTakeTheFirstEntryOfTheNick)
{
    struct Case {
        const char* name;
        QString before, nick, after;
        int entries;
    } cases[] = {
        {"a listed nick", "ana/1/hA luis/1/hB", "ana", "luis/1/hB", 1},
        {"an unlisted nick changes nothing", "ana/1/hA", "luis", "ana/1/hA", 0},
        {"nicks compare exactly", "ana/1/hA", "Ana", "ana/1/hA", 0},
        {"a nick listed twice loses its first entry", "ana/1/h1 luis/1/hB ana/4/h2", "ana", "luis/1/hB ana/4/h2", 2},
    };
    for (const Case& c : cases) {
        Fixture left(c.before);
        const Room::Left l = left.room->leave(c.nick);
        EXPECT_EQ(left.table->list(), members(c.after)) << c.name;
        EXPECT_EQ(l.listed, c.entries > 0) << c.name;
        EXPECT_EQ(l.count, left.table->count()) << c.name;

        Fixture quit(c.before);
        const Room::Quit q = quit.room->quit(c.nick);
        EXPECT_EQ(quit.table->list(), members(c.after)) << c.name;
        EXPECT_EQ(q.entries, c.entries) << c.name << ": a quit counts every entry the nick had";
        EXPECT_EQ(q.count, quit.table->count()) << c.name;
    }
}

// A rename removes the old nick's first entry and appends the new nick with the line's host key
// ("nuevo" here) and the face given. The own colour comes only from the argument and is never
// carried over from the old entry.
TEST(Room, ANickChangeMovesTheEntryToTheEndWithTheLinesHostKey)
{
    struct Case {
        const char* name;
        QString before, old, nick;
        int face;
        bool own;
        QString after;
        bool listed;
    } cases[] = {
        {"a listed nick", "ana/1/hA luis/1/hB", "ana", "anita", Room::Ordinary, false, "luis/1/hB anita/1/nuevo",
         true},
        {"its new face and the own colour", "yo/3/hY/own luis/1/hB", "yo", "yo2", Room::Own, true,
         "luis/1/hB yo2/3/nuevo/own", true},
        {"the old colour goes with the old entry", "ana/1/hA/own", "ana", "anita", Room::Ignored, false,
         "anita/2/nuevo", true},
        {"an unlisted nick changes nothing", "ana/1/hA", "luis", "lucho", Room::Ordinary, false, "ana/1/hA", false},
        {"nicks compare exactly", "ana/1/hA", "ANA", "x", Room::Ordinary, false, "ana/1/hA", false},
        {"a nick listed twice moves its first entry", "ana/1/h1 ana/4/h2", "ana", "b", Room::Ordinary, false,
         "ana/4/h2 b/1/nuevo", true},
    };
    for (const Case& c : cases) {
        Fixture f(c.before);
        const Room::Renamed r = f.room->rename(c.old, c.nick, QStringLiteral("nuevo"), c.face, c.own);
        EXPECT_EQ(f.table->list(), members(c.after)) << c.name;
        EXPECT_EQ(r.listed, c.listed) << c.name;
        EXPECT_EQ(r.count, f.table->count()) << c.name;
    }
}

// addName compares nicks exactly, reports whether it added one, and stores no host key. A listed
// name is refused whatever face is asked.
TEST(Room, ANamesListAddsEachNameOnceWithoutAHostKey)
{
    Fixture f(QStringLiteral("ana/1/hA"));
    EXPECT_TRUE(f.room->addName(QStringLiteral("yo"), Room::Prefixed, true));
    EXPECT_FALSE(f.room->addName(QStringLiteral("ana"), Room::Prefixed, false));
    EXPECT_FALSE(f.room->addName(QStringLiteral("yo"), Room::Ordinary, false));
    EXPECT_TRUE(f.room->addName(QStringLiteral("Ana"), Room::Ordinary, false));
    // yo went in with face 4 and the own colour; Ana is a separate entry from ana.
    EXPECT_EQ(f.table->list(), members(QStringLiteral("ana/1/hA yo/4//own Ana/1/")));
    EXPECT_EQ(f.room->count(), 3);
}
