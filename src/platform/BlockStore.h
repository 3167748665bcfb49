#pragma once
// Text cut into blocks, kept as UTF-8 in large chunks. Appending costs the
// same however much is stored, and the text is never copied to a bigger
// buffer as it grows (which would double the peak memory). A block always
// lies whole in one chunk.
//
// A full chunk is packed (chat HTML packs about eight to one) on an idle worker
// thread, away from the appends, and read from its bytes as they were until
// its packed form is taken in. Where each block starts is kept for the
// chunk being filled only: a packed chunk holds its blocks' lengths at its
// end, so a kept block costs only its packed bytes. Reading a block of a
// packed chunk unpacks it again; the last chunks read stay unpacked.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

namespace platform {

class BlockStore {
public:
    BlockStore();
    ~BlockStore();
    BlockStore(const BlockStore&) = delete;
    BlockStore& operator=(const BlockStore&) = delete;

    int count() const { return count_; }
    void clear();

    // Opens a new block at the end; what is appended next belongs to it.
    void startBlock();
    // Appends to the last block.
    void append(QByteArrayView utf8);
    void append(QStringView text);
    // The bytes of the last block so far.
    qsizetype lastSize() const;

    // A block as stored, with the line end that closes it, if any. Valid
    // until the store is next used.
    QByteArrayView bytes(int block) const;
    // A block without the one "\n" that closes it.
    QString text(int block) const;
    // Everything, line ends included.
    QString all() const;
    qsizetype size() const { return size_; }
    qsizetype memoryUsed() const;

    // Waits until every full chunk is packed and taken in (tests).
    void finishPacking();

private:
    struct Packing;
    // The bytes of a chunk and where its blocks start.
    struct Unpacked {
        QByteArray bytes;
        std::vector<quint32> starts;
    };
    struct Chunk {
        int firstBlock = 0;  // the blocks from here to the next chunk's first lie in it
        qsizetype size = 0;
        // The chunk being filled: its bytes and where its blocks start.
        std::unique_ptr<char[]> data;
        qsizetype capacity = 0;
        std::vector<quint32> starts;
        std::shared_ptr<Packing> packing;  // full, and being packed
        QByteArray packed;                 // full and packed
    };

    void addChunk(qsizetype capacity, int firstBlock);
    int chunkOf(int block) const;
    char* roomFor(qsizetype bytes);
    void startPacking(Chunk& chunk);
    void takeInPacked() const;
    // The bytes of a chunk, and where its blocks start in them.
    std::pair<const char*, const std::vector<quint32>*> chunkData(int chunk) const;

    mutable std::vector<Chunk> chunks_;
    int count_ = 0;
    qsizetype size_ = 0;
    mutable std::vector<int> packing_;  // the chunks whose packed form is still to be taken in
    // Takes the packed chunks in when no append or read does.
    mutable QTimer takeIn_;
    // The chunks unpacked last, most recent first.
    mutable std::vector<std::pair<int, Unpacked>> unpacked_;
};

}  // namespace platform
