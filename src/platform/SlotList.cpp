/*
 * Backs SlotList with two structures. LiveSlots is a Fenwick tree over live slots that maps a slot
 * to its position and back, and it is kept only after the first death. SlotIndex is a
 * linear-probing table from text to slots, at most three quarters full. It deletes by moving later
 * cells back, and it keeps the slots of a text that several entries hold in a sorted group beside
 * the table.
 */
#include "platform/SlotList.h"

#include <QHashFunctions>

#include <algorithm>
#include <bit>

namespace platform {

namespace {
// The least size of both the tree and the table, whose sizes stay powers of two.
constexpr size_t kMinCapacity = 16;
}

int LiveSlots::append()
{
    const int slot = slotCount();
    // Checked before the push: with no dead slot there is no tree, and the slot is its own
    // position.
    const bool allLive = live_ == slot;
    alive_.push_back(true);
    ++live_;
    if (allLive)
        return slot;
    // tree_ holds capacity + 1 entries, so once the slots reach that it is rebuilt larger: 17
    // slots at capacity 16 give 64.
    if (alive_.size() >= tree_.size()) {
        rebuild();
    } else {
        for (size_t i = size_t(slot) + 1; i < tree_.size(); i += i & -i)
            ++tree_[i];
    }
    return slot;
}

void LiveSlots::kill(int slot)
{
    const bool allLive = live_ == slotCount();
    alive_[size_t(slot)] = false;
    --live_;
    // No tree was kept, so it is built now from alive_, which already shows this death.
    if (allLive) {
        rebuild();
        return;
    }
    for (size_t i = size_t(slot) + 1; i < tree_.size(); i += i & -i)
        --tree_[i];
}

int LiveSlots::position(int slot) const
{
    if (live_ == slotCount())
        return slot;
    int sum = 0;
    for (size_t i = size_t(slot); i > 0; i -= i & -i)
        sum += tree_[i];
    return sum;
}

int LiveSlots::slotAt(int position) const
{
    if (live_ == slotCount())
        return position;
    // Descend to the last index whose prefix holds at most `position` live
    // slots; the next slot is the wanted one.
    size_t index = 0;
    int remaining = position;
    for (size_t step = tree_.size() - 1; step > 0; step >>= 1) {
        const size_t next = index + step;
        // E.g. alive 1,0,1,1 and position 1: the last index whose prefix holds at most one live
        // slot is 2, so slot 2 is returned.
        if (next < tree_.size() && tree_[next] <= remaining) {
            index = next;
            remaining -= tree_[next];
        }
    }
    return int(index);
}

void LiveSlots::reset(int live)
{
    alive_.assign(size_t(live), true);
    live_ = live;
    tree_.assign(1, 0);
}

void LiveSlots::rebuild()
{
    // Room to grow to twice the slots before the next rebuild.
    const size_t capacity = std::bit_ceil(std::max(kMinCapacity, 2 * alive_.size()));
    // Each node adds its total into its parent, filling the tree in one pass.
    tree_.assign(capacity + 1, 0);
    for (size_t i = 1; i <= capacity; ++i) {
        if (i <= alive_.size() && alive_[i - 1])
            ++tree_[i];
        const size_t parent = i + (i & -i);
        if (parent <= capacity)
            tree_[parent] += tree_[i];
    }
}

quint32 SlotIndex::hashOf(QStringView key)
{
    // FNV-1a over the UTF-16 units, from the run's seed; its high bits,
    // well mixed, choose the cell.
    static const quint64 seed = QHashSeed::globalSeed();
    quint64 h = 0xcbf29ce484222325ULL ^ seed;
    for (const QChar c : key) {
        h ^= c.unicode();
        h *= 0x100000001b3ULL;
    }
    // Folds the high half in; home() then uses the top bits of the product's high word.
    h ^= h >> 32;
    return quint32((h * 0x9e3779b97f4a7c15ULL) >> 32);
}

size_t SlotIndex::find(QStringView key, quint32 hash) const
{
    const size_t mask = cells_.size() - 1;
    // Always stops, as reserveOne() keeps a quarter of the cells empty; callers ensure the table
    // is not empty.
    for (size_t i = home(hash);; i = (i + 1) & mask) {
        const Cell& c = cells_[i];
        if (c.slot == kEmpty || (c.hash == hash && c.key == key))
            return i;
    }
}

void SlotIndex::reserveOne()
{
    // At most three cells in four full: a text that is not there is
    // known at the first few cells.
    if ((used_ + 1) * 4 > cells_.size() * 3)
        grow();
}

void SlotIndex::grow()
{
    const size_t capacity = std::max(kMinCapacity, cells_.size() * 2);
    std::vector<Cell> old = std::exchange(cells_, std::vector<Cell>(capacity));
    // 16 cells give a shift of 28: home() takes the hash's top four bits.
    shift_ = 32 - std::countr_zero(capacity);
    const size_t mask = capacity - 1;
    for (Cell& c : old) {
        if (c.slot == kEmpty)
            continue;
        size_t i = home(c.hash);
        while (cells_[i].slot != kEmpty)
            i = (i + 1) & mask;
        cells_[i] = std::move(c);
    }
}

void SlotIndex::removeCell(size_t at)
{
    // The cells after it that would not be found across the gap move back
    // into it, so that no cell ever needs a mark of its own.
    const size_t mask = cells_.size() - 1;
    size_t hole = at;
    for (size_t j = (at + 1) & mask; cells_[j].slot != kEmpty; j = (j + 1) & mask) {
        const size_t wanted = home(cells_[j].hash);
        // Cell j fills the hole only if the hole lies between its home and j: with mask 15, hole 5
        // and j 7, home 4 moves it and home 6 does not.
        if (((j - wanted) & mask) >= ((j - hole) & mask)) {
            cells_[hole] = std::move(cells_[j]);
            hole = j;
        }
    }
    cells_[hole] = Cell();
    --used_;
}

int SlotIndex::newGroup(std::initializer_list<int> held)
{
    if (freeGroups_.empty()) {
        groups_.emplace_back(held);
        return -int(groups_.size());
    }
    const int g = freeGroups_.back();
    freeGroups_.pop_back();
    groups_[size_t(g)] = held;
    return -1 - g;
}

void SlotIndex::insert(const QString& key, int slot)
{
    reserveOne();
    const quint32 hash = hashOf(key);
    Cell& c = cells_[find(key, hash)];
    if (c.slot == kEmpty) {
        c = Cell{key, hash, slot};
        ++used_;
    } else if (c.slot >= 0) {
        c.slot = c.slot < slot ? newGroup({c.slot, slot}) : newGroup({slot, c.slot});
    } else {
        // Slots come in increasing order, except when the index is rebuilt.
        std::vector<int>& held = groups_[size_t(-1 - c.slot)];
        if (held.back() < slot)
            held.push_back(slot);
        else
            held.insert(std::lower_bound(held.begin(), held.end(), slot), slot);
    }
}

const QString* SlotIndex::insertFirst(QStringView key, int slot)
{
    reserveOne();
    const quint32 hash = hashOf(key);
    Cell& c = cells_[find(key, hash)];
    if (c.slot != kEmpty)
        return nullptr;
    c = Cell{key.toString(), hash, slot};
    ++used_;
    return &c.key;
}

void SlotIndex::erase(const QString& key, int slot)
{
    if (cells_.empty())
        return;
    const size_t at = find(key, hashOf(key));
    Cell& c = cells_[at];
    if (c.slot == kEmpty)
        return;
    if (c.slot >= 0) {
        if (c.slot == slot)
            removeCell(at);
        return;
    }
    // A key stays only while some entry holds it.
    const int g = -1 - c.slot;
    std::vector<int>& held = groups_[size_t(g)];
    const auto found = std::lower_bound(held.begin(), held.end(), slot);
    if (found != held.end() && *found == slot)
        held.erase(found);
    if (held.size() == 1) {
        c.slot = held.front();
        // Frees the group's storage; newGroup() reuses its number.
        std::vector<int>().swap(held);
        freeGroups_.push_back(g);
    }
}

int SlotIndex::first(const QString& key) const
{
    const Slots held = all(key);
    return held.empty() ? -1 : held.front();
}

SlotIndex::Slots SlotIndex::all(const QString& key) const
{
    if (cells_.empty())
        return {};
    const Cell& c = cells_[find(key, hashOf(key))];
    if (c.slot == kEmpty)
        return {};
    // Points into the cell, which moves when the table grows.
    if (c.slot >= 0)
        return Slots(&c.slot, 1);
    return groups_[size_t(-1 - c.slot)];
}

void SlotIndex::clear()
{
    // The next insert grows the table to kMinCapacity and sets shift_.
    cells_ = {};
    shift_ = 32;
    used_ = 0;
    groups_.clear();
    freeGroups_.clear();
}

}  // namespace platform
