/*
 * Checks the user list and its list box twin against a plain vector of rows, comparing the texts,
 * pictures, hosts, colours and lookups by text and by host through the list's own calls and
 * through the model the views read. Each helper changes the lists and the reference together and
 * checks the insertion or removal signal it expects, then expectSameAsReference compares
 * everything at once. Qt's model checker watches both models for the whole test, and its
 * complaints are gathered by a message handler that TearDown turns into a failure. SlotList and
 * SlotIndex are also tested alone, against simpler containers driven by seeded random sequences.
 */
#include "platform/Errors.h"
#include "platform/ListView.h"
#include "platform/SlotList.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBrush>
#include <QHBoxLayout>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

using namespace platform;

namespace {

// What the user list should hold, kept the plain way: lookups by linear scan.
struct Row {
    // Compared with list->text and box->item, and matched by find and findAll with QString
    // equality, so case counts.
    QString text;
    // Picture number from 1: a value k from 1 to pictures.size() must show pictures[k-1], while 0
    // or a number past the pictures (5, 9) must match none of them.
    int icon = 0;
    // Host in column 1; an entry given no host holds an empty string, so an empty host key matches
    // it.
    QString subItem1;
    // Unset means the model gives no foreground data at all for column 1; set means the brush
    // there has exactly this colour.
    std::optional<QColor> color;
};

// The vector index of a row is its position in the list, so removals renumber the rows after it,
// just as the list must.
struct Reference {
    std::vector<Row> rows;

    // Positions of the matching rows in ascending order, the order the list's findAll and
    // findBySubItem1 must give.
    template <class Matches>
    QList<int> where(Matches matches) const
    {
        QList<int> r;
        for (size_t i = 0; i < rows.size(); ++i)
            if (matches(rows[i]))
                r << int(i);
        return r;
    }
    QList<int> findAll(const QString& t) const
    {
        return where([&](const Row& r) { return r.text == t; });
    }
    // First matching position, or -1 when none; for the rows ana, luis, ana, find("ana") is 0.
    int find(const QString& t) const
    {
        const QList<int> all = findAll(t);
        return all.isEmpty() ? -1 : all.first();
    }
    // Rows with no host match "", since their subItem1 is empty.
    QList<int> findBySubItem1(const QString& v) const
    {
        return where([&](const Row& r) { return r.subItem1 == v; });
    }
};

// A 15 by 15 square of one colour; IconsDrawAtTheirOwnSize counts exactly 15*15 pixels of it, so a
// scaled picture would fail.
QPixmap solid(const QColor& c)
{
    QPixmap p(15, 15);
    p.fill(c);
    return p;
}

// Picture k uses colour k-1, so icon 1 is red and icon 3 is blue.
const QList<QColor> kPictureColors{Qt::red, Qt::green, Qt::blue, Qt::magenta};

// Fails the test on any complaint of Qt's model checker.
QStringList modelFaults;
// The handler in place before collectModelFaults; TearDown puts it back, and messages without
// "FAIL!" go on to it.
QtMessageHandler previousHandler = nullptr;
// In Warning mode the model checker reports through Qt's message handler; only messages holding
// "FAIL!" are kept for TearDown.
void collectModelFaults(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("FAIL!"))
        modelFaults << message;
    else if (previousHandler)
        previousHandler(type, context, message);
}

// The main window's pair: the user list and its list box twin, shown.
class UserListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The layout puts the list and the box under the window, which then owns and deletes them.
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(box);
        // Column 0 holds the text and column 1 the host, sub-item 1.
        list->setColumns({"Usuarios", "Ip Virtual"}, {120, 120});
        for (const QColor& c : kPictureColors)
            pictures << solid(c);
        list->setImageList(pictures);
        window.resize(500, 400);
        window.show();
        // The window must be on screen before visualRect and the simulated clicks give real
        // points.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        modelFaults.clear();
        // The handler goes in before the checkers are built, so even the checks they make on
        // building are caught.
        previousHandler = qInstallMessageHandler(collectModelFaults);
        listTester.emplace(list->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
        boxTester.emplace(box->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    void TearDown() override
    {
        // The checkers go before the handler is restored, so whatever they report on going is
        // still collected.
        listTester.reset();
        boxTester.reset();
        qInstallMessageHandler(previousHandler);
        EXPECT_TRUE(modelFaults.isEmpty()) << modelFaults.join('\n').toStdString();
    }

    // Adds to the box, the list and the reference in step; list->add must return the next
    // position, the reference size before the push (3 when three rows are held), and raise one
    // rowsInserted spanning just that row.
    void add(const QString& text, int icon, const std::optional<QString>& host)
    {
        QSignalSpy inserted(list->model(), &QAbstractItemModel::rowsInserted);
        box->addItem(text);
        const int p = list->add(text, icon);
        ASSERT_EQ(p, int(ref.rows.size()));
        ASSERT_EQ(inserted.size(), 1);
        EXPECT_EQ(inserted[0][1].toInt(), p);
        EXPECT_EQ(inserted[0][2].toInt(), p);
        // The host is set after the row exists, so a nullopt host leaves column 1 empty.
        if (host)
            list->setSubItem(p, 1, *host);
        ref.rows.push_back({text, icon, host.value_or(QString()), {}});
    }
    // As add() for a text no entry holds; else nothing at all happens.
    void addUnlisted(const QString& text, int icon)
    {
        // Asked of the reference before the call, as the list's answer is what is under test.
        const bool listed = ref.find(text) >= 0;
        QSignalSpy inserted(list->model(), &QAbstractItemModel::rowsInserted);
        const int p = list->addUnlisted(text, icon);
        // A refused text adds nothing to the box either, so the twins keep the same count.
        if (listed) {
            EXPECT_EQ(p, -1);
            EXPECT_EQ(inserted.size(), 0);
            return;
        }
        box->addItem(text);
        ASSERT_EQ(p, int(ref.rows.size()));
        ASSERT_EQ(inserted.size(), 1);
        ref.rows.push_back({text, icon, QString(), {}});
    }
    // Position p must be in range; exactly one rowsRemoved is expected, covering only row p.
    void remove(int p)
    {
        QSignalSpy removed(list->model(), &QAbstractItemModel::rowsRemoved);
        box->removeItem(p);
        list->remove(p);
        ASSERT_EQ(removed.size(), 1);
        EXPECT_EQ(removed[0][1].toInt(), p);
        EXPECT_EQ(removed[0][2].toInt(), p);
        ref.rows.erase(ref.rows.begin() + p);
    }
    void clear()
    {
        // No signal is checked here; expectSameAsReference then finds both lists and the model
        // empty.
        list->clear();
        box->clear();
        ref.rows.clear();
    }

    // Checks the counts of the list, the box and the model, then every row through both the list's
    // calls and the model's roles, then the lookups for the given texts and hosts, including ones
    // no row holds.
    void expectSameAsReference(const QStringList& nicks, const QStringList& hosts)
    {
        const QAbstractItemModel* m = list->model();
        ASSERT_EQ(list->count(), int(ref.rows.size()));
        ASSERT_EQ(box->count(), int(ref.rows.size()));
        ASSERT_EQ(m->rowCount(), int(ref.rows.size()));
        for (int p = 0; p < int(ref.rows.size()); ++p) {
            const Row& r = ref.rows[size_t(p)];
            SCOPED_TRACE(p);
            EXPECT_EQ(list->text(p), r.text);
            EXPECT_EQ(box->item(p), r.text);
            EXPECT_EQ(list->smallIcon(p), r.icon);
            EXPECT_EQ(list->subItem(p, 1), r.subItem1);
            EXPECT_EQ(list->foreColor(p), r.color);

            EXPECT_EQ(m->data(m->index(p, 0)).toString(), r.text);
            EXPECT_EQ(m->data(m->index(p, 1)).toString(), r.subItem1);
            // Pictures are matched by cache key, so the model must hand back the pixmap it was
            // given for that number, not a copy drawn again.
            const qint64 picture = m->data(m->index(p, 0), Qt::DecorationRole).value<QPixmap>().cacheKey();
            for (int k = 1; k <= pictures.size(); ++k)
                EXPECT_EQ(picture == pictures[k - 1].cacheKey(), k == r.icon) << "picture " << k;
            const QVariant brush = m->data(m->index(p, 1), Qt::ForegroundRole);
            if (r.color)
                EXPECT_EQ(brush.value<QBrush>().color(), *r.color);
            else
                EXPECT_FALSE(brush.isValid());
        }
        // Texts no row holds, as "nadie", must give -1 and an empty list.
        for (const QString& n : nicks) {
            EXPECT_EQ(list->find(n), ref.find(n)) << n.toStdString();
            EXPECT_EQ(list->findAll(n), ref.findAll(n)) << n.toStdString();
        }
        for (const QString& h : hosts) {
            EXPECT_EQ(list->findBySubItem1(h), ref.findBySubItem1(h)) << h.toStdString();
            // With a limit of 2 only the first two matches come, in ascending order.
            EXPECT_EQ(list->findBySubItem1(h, 2), ref.findBySubItem1(h).mid(0, 2)) << h.toStdString();
        }
    }

    // Declared first, so destroyed last: the list and box it deletes go after the checkers that
    // watch their models.
    QWidget window;
    ListView* list = new ListView;
    ListBox* box = new ListBox;
    QList<QPixmap> pictures;
    Reference ref;
    // Optional so they can be built after the handler is installed and destroyed before it is
    // removed.
    std::optional<QAbstractItemModelTester> listTester;
    std::optional<QAbstractItemModelTester> boxTester;
};

// One step of a scripted sequence; a negative position counts from the end
// (-1 is the last entry).
struct Step {
    // The kind says which fields count: Add reads text, icon and host; Remove reads position;
    // SetHost, SetColor and SetIcon read position and their value.
    enum Kind { Add, Remove, SetHost, SetColor, SetIcon, Clear } kind;
    QString text;
    int icon;
    std::optional<QString> host;
    int position;
    QColor color;
};
// Each maker fills the fields its kind ignores with defaults.
Step adding(const QString& text, int icon, std::optional<QString> host)
{
    return {Step::Add, text, icon, std::move(host), 0, {}};
}
Step removing(int p) { return {Step::Remove, {}, 0, {}, p, {}}; }
Step hosting(int p, const QString& host) { return {Step::SetHost, {}, 0, host, p, {}}; }
Step colouring(int p, const QColor& c) { return {Step::SetColor, {}, 0, {}, p, c}; }
Step iconing(int p, int icon) { return {Step::SetIcon, {}, icon, {}, p, {}}; }
Step clearing() { return {Step::Clear, {}, 0, {}, 0, {}}; }

TEST_F(UserListTest, ScriptedSequenceMatchesPlainList)
{
    const QColor own(149, 183, 244);
    const QColor silver(192, 192, 192);
    // After the six adds the rows are ana, luis, pepe, ana, Ana, yo; colouring(-1) colours yo at
    // 5, and removing(0) leaves the second ana at 2, so find("ana") must move from 0 to 2.
    const std::vector<Step> steps{
        adding("ana", 1, "h1"),
        adding("luis", 4, std::nullopt),
        adding("pepe", 1, "h2"),
        adding("ana", 3, "h1"),  // the same nick twice
        adding("Ana", 1, "h1"),  // another nick: case counts
        adding("yo", 3, "hY"),
        colouring(-1, own),
        removing(0),  // the start: the second "ana" is found now
        adding("marta", 1, "h1"),
        removing(2),   // the middle
        removing(-1),  // the end
        hosting(0, "h2"),
        colouring(1, silver),
        iconing(1, 2),
        iconing(0, 9),  // past the pictures: no icon
        adding("ana", 0, ""),
        clearing(),
        adding("ana", 1, "h1"),
        adding("ana", 1, "h1"),
        removing(-1),
        removing(0),
        adding("luis", 2, "h2"),
    };
    // Includes "nadie", held by no row, and "", held by none until the empty text is added.
    const QStringList nicks{"ana", "Ana", "luis", "pepe", "yo", "marta", "nadie", ""};
    // "" matches every row without a host, and "h3" matches none.
    const QStringList hosts{"h1", "h2", "hY", "", "h3"};
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        // A negative position counts from the current end: with six rows, -1 becomes 5.
        const int p = s.position < 0 ? int(ref.rows.size()) + s.position : s.position;
        switch (s.kind) {
        case Step::Add: add(s.text, s.icon, s.host); break;
        case Step::Remove: remove(p); break;
        case Step::SetHost:
            // Only the list has sub-items; the box holds texts alone.
            list->setSubItem(p, 1, *s.host);
            ref.rows[size_t(p)].subItem1 = *s.host;
            break;
        case Step::SetColor:
            list->setForeColor(p, s.color);
            ref.rows[size_t(p)].color = s.color;
            break;
        case Step::SetIcon:
            list->setSmallIcon(p, s.icon);
            ref.rows[size_t(p)].icon = s.icon;
            break;
        case Step::Clear: clear(); break;
        }
        expectSameAsReference(nicks, hosts);
        // After the first mismatch the later steps would only repeat it.
        if (HasFailure())
            return;
    }
}

// A room that fills and empties again and again: enough removals to renumber
// the slots many times, with nicks and host keys that repeat.
TEST_F(UserListTest, LongRandomSequenceMatchesPlainList)
{
    // An explicit empty host is one choice among nine; no host at all is a tenth.
    QStringList nicks, hosts{""};
    for (int i = 0; i < 60; ++i)
        nicks << QString("n%1").arg(i);
    for (int i = 0; i < 8; ++i)
        hosts << QString("h%1").arg(i);
    // A fixed seed gives the same sequence on every run, so a failing step number can be
    // reproduced.
    std::mt19937 rng(1234);
    // Uniform from 0 to n-1.
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };

    int step = 0;
    // The size climbs to 300, falls to 20, climbs to 150, falls to 0, and so on, each target met
    // in turn before the next.
    for (const auto& [high, low] : std::vector<std::pair<int, int>>{{300, 20}, {150, 0}, {400, 100}, {250, 5}}) {
        for (const int target : {high, low}) {
            while (int(ref.rows.size()) != target) {
                SCOPED_TRACE("step " + std::to_string(step++));
                const int size = int(ref.rows.size());
                // Below the target a step adds three times in four, above it once in four, so the
                // size drifts toward the target with both kinds mixed in.
                const bool grow = size < target ? pick(4) != 0 : pick(4) == 0;
                if (grow || size == 0) {
                    const int h = pick(hosts.size() + 1);
                    // Icons from 0 to 5 include 0 and 5, which match no picture.
                    add(nicks[pick(nicks.size())], pick(6),
                        h == hosts.size() ? std::nullopt : std::optional<QString>(hosts[h]));
                } else {
                    // The ends as often as the rest.
                    const int where = pick(4);
                    // Where 0 takes the first entry, 1 the last, and 2 or 3 any position.
                    remove(where == 0 ? 0 : where == 1 ? size - 1 : pick(size));
                }
                if (size > 0 && pick(10) == 0) {
                    const int p = pick(int(ref.rows.size()));
                    const QString h = hosts[pick(hosts.size())];
                    list->setSubItem(p, 1, h);
                    ref.rows[size_t(p)].subItem1 = h;
                }
                // A full comparison every 25 steps, and again each time a target is reached.
                if (step % 25 == 0)
                    expectSameAsReference(nicks, hosts);
                if (HasFailure())
                    return;
            }
            expectSameAsReference(nicks, hosts);
        }
    }
    clear();
    expectSameAsReference(nicks, hosts);
}

// Entries added while the lists are being filled reach the views in one
// insertion; the lists find and count them at once, and whatever else
// happens meanwhile first tells the views of the rows before it. Qt's model
// checker watches every step.
// Whether a text is listed is asked of the same index that takes the new
// entry: it must answer for every entry that holds the text, and forget it
// with the last one that leaves.
TEST_F(UserListTest, AnUnlistedTextIsAddedOnceAndAgainOnlyWhenNoEntryHoldsIt)
{
    struct Case {
        const char* step;
        std::function<void()> run;
    };
    // Traced: ana goes in at 0, ana again is refused, Ana goes in at 1, a plain add puts ana at 2;
    // after remove(0) the rows are Ana, ana, so ana is refused; remove(1) drops ana, after which
    // ana goes in at 1 and "" at 2, and a second "" is refused.
    const std::vector<Case> cases{
        {"a new text", [&] { addUnlisted("ana", 1); }},
        {"the same text", [&] { addUnlisted("ana", 4); }},
        {"another case is another text", [&] { addUnlisted("Ana", 1); }},
        {"a second entry added plainly", [&] { add("ana", 3, "h1"); }},
        {"the first of two leaves", [&] { remove(0); }},
        {"still held by the second", [&] { addUnlisted("ana", 1); }},
        {"the last one leaves", [&] { remove(1); }},
        {"no entry holds it now", [&] { addUnlisted("ana", 2); }},
        {"an empty text", [&] { addUnlisted("", 1); }},
        {"an empty text again", [&] { addUnlisted("", 1); }},
        {"all leave", [&] { clear(); }},
        {"after the list is emptied", [&] { addUnlisted("ana", 1); }},
    };
    const QStringList nicks{"ana", "Ana", "luis", ""};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        c.run();
        // Hosts "" and "h1": rows from addUnlisted carry no host, while the plain add carries h1.
        expectSameAsReference(nicks, {"", "h1"});
        if (HasFailure())
            return;
    }
    // Enough removals on the way to renumber the slots.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 100; ++i)
            addUnlisted(QString("n%1").arg(i % 70), 1);
        // Removing from the front leaves the last entry added, which the next round must then
        // refuse.
        while (ref.rows.size() > 1)
            remove(0);
        // "ana" must give -1: it was first and was removed in the first round.
        expectSameAsReference({"n0", "n69", "n1", "ana"}, {""});
    }
}

TEST_F(UserListTest, AFillingReachesTheViewsInOneInsertion)
{
    // One row beforehand, so the held rows must arrive as positions 1 to 100.
    add("antes", 1, std::nullopt);
    QSignalSpy inserted(list->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy boxInserted(box->model(), &QAbstractItemModel::rowsInserted);
    {
        const Filling<ListView> filling(list);
        const Filling<ListBox> fillingTwin(box);
        for (int i = 0; i < 100; ++i) {
            const QString nick = QString("n%1").arg(i);
            // The index answers while the views have not yet been told, before the add and right
            // after it.
            ASSERT_EQ(list->find(nick), -1);
            box->addItem(nick);
            ASSERT_EQ(list->add(nick, 4), i + 1);
            ref.rows.push_back({nick, 4, {}, {}});
            ASSERT_EQ(list->find(nick), i + 1);
        }
        // A change to a row the model has not shown yet must not reach the views ahead of the row.
        list->setSubItem(50, 1, "host");  // a row the views have not met yet
        ref.rows[50].subItem1 = "host";
        EXPECT_EQ(list->count(), 101);
        EXPECT_EQ(list->model()->rowCount(), 1) << "the views meet the rows at the end";
        EXPECT_TRUE(inserted.isEmpty());
    }
    // Leaving the scope sends the 100 held rows in a single rowsInserted from 1 to 100.
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(inserted[0][2].toInt(), 100);
    ASSERT_EQ(boxInserted.size(), 1);
    expectSameAsReference({"n0", "n99"}, {"host"});

    // A removal, a selection or a clear while filling tells the views first.
    {
        const Filling<ListView> filling(list);
        const Filling<ListBox> fillingTwin(box);
        for (const QString nick : {"uno", "dos"}) {
            box->addItem(nick);
            list->add(nick, 1);
            ref.rows.push_back({nick, 1, {}, {}});
        }
        // The rows are antes, n0 to n99, uno, dos; the helper demands one rowsRemoved for row 0
        // only, and the comparison after it demands that the model already holds uno and dos.
        remove(0);
        list->select(list->count() - 1);
        box->setListIndex(box->count() - 1);
        EXPECT_EQ(list->selectedPosition(), list->count() - 1);
        EXPECT_EQ(box->selectedText(), "dos");
        expectSameAsReference({"uno", "dos", "antes"}, {});
        // Cleared while filling; only tres, added afterwards, is left to arrive at the end.
        clear();
        box->addItem("tres");
        list->add("tres", 1);
        ref.rows.push_back({"tres", 1, {}, {}});
    }
    expectSameAsReference({"tres"}, {});
}

// 200 slots; 100 taken from the front is half dead and compact declines; one more makes 101 dead,
// compact renumbers, and the 99 left hold 101 to 199 at 0 to 98, with the next append at 99.
TEST(SlotList, RenumbersOnlyWhenMostSlotsAreDead)
{
    SlotList<int> list;
    for (int i = 0; i < 200; ++i)
        list.append(i);
    for (int i = 0; i < 100; ++i)
        list.take(0);
    EXPECT_FALSE(list.compact());  // half dead: not yet
    list.take(0);
    ASSERT_TRUE(list.compact());
    EXPECT_EQ(list.slotCount(), 99);
    for (int p = 0; p < 99; ++p)
        EXPECT_EQ(list.at(p), 101 + p);
    EXPECT_EQ(list.append(7), 99);
    EXPECT_EQ(list.at(99), 7);
}

// The index against a plain map through growth, removals that close gaps
// across the table's end, texts held by one slot and by many (the empty
// host key of every entry from a names list), and a null text beside "".
TEST(SlotIndex, FindsWhatAPlainMapHolds)
{
    SlotIndex index;
    std::map<QString, std::vector<int>> ref;
    // The index's slots for a text must equal the map's in ascending order, and first must be the
    // lowest, or -1 when none.
    auto expectSame = [&](const QString& key) {
        const auto it = ref.find(key);
        const std::vector<int> want = it == ref.end() ? std::vector<int>() : it->second;
        const SlotIndex::Slots got = index.all(key);
        EXPECT_EQ(std::vector<int>(got.begin(), got.end()), want) << key.toStdString();
        EXPECT_EQ(index.first(key), want.empty() ? -1 : want.front()) << key.toStdString();
    };
    QStringList keys{""};
    for (int i = 0; i < 3000; ++i)
        keys << QString("n%1").arg(i);
    std::mt19937 rng(99);
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    int nextSlot = 0;
    std::vector<std::pair<QString, int>> held;
    for (int step = 0; step < 40000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Grows to about 2,500 texts, shrinks to a few, grows again.
        const bool growing = (step / 10000) % 2 == 0;
        if (held.empty() || pick(10) < (growing ? 7 : 3)) {
            // Every fifth to the empty text, a few more to texts held already.
            const QString key = pick(5) == 0 ? (pick(2) ? QString() : QString("")) : keys[pick(keys.size())];
            // Slots rise with each insertion, so every text's slots are inserted in ascending
            // order.
            const int slot = nextSlot++;
            if (pick(3) == 0) {
                // insertFirst stores the slot and returns the kept text only when no slot holds
                // the text yet; otherwise it returns null and stores nothing, so neither reference
                // is touched.
                const QString* kept = index.insertFirst(key, slot);
                EXPECT_EQ(kept != nullptr, !ref.contains(key));
                if (!kept)
                    continue;
                EXPECT_EQ(*kept, key);
            } else {
                index.insert(key, slot);
            }
            ref[key].push_back(slot);
            held.emplace_back(key, slot);
        } else {
            const size_t i = size_t(pick(int(held.size())));
            const auto [key, slot] = held[i];
            // The last pair takes the place of the one removed, so removing costs the same at any
            // point.
            held[i] = held.back();
            held.pop_back();
            index.erase(key, slot);
            std::vector<int>& left = ref[key];
            left.erase(std::find(left.begin(), left.end(), slot));
            // A text whose last slot leaves is dropped, so first must give -1 for it again.
            if (left.empty())
                ref.erase(key);
        }
        // Every 5000 steps all 3001 texts are compared, including those never inserted.
        if (step % 5000 == 0)
            for (const QString& key : keys)
                expectSame(key);
        if (HasFailure())
            return;
    }
    for (const QString& key : keys)
        expectSame(key);
    // Erasing a pair never inserted must not fail.
    index.erase("nadie", 0);  // not there: nothing changes
    index.clear();
    ref.clear();
    for (const QString& key : keys)
        expectSame(key);
    index.insert("n1", 5);
    index.insert("n1", 2);  // out of order, as when the slots are renumbered
    // The index keeps each text's slots ascending whatever the insertion order: 5 then 2 gives 2,
    // 5.
    ref["n1"] = {2, 5};
    expectSame("n1");
}

TEST_F(UserListTest, SelectionStaysOnTheSameEntry)
{
    for (int i = 0; i < 300; ++i)
        add(QString("n%1").arg(i), 1, QString("h%1").arg(i));
    // Row 250 holds n250 in both lists.
    list->select(250);
    box->setListIndex(250);
    // Removing 0 moves n250 to 249 and removing 100 moves it to 248; the third removal takes the
    // last of 298 rows, after it, and moves nothing.
    remove(0);
    remove(100);
    remove(298 - 1);  // after it
    EXPECT_EQ(list->selectedPosition(), 248);
    EXPECT_EQ(list->text(list->selectedPosition()), "n250");
    EXPECT_EQ(box->listIndex(), 248);
    EXPECT_EQ(box->selectedText(), "n250");

    // Enough removals before it to renumber the slots.
    for (int i = 0; i < 200; ++i)
        remove(0);
    // 200 more removals from the front bring n250 from 248 to 48.
    EXPECT_EQ(list->text(list->selectedPosition()), "n250");
    EXPECT_EQ(box->selectedText(), "n250");
    ASSERT_EQ(list->selectedPosition(), 48);

    // Removing the selected entry selects nothing rather than its neighbour.
    remove(48);
    EXPECT_EQ(list->selectedPosition(), -1);
    EXPECT_EQ(box->listIndex(), -1);
    EXPECT_EQ(box->selectedText(), "");

    list->select(3);
    box->setListIndex(3);
    // -1 clears the selection in both.
    list->select(-1);
    box->setListIndex(-1);
    EXPECT_EQ(list->selectedPosition(), -1);
    EXPECT_EQ(box->listIndex(), -1);

    box->setListIndex(5);
    clear();
    EXPECT_EQ(list->selectedPosition(), -1);
    EXPECT_EQ(box->listIndex(), -1);
}

TEST_F(UserListTest, ClicksReportTheEntryUnderTheMouse)
{
    // After 1000 adds and 400 removals from the front, position p holds n(400 + p), so 500 holds
    // n900.
    for (int i = 0; i < 1000; ++i)
        add(QString("n%1").arg(i), 1, std::nullopt);
    for (int i = 0; i < 400; ++i)
        remove(0);  // "n400" is now at position 0
    const int p = 500;  // "n900"

    QSignalSpy clicked(list, &ListView::itemClicked);
    QSignalSpy doubled(list, &ListView::itemDoubleClicked);
    QSignalSpy released(list, &ListView::mouseUp);
    QStringList order;
    QObject::connect(list, &ListView::mouseUp, [&] { order << "up"; });
    QObject::connect(list, &ListView::itemClicked, [&] { order << "click"; });

    const QModelIndex index = list->model()->index(p, 0);
    // Scrolled into view so that visualRect gives a point on screen.
    list->scrollTo(index);
    const QPoint at = list->visualRect(index).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), p);
    EXPECT_EQ(list->selectedPosition(), p);
    EXPECT_EQ(list->text(p), "n900");
    ASSERT_EQ(released.size(), 1);
    EXPECT_EQ(released[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(released[0][1].toPoint(), at);
    // MouseUp is raised before Click.
    EXPECT_EQ(order, QStringList({"up", "click"}));

    // The right button selects and raises MouseUp, but no Click.
    const QModelIndex above = list->model()->index(p - 1, 0);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualRect(above).center());
    EXPECT_EQ(clicked.size(), 1);
    ASSERT_EQ(released.size(), 2);
    EXPECT_EQ(released[1][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(list->selectedPosition(), p - 1);

    // QTest sends the double click alone; a user's starts with a click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(doubled.size(), 1);
    EXPECT_EQ(doubled[0][0].toInt(), p);

    // The list box twin.
    QSignalSpy boxClicked(box, &ListBox::itemClicked);
    QSignalSpy boxDoubled(box, &ListBox::itemDoubleClicked);
    const QModelIndex boxIndex = box->model()->index(p, 0);
    box->scrollTo(boxIndex);
    const QPoint boxAt = box->visualRect(boxIndex).center();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, boxAt);
    ASSERT_EQ(boxClicked.size(), 1);
    EXPECT_EQ(boxClicked[0][0].toInt(), p);
    EXPECT_EQ(box->selectedText(), "n900");
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, boxAt);
    ASSERT_EQ(boxDoubled.size(), 1);
    EXPECT_EQ(boxDoubled[0][0].toInt(), p);
}

// Counts pixels of exactly this colour, with the rectangle's right and bottom edges included.
int pixelsOf(const QImage& image, const QRect& area, const QColor& color)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == color;
    return n;
}

TEST_F(UserListTest, IconsDrawAtTheirOwnSize)
{
    // Icon 0 and icon 5 (past the four pictures) must draw nothing.
    add("sin", 0, std::nullopt);
    add("rojo", 1, std::nullopt);
    add("azul", 3, std::nullopt);
    add("fuera", 5, std::nullopt);
    // Lets pending layout and paint events run before the grab.
    QApplication::processEvents();
    const QImage shot = list->viewport()->grab().toImage();
    auto rowArea = [&](int p) { return list->visualRect(list->model()->index(p, 0)); };
    for (const QColor& c : kPictureColors)
        EXPECT_EQ(pixelsOf(shot, rowArea(0), c), 0);
    EXPECT_EQ(pixelsOf(shot, rowArea(1), Qt::red), 15 * 15);
    EXPECT_EQ(pixelsOf(shot, rowArea(2), Qt::blue), 15 * 15);
    for (const QColor& c : kPictureColors)
        EXPECT_EQ(pixelsOf(shot, rowArea(3), c), 0);

    // A new image list shows in the entries already there.
    QSignalSpy changed(list->model(), &QAbstractItemModel::dataChanged);
    pictures = {solid(Qt::yellow)};
    // Rows keep their numbers: with one picture, row 1 (icon 1) now shows yellow and row 2 (icon
    // 3) shows none.
    list->setImageList(pictures);
    EXPECT_EQ(changed.size(), 1);
    ref.rows[1].icon = 1;
    ref.rows[2].icon = 3;
    expectSameAsReference({}, {});
}

TEST_F(UserListTest, PositionsOutOfRangeFailAsTheOriginalDid)
{
    add("ana", 1, "h1");
    struct Case {
        const char* what;
        std::function<void()> call;
        int number;
    };
    // Each call must throw a RuntimeError carrying the listed number; a call that returns counts
    // as a failure.
    const std::vector<Case> cases{
        {"text past the end", [&] { list->text(1); }, 35600},
        {"text before the start", [&] { list->text(-1); }, 35600},
        {"remove past the end", [&] { list->remove(1); }, 35600},
        {"colour past the end", [&] { list->setForeColor(1, Qt::red); }, 35600},
        {"select past the end", [&] { list->select(1); }, 35600},
        {"SubItems(0)", [&] { list->subItem(0, 0); }, 380},
        {"list box remove past the end", [&] { box->removeItem(1); }, 5},
        {"list box index past the end", [&] { box->setListIndex(1); }, 380},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number) << c.what;
        }
    }
    // Reading the box or a column past the sub-items gives "" rather than an error.
    EXPECT_EQ(box->item(1), "");
    EXPECT_EQ(box->item(-1), "");
    EXPECT_EQ(list->subItem(0, 3), "");
    // The failed calls leave the row and the lists unchanged.
    expectSameAsReference({"ana"}, {"h1"});
}

TEST_F(UserListTest, ATagTravelsWithItsEntryAndIsNeverShown)
{
    for (const char* room : {"uno", "dos", "tres"}) {
        add(room, 0, std::nullopt);
        // Each entry's tag is its text after "#".
        list->setTag(list->count() - 1, QStringLiteral("#") + room);
    }
    remove(0);
    EXPECT_EQ(list->tag(0), "#dos");
    EXPECT_EQ(list->tag(1), "#tres");
    add("cuatro", 0, std::nullopt);
    EXPECT_EQ(list->tag(2), "") << "a new entry carries no tag";

    const QAbstractItemModel* m = list->model();
    // The tag must appear in no column under the display, tooltip or edit role.
    for (int column = 0; column < m->columnCount(); ++column)
        for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::EditRole)})
            EXPECT_FALSE(m->data(m->index(0, column), role).toString().contains("#dos")) << column << " " << role;
    try {
        list->tag(3);
        ADD_FAILURE() << "no error past the end";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 35600);
    }
    expectSameAsReference({"dos", "cuatro"}, {});
}

}  // namespace

TEST_F(UserListTest, CheckBoxesAreTickedByTheUserAndByTheProgram)
{
    for (const char* nick : {"ana", "bea", "carlos"})
        add(nick, 1, std::nullopt);
    // Boxes shown; entry 2 is ticked by the program.
    list->setCheckBoxes(true);
    list->setChecked(2, true);
    // The box before the text: a click there ticks the entry, a click on
    // the text only selects it.
    const QRect row = list->visualRect(list->model()->index(0, 0));
    // Eight pixels in from the row's left edge lands on the box.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 8, row.center().y()));
    const QRect second = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(second.right() - 5, second.center().y()));
    EXPECT_TRUE(list->checked(0));
    EXPECT_FALSE(list->checked(1));
    EXPECT_TRUE(list->checked(2));
    EXPECT_EQ(list->selectedPosition(), 1);
    EXPECT_EQ(list->text(0), QStringLiteral("ana"));
    // Past the end throws, as the other positional calls do.
    EXPECT_THROW(list->setChecked(3, true), RuntimeError);
    clear();
    add("ana", 1, std::nullopt);
    EXPECT_FALSE(list->checked(0)) << "a new entry starts unticked";
}
