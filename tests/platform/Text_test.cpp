/*
 * Tests the text helpers: one-based InStr, Mid, Left and Right, Trim, Replace, Like, CInt and
 * CLng, and indexOfEither and indexOf. Both results and the error numbers raised as RuntimeError
 * are checked. errorOf runs a callable and returns the caught error number, or 0 when nothing is
 * thrown, so success and each failure check with one comparison.
 */
#include "platform/Errors.h"
#include "platform/Text.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Only RuntimeError is caught; any other exception leaves and fails the test.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

// Positions count from one and 0 means not found. An empty word gives start while start is at most
// length + 1, but 0 for an empty text. Compare::Text ignores case, and partial matches such as
// "aab" for "ab" must restart and find 2.
TEST(Text, InStrCountsFromOneAndComparesAsAsked)
{
    struct Case {
        int start;
        const char *s1, *s2;
        Compare c;
        int expected;
    } cases[] = {
        {1, "abcabc", "c", Compare::Binary, 3},
        {4, "abcabc", "c", Compare::Binary, 6},
        {1, "abc", "x", Compare::Binary, 0},
        {1, "", "x", Compare::Binary, 0},
        {1, "", "", Compare::Binary, 0},
        {2, "abc", "", Compare::Binary, 2},
        {4, "abc", "", Compare::Binary, 4},
        {5, "abc", "", Compare::Binary, 0},
        {4, "abc", "c", Compare::Binary, 0},
        {1, "abc", "B", Compare::Binary, 0},
        {1, "abc", "B", Compare::Text, 2},
        {1, "Nick=pepe", "nick=", Compare::Text, 1},
        {1, "aab", "ab", Compare::Binary, 2},
        {1, "ababc", "abc", Compare::Binary, 3},
        {1, "abab", "abc", Compare::Binary, 0},
        {1, "xJOI", "JOIN", Compare::Binary, 0},
        {3, "JOINJOIN", "JOIN", Compare::Binary, 5},
        {5, "JOINJOIN", "JOIN", Compare::Binary, 5},
        {6, "JOINJOIN", "JOIN", Compare::Binary, 0},
        {1, "#sala :x", "virtual", Compare::Binary, 0},
        {1, "u@a.virtual.b", "virtual", Compare::Binary, 5},
        {1, "ñandú ú", "ú ", Compare::Binary, 5},
        {1, "a:long:word:here", "word:here!", Compare::Binary, 0},
        {1, "find a word longer than eight", "than eight", Compare::Binary, 20},
    };
    for (const Case& k : cases)
        EXPECT_EQ(InStr(k.start, QString::fromUtf8(k.s1), QString::fromUtf8(k.s2), k.c), k.expected)
            << k.s1 << " / " << k.s2 << " from " << k.start;
}

// Every start and every short word over texts of few letters, where first
// letters repeat and words stop at the end.
TEST(Text, InStrFindsWhatTheLibrarySearchFinds)
{
    // InStr must equal QString::indexOf from start - 1 plus one, which maps not found (-1) to 0.
    // Starts run up to one past the end.
    const QString texts[] = {"", "a", "aaaa", "abababa", "aabaabaaab", "ba ab a b", "xJOINJOPART JOIN"};
    const QString words[] = {"a", "b", "aa", "ab", "aab", "baa", "abab", "aaaaa", "a b", "JOIN", "PART", "JOINX"};
    for (const QString& text : texts)
        for (const QString& word : words)
            for (int start = 1; start <= text.size() + 1; ++start)
                EXPECT_EQ(InStr(start, text, word), text.indexOf(word, start - 1) + 1)
                    << text.toStdString() << " / " << word.toStdString() << " from " << start;
}

// A start past the end gives an empty result and a length past the end is cut short. A zero start
// or negative length raises errInvalidCall.
TEST(Text, SubstringsAndTheirErrors)
{
    EXPECT_EQ(Mid("hola", 2), "ola");
    EXPECT_EQ(Mid("hola", 2, 2), "ol");
    EXPECT_EQ(Mid("hola", 5), "");
    EXPECT_EQ(Mid("hola", 3, 100), "la");
    EXPECT_EQ(Left("hola", 0), "");
    EXPECT_EQ(Right("hola", 2), "la");
    EXPECT_EQ(errorOf([] { Mid("hola", 0); }), errInvalidCall);
    EXPECT_EQ(errorOf([] { Mid("hola", 1, -1); }), errInvalidCall);
    EXPECT_EQ(errorOf([] { Left("hola", -1); }), errInvalidCall);
    EXPECT_EQ(errorOf([] { Right("hola", -2); }), errInvalidCall);
    EXPECT_EQ(errorOf([] { InStr(0, "a", "a"); }), errInvalidCall);
}

// Only spaces are stripped; tabs, CR and LF stay.
TEST(Text, TrimStripsBlanksOnly)
{
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim(" \r\n"), "\r\n");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim("  a "), "  a");
}

// The search resumes after each match, so "aaa" gives "ba"; an empty find leaves the text
// unchanged.
TEST(Text, ReplaceIsLeftToRightAndNonOverlapping)
{
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("Hola hola", "hola", "x"), "Hola x");
    EXPECT_EQ(Replace("Hola hola", "hola", "x", Compare::Text), "x x");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

// # takes one digit, ? one character and * any run including none; with no *, the pattern must
// cover the whole string.
TEST(Text, LikeWithDigitPatterns)
{
    struct Case {
        const char *s, *p;
        bool expected;
    } cases[] = {
        {"4,12hola", "#,##*", true}, {"4,1hola", "#,##*", false}, {"4,1hola", "#,#*", true},
        {"04,12", "##,##*", true},   {"04", "##*", true},          {"4", "##*", false},
        {"4x", "#*", true},          {"x4", "#*", false},          {"", "*", true},
        {"ab", "a?", true},          {"ab", "a", false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Like(k.s, k.p), k.expected) << k.s << " like " << k.p;
}

// Spaces and leading zeros are accepted, 2.5 rounds to 2, and the range is -32768 to 32767. Text
// that is not a number, or is empty, raises errTypeMismatch.
TEST(Text, CIntHoldsSixteenBits)
{
    EXPECT_EQ(CInt(QStringLiteral("6667")), 6667);
    EXPECT_EQ(CInt(QStringLiteral(" 0099 ")), 99);
    EXPECT_EQ(CInt(QStringLiteral("2.5")), 2);  // rounds half to even
    EXPECT_EQ(CInt(QStringLiteral("-32768")), -32768);
    EXPECT_EQ(errorOf([] { CInt(QStringLiteral("32768")); }), errOverflow);
    EXPECT_EQ(errorOf([] { CInt(QStringLiteral("abc")); }), errTypeMismatch);
    EXPECT_EQ(errorOf([] { CInt(QStringLiteral("")); }), errTypeMismatch);
    EXPECT_EQ(errorOf([] { CInt(qint64(40000)); }), errOverflow);
}

TEST(Text, CLngRoundsHalfToEvenWithinThirtyTwoBits)
{
    // Halves go to the even neighbour (0.5 to 0, 3.5 to 4, -2.5 to -2), while 2.51 rounds up to 3.
    const std::pair<double, qint32> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.51, 3}, {-2.5, -2}, {224.5, 224}, {2147483647.0, 2147483647},
    };
    for (const auto& [d, n] : cases)
        EXPECT_EQ(CLng(d), n) << d;
    EXPECT_EQ(errorOf([] { CLng(2147483648.0); }), errOverflow);
    // NaN is reported as overflow, the same as a value out of range.
    EXPECT_EQ(errorOf([] { CLng(std::nan("")); }), errOverflow);
}

// In the 34-character text, '<' is at 10 and '>' at 27; a from at or past the end gives -1.
TEST(Text, IndexOfEitherFindsTheFirstOfTwoCharacters)
{
    // Long enough for the eight-at-a-time walk and its tail.
    const QString text = QStringLiteral("abcdefghij<klmnopqrstuvwxyz>01234");
    struct Case {
        char16_t a, b;
        qsizetype from, want;
    } cases[] = {
        {u'<', u'>', 0, 10},  {u'>', u'<', 0, 10},  {u'<', u'>', 11, 27}, {u'a', u'a', 0, 0},
        {u'4', u'4', 0, 32},  {u'4', u'4', 32, 32}, {u'h', u'z', 0, 7},   {u'#', u'@', 0, -1},
        {u'a', u'b', 33, -1}, {u'a', u'b', 40, -1}, {u'2', u'1', 29, 29}, {u'0', u'0', 28, 28},
        {u'3', u'0', 1, 28},  {u'z', u'y', 26, 26},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::indexOfEither(text, c.a, c.b, c.from), c.want)
            << char(c.a) << char(c.b) << " from " << c.from;
    // A default view gives -1, and the first 10 characters end just before the '<' at index 10.
    EXPECT_EQ(platform::indexOf(QStringView(), u'a'), -1);
    EXPECT_EQ(platform::indexOf(QStringView(text).first(10), u'<'), -1) << "stays inside the view";
}
