#pragma once
// The text functions of the original's language, with its semantics:
// positions count from 1, 0 means "not found", and a call the original would
// reject (negative length, start before 1, overflow) throws RuntimeError with
// the original's error number. Compare::Text ignores letter case.
#include <QString>
#include <QtCore/qalgorithms.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

enum class Compare { Binary, Text };

// InStr([start,] s1, s2): first position of s2 in s1 at or after start.
int InStr(int start, const QString& s1, const QString& s2, Compare c = Compare::Binary);
int InStr(const QString& s1, const QString& s2, Compare c = Compare::Binary);

QString Mid(const QString& s, int start);
QString Mid(const QString& s, int start, int length);
QString Left(const QString& s, int length);
QString Right(const QString& s, int length);

// Replace(expr, find, with): every occurrence, left to right, non-overlapping.
QString Replace(const QString& expr, const QString& find, const QString& with,
                Compare c = Compare::Binary);

// Trim, LTrim, RTrim strip blanks (character 32) only.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

QString LCase(const QString& s);
QString UCase(const QString& s);

inline QString Chr(int code) { return QString(QChar(char16_t(code))); }

// Like with the digit patterns the program uses: "#" one digit, "?" one
// character, "*" any rest; every other pattern character stands for itself.
bool Like(const QString& s, const QString& pattern);

// CInt of a text: a number (blanks around it allowed, fractions rounded to
// even) in -32768..32767; anything else is a type mismatch (13) or an
// overflow (6).
qint16 CInt(const QString& s);
// A count or position that must fit a 16-bit integer.
qint16 CInt(qint64 n);
// A number rounded to a 32-bit integer, a half to the even neighbour;
// anything beyond the range (or not a number) is an overflow (6).
qint32 CLng(double d);

// 0-based, for the program's own reading of a line: the index of the first
// a or b in text at or after from, or -1. Eight characters at a time, and
// inline: QStringView's own search for one character walks them one by one,
// and a received line is searched a dozen times, mostly for a few
// characters.
inline qsizetype indexOfEither(QStringView text, char16_t a, char16_t b, qsizetype from = 0)
{
    const char16_t* const begin = text.utf16();
    const char16_t* const end = begin + text.size();
    const char16_t* p = begin + (from > 0 ? from : 0);
#ifdef __SSE2__
    const __m128i wantA = _mm_set1_epi16(short(a)), wantB = _mm_set1_epi16(short(b));
    for (; end - p >= 8; p += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(chars, wantA), _mm_cmpeq_epi16(chars, wantB)));
        if (hits != 0)
            return p - begin + qCountTrailingZeroBits(uint(hits)) / 2;
    }
#endif
    for (; p < end; ++p)
        if (*p == a || *p == b)
            return p - begin;
    return -1;
}
inline qsizetype indexOf(QStringView text, char16_t c, qsizetype from = 0) { return indexOfEither(text, c, c, from); }

// The first word at or after from in text, or -1, for a short word: going
// from one occurrence of its first character to the next with the search
// above is several times cheaper than Qt 6.4's general word search (a
// rolling hash over the text), and for a word this short never much slower.
inline qsizetype indexOfShort(QStringView text, QStringView word, qsizetype from = 0)
{
    const qsizetype last = text.size() - word.size();
    const char16_t first = word.front().unicode();
    for (qsizetype at = indexOf(text, first, from); at >= 0 && at <= last; at = indexOf(text, first, at + 1))
        if (text.sliced(at + 1, word.size() - 1) == word.sliced(1))
            return at;
    return -1;
}

// Writes text as UTF-8 at out, which has room for three bytes a character,
// and returns where it ends. ASCII, most text, goes eight characters at a
// time: the stores encode every line they keep in place, with no copy.
char* writeUtf8(char* out, QStringView text);

}  // namespace platform
