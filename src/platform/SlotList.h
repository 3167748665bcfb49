#pragma once
// Positions of a list that only grows at its end, in O(log n).
//
// Every entry gets a slot number when it is appended; slots only increase,
// so slot order is list order. A removed entry leaves a dead slot behind, and
// a Fenwick tree over the live slots turns a slot into its position and a
// position into its slot. When dead slots outnumber live ones the slots are
// renumbered (compact()), which is O(n) but paid for by the removals that
// made them.
#include <QList>
#include <QString>
#include <QStringView>
#include <deque>
#include <functional>
#include <initializer_list>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace platform {

class LiveSlots {
public:
    int liveCount() const { return live_; }
    int slotCount() const { return int(alive_.size()); }
    bool isLive(int slot) const { return alive_[size_t(slot)]; }

    // A new live slot after the last one.
    int append();
    void kill(int slot);
    // Live slots before slot.
    int position(int slot) const;
    // The live slot at position, which must be in [0, liveCount()).
    int slotAt(int position) const;
    // Slots 0 to live - 1, all live.
    void reset(int live);

private:
    void rebuild();

    std::vector<bool> alive_;
    // Fenwick tree, 1-based; capacity is a power of two. While no slot has
    // died, a slot is its own position and the tree is not kept (a list
    // filled by a names reply pays nothing for it); the first death builds
    // it.
    std::vector<int> tree_{0};
    int live_ = 0;
};

template <class T>
class SlotList {
public:
    int count() const { return slots_.liveCount(); }
    int slotCount() const { return slots_.slotCount(); }

    // Appends and returns the new entry's slot.
    int append(T item)
    {
        items_.push_back(std::move(item));
        return slots_.append();
    }
    int slotAt(int position) const { return slots_.slotAt(position); }
    int position(int slot) const { return slots_.position(slot); }
    T& at(int position) { return items_[size_t(slotAt(position))]; }
    const T& at(int position) const { return items_[size_t(slotAt(position))]; }
    const T& bySlot(int slot) const { return items_[size_t(slot)]; }

    T take(int position)
    {
        const int slot = slotAt(position);
        slots_.kill(slot);
        return std::exchange(items_[size_t(slot)], T{});
    }

    // Renumbers the slots when most of them are dead; returns whether it did,
    // so that indexes holding slots can be rebuilt.
    bool compact()
    {
        const int dead = slotCount() - count();
        if (dead < kMinDeadToCompact || dead <= count())
            return false;
        std::deque<T> live;
        for (int s = 0; s < slotCount(); ++s)
            if (slots_.isLive(s))
                live.push_back(std::move(items_[size_t(s)]));
        items_ = std::move(live);
        slots_.reset(int(items_.size()));
        return true;
    }

    void clear()
    {
        items_.clear();
        slots_.reset(0);
    }

    // f(slot, item) for every live entry, in list order.
    template <class F>
    void forEach(F f) const
    {
        for (int s = 0; s < slotCount(); ++s)
            if (slots_.isLive(s))
                f(s, items_[size_t(s)]);
    }

private:
    static constexpr int kMinDeadToCompact = 64;

    // Growing never moves the entries already held: a vector, doubling,
    // copied each one again and again while a names list of thousands came
    // in, onto fresh pages the system had to clear.
    std::deque<T> items_;
    LiveSlots slots_;
};

// Text -> slots of the entries holding it, in slot (list) order.
//
// An open-addressing table: each text has one cell, holding its text, a
// part of its hash and its slot; the rare text that several entries hold
// keeps its slots in a group beside the table. A lookup in a big list
// reads one cell, and the text's characters only when the hash matches:
// a names reply of thousands of nicks is bound by the memory it touches,
// and a node-based table read three or four places for every nick.
class SlotIndex {
public:
    // Valid until the index next changes.
    using Slots = std::span<const int>;

    void insert(const QString& key, int slot);
    // Inserts key's first slot unless an entry holds key already: the text
    // kept (valid until the index next changes), or null. One lookup where
    // first() and insert() would take two, and no copy of a text that is
    // there already.
    const QString* insertFirst(QStringView key, int slot);
    void erase(const QString& key, int slot);
    // The first slot, or -1.
    int first(const QString& key) const;
    Slots all(const QString& key) const;
    void clear();

private:
    static constexpr int kEmpty = std::numeric_limits<int>::min();
    struct Cell {
        QString key;
        quint32 hash = 0;
        // The one slot (>= 0); a group, as -1 - its number; or kEmpty.
        int slot = kEmpty;
    };

    // Qt's string hash, as built here, cost ten times what the rest of an
    // insertion costs; this one is seeded per run, as Qt's is, so that no
    // list of nicks can be made to collide everywhere.
    static quint32 hashOf(QStringView key);
    size_t home(quint32 hash) const { return hash >> shift_; }
    // The cell of key, or the empty cell where it would go.
    size_t find(QStringView key, quint32 hash) const;
    // Room for one more key, before its cell is chosen.
    void reserveOne();
    void removeCell(size_t at);
    void grow();
    int newGroup(std::initializer_list<int> held);

    std::vector<Cell> cells_;
    int shift_ = 32;  // 32 - log2 of the cells
    size_t used_ = 0;
    std::vector<std::vector<int>> groups_;
    std::vector<int> freeGroups_;
};

}  // namespace platform
