/*
 * Tests the text encoding of protocol lines and the framer that cuts a byte stream into them.
 * decodeLine reads a line as UTF-8 only when all of its bytes are valid UTF-8; otherwise it reads
 * the whole line as Windows-1252. encodeLine turns CR, LF and NUL into spaces and produces UTF-8.
 * LineFramer takes reads of any size and hands back whole lines, with CRs dropped and an over-long
 * line cut to its limit.
 */
#include "QtPrinters.h"
#include "platform/WireText.h"

#include <QList>
#include <gtest/gtest.h>

using namespace platform;

TEST(WireText, ReceivedLinesAreUtf8WhenValidElseWindows1252)
{
    struct Case {
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"hola", QStringLiteral("hola")},
        {"ni\xc3\xb1o", QStringLiteral("niño")},
        {"ni\xf1o", QStringLiteral("niño")},                      // Windows-1252 ñ
        {"\x80 y \x93x\x94", QStringLiteral("€ y “x”")},          // 1252's own range
        {"\xc3\xb1 y \xf1", QStringLiteral("Ã± y ñ")},            // one bad byte: the whole line is 1252
        {"\xe2\x82", QStringLiteral("â‚")},                       // cut sequence
        {"\xed\xa0\x80", QStringLiteral("í\u00a0€")},             // a surrogate is not UTF-8
        {"\xf0\x9f\x98\x80", QString::fromUtf8("\xf0\x9f\x98\x80")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeLine(c.bytes), c.expected) << c.bytes.toHex().toStdString();
}

// Decoded one after another into one text, each line reads as decoded
// alone, and a copy taken of the text before keeps what it had.
TEST(WireText, LinesDecodedIntoOneTextLeaveEarlierCopiesAlone)
{
    // The long line comes first, then shorter ones, an empty one and a 1252 line. The shared text
    // must shrink and change encoding between calls while the earlier copies keep their contents.
    const QByteArray lines[] = {
        ":ana!a@h PRIVMSG #sala :una linea de mas de dieciseis letras",
        "corta",
        "",
        "ni\xf1o y ni\xc3\xb1o",
        "ni\xc3\xb1o",
        QByteArray(37, 'x'),
    };
    QString text;
    QList<QString> held;
    for (const QByteArray& line : lines) {
        decodeLine(line, text);
        EXPECT_EQ(text, decodeLine(line)) << line.toStdString();
        held << text;
    }
    for (qsizetype i = 0; i < held.size(); ++i)
        EXPECT_EQ(held[i], decodeLine(lines[i])) << i;
}

TEST(WireText, OutgoingTextCannotBecomeASecondCommand)
{
    // CR and LF each become their own space, so CR LF leaves two spaces and QUIT stays part of the
    // message text.
    EXPECT_EQ(encodeLine(QStringLiteral("PRIVMSG #a :x\r\nQUIT")), QByteArray("PRIVMSG #a :x  QUIT"));
    EXPECT_EQ(encodeLine(QString(QStringLiteral("a")) + QChar(0) + u'b'), QByteArray("a b"));
    EXPECT_EQ(encodeLine(QStringLiteral("niño")), QByteArray("ni\xc3\xb1o"));
}

namespace {

QList<QByteArray> feedAll(LineFramer& f, const QList<QByteArray>& pieces)
{
    QList<QByteArray> lines;
    for (const QByteArray& p : pieces) {
        f.feed(p);
        // Lines are drained after every piece, so a line that one read completes is taken before
        // the next read is fed.
        while (auto line = f.takeLine())
            lines << *line;
    }
    return lines;
}

}  // namespace

TEST(LineFramer, CutsTheStreamAtLineFeeds)
{
    struct Case {
        const char* name;
        QList<QByteArray> pieces;
        QList<QByteArray> lines;
        QByteArray partial;
    } cases[] = {
        {"CR LF", {"uno\r\ndos\r\n"}, {"uno", "dos"}, ""},
        {"CR before CR LF", {"uno\r\r\n\r\r\n"}, {"uno", ""}, ""},
        {"bare LF", {"uno\ndos\n"}, {"uno", "dos"}, ""},
        {"bare CR disappears", {"u\rno\r\n"}, {"uno"}, ""},
        {"split across reads", {"PRIV", "MSG #a :h", "ola\r", "\n"}, {"PRIVMSG #a :hola"}, ""},
        {"empty lines", {"\n\r\n\n"}, {"", "", ""}, ""},
        {"partial kept", {"uno\ndo"}, {"uno"}, "do"},
    };
    for (const Case& c : cases) {
        LineFramer f;
        EXPECT_EQ(feedAll(f, c.pieces), c.lines) << c.name;
        EXPECT_EQ(f.partial(), c.partial) << c.name;
    }
}

TEST(LineFramer, ALineOverTheLimitIsCutAndHandedOverOnce)
{
    struct Case {
        const char* name;
        QList<QByteArray> pieces;
    } cases[] = {
        {"across reads", {"0123456", "789abc", "def\r\nnext\n"}},
        {"in one read", {"0123456789abcdef\nnext\n"}},
        {"in one read, with a CR", {"0123\r456789abcdef\nnext\n"}},
        {"at the limit", {"01234567\nnext\n"}},
        {"at the limit, CR LF", {"01234567\r\nnext\r\n"}},
        {"over the limit, CR LF", {"012345678\r\nnext\r\n"}},
    };
    for (const Case& c : cases) {
        LineFramer f(8);
        // With a limit of 8, every case yields the first eight bytes once and then "next". The
        // rest of the long line is dropped up to its LF, a CR inside it does not count toward the
        // eight, and a line of exactly eight bytes is not cut.
        EXPECT_EQ(feedAll(f, c.pieces), (QList<QByteArray>{"01234567", "next"})) << c.name;
    }
}

TEST(LineFramer, TheRealLimitIsOneMebibyte)
{
    LineFramer f;
    QByteArray huge(3 * 1024 * 1024, 'x');
    // 3 MiB arrive without a line feed: the first MiB comes out as one line, and the other 2 MiB
    // are discarded rather than read as further lines.
    const auto lines = feedAll(f, {huge, "\nPING :x\n"});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), 1024 * 1024);
    EXPECT_EQ(lines[1], QByteArray("PING :x"));
}
