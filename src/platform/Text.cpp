/*
 * Provides 1-based string helpers over QString that throw RuntimeError with an error number on bad
 * arguments. InStr sends exact searches for short words to indexOfShort and all others to
 * QString::indexOf. Like matches by backtracking recursion. CInt and CLng round half to even and
 * throw on overflow. writeUtf8 copies ASCII runs straight to the output, eight characters per SSE2
 * step, and passes the rest to a QStringEncoder.
 */
#include "platform/Text.h"

#include "platform/Errors.h"

#include <QStringEncoder>

#include <algorithm>
#include <cmath>

namespace platform {

// Compare::Text maps to case-insensitive; Binary maps to exact case.
static Qt::CaseSensitivity cs(Compare c)
{
    return c == Compare::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// The words the program looks for are a few characters long.
static constexpr qsizetype kShortWord = 8;

// Example: InStr(3, "abcabc", "bc") searches from 0-based index 2, finds 4 and returns 5. A miss
// yields -1, and adding 1 makes it 0.
int InStr(int start, const QString& s1, const QString& s2, Compare c)
{
    if (start < 1)
        throw RuntimeError(errInvalidCall);
    // This test comes first, so an empty s1 gives 0 even when s2 is empty too.
    if (s1.isEmpty())
        return 0;
    // An empty s2 is found at start itself, up to one past the end: InStr(4, "abc", "") is 4, and
    // InStr(5, "abc", "") is 0.
    if (s2.isEmpty())
        return start <= s1.size() + 1 ? start : 0;
    if (start > s1.size())
        return 0;
    // Case-insensitive searches and words longer than kShortWord go to Qt's search. Only exact
    // short words hop between first characters.
    if (c == Compare::Binary && s2.size() <= kShortWord)
        return int(indexOfShort(s1, s2, start - 1)) + 1;
    return int(s1.indexOf(s2, start - 1, cs(c))) + 1;
}

int InStr(const QString& s1, const QString& s2, Compare c)
{
    return InStr(1, s1, s2, c);
}

QString Mid(const QString& s, int start)
{
    if (start < 1)
        throw RuntimeError(errInvalidCall);
    // A start past the end gives an empty string, not an error. A length running past the end is
    // clipped by mid.
    if (start > s.size())
        return QString();
    return s.mid(start - 1);
}

QString Mid(const QString& s, int start, int length)
{
    if (start < 1 || length < 0)
        throw RuntimeError(errInvalidCall);
    if (start > s.size())
        return QString();
    return s.mid(start - 1, length);
}

QString Left(const QString& s, int length)
{
    if (length < 0)
        throw RuntimeError(errInvalidCall);
    return s.left(length);
}

QString Right(const QString& s, int length)
{
    if (length < 0)
        throw RuntimeError(errInvalidCall);
    return s.right(length);
}

QString Replace(const QString& expr, const QString& find, const QString& with, Compare c)
{
    if (find.isEmpty())
        return expr;
    QString r = expr;
    return r.replace(find, with, cs(c));
}

QString LTrim(const QString& s)
{
    qsizetype i = 0;
    // Only character 32 counts. Tabs and other whitespace stay, unlike QString::trimmed.
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}

QString Trim(const QString& s)
{
    return LTrim(RTrim(s));
}

QString LCase(const QString& s) { return s.toLower(); }
QString UCase(const QString& s) { return s.toUpper(); }

static bool likeFrom(const QString& s, qsizetype i, const QString& p, qsizetype j)
{
    for (; j < p.size(); ++j, ++i) {
        const QChar pc = p.at(j);
        // A star tries every rest of s, shortest first, from matching nothing (k = i) to
        // everything (k = s.size()). Each further star multiplies the attempts.
        if (pc == u'*') {
            for (qsizetype k = i; k <= s.size(); ++k)
                if (likeFrom(s, k, p, j + 1))
                    return true;
            return false;
        }
        // The text ran out before the pattern did, so there is no match.
        if (i >= s.size())
            return false;
        const QChar sc = s.at(i);
        if (pc == u'#') {
            if (sc < u'0' || sc > u'9')
                return false;
        } else if (pc != u'?' && pc != sc) {
            return false;
        }
    }
    // The pattern is used up, so the text must be too: "12" is not Like "#". Example: Like("a12",
    // "?#*") passes a and 1, and the star succeeds at k = 3.
    return i == s.size();
}

bool Like(const QString& s, const QString& pattern)
{
    return likeFrom(s, 0, pattern, 0);
}

qint16 CInt(qint64 n)
{
    if (n < -32768 || n > 32767)
        throw RuntimeError(errOverflow);
    return qint16(n);
}

qint16 CInt(const QString& s)
{
    bool ok = false;
    const QString t = s.trimmed();
    const double d = t.toDouble(&ok);
    if (!ok || t.isEmpty() || !std::isfinite(d))
        throw RuntimeError(errTypeMismatch);
    // With the default rounding mode, "2.5" gives 2 and "3.5" gives 4. "32767.5" rounds to 32768
    // and overflows.
    const double r = std::nearbyint(d);  // rounds half to even
    if (r < -32768.0 || r > 32767.0)
        throw RuntimeError(errOverflow);
    return qint16(r);
}

qint32 CLng(double d)
{
    const double r = std::nearbyint(d);  // rounds half to even
    // The test is written negated so that NaN, whose comparisons are all false, lands on overflow,
    // as infinities do.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw RuntimeError(errOverflow);
    return qint32(r);
}

char* writeUtf8(char* out, QStringView text)
{
    const char16_t* c = text.utf16();
    const char16_t* const end = c + text.size();
#ifdef __SSE2__
    // After AND with 0xFF80, a 16-bit lane is zero only for a code unit below 0x80.
    const __m128i nonAscii = _mm_set1_epi16(short(0xFF80));
    for (; end - c >= 8; c += 8, out += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
        // The movemask has one bit per byte, so 0xFFFF means all eight lanes are ASCII. Otherwise
        // the scalar loop finds the exact first non-ASCII unit.
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(chars, nonAscii), _mm_setzero_si128())) != 0xFFFF)
            break;
        // All lanes are below 0x80, so the saturating pack keeps each value. storel writes just
        // the low eight bytes.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(chars, chars));
    }
#endif
    for (; c != end && *c < 0x80; ++c)
        *out++ = char(*c);
    if (c == end)
        return out;
    // Everything from the first non-ASCII unit on goes through the encoder, any later ASCII
    // included. Stateless keeps no state between calls.
    QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    return utf8.appendToBuffer(out, QStringView(c, end));
}

}  // namespace platform
