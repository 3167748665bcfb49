/*
 * Decodes received lines: pure ASCII is widened byte by byte, valid UTF-8 is decoded as such, and
 * anything else goes through fromCp1252. Outgoing lines are encoded with their breaking bytes
 * blanked. LineFramer keeps the fed bytes in queue_ with a read position pos_. It either copies a
 * clean whole line into the reusable last_, or builds it in current_ across feeds with CR removed
 * and its length capped. compact drops the taken bytes once they are at least half the queue.
 */
#include "platform/WireText.h"

#include "platform/AppFiles.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

// Eight bytes at a time: nearly every received line is ASCII.
static bool isAscii(const QByteArray& b)
{
    const char* p = b.constData();
    const char* const end = p + b.size();
    // Every byte is ORed together, so a top bit set anywhere survives into high and one mask test
    // decides.
    quint64 high = 0;
    for (; end - p >= 8; p += 8) {
        quint64 word;
        // memcpy allows an unaligned read. Byte order does not matter, since only each byte's top
        // bit is tested.
        std::memcpy(&word, p, 8);
        high |= word;
    }
    for (; p < end; ++p)
        high |= uchar(*p);
    return (high & 0x8080808080808080ULL) == 0;
}

static bool isValidUtf8(const QByteArray& b)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    const qsizetype n = b.size();
    qsizetype i = 0;
    while (i < n) {
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        uint cp;
        // C0 and C1 can only start overlong two-byte forms, and a lead byte above F4 would pass
        // U+10FFFF, so both are rejected.
        if (c >= 0xC2 && c <= 0xDF) { extra = 1; cp = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { extra = 2; cp = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { extra = 3; cp = c & 0x07; }
        else return false;
        for (int k = 1; k <= extra; ++k) {
            // A sequence cut off at the end, or a byte that is not a continuation, rejects the
            // whole line. Example: C3 A9 gives cp 0x03, then (0x03 << 6) | 0x29 = 0xE9.
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Rejects overlong three- and four-byte forms, values past U+10FFFF, and encoded
        // surrogates.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

QString decodeLine(const QByteArray& line)
{
    QString text;
    decodeLine(line, text);
    return text;
}

void decodeLine(const QByteArray& line, QString& text)
{
    if (!isAscii(line)) {
        // A line is decoded whole one way or the other, never part as UTF-8 and part as
        // Windows-1252.
        text = isValidUtf8(line) ? QString::fromUtf8(line) : fromCp1252(line);
        return;
    }
    // Each ASCII byte becomes one UTF-16 unit, so the text gets exactly the line's length.
    text.resize(line.size());
    const uchar* in = reinterpret_cast<const uchar*>(line.constData());
    const uchar* const end = in + line.size();
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
#ifdef __SSE2__
    for (; end - in >= 16; in += 16, out += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        // Interleaving with zero bytes widens sixteen bytes into sixteen UTF-16 units, low half
        // first.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, _mm_setzero_si128()));
    }
#endif
    for (; in != end; ++in, ++out)
        *out = *in;
}

QByteArray encodeLine(const QString& text)
{
    QByteArray out = text.toUtf8();
    // This is done per byte after encoding and touches no other character, because bytes below
    // 0x80 never occur inside a multi-byte UTF-8 sequence.
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    return out;
}

void LineFramer::feed(const QByteArray& bytes)
{
    // Compacting before appending keeps already taken bytes from piling up ahead of the new ones.
    compact();
    queue_ += bytes;
}

void LineFramer::compact()
{
    // The shift happens only when at least half the queue is taken, so each removal moves no more
    // bytes than were taken. Example: with 100 bytes and pos_ 60, 40 bytes shift.
    if (pos_ > 0 && pos_ >= queue_.size() / 2) {
        queue_.remove(0, pos_);
        pos_ = 0;
    }
}

std::optional<QByteArray> LineFramer::takeLine()
{
    while (pos_ < queue_.size()) {
        const qsizetype lf = queue_.indexOf('\n', pos_);
        const qsizetype end = lf < 0 ? queue_.size() : lf;
        // Nearly every line lies whole in what came, with no CR but the one
        // before its LF: made in one piece, not gathered. Its bytes go into
        // the last such line's room when no one holds that line any more (a
        // copy still held keeps its own).
        const qsizetype cut = lf > pos_ && queue_.at(lf - 1) == '\r' ? lf - 1 : lf;
        // Example: with "ab\r\n" at pos_ 0, lf is 3 and cut is 2, giving "ab". An empty line has
        // lf == pos_, so no byte before pos_ is read, and it returns an empty last_.
        if (lf >= 0 && current_.isEmpty() && !dropping_ && cut - pos_ <= maxLine_ &&
            !std::memchr(queue_.constData() + pos_, '\r', size_t(cut - pos_))) {
            const qsizetype size = cut - pos_;
            // A line over kReusedLine bytes starts from a fresh buffer, so last_ never keeps a
            // large allocation past that line.
            if (size > kReusedLine)
                last_ = QByteArray();
            last_.resize(size);
            std::memcpy(last_.data(), queue_.constData() + pos_, size_t(size));
            pos_ = lf + 1;
            return last_;
        }
        if (!dropping_) {
            // Append the piece up to the limit, dropping CR.
            qsizetype i = pos_;
            while (i < end && !dropping_) {
                const char* base = queue_.constData();
                const void* hit = std::memchr(base + i, '\r', size_t(end - i));
                const qsizetype cr = hit ? static_cast<const char*>(hit) - base : -1;
                const qsizetype stop = cr < 0 ? end : cr;
                // Since take never exceeds room, current_ never grows past maxLine_. Example:
                // maxLine_ 5, current_ "abc" and piece "defg" give room 2, "abcde", and dropping_
                // set.
                const qsizetype room = maxLine_ - current_.size();
                const qsizetype take = qMin(stop - i, room);
                current_.append(queue_.constData() + i, take);
                if (take < stop - i)
                    dropping_ = true;
                // Steps past the CR it stopped on, so consecutive CRs are each skipped.
                i = stop + (stop == cr ? 1 : 0);
            }
        }
        // With no LF, the whole rest is already in current_ or dropped. Moving pos_ to the end
        // lets compact clear the queue.
        if (lf < 0) {
            pos_ = queue_.size();
            compact();
            return std::nullopt;
        }
        pos_ = lf + 1;
        // The LF ends any dropping, and the swap leaves current_ empty for the next line.
        dropping_ = false;
        QByteArray line;
        line.swap(current_);
        return line;
    }
    return std::nullopt;
}

QByteArray LineFramer::partial() const { return current_; }

}  // namespace platform
