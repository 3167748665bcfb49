/*
 * Tests for HtmlView: the source it keeps of what was set and written, the script strings it
 * accepts, and how it lays out, scrolls, selects and copies its lines. Each fragment written
 * becomes one block, and a line too long to break becomes several blocks. The ShownView fixture
 * shows a 360 by 240 view offscreen and keeps it at its end while lines are written.
 * ServedPictures also serves pictures from a temporary folder under an address prefix named after
 * the test, so PictureStore has no stored answer for that prefix from an earlier test.
 */
#include "platform/Desktop.h"
#include "platform/BlockPieces.h"
#include "platform/Errors.h"
#include "platform/HtmlBlock.h"
#include "platform/HtmlView.h"
#include "platform/PictureStore.h"

#include <QDir>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;
using namespace std::literals;

namespace {

// The closing tags and break that end each chat line. Tests add it so fragments look like the
// program's lines, and the layout tests check that its break adds no line.
const QString tail = QStringLiteral("</font></b></u><br>");

// The escaping the program applies before it writes a fragment.
QString escapeForScript(QString t)
{
    // Line breaks are dropped, not escaped, so the script stays on one line; none of the fragments
    // escaped here contain one.
    t.remove(u'\n').remove(u'\r');
    // Backslashes are doubled before the signs below get theirs. In the other order the backslash
    // added before "{" would be doubled too, and "{" would come back as "\{".
    t.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    // Each sign gets a backslash, which unescapeScriptString reads back as the bare sign, as the
    // "\{\}\;" case shows.
    for (QChar c : QStringLiteral("{};'\"()][#"))
        t.replace(c, QStringLiteral("\\") + c);
    return t;
}

// The fragment becomes the one single-quoted string of a writeln call, the only form execScript
// accepts. A quote inside it is escaped, so it cannot end the string early.
QString writelnScript(const QString& html) { return "document.writeln('" + escapeForScript(html) + "');"; }

QImage filledImage(QSize size, QColor color)
{
    // The whole image is one colour, so a test can sample any pixel of the picture and expect
    // blue.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Where the scroll bar's thumb is when the view shows the end.
QPoint endOfGroove(const QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    // initFrom fills only the fields common to every widget. Orientation and sub-controls are set
    // here so the style computes the vertical groove.
    option.orientation = Qt::Vertical;
    option.subControls = QStyle::SC_All;
    const QRect groove = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar);
    // Two pixels above the groove's bottom is on the thumb when the bar is at its maximum, where
    // writeLines leaves it. A press there grabs the thumb instead of paging.
    return QPoint(groove.center().x(), groove.bottom() - 2);
}

// A view on screen (offscreen), as the user sees it.
struct ShownView : ::testing::Test {
    HtmlView view;
    void SetUp() override
    {
        // A fixed size keeps the expected heights and block positions the same on every run.
        view.resize(360, 240);
        view.show();
        // Lets the show and the first layout happen before the test begins.
        QApplication::processEvents();
    }
    void writeLines(int count, const QString& word = QStringLiteral("linea"))
    {
        for (int i = 0; i < count; ++i) {
            view.writeln(word + ' ' + QString::number(i) + tail);
            // An offset far beyond any content moves the view to its end after each line, as a
            // user who follows the chat would see it.
            view.scroll(0, 800000000);
        }
    }
    QPoint inside(int block, int x) const { return QPoint(x, view.blockRect(block).center().y()); }
    // Four pixels above the viewport's bottom edge, at x = 10, hits the last block that is at
    // least partly shown.
    int bottomBlock() const { return view.blockAt(QPoint(10, view.viewport()->height() - 4)); }
    // Three pixels below the top hits the first block that is shown, under the top margin.
    int topBlock() const { return view.blockAt(QPoint(10, 3)); }
};

// Pictures served from a temporary folder under an address prefix of the
// test's own, so no other test's answers are remembered for it.
struct ServedPictures : ShownView {
    QTemporaryDir folder;
    QString prefix;
    void SetUp() override
    {
        ShownView::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The prefix holds the test's name, so no answer PictureStore kept from another test can
        // match these addresses.
        prefix = QStringLiteral("http://img.%1.test/")
                     .arg(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Addresses under the prefix are looked up as files under the folder from then on.
        HtmlView::servePictures(prefix, folder.path());
    }
    void picture(const QString& path, QSize size)
    {
        const QString file = folder.path() + '/' + path;
        // Paths such as Brisolo/IconCG/07.png need their subfolders made first. Only PNG files are
        // saved; the tests then ask for a .gif address.
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(filledImage(size, Qt::blue).save(file));
    }
};

}  // namespace

TEST(UnescapeScriptString, EscapesAsAScriptEngineReadsThem)
{
    const struct {
        std::u16string_view body;  // what follows the opening quote
        std::u16string_view text;
        // For example "plain'" has its closing quote at index 5, so the end is 6.
        qsizetype end;             // just past the closing quote
    } cases[] = {
        {u"plain'", u"plain", 6},
        {u"a\\nb\\tc\\rd'", u"a\nb\tc\rd", 11},
        {u"\\b\\f\\v'", u"\b\f\v", 7},
        {u"x\\0y'"sv, u"x\0y"sv, 5},
        {u"\\x41\\x6a'", u"Aj", 9},
        {u"\\u00e9\\u00F1'", u"éñ", 13},
        {u"\\u{1F600}\\u{41}'", u"\U0001F600A", 16},
        {u"it\\'s'", u"it's", 6},
        {u"\\\\'", u"\\", 3},
        {u"\\{\\}\\;\\\"\\(\\)\\]\\[\\#'", u"{};\"()][#", 19},
        {u"\\q\\%\\ '", u"q% ", 7},
        {u"\\x4g\\u12'", u"x4gu12", 9},  // malformed: the letter stands for itself
        {u"\\u{}\\u{110000}'", u"u{}u{110000}", 15},
        {u"one \\\ntwo\\\r\nthree\\\u2028.'", u"one twothree.", 21},  // line continuations
        {u"ends' here'", u"ends", 5},
    };
    // Each body starts just after its opening quote, so reading starts at 0.
    for (const auto& c : cases) {
        const QString code = QStringView(c.body).toString();
        // The end starts at -2, so a call that never sets it fails the check.
        qsizetype end = -2;
        EXPECT_EQ(unescapeScriptString(code, 0, &end), QStringView(c.text).toString())
            << code.toStdString();
        EXPECT_EQ(end, c.end) << code.toStdString();
    }
}

TEST(UnescapeScriptString, ReadsFromStartAndReportsWhereTheStringEnds)
{
    const QString code = QStringLiteral("document.writeln('hola');");
    qsizetype end = -2;
    // "document.writeln(" is 17 characters and the quote is at 17, so 18 is the first letter.
    // "hola" takes 18 to 21 and the closing quote is at 22, so the end is 23.
    EXPECT_EQ(unescapeScriptString(code, 18, &end), QStringLiteral("hola"));
    EXPECT_EQ(end, 23);
    EXPECT_EQ(code.mid(end), QStringLiteral(");"));
}

TEST(UnescapeScriptString, UnterminatedStringsEndAtMinusOne)
{
    for (const QString& code : {QStringLiteral("sin cierre"), QStringLiteral("escapada\\'"), QStringLiteral("barra\\")}) {
        // The end starts at 0, so a -1 can come only from the call. An escaped quote does not
        // close the string, and a backslash at the very end has nothing left to escape.
        qsizetype end = 0;
        unescapeScriptString(code, 0, &end);
        EXPECT_EQ(end, -1) << code.toStdString();
    }
}

TEST(HtmlViewSource, IsExactlyWhatWasSetAndWritten)
{
    HtmlView view;
    view.setDocumentHTML(QStringLiteral("<body bgcolor='black'>"));
    view.writeln(QStringLiteral("uno") + tail);
    view.execScript(QStringLiteral("document.write('dos');"));
    view.execScript(QStringLiteral("document.writeln('tres');"));
    // writeln adds a "\n" and write adds nothing, so "dos" and "tres" share one line of the source
    // though they are two fragments.
    EXPECT_EQ(view.documentHTML(), "<body bgcolor='black'>uno" + tail + "\ndostres\n");
    EXPECT_EQ(view.fragmentCount(), 3);
    // Four blocks for three fragments: the text given to setDocumentHTML lays out as block 0
    // without counting as a fragment.
    EXPECT_EQ(view.blockCount(), 4);

    // An empty document clears the fragments and blocks; the next writeln starts the source over.
    view.setDocumentHTML(QString());
    EXPECT_EQ(view.documentHTML(), QString());
    EXPECT_EQ(view.fragmentCount(), 0);
    EXPECT_EQ(view.blockCount(), 0);
    view.writeln(QStringLiteral("otra"));
    EXPECT_EQ(view.documentHTML(), QStringLiteral("otra\n"));
}

namespace {

// A renderer that counts the texts it rendered.
QStringList rendered;
QString renderTwice(const QString& text)
{
    // Records each text it renders, so the test can see whether rendering happened.
    rendered << text;
    // Its output matches what the eager view is given: the text twice, then the tail.
    return text + text + tail;
}

}  // namespace

// A fragment given with its renderer is rendered when it is needed, and
// reads back as the fragment written at once would.
TEST(HtmlViewSource, AFragmentIsRenderedOnlyWhenItIsNeeded)
{
    // The list lives for the whole program, so it is cleared before this test counts.
    rendered.clear();
    HtmlView view, eager;
    view.setDocumentHTML(QStringLiteral("<body>"));
    eager.setDocumentHTML(QStringLiteral("<body>"));
    // Exactly one piece length of letters followed by " b", so writing it at once cuts it into
    // pieces.
    const QString longText = QString(kPieceLength, u'a') + QStringLiteral(" b");
    const QStringList lines = {QStringLiteral("uno"), QStringLiteral("line\nend\n"), longText,
                               QStringLiteral("\u00F1 \U0001F600")};
    for (const QString& text : lines) {
        eager.writeln(text + text + tail);
        if (text == longText)
            view.writeln(text + text + tail);  // cut into pieces as it comes
        else
            view.writelnRendered(text, renderTwice);
    }
    // Nothing rendered yet: writing with a renderer defers the call.
    EXPECT_TRUE(rendered.isEmpty());
    EXPECT_EQ(view.fragmentCount(), 4);
    EXPECT_EQ(view.blockCount(), eager.blockCount());
    EXPECT_EQ(view.documentHTML(), eager.documentHTML());
    view.selectAll();
    eager.selectAll();
    EXPECT_EQ(view.selectedText(), eager.selectedText());

    // An open <b>, then a fragment that is not rendered yet, then writeOn, which goes on after
    // that fragment. The source must match the eager view's, where "dos" arrives already rendered
    // as "dosdos".
    view.writeln(QStringLiteral("<b>abierto"));
    view.writelnRendered(QStringLiteral("dos"), renderTwice);
    view.writeOn(QStringLiteral("sigue"));
    eager.writeln(QStringLiteral("<b>abierto"));
    eager.writeln(QStringLiteral("dosdos") + tail);
    eager.writeOn(QStringLiteral("sigue"));
    EXPECT_EQ(view.documentHTML(), eager.documentHTML()) << "written on after a fragment not rendered yet";
    view.selectAll();
    eager.selectAll();
    EXPECT_EQ(view.selectedText(), eager.selectedText());
}

TEST(HtmlViewSource, EscapedFragmentsComeBackAsTheyWere)
{
    const QString fragments[] = {
        "<b> pepe :</B>  hola <img src='http://img.vexlo-team.example/Brisolo/IconCG/00.gif'> que tal" + tail,
        "<font color='red' STYLE='background: white'>texto rojo</font>" + tail,
        QStringLiteral("{llaves}; \"comillas\" (y) [corchetes] #sala \\barra\\ \\n no es salto á ñ ☺") + tail,
        "<IMG SRC=\"http://img.vexlo-team.example/img/list-new/8.gif\">" + tail,
    };
    HtmlView view;
    QString expected;
    for (const QString& f : fragments) {
        // Each fragment goes through the same escaping as the program's, with the language named,
        // and must come back unchanged.
        view.execScript(writelnScript(f), QStringLiteral("JavaScript"));
        expected += f + '\n';
    }
    EXPECT_EQ(view.documentHTML(), expected);
}

TEST(HtmlViewSource, ScriptsThatAreNotAWriteAreRefused)
{
    // The only script accepted is a single writeln call on one single-quoted string. Each of these
    // breaks that rule: another function, double quotes, a missing parenthesis, an unclosed
    // string, code after the call, a concatenation, a qualified name, or nothing at all.
    const QString scripts[] = {
        QStringLiteral("alert('hola');"),
        QStringLiteral("document.writeln(\"hola\");"),
        QStringLiteral("document.writeln('hola'"),
        QStringLiteral("document.writeln('hola);"),
        QStringLiteral("document.writeln('hola'); alert(1);"),
        QStringLiteral("document.writeln('a' + 'b');"),
        QStringLiteral("window.document.writeln('hola');"),
        QString(),
    };
    HtmlView view;
    view.writeln(QStringLiteral("antes"));
    for (const QString& s : scripts)
        EXPECT_THROW(view.execScript(s), RuntimeError) << s.toStdString();
    // A well-formed script is refused too when its language is not JavaScript.
    EXPECT_THROW(view.execScript(QStringLiteral("document.writeln('hola');"), QStringLiteral("VBScript")), RuntimeError);
    // A refused script leaves the source as it was.
    EXPECT_EQ(view.documentHTML(), QStringLiteral("antes\n"));

    // Spaces around the call and inside its parentheses, and a missing semicolon, are still
    // accepted.
    view.execScript(QStringLiteral("  document.writeln( 'sin punto y coma' )  "));
    EXPECT_EQ(view.documentHTML(), QStringLiteral("antes\nsin punto y coma\n"));
}

// The skin's style sheet sets every widget's font when it is polished: a
// view laid out before it was ever shown uses that font too.
TEST(HtmlViewLayout, AViewNeverShownLaysOutInTheFontOfTheStyleSheet)
{
    struct Sheet {
        const QString before = qApp->styleSheet();
        // Puts back the application's style sheet when the test ends, so later tests lay out in
        // the usual font.
        ~Sheet() { qApp->setStyleSheet(before); }
    } sheet;
    qApp->setStyleSheet(QStringLiteral("QWidget { font-size: 30pt; }"));
    HtmlView hidden, shown;
    for (HtmlView* view : {&hidden, &shown}) {
        view->resize(360, 240);
        view->writeln("hola" + tail);
    }
    shown.show();
    // At 30 points a line is more than 30 pixels tall. The hidden view, never shown or polished,
    // must give the same height.
    EXPECT_GT(shown.blockHeight(0), 30);
    EXPECT_EQ(hidden.blockHeight(0), shown.blockHeight(0));
}

TEST_F(ServedPictures, AServedPictureMakesItsLineTallerAndAMissingGifFallsBackToPng)
{
    picture(QStringLiteral("Brisolo/IconCG/07.png"), QSize(40, 40));
    // Only the .png file exists, yet the .gif address makes block 0 at least as tall as the
    // 40-pixel picture.
    view.writeln("<b> pepe :</B>  hola <img src='" + prefix + "Brisolo/IconCG/07.gif'> que tal" + tail);
    view.writeln("<b> pepe :</B>  hola que tal" + tail);
    EXPECT_GE(view.blockHeight(0), 40);
    EXPECT_LT(view.blockHeight(1), 40);
}

TEST_F(ServedPictures, TheWelcomePictureKeepsItsSizeInSpiteOfItsOddAttributes)
{
    picture(QStringLiteral("ClientePictures/Parlowen(2).png"), QSize(47, 40));
    // The commas and semicolons stuck to the attributes do not stop width and height from
    // applying: the 40-pixel picture lays out 400 tall.
    view.setDocumentHTML("<body bgcolor='black'><center><img src='" + prefix
                         + "ClientePictures/Parlowen(2).gif', width=470; height=400; top=0; left=0>");
    EXPECT_EQ(view.blockHeight(0), 400);
}

TEST_F(ServedPictures, AnAddressThatShowsNothingLaysOutAsTextAndIsLookedUpOnce)
{
    const QString text = QStringLiteral("<b> ana :</B>  mira ");
    // One address is outside the served prefix and the other names a missing file. Neither picture
    // shows, so both lines are as tall as plain text.
    const QString elsewhere = QStringLiteral("<img src='http://elsewhere.example/%1.gif'>")
                                  .arg(::testing::UnitTest::GetInstance()->current_test_info()->name());
    const QString missing = "<IMG SRC=\"" + prefix + "img/list-new/99.gif\">";
    view.writeln(text + tail);
    view.writeln(text + elsewhere + tail);
    view.writeln(text + missing + tail);
    const int lookups = PictureStore::instance().lookups();
    const int textOnly = view.blockHeight(0);
    EXPECT_EQ(view.blockHeight(1), textOnly);
    EXPECT_EQ(view.blockHeight(2), textOnly);
    // Each address is looked up once: two lookups in all.
    EXPECT_EQ(PictureStore::instance().lookups(), lookups + 2);

    // Laid out again, in this view and in another one: answered from memory.
    view.setDocumentHTML(QString());
    view.writeln(text + elsewhere + missing + tail);
    HtmlView other;
    // The same addresses in another order, in another view, are answered from what PictureStore
    // kept, with no new lookup.
    other.writeln(text + missing + elsewhere + tail);
    EXPECT_EQ(view.blockHeight(0), textOnly);
    EXPECT_EQ(other.blockHeight(0), textOnly);
    EXPECT_EQ(PictureStore::instance().lookups(), lookups + 2);
}

TEST_F(ServedPictures, TheWelcomeBackgroundStaysInItsBlock)
{
    picture(QStringLiteral("ClientePictures/Parlowen(2).png"), QSize(100, 60));
    view.setDocumentHTML("<body bgcolor='black'><center><img src='" + prefix + "ClientePictures/Parlowen(2).gif'>");
    view.writeln(QStringLiteral("<font color=Silver> [ana ] a Entrado a sala.") + tail);
    const QImage shot = view.viewport()->grab().toImage();
    const QRect welcome = view.blockRect(0);
    const QRect line = view.blockRect(1);
    ASSERT_EQ(welcome.height(), 60);
    // The black background fills the welcome block to its left edge, beside the centred picture.
    EXPECT_EQ(QColor(shot.pixel(2, welcome.top() + 1)), QColor(Qt::black));
    EXPECT_EQ(QColor(shot.pixel(welcome.center())), QColor(Qt::blue));  // the picture, centred
    // The next line, and the space below it, are white: the black stays in block 0.
    EXPECT_EQ(QColor(shot.pixel(view.viewport()->width() - 2, line.center().y())), QColor(Qt::white));
    EXPECT_EQ(QColor(shot.pixel(2, line.bottom() + 5)), QColor(Qt::white));
}

TEST_F(ShownView, EachFragmentIsOneBlockAndItsClosingBreakAddsNoLine)
{
    view.writeln(QStringLiteral("uno"));
    view.writeln(QStringLiteral("uno") + tail);
    view.writeln("uno<br>dos" + tail);
    view.writeln("<center><font color=silver><b>Has Desconectado el Trovelin</b></font></center>" + tail);
    const int line = view.blockHeight(0);
    // The line with the tail is as tall as the one without it, so the closing break adds no line.
    EXPECT_EQ(view.blockHeight(1), line);
    // An inner <br> does add a line, so this block is two lines tall.
    EXPECT_EQ(view.blockHeight(2), 2 * line);
    EXPECT_EQ(view.blockHeight(3), line);
    // Blocks follow each other with no gap between them.
    EXPECT_EQ(view.blockRect(3).top(), view.blockRect(2).bottom() + 1);
}

TEST_F(ShownView, TagsLeftOpenDoNotReachTheNextFragment)
{
    view.writeln(QStringLiteral("<font color='red' STYLE='background: red'>rojo sin cerrar"));
    view.writeln(QStringLiteral("texto normal sin color") + tail);
    const QImage shot = view.viewport()->grab().toImage();
    const QRect second = view.blockRect(1);
    bool red = false;
    // A pixel whose red exceeds twice its green by more than 40 counts as red. Black or grey text
    // on white does not pass that test.
    for (int y = second.top(); y <= second.bottom(); ++y)
        for (int x = 0; x < shot.width() - 1; ++x)
            red = red || QColor(shot.pixel(x, y)).red() > 2 * QColor(shot.pixel(x, y)).green() + 40;
    EXPECT_FALSE(red);
    EXPECT_EQ(QColor(shot.pixel(6, view.blockRect(0).center().y())), QColor(Qt::red));  // the first one is red
}

TEST_F(ShownView, ScrollingToTheEndShowsTheLastFragmentAndStaysThere)
{
    writeLines(200);
    EXPECT_TRUE(view.isAtEnd());
    // After 200 lines the view shows block 199 at its bottom, ending less than 6 pixels above the
    // edge.
    EXPECT_EQ(bottomBlock(), 199);
    const QRect last = view.blockRect(199);
    EXPECT_LE(last.bottom(), view.viewport()->height());
    EXPECT_GE(last.bottom(), view.viewport()->height() - 6);

    writeLines(50, QStringLiteral("mas"));
    EXPECT_EQ(bottomBlock(), 249);
    // Lets the scroll bar catch up before its value is compared with its maximum.
    QApplication::processEvents();
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
}

// What reaches the screen, not only what the view would paint when asked:
// the window's pixels come to match the view's own drawing of its lines.
TEST_F(ShownView, TheScreenShowsTheNewLines)
{
    // Counts pixels darker than grey 100, leaving out the 20 columns on the right where the scroll
    // bar is.
    const auto darkPixels = [](const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() - 20; ++x)  // the scroll bar aside
                dark += qGray(image.pixel(x, y)) < 100;
        return dark;
    };
    const auto onScreen = [&] { return view.screen()->grabWindow(view.winId()).toImage(); };
    // First the empty view must reach the screen, so that the dark pixels later come from the new
    // lines.
    ASSERT_TRUE(QTest::qWaitFor([&] { return darkPixels(onScreen()) == 0; }, 5000));
    writeLines(30, QStringLiteral("<b>negrita</b>"));
    const QImage own = view.grab().toImage();
    ASSERT_GT(darkPixels(own), 0);
    // The window's pixels must come to equal the view's own drawing within five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen() == own; }, 5000))
        << darkPixels(onScreen()) << " dark pixels on screen, " << darkPixels(own) << " in the view's drawing";
}

TEST_F(ShownView, WhenTheUserHasScrolledUpAppendsDoNotMoveTheView)
{
    writeLines(200);
    QApplication::processEvents();
    // Two pages up leaves the end, so the view must stop following appends.
    QTest::keyClick(&view, Qt::Key_PageUp);
    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_FALSE(view.isAtEnd());
    const int top = topBlock();
    const QRect shown = view.blockRect(top);
    ASSERT_GE(top, 0);
    for (int i = 0; i < 20; ++i)
        view.writeln(QStringLiteral("nueva") + tail);
    EXPECT_EQ(topBlock(), top);
    EXPECT_EQ(view.blockRect(top), shown);

    view.scroll(0, 800000000);
    // Back at the end, the last block is 219: 200 lines plus 20 appended.
    EXPECT_EQ(bottomBlock(), 219);
}

TEST_F(ShownView, TheScrollBarAndTheWheelMoveThroughTheHistory)
{
    writeLines(300);
    // Dragged to the top at once, before the scroll bar's repaint round.
    QScrollBar* bar = view.verticalScrollBar();
    const QPoint thumb = endOfGroove(*bar);
    // Released 50 pixels above the bar, so the thumb is dragged past the top.
    const QPoint above(thumb.x(), -50);
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(bar, above);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, above);
    EXPECT_EQ(topBlock(), 0);
    // Block 0 begins two pixels down, under the view's top margin.
    EXPECT_EQ(view.blockRect(0).top(), 2);

    // A delta of -120 is one notch of the wheel, toward the end.
    QWheelEvent down(QPointF(20, 20), view.mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &down);
    EXPECT_GT(topBlock(), 0);
    const int afterWheel = topBlock();

    bar->setValue(bar->maximum() / 2);
    EXPECT_GT(topBlock(), afterWheel + 100);
    EXPECT_LT(topBlock(), 200);
    bar->setValue(bar->maximum());
    EXPECT_EQ(bottomBlock(), 299);
}

TEST_F(ShownView, ATallBlockCanBeScrolledThroughToItsEnd)
{
    QString tall;
    for (int i = 0; i < 60; ++i)
        tall += QStringLiteral("renglon %1<br>").arg(i);
    view.setDocumentHTML(tall);
    EXPECT_GT(view.blockHeight(0), 3 * view.viewport()->height());
    EXPECT_EQ(view.blockRect(0).top(), 2);
    view.scroll(0, 99999);
    // Scrolled past the end, the tall block's bottom rests three pixels above the viewport's
    // bottom, so its last lines can be reached.
    EXPECT_EQ(view.blockRect(0).bottom(), view.viewport()->height() - 3);
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_GT(view.blockRect(0).bottom(), view.viewport()->height() - 3);
}

TEST_F(ShownView, SelectingByMouseAcrossBlocksCopiesTheirPlainText)
{
    // Keeps clipboard text in memory; the other members do nothing.
    struct Clipboard : DesktopHost {
        QString text;
        bool openUrl(const QString&) override { return false; }
        void setClipboardText(const QString& t) override { text = t; }
        QString clipboardText() override { return text; }
        QRect workArea() override { return QRect(); }
        void setAlwaysOnTop(QWidget*, bool) override {}
        void end() override {}
    } clipboard;
    setDesktopHost(&clipboard);

    view.writeln("<b> ana :</B>  uno" + tail);
    view.writeln("<font color=Silver>dos dos</font>" + tail);
    view.writeln("tr&eacute;s <img src='http://nowhere.example/x.gif'>" + tail);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, inside(0, 1));
    QTest::mouseMove(view.viewport(), inside(1, 40));
    QTest::mouseMove(view.viewport(), inside(2, view.viewport()->width() - 5));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, inside(2, view.viewport()->width() - 5));
    // Tags are gone, spaces collapse, the entity reads as é, the picture adds no text, and the
    // blocks are joined by "\n".
    EXPECT_EQ(view.selectedText(), QStringLiteral("ana : uno\ndos dos\ntrés "));
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text, view.selectedText());

    // From the start of a block to the start of the next: its text and the line end.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, inside(1, 1));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, inside(2, 1));
    EXPECT_EQ(view.selectedText(), QStringLiteral("dos dos\n"));

    // A double-click at x = 8 in block 1 selects the word under it, "dos".
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, inside(1, 8));
    EXPECT_EQ(view.selectedText(), QStringLiteral("dos"));

    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    view.copy();
    // Ctrl+A selects everything, and copy() puts it on the host's clipboard.
    EXPECT_EQ(clipboard.text, QStringLiteral("ana : uno\ndos dos\ntrés "));
    setDesktopHost(nullptr);
}

TEST_F(ShownView, SelectAllTakesBlocksNeverShown)
{
    writeLines(1000);
    view.selectAll();
    const QStringList lines = view.selectedText().split('\n');
    // All 1000 lines are selected, even those never laid out on screen. They are joined by "\n"
    // with none at the end, so the split gives exactly 1000.
    ASSERT_EQ(lines.size(), 1000);
    EXPECT_EQ(lines.front(), QStringLiteral("linea 0"));
    EXPECT_EQ(lines[500], QStringLiteral("linea 500"));
    EXPECT_EQ(lines.back(), QStringLiteral("linea 999"));
}

// A line of a few hundred thousand letters without a place to break is laid
// out in pieces, the ones on screen only: the view still follows the end,
// and a selection over it copies it as one line.
// A '<' opens a tag only where a browser's would: before an ASCII letter,
// '/', '!' or '?'. Any other '<' is shown as it is, also in a line long
// enough to be laid out in pieces; tags and entities read as before.
TEST_F(ShownView, ALessThanSignOpensATagOnlyWhereABrowserWouldOpenOne)
{
    // Each repeat is 12 characters, 4800 in all, full of '<' signs that open no tag.
    const QString longLine = QStringLiteral("a < b <3 <( ").repeated(400);
    struct Case {
        QString html, shown;
        bool italic = false;
    } cases[] = {
        {QStringLiteral("<3"), QStringLiteral("<3")},
        {QStringLiteral("te quiero <3 mucho"), QStringLiteral("te quiero <3 mucho")},
        {QStringLiteral("<(o_o)>"), QStringLiteral("<(o_o)>")},
        {QStringLiteral("a < b"), QStringLiteral("a < b")},
        {QStringLiteral("<<"), QStringLiteral("<<")},
        {QStringLiteral("a <= b, 2<5"), QStringLiteral("a <= b, 2<5")},
        {QStringLiteral(u"<é>"), QStringLiteral(u"<é>")},
        {QStringLiteral("x<y"), QStringLiteral("x")},
        {QStringLiteral("<i>hola</i>"), QStringLiteral("hola"), true},
        {QStringLiteral("<b> ana :</B>  1 &lt; 2"), QStringLiteral("ana : 1 < 2")},
        {QStringLiteral("<!-- nota -->fin"), QStringLiteral("fin")},
        {longLine, longLine},
    };
    QStringList shown;
    for (const Case& c : cases) {
        view.writeln(c.html + tail);
        shown << c.shown;
        QTextDocument laidOut;
        // What the layout reads must show every stray '<' as text while tags and entities still
        // work.
        laidOut.setHtml(htmlForLayout(c.html + tail));
        EXPECT_EQ(laidOut.toPlainText().trimmed(), c.shown.trimmed()) << c.html.left(40).toStdString();
        QTextCursor first(&laidOut);
        first.setPosition(1);  // the format of the first character
        EXPECT_EQ(first.charFormat().fontItalic(), c.italic) << c.html.left(40).toStdString();
    }
    view.selectAll();
    EXPECT_EQ(view.selectedText(), shown.join(u'\n'));
    // However it was laid out, the source is exactly what was written, one fragment per line.
    EXPECT_EQ(view.documentHTML(), QStringList([&] {
                                       QStringList written;
                                       for (const Case& c : cases)
                                           written << c.html + tail;
                                       return written;
                                   }()).join(u'\n') + u'\n')
        << "the source keeps what was written";
}

TEST_F(ShownView, AVeryLongLineIsShownAtTheEndAndCopiedWhole)
{
    const QString letters = QString(300000, u'a');
    writeLines(2);
    view.writeln("<b> ana :</B>  " + letters + " fin" + tail);
    writeLines(1, QStringLiteral("despues"));
    view.scroll(0, 800000000);
    QApplication::processEvents();
    // The 300000 letters become far more blocks than the three short lines and the long line would
    // make if it were one block.
    EXPECT_GT(view.blockCount(), 3 + 300000 / int(kPieceLength) / 2);
    // Even with so many blocks, the view still follows the end.
    EXPECT_EQ(bottomBlock(), view.blockCount() - 1);

    const QString all = "linea 0\nlinea 1\nana : " + letters + " fin\ndespues 0";
    view.selectAll();
    // Selected whole, the pieces join with no line ends, so the long line comes back as one line.
    EXPECT_EQ(view.selectedText(), all);

    // Dragged from the top of the screen, over the end of the long line.
    const QPoint from(1, 3), to(view.viewport()->width() - 5, view.blockRect(view.blockCount() - 1).center().y());
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(view.viewport(), to);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
    const QString dragged = view.selectedText();
    // A drag over the end of the long line takes its last letters, and its selection is the tail
    // of the whole text.
    EXPECT_TRUE(dragged.endsWith(QStringLiteral("aaa fin\ndespues 0"))) << dragged.right(40).toStdString();
    EXPECT_TRUE(all.endsWith(dragged));
}

TEST_F(ShownView, ResizingRewrapsLongLines)
{
    // Forty words, 320 characters: several lines at any of the widths used.
    const QString words = QStringLiteral("palabra ").repeated(40);
    view.writeln("<b> pepe :</B>  " + words + tail);
    view.writeln(QStringLiteral("corta") + tail);
    view.resize(700, 240);
    QApplication::processEvents();
    const int wide = view.blockHeight(0);
    view.resize(200, 240);
    QApplication::processEvents();
    const int narrow = view.blockHeight(0);
    // At 200 pixels the block rewraps to more than twice its height at 700.
    EXPECT_GT(narrow, 2 * wide);
    // The short line moves with it and still starts right below it.
    EXPECT_EQ(view.blockRect(1).top(), view.blockRect(0).bottom() + 1);
}
