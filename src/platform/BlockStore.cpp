/*
 * Stores appended text as UTF-8 in a vector of chunks: startBlock records where a block begins in
 * the last chunk, and roomFor and append write its bytes there. When the open block no longer
 * fits, it moves whole into a new chunk, and the full chunk goes to an idle-priority thread pool
 * to be compressed. Each chunk is in one of three states: raw data, a shared Packing job whose raw
 * bytes stay readable, or compressed bytes. takeInPacked, run from startBlock and from a 20 ms
 * timer, moves finished jobs into the third state. bytes and text locate a block's chunk by binary
 * search over firstBlock and read it through chunkData, which keeps a small cache of decompressed
 * chunks, most recent first.
 */
#include "platform/BlockStore.h"

#include "platform/Text.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace platform {

namespace {

// Default capacity of a new chunk, 256 KiB; roomFor gives a block larger than this a chunk sized
// to hold it.
constexpr qsizetype chunkBytes = 256 * 1024;
// At most this many decompressed chunks stay in unpacked_; decompressing one more drops the least
// recently read.
constexpr size_t kUnpackedKept = 3;
// Off the lines' path, packing can take more time: level 6 keeps a chat
// chunk about a quarter smaller than level 1, for twice the work (level 9
// adds nothing but time).
constexpr int kPackLevel = 6;
// Period of the timer that polls for finished packing jobs while any are pending.
constexpr int kTakeInMs = 20;

// Packing runs at idle priority (SCHED_IDLE): on a busy machine it waits
// for a free core rather than take one from the thread reading the lines.
QThreadPool& packers()
{
    // Created once on first use and never deleted, so it outlives every store whose jobs it still
    // runs.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setThreadPriority(QThread::IdlePriority);
        return p;
    }();
    return *pool;
}

// Writes n as a little-endian base-128 varint: seven bits per byte, with the high bit set on every
// byte but the last. Example: 300 is written as 0xAC then 0x02. A quint32 needs at most five
// bytes, which is why the payload reserves five per block.
void appendLength(QByteArray& out, quint32 n)
{
    while (n >= 0x80) {
        out.append(char((n & 0x7F) | 0x80));
        n >>= 7;
    }
    out.append(char(n));
}

}  // namespace

// A full chunk on its way to the worker and back. The worker only reads
// the bytes, as the readers on the program's thread may meanwhile.
struct BlockStore::Packing {
    // The chunk's raw bytes, moved out of the Chunk so that readers keep seeing them until the
    // packed form is taken in.
    std::unique_ptr<char[]> data;
    qsizetype size = 0;
    qsizetype capacity = 0;
    std::vector<quint32> starts;
    QByteArray packed;
    // Stored with release order after packed is written, and loaded with acquire before the
    // program's thread touches packed.
    std::atomic<bool> done{false};
};

BlockStore::BlockStore()
{
    takeIn_.setInterval(kTakeInMs);
    QObject::connect(&takeIn_, &QTimer::timeout, [this] { takeInPacked(); });
}

BlockStore::~BlockStore() = default;

void BlockStore::clear()
{
    chunks_.clear();
    unpacked_.clear();
    count_ = 0;
    size_ = 0;
    packing_.clear();
    takeIn_.stop();
}

void BlockStore::startPacking(Chunk& chunk)
{
    // Shared between the worker's lambda and chunk.packing, so clear() dropping the chunk does not
    // free bytes the worker is still reading.
    auto job = std::make_shared<Packing>();
    job->data = std::move(chunk.data);
    job->size = chunk.size;
    job->capacity = chunk.capacity;
    job->starts = std::move(chunk.starts);
    // Emptied explicitly so that memoryUsed counts nothing for the moved-from vector and the chunk
    // no longer reads as the one being filled.
    chunk.starts = {};
    chunk.capacity = 0;
    chunk.packing = job;
    // Stores an index rather than a pointer because chunks_ may reallocate as chunks are added.
    packing_.push_back(int(&chunk - chunks_.data()));
    packers().start([job] {
        // The blocks' bytes, then the length of each block.
        QByteArray payload;
        payload.reserve(job->size + 5 * qsizetype(job->starts.size()));
        payload.append(job->data.get(), job->size);
        // Each block's length is the next start minus its own, and the last block ends at size.
        // Example: starts {0, 10, 25} with size 40 give lengths 10, 15 and 15.
        for (size_t i = 0; i < job->starts.size(); ++i)
            appendLength(payload, (i + 1 < job->starts.size() ? job->starts[i + 1] : quint32(job->size)) -
                                      job->starts[i]);
        job->packed = qCompress(payload, kPackLevel);
        // Drops spare capacity so the packed chunk holds only its compressed bytes.
        job->packed.squeeze();
        job->done.store(true, std::memory_order_release);
        // Wakes finishPacking if it is blocked waiting on this job.
        job->done.notify_all();
    });
    // The timer runs only while jobs are outstanding; takeInPacked stops it once none remain.
    if (!takeIn_.isActive())
        takeIn_.start();
}

void BlockStore::takeInPacked() const
{
    if (packing_.empty())
        return;
    // Moves each finished job's compressed bytes into its chunk and drops the chunk's reference to
    // the job; unfinished jobs stay listed for a later call.
    std::erase_if(packing_, [this](int index) {
        Chunk& chunk = chunks_[size_t(index)];
        if (!chunk.packing->done.load(std::memory_order_acquire))
            return false;
        chunk.packed = std::move(chunk.packing->packed);
        chunk.packing.reset();
        return true;
    });
    if (packing_.empty())
        takeIn_.stop();
}

void BlockStore::finishPacking()
{
    // Blocks on each pending job's flag, so the takeInPacked call that follows finds every job
    // done.
    for (int index : packing_)
        chunks_[size_t(index)].packing->done.wait(false, std::memory_order_acquire);
    takeInPacked();
}

std::pair<const char*, const std::vector<quint32>*> BlockStore::chunkData(int index) const
{
    const Chunk& chunk = chunks_[size_t(index)];
    // The chunk being filled and chunks still being packed are read from their raw bytes; only a
    // packed chunk is served from the cache or decompressed.
    if (chunk.data)
        return {chunk.data.get(), &chunk.starts};
    if (chunk.packing)
        return {chunk.packing->data.get(), &chunk.packing->starts};
    for (size_t i = 0; i < unpacked_.size(); ++i)
        if (unpacked_[i].first == index) {
            // Moves entry i to the front and shifts the entries before it back by one, keeping the
            // most-recent-first order.
            std::rotate(unpacked_.begin(), unpacked_.begin() + qsizetype(i), unpacked_.begin() + qsizetype(i) + 1);
            return {unpacked_.front().second.bytes.constData(), &unpacked_.front().second.starts};
        }
    // The decompressed payload is the chunk's size bytes of text followed by the length varints
    // appended when it was packed.
    Unpacked u{qUncompress(chunk.packed), {}};
    // The block count is the next chunk's firstBlock, or count_ for the last chunk, minus this
    // chunk's own; it is used only to reserve space.
    const int blocks = (size_t(index) + 1 < chunks_.size() ? chunks_[size_t(index) + 1].firstBlock : count_) -
                       chunk.firstBlock;
    u.starts.reserve(size_t(blocks));
    quint32 start = 0;
    // Decodes the varints that follow the text and rebuilds each start as the running sum of the
    // lengths before it. Example: lengths 10, 15, 15 give starts 0, 10, 25.
    for (qsizetype at = chunk.size; at < u.bytes.size();) {
        quint32 length = 0;
        for (int shift = 0; at < u.bytes.size(); shift += 7) {
            const uchar b = uchar(u.bytes[at++]);
            length |= quint32(b & 0x7F) << shift;
            if (!(b & 0x80))
                break;
        }
        u.starts.push_back(start);
        start += length;
    }
    if (unpacked_.size() >= kUnpackedKept)
        unpacked_.pop_back();
    unpacked_.insert(unpacked_.begin(), {index, std::move(u)});
    return {unpacked_.front().second.bytes.constData(), &unpacked_.front().second.starts};
}

void BlockStore::addChunk(qsizetype capacity, int firstBlock)
{
    Chunk chunk;
    chunk.firstBlock = firstBlock;
    // Left uninitialised; only the first size bytes are ever read.
    chunk.data.reset(new char[size_t(capacity)]);
    chunk.capacity = capacity;
    chunks_.push_back(std::move(chunk));
}

int BlockStore::chunkOf(int block) const
{
    // Finds the first chunk whose firstBlock exceeds block; the chunk before it holds the block.
    // Example: firstBlocks {0, 40, 90} and block 40 give index 2, so chunk 1.
    const auto after = std::upper_bound(chunks_.begin(), chunks_.end(), block,
                                        [](int b, const Chunk& c) { return b < c.firstBlock; });
    return int(after - chunks_.begin()) - 1;
}

void BlockStore::startBlock()
{
    // Taking finished jobs in here releases raw bytes as lines arrive, not only when the timer
    // fires.
    takeInPacked();
    if (chunks_.empty())
        addChunk(chunkBytes, 0);
    Chunk& last = chunks_.back();
    // The new block starts at the current end of the last chunk.
    last.starts.push_back(quint32(last.size));
    ++count_;
}

qsizetype BlockStore::lastSize() const
{
    const Chunk& last = chunks_.back();
    return last.size - last.starts.back();
}

// Where the next bytes of the open block go, with room for at least bytes.
char* BlockStore::roomFor(qsizetype bytes)
{
    Chunk* last = &chunks_.back();
    if (last->capacity - last->size < bytes) {
        // The open block moves whole to a new chunk.
        const qsizetype open = last->starts.back();
        const qsizetype kept = last->size - open;
        // The new chunk's first block is the open one, count_ - 1, and its capacity covers the
        // bytes kept plus those asked for. Example: 200 KiB kept and 100 KiB asked give a 300 KiB
        // chunk.
        addChunk(std::max(chunkBytes, kept + bytes), count_ - 1);
        // Fetched only after addChunk, because push_back may have reallocated chunks_.
        Chunk& old = chunks_[chunks_.size() - 2];
        last = &chunks_.back();
        std::memcpy(last->data.get(), old.data.get() + open, size_t(kept));
        last->size = kept;
        last->starts.push_back(0);
        old.size = open;
        old.starts.pop_back();
        // An emptied chunk has the same firstBlock as the new one, so erasing it keeps the
        // ascending order that chunkOf searches.
        if (old.starts.empty())
            chunks_.erase(chunks_.end() - 2);  // the block was all it held
        else
            startPacking(old);
        // Fetched again because the erase shifts the last element.
        last = &chunks_.back();
    }
    return last->data.get() + last->size;
}

void BlockStore::append(QByteArrayView utf8)
{
    if (utf8.isEmpty())
        return;
    std::memcpy(roomFor(utf8.size()), utf8.data(), size_t(utf8.size()));
    // The size grows only after the copy, since roomFor may have moved the open block into a new
    // chunk.
    chunks_.back().size += utf8.size();
    size_ += utf8.size();
}

void BlockStore::append(QStringView text)
{
    if (text.isEmpty())
        return;
    // Encoded in place: no UTF-8 copy of the text is made first.
    char* const begin = roomFor(3 * text.size());
    char* const out = writeUtf8(begin, text);
    chunks_.back().size += out - begin;
    size_ += out - begin;
}

QByteArrayView BlockStore::bytes(int block) const
{
    const int chunk = chunkOf(block);
    const auto [data, starts] = chunkData(chunk);
    const size_t local = size_t(block - chunks_[size_t(chunk)].firstBlock);
    const qsizetype from = (*starts)[local];
    // A block ends at the next block's start, or at the chunk's size if it is the chunk's last
    // block.
    const qsizetype to = local + 1 < starts->size() ? qsizetype((*starts)[local + 1]) : chunks_[size_t(chunk)].size;
    return QByteArrayView(data + from, to - from);
}

QString BlockStore::text(int block) const
{
    QByteArrayView b = bytes(block);
    // Only the final "\n" is removed; any "\r" before it stays.
    if (b.endsWith('\n'))
        b.chop(1);
    return QString::fromUtf8(b);
}

QString BlockStore::all() const
{
    QByteArray whole;
    whole.reserve(size_);
    // Takes raw bytes where a chunk still has them; otherwise it decompresses the chunk and keeps
    // only its first size bytes, dropping the length table.
    for (const Chunk& chunk : chunks_) {
        if (chunk.data)
            whole.append(chunk.data.get(), chunk.size);
        else if (chunk.packing)
            whole.append(chunk.packing->data.get(), chunk.size);
        else
            whole.append(qUncompress(chunk.packed).first(chunk.size));
    }
    return QString::fromUtf8(whole);
}

qsizetype BlockStore::memoryUsed() const
{
    // Counts allocated capacity, not bytes in use: raw buffers, packed bytes, start tables, jobs'
    // buffers and the decompressed cache.
    qsizetype used = qsizetype(chunks_.capacity() * sizeof(Chunk));
    for (const Chunk& chunk : chunks_) {
        used += chunk.capacity + chunk.packed.capacity() + qsizetype(chunk.starts.capacity() * sizeof(quint32));
        if (chunk.packing)
            used += chunk.packing->capacity + qsizetype(chunk.packing->starts.capacity() * sizeof(quint32));
    }
    for (const auto& u : unpacked_)
        used += u.second.bytes.capacity() + qsizetype(u.second.starts.capacity() * sizeof(quint32));
    return used;
}

}  // namespace platform
