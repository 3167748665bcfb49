/*
 * Tests LogBox by comparing what it shows: text(), lineCount(), blockCount(), selected text,
 * grabbed pixels, and the HTML that fillBlock produces for each block. Several tests feed two logs
 * the same content in different ways. One gets whole appends and the other gets appendLine pieces
 * or is kept hidden. The tests then require equal text, equal counts, and equal HTML and
 * continuesPrevious flags for every block. ShownLog gives a shown 320x160 widget so layout and
 * scrolling can be measured. PieceLog makes fillBlock and continuesPrevious callable from the
 * tests.
 */
#include "platform/BlockPieces.h"
#include "platform/LogBox.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

using namespace platform;

namespace {

// Shows the widget before each test, so viewport sizes, blockAt and blockRect have a laid-out view
// to work on.
struct ShownLog : ::testing::Test {
    LogBox log;
    void SetUp() override
    {
        log.resize(320, 160);
        log.show();
        // Lets the resize and show take effect before any test reads the viewport geometry.
        QApplication::processEvents();
    }
    // Appends count complete lines ending in CR LF, numbered from zero; appendLines(3, "linea")
    // gives the lines "linea 0", "linea 1" and "linea 2".
    void appendLines(int count, const QString& word)
    {
        for (int i = 0; i < count; ++i)
            log.append(word + ' ' + QString::number(i) + "\r\n");
    }
    // Gives the block under a point 4 px above the viewport's bottom edge, which is the last
    // visible line; topLine probes 3 px below the top.
    int bottomLine() const { return log.blockAt(QPoint(10, log.viewport()->height() - 4)); }
    int topLine() const { return log.blockAt(QPoint(10, 3)); }
};

// Checks both edges of the area, since QRect bottom() and right() are inclusive, and stops at the
// first matching pixel; an empty area gives false.
bool hasPixel(const QImage& image, const QRect& area, bool (*test)(QColor))
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(QColor(image.pixel(x, y))))
                return true;
    return false;
}

// A log whose pieces can be looked at as it lays them out.
struct PieceLog : LogBox {
    using LogBox::continuesPrevious;
    using LogBox::fillBlock;
};

}  // namespace

// CR, LF and CR LF each end a line, and a CR LF split over two appends counts once. text() shows
// every end as LF. A final line end opens no counted line: "abc\r\n" has 1 line, while "\n\n" has
// 2.
TEST(LogBox, LineEndsOfEveryKindEndLines)
{
    // The appends are fed in order; text is the expected text() and lines the expected lineCount()
    // and blockCount().
    const struct {
        std::initializer_list<const char*> appends;
        const char* text;
        int lines;
    } cases[] = {
        {{"a\r\nb\nc\rd"}, "a\nb\nc\nd", 4},
        {{"a\r", "\nb"}, "a\nb", 2},  // CR LF split over two appends
        {{"a\r", "b"}, "a\nb", 2},
        {{"a\r", "\r\n"}, "a\n\n", 2},
        {{"abc"}, "abc", 1},
        {{"abc\r\n"}, "abc\n", 1},
        {{"a", "b", "\n", "c"}, "ab\nc", 2},
        {{"\n\n"}, "\n\n", 2},
        {{"", ""}, "", 0},
    };
    for (const auto& c : cases) {
        LogBox log;
        for (const char* a : c.appends)
            log.append(QString::fromUtf8(a));
        EXPECT_EQ(log.text(), QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(log.lineCount(), c.lines) << c.text;
        // Blocks equal lines here because no case has a line long enough to be split into pieces.
        EXPECT_EQ(log.blockCount(), c.lines) << c.text;
    }
}

// A line appended in pieces gives what append() gives of the pieces joined
// and CR LF, whatever came before it: text, lines, laid-out pieces and
// colours.
TEST(LogBox, ALineInPiecesIsTheLineAppendedWhole)
{
    // Two characters repeated kPieceLength times give 2 * kPieceLength characters, more than one
    // piece holds, so the line spans several blocks.
    const QString longPiece = QStringLiteral("\u00F1x").repeated(int(kPieceLength));
    const struct {
        const char* name;
        QString before;  // appended first, whole
        std::array<QString, 4> pieces;
    } cases[] = {
        {"into an empty box", {}, {"12:00:00", " ", ":srv 001 yo :hola", " "}},
        {"after whole lines", "uno\r\ndos\r\n", {"12:00:00", " ", "tres", " "}},
        {"onto an open line", "abierta", {"12:00:00", " ", "tres", " "}},
        {"after a CR", "uno\r", {"12:00:00", " ", "tres", " "}},
        {"empty pieces", "uno\r", {"", "", "", ""}},
        {"a piece with line ends", "uno\r\n", {"a\r\nb", "\n", "c\r", ""}},
        {"a line longer than a piece", {}, {"12:00:00", " ", longPiece, " "}},
    };
    // whole gets the pieces joined plus CR LF in one append, and inPieces gets appendLine. Both
    // then get "despues", so what follows the line is compared too.
    for (const auto& c : cases) {
        PieceLog whole, inPieces;
        QString joined;
        for (const QString& piece : c.pieces)
            joined += piece;
        // Both logs get the same prefix and the same white colour, so only the way the line
        // arrives differs.
        for (LogBox* log : {static_cast<LogBox*>(&whole), static_cast<LogBox*>(&inPieces)}) {
            log->append(c.before);
            log->setSelColor(QColor(255, 255, 255));
        }
        whole.append(joined + QStringLiteral("\r\n"));
        inPieces.appendLine({c.pieces[0], c.pieces[1], c.pieces[2], c.pieces[3]});
        inPieces.append(QStringLiteral("despues"));
        whole.append(QStringLiteral("despues"));
        EXPECT_EQ(inPieces.text(), whole.text()) << c.name;
        EXPECT_EQ(inPieces.lineCount(), whole.lineCount()) << c.name;
        ASSERT_EQ(inPieces.blockCount(), whole.blockCount()) << c.name;
        // The HTML of each block covers text, colours and where pieces split; continuesPrevious
        // must agree on which blocks carry on a line.
        for (int block = 0; block < whole.blockCount(); ++block) {
            QTextDocument a, b;
            inPieces.fillBlock(block, a);
            whole.fillBlock(block, b);
            EXPECT_EQ(a.toHtml(), b.toHtml()) << c.name << ", block " << block;
            EXPECT_EQ(inPieces.continuesPrevious(block), whole.continuesPrevious(block)) << c.name;
        }
    }
}

// A hidden box keeps its lines aside; read, and later shown, it is what
// the same text appended whole gives, colours and laid-out pieces too.
TEST(LogBox, LinesKeptWhileHiddenAreTheLinesAppendedWhole)
{
    PieceLog whole, inPieces;
    // Runs each step on whole with false and on inPieces with true; the flag tells line() which
    // form to write.
    const auto both = [&](auto&& step) {
        step(static_cast<LogBox&>(whole), false);
        step(static_cast<LogBox&>(inPieces), true);
    };
    // Writes the same timestamped line either as four appendLine pieces or as one string ending in
    // " \r\n".
    const auto line = [](LogBox& log, bool pieces, QStringView text) {
        if (pieces)
            log.appendLine({u"12:00:00", u" ", text, u" "});
        else
            log.append(QStringLiteral("12:00:00 ") + text.toString() + QStringLiteral(" \r\n"));
    };
    both([](LogBox& log, bool) { log.append(QStringLiteral("abierta")); });
    both([](LogBox& log, bool) { log.setSelColor(QColor(255, 255, 255)); });
    for (int i = 0; i < 3000; ++i) {
        const QString text = QStringLiteral(":ana!a@h PRIVMSG #sala :linea %1 ñ").arg(i);
        both([&](LogBox& log, bool pieces) { line(log, pieces, text); });
        if (i == 1000)
            both([](LogBox& log, bool) { log.setSelColor(QColor(255, 0, 0)); });
        if (i == 1500)
            both([&](LogBox& log, bool pieces) { line(log, pieces, u"con\r fin de linea\n dentro"); });
        if (i == 2000)
            both([](LogBox& log, bool) { log.append(QStringLiteral("suelta ")); });
    }
    // A 100000-character line, which both logs must split into many pieces.
    const QString longLine = QString(100000, u'x');
    both([&](LogBox& log, bool pieces) { line(log, pieces, longLine); });
    both([&](LogBox& log, bool pieces) { line(log, pieces, QStringLiteral("ultima")); });

    EXPECT_TRUE(inPieces.text() == whole.text());
    EXPECT_EQ(inPieces.lineCount(), whole.lineCount());
    // While hidden, text and counts already agree, but inPieces has not yet laid out its last
    // lines as blocks.
    EXPECT_LT(inPieces.blockCount(), whole.blockCount()) << "the last lines wait for the box to be shown";
    both([](LogBox& log, bool) {
        log.resize(320, 160);
        log.show();
    });
    // The event loop lets the shown inPieces lay out what it kept back; after that the block
    // counts must be equal.
    QApplication::processEvents();
    EXPECT_TRUE(inPieces.text() == whole.text());
    EXPECT_EQ(inPieces.lineCount(), whole.lineCount());
    ASSERT_EQ(inPieces.blockCount(), whole.blockCount());
    for (int block = 0; block < whole.blockCount(); ++block) {
        QTextDocument a, b;
        inPieces.fillBlock(block, a);
        whole.fillBlock(block, b);
        // ASSERT stops at the first differing block rather than reporting thousands.
        ASSERT_EQ(a.toHtml(), b.toHtml()) << "block " << block;
        ASSERT_EQ(inPieces.continuesPrevious(block), whole.continuesPrevious(block)) << "block " << block;
    }
    // Laying out the kept lines leaves the view at the end.
    EXPECT_TRUE(inPieces.isAtEnd());
}

// Tags, entities and an img element stay literal characters; both text() and the selection return
// the line unchanged.
TEST(LogBox, TextIsNeverReadAsHtml)
{
    LogBox log;
    const QString line = QStringLiteral(":srv 372 yo :<b>negrita</b> &amp; <img src='x.gif'> ñ");
    log.append(line + "\r\n");
    log.append(QStringLiteral("segunda"));
    log.selectAll();
    EXPECT_EQ(log.selectedText(), line + "\nsegunda");
    EXPECT_EQ(log.text(), line + "\nsegunda");
}

// clear() also drops a pending CR. The LF that follows then starts a new line instead of
// completing CR LF, so "\ntres" gives 2 lines.
TEST(LogBox, ClearEmptiesItAndItFillsAgain)
{
    LogBox log;
    log.append(QStringLiteral("uno\r\ndos\r"));
    log.clear();
    EXPECT_EQ(log.text(), QString());
    EXPECT_EQ(log.lineCount(), 0);
    log.append(QStringLiteral("\ntres"));  // the CR before the clear is forgotten
    EXPECT_EQ(log.text(), QStringLiteral("\ntres"));
    EXPECT_EQ(log.lineCount(), 2);
}

TEST_F(ShownLog, EachAppendTakesTheColourSetBeforeIt)
{
    QFont big = log.font();
    big.setPointSize(22);
    log.setFont(big);
    log.append(QStringLiteral("MMMM"));
    log.setSelColor(QColor(255, 0, 0));
    log.append(QStringLiteral("MMMM"));
    log.setSelColor(QColor(0, 255, 0));
    log.append(QStringLiteral("MMMM\r\nMMMM"));
    const QImage shot = log.viewport()->grab().toImage();
    const QRect first = log.blockRect(0);
    const QRect second = log.blockRect(1);
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    const auto green = [](QColor c) { return c.green() > 200 && c.red() < 60 && c.blue() < 60; };
    // Matches light pixels with equal channels, which is how this test expects the default text
    // colour to look.
    const auto grey = [](QColor c) { return c.red() > 150 && c.red() == c.green() && c.green() == c.blue(); };
    // The width of the uncoloured first run; the left rectangle covers only it, so it must hold
    // grey and no red.
    const int plain = QFontMetrics(big).horizontalAdvance(QStringLiteral("MMMM"));  // before any colour
    const QRect left(first.left(), first.top(), plain, first.height());
    EXPECT_TRUE(hasPixel(shot, left, grey));
    EXPECT_FALSE(hasPixel(shot, left, red));
    EXPECT_TRUE(hasPixel(shot, first, red));
    EXPECT_TRUE(hasPixel(shot, first, green));
    EXPECT_TRUE(hasPixel(shot, second, green));
    EXPECT_FALSE(hasPixel(shot, second, red));
}

// Appending while at the end keeps the view at the end. After PageUp the top line stays put, and
// Ctrl+End makes later appends follow again.
TEST_F(ShownLog, NewLinesKeepTheViewAtTheEndOnlyWhenItWasThere)
{
    appendLines(100, QStringLiteral("linea"));
    EXPECT_TRUE(log.isAtEnd());
    // Lines are numbered 0 to 99, so the last visible block is 99.
    EXPECT_EQ(bottomLine(), 99);

    QTest::keyClick(&log, Qt::Key_PageUp);
    EXPECT_FALSE(log.isAtEnd());
    const int top = topLine();
    appendLines(10, QStringLiteral("mas"));
    EXPECT_EQ(topLine(), top);

    QTest::keyClick(&log, Qt::Key_End, Qt::ControlModifier);
    // 110 lines now exist, so the last is 109; 10 more make it 119.
    EXPECT_EQ(bottomLine(), 109);
    appendLines(10, QStringLiteral("y mas"));
    EXPECT_EQ(bottomLine(), 119);
}

// An unended line extended by a later append stays one line. Its block is laid out again and wraps
// at the widget width.
TEST_F(ShownLog, AnOpenLineGrowsInPlace)
{
    log.append(QStringLiteral("PING :irc"));
    const int lines = log.lineCount();
    const int height = log.blockHeight(0);
    log.append(QStringLiteral(".test.local ") + QStringLiteral("x").repeated(200));
    EXPECT_EQ(log.lineCount(), lines);
    EXPECT_GT(log.blockHeight(0), 2 * height);  // re-laid out, and wrapped at the width
    log.selectAll();
    // Selecting all still covers the whole grown line.
    EXPECT_EQ(log.selectedText(), log.text());
}


// A console line of a few hundred thousand characters, written in several
// appends with a colour change inside, is laid out in pieces: together they
// hold the line, each character in the colour it was written in, and it is
// copied as one line.
TEST(LogBox, AVeryLongLineIsLaidOutInPiecesThatHoldItWhole)
{
    // 100000 ñ, then 150000 red x on the same line; "despues" is red too because the colour stays
    // set.
    PieceLog log;
    const QString first = QStringLiteral("\u00F1").repeated(100000), second = QString(150000, u'x');
    log.append(QStringLiteral("antes\r\n"));
    log.append(first);
    log.setSelColor(QColor(255, 0, 0));
    log.append(second + QStringLiteral("\r\ndespues"));
    EXPECT_EQ(log.lineCount(), 3);
    // 250000 characters need at least 250000 / kPieceLength pieces, plus the "antes" and "despues"
    // blocks.
    EXPECT_GT(log.blockCount(), 2 + 250000 / int(kPieceLength));

    QString text;
    bool coloursRight = true;
    for (int block = 0; block < log.blockCount(); ++block) {
        QTextDocument piece;
        log.fillBlock(block, piece);
        // A line end is added only where a block starts a new line, so the joined blocks must
        // rebuild text() exactly.
        if (block > 0 && !log.continuesPrevious(block))
            text += u'\n';
        for (QTextBlock b = piece.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QString t = it.fragment().text();
                const bool red = it.fragment().charFormat().foreground().color() == QColor(255, 0, 0);
                // A fragment must be red exactly when it holds x or "despues", so no ñ may pick up
                // the red set after it.
                coloursRight = coloursRight && (t.contains(u'x') || t.contains(QStringLiteral("despues"))) == red;
                text += t;
            }
    }
    const QString all = "antes\n" + first + second + "\ndespues";
    EXPECT_TRUE(text == all) << text.size() << " characters laid out of " << all.size();
    EXPECT_TRUE(coloursRight);
    log.selectAll();
    // Selection joins the pieces of a line with no separator.
    EXPECT_TRUE(log.selectedText() == all);
}

TEST_F(ShownLog, SelectingByMouseTakesWholeLinesInOrder)
{
    appendLines(3, QStringLiteral("linea"));
    const QPoint from(1, log.blockRect(0).center().y());
    const QPoint to(log.viewport()->width() - 2, log.blockRect(2).center().y());
    QTest::mousePress(log.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(log.viewport(), to);
    QTest::mouseRelease(log.viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(log.selectedText(), QStringLiteral("linea 0\nlinea 1\nlinea 2"));
}
