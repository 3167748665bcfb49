// The player window's playlist, its file, its menu commands and its
// layout, over a player that plays nothing.
#include "AppFixture.h"
#include "PlayerWindow.h"
#include "core/frmIRC.h"
#include "platform/Geometry.h"
#include "platform/ListView.h"
#include "platform/ProgressBar.h"
#include "platform/StatusBar.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace platform;

namespace {

// The fixed run of blanks between the braced title and the bracketed target in each entry the
// window writes, as the expected entries below show; the target test also builds its run from it.
const QString kBlanks(116, u' ');

// Each test starts with the window's remembered index and last announcement reset. The fake
// players and the caught now-playing records stay in place for the whole test, so nothing real
// plays and no message leaves the process.
class Playlist : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        resetPlayerWindowState();
    }
    // The list's rows in their order, read through List1's count and item.
    QStringList items(frmMedia* m) const
    {
        QStringList out;
        for (int i = 0; i < m->List1->count(); ++i)
            out << m->List1->item(i);
        return out;
    }
    // The bytes a saved playlist should hold: each entry in UTF-8 followed by CR LF, so an empty
    // list gives an empty array.
    QByteArray fileOf(const QStringList& entries) const
    {
        QByteArray out;
        for (const QString& e : entries)
            out += e.toUtf8() + "\r\n";
        return out;
    }
    QString playList() const { return QStringLiteral("Play List.ini"); }
    // A static_cast, so it holds only while the window's WMP is a FakePlayer, as the fixture's
    // fake players make it.
    FakePlayer* player(frmMedia* m) const { return static_cast<FakePlayer*>(m->WMP); }

    FakePlayers players;
    CapturedRecords records;
};

}  // namespace

// Each case adds one entry, through Abrir with the open-file dialog or through Url with the input
// box. The cases show how the title is taken: a file's title is its name after the last slash or
// backslash, and a URL's title may be empty, as for ".../stream". The target keeps the typed text
// as it was, trailing blank included.
TEST_F(Playlist, AbrirAndUrlAddAnEntryThatSurvivesSaveAndReload)
{
    struct Case {
        bool url;
        QString typed, entry;
    } cases[] = {
        {false, QStringLiteral("/música/a b.ogg"),
         QStringLiteral("{a b.ogg}") + kBlanks + QStringLiteral("[/música/a b.ogg]")},
        {false, QStringLiteral("/m/\"uno\", dos.wav"),
         QStringLiteral("{\"uno\", dos.wav}") + kBlanks + QStringLiteral("[/m/\"uno\", dos.wav]")},
        {false, QStringLiteral("C:\\Music\\a b.mp3"),
         QStringLiteral("{a b.mp3}") + kBlanks + QStringLiteral("[C:\\Music\\a b.mp3]")},
        {true, QStringLiteral("http://radio.example:8000/radio "),
         QStringLiteral("{radio}") + kBlanks + QStringLiteral("[http://radio.example:8000/radio ]")},
        {true, QStringLiteral("http://radio.example/stream"),
         QStringLiteral("{}") + kBlanks + QStringLiteral("[http://radio.example/stream]")},
    };
    frmMedia* m = openStill();
    QStringList expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        if (c.url) {
            // The input box is checked for this prompt and the app's title before it returns the
            // typed URL.
            dialogs.expectInputBox(QStringLiteral("Introduce La Url que deseas reproducir."), appTitle(), c.typed);
            m->ourl->trigger();
        } else {
            dialogs.expectOpenFile(c.typed);
            m->mopen->trigger();
        }
        expected << c.entry;
        // The list and the file grow together, so each save rewrites every entry added so far.
        EXPECT_EQ(items(m), expected);
        EXPECT_EQ(readFile(playList()), fileOf(expected));
        // The new entry is selected, and so it plays.
        EXPECT_EQ(m->List1->listIndex(), expected.size() - 1);
        EXPECT_EQ(player(m)->URL(), c.typed);
        EXPECT_EQ(frmMedia::IndiceActual, expected.size() - 1);
    }
    EXPECT_EQ(m->TituloActual, QStringLiteral(" stream "));

    // Closing and then destroying the forms makes openStill build a fresh window, which must read
    // the rows back from Play List.ini.
    m->mclose->trigger();
    destroyAllForms();
    EXPECT_EQ(items(openStill()), expected);
}

// Both dialogs return an empty string on cancel: no row is added, the player is given no URL and
// the playlist file reads back empty.
TEST_F(Playlist, CancelledBoxesChangeNothing)
{
    frmMedia* m = openStill();
    dialogs.expectOpenFile(QString());
    m->mopen->trigger();
    dialogs.expectInputBox(QStringLiteral("Introduce La Url que deseas reproducir."), appTitle(), QString());
    m->ourl->trigger();
    EXPECT_EQ(m->List1->count(), 0);
    EXPECT_TRUE(player(m)->urls.isEmpty());
    EXPECT_EQ(readFile(playList()), QByteArray());
}

// The target runs from the run "}", blanks, "[" to the last "]", so brackets inside the title or
// the target do no harm, and a hand-made "}[" without blanks still works. An entry with no
// brackets, with nothing between "[" and "]", or with no closing "]" has an empty target.
TEST_F(Playlist, TheTargetRunsFromTheFixedRunToTheLastBracket)
{
    const QString run = u'}' + kBlanks + u'[';
    struct Case {
        QString entry, target;
    } cases[] = {
        {u'{' + QStringLiteral("[live] song.ogg") + run + QStringLiteral("/m/[live] song.ogg]"),
         QStringLiteral("/m/[live] song.ogg")},
        {QStringLiteral("{x}") + kBlanks + QStringLiteral("[/m/a]b].ogg]"), QStringLiteral("/m/a]b].ogg")},
        {QStringLiteral("{hecho a mano}[/m/a.ogg]"), QStringLiteral("/m/a.ogg")},
        {QStringLiteral("/m/sin corchetes.ogg"), QString()},
        {QStringLiteral("{x}") + run + u']', QString()},
        {QStringLiteral("{x}[/m/a.ogg"), QString()},
    };
    // All the cases go into one file, a line each, so the rows line up with the cases by index.
    QByteArray file;
    for (const Case& c : cases)
        file += c.entry.toUtf8() + "\r\n";
    writeFile(playList(), file);
    frmMedia* m = openStill();
    ASSERT_EQ(m->List1->count(), int(std::size(cases)));
    for (int i = 0; i < m->List1->count(); ++i) {
        SCOPED_TRACE(cases[i].entry.toStdString());
        EXPECT_EQ(frmMedia::EntryTarget(cases[i].entry), cases[i].target);
        // A value no row can have: if it is still -5 after selecting, then selecting that row
        // played nothing and remembered nothing.
        frmMedia::IndiceActual = -5;
        player(m)->urls.clear();
        // Selecting a row by index plays its target at once; rows with an empty target are
        // skipped.
        m->List1->setListIndex(i);
        if (cases[i].target.isEmpty()) {
            EXPECT_TRUE(player(m)->urls.isEmpty());
            EXPECT_EQ(frmMedia::IndiceActual, -5);
        } else {
            EXPECT_EQ(player(m)->urls, QStringList{cases[i].target});
            EXPECT_EQ(frmMedia::IndiceActual, i);
        }
    }
}

// Opening without the file shows the "File Not Found" box once and leaves the list empty. The
// first Abrir then writes the file with no second box.
TEST_F(Playlist, AMissingFileSaysFileNotFoundOnceAndTheFirstAbrirCreatesIt)
{
    QFile::remove(filePath(playList()));
    dialogs.expectMsgBox(QStringLiteral("File Not Found"), vbOKOnly, QStringLiteral("Error"));
    frmMedia* m = openStill();
    EXPECT_EQ(m->List1->count(), 0);
    EXPECT_EQ(dialogs.msgBoxCount(), 1);

    dialogs.expectOpenFile(QStringLiteral("/m/a.ogg"));
    m->mopen->trigger();
    EXPECT_EQ(readFile(playList()), fileOf({QStringLiteral("{a.ogg}") + kBlanks + QStringLiteral("[/m/a.ogg]")}));
    EXPECT_EQ(dialogs.msgBoxCount(), 1);
}

// With the Files folder gone the playlist cannot be written. The save shows the error box, yet the
// new row stays in the list and plays, and no file appears.
TEST_F(Playlist, WithoutTheFilesFolderASaveFailsAndTheListKeepsTheChange)
{
    ASSERT_TRUE(QDir(home.path() + QStringLiteral("/Files")).removeRecursively());
    dialogs.expectMsgBox(QStringLiteral("File Not Found"), vbOKOnly, QStringLiteral("Error"));
    frmMedia* m = openStill();
    dialogs.expectOpenFile(QStringLiteral("/m/a.ogg"));
    dialogs.expectMsgBox(QStringLiteral("There has been a error!"), vbOKOnly, QStringLiteral("Error"));
    m->mopen->trigger();
    EXPECT_EQ(m->List1->count(), 1);
    EXPECT_EQ(player(m)->URL(), QStringLiteral("/m/a.ogg"));
    EXPECT_FALSE(QFile::exists(filePath(playList())));
}

TEST_F(Playlist, ALineThatIsNotUtf8IsReadAsWindows1252)
{
    // 0xF3 alone is not valid UTF-8, so the whole line is decoded as Windows-1252, where 0xF3 is
    // "ó".
    writeFile(playList(), "{canci\xF3n.ogg}" + kBlanks.toLatin1() + "[/m/canci\xF3n.ogg]\r\n");
    frmMedia* m = openStill();
    EXPECT_EQ(frmMedia::EntryTarget(m->List1->item(0)), QStringLiteral("/m/canción.ogg"));
}

// Remover takes the row at the remembered index, not the selection. With a, b and c and index 1
// remembered, the first removal takes b. Index 1 then names c, so the second takes c, and the
// third finds no row at 1 and changes nothing.
TEST_F(Playlist, RemoverTakesTheRememberedEntryAndLimpiarEmptiesTheFile)
{
    const QStringList entries = {frmMedia::Entry(QStringLiteral("a"), QStringLiteral("/m/a")),
                                 frmMedia::Entry(QStringLiteral("b"), QStringLiteral("/m/b")),
                                 frmMedia::Entry(QStringLiteral("c"), QStringLiteral("/m/c"))};
    writeFile(playList(), fileOf(entries));
    frmMedia* m = openStill();
    m->List1->setListIndex(1);
    ASSERT_EQ(frmMedia::IndiceActual, 1);

    m->mremove->trigger();
    EXPECT_EQ(items(m), (QStringList{entries[0], entries[2]}));
    EXPECT_EQ(readFile(playList()), fileOf({entries[0], entries[2]}));
    // The remembered index stays; the pop-up's item does the same.
    m->mdelet->trigger();
    EXPECT_EQ(items(m), QStringList{entries[0]});
    EXPECT_EQ(readFile(playList()), fileOf({entries[0]}));
    // Nothing left at that index: nothing happens.
    m->mremove->trigger();
    EXPECT_EQ(items(m), QStringList{entries[0]});

    // Limpiar empties the list and leaves the file in place with no bytes; a later Remover finds
    // nothing to take.
    m->mclean->trigger();
    EXPECT_EQ(m->List1->count(), 0);
    EXPECT_TRUE(QFile::exists(filePath(playList())));
    EXPECT_EQ(readFile(playList()), QByteArray());
    m->mremove->trigger();
    EXPECT_EQ(readFile(playList()), QByteArray());
}

// Right after the window opens nothing is remembered: "Remover" takes
// nothing; the arrows start at either end, as they do with nothing selected,
// and only what they played can be removed.
TEST_F(Playlist, WithNothingRememberedRemoverTakesNothingAndTheArrowsStartAtAnEnd)
{
    QStringList entries;
    for (const char* t : {"/m/a", "/m/b", "/m/c"})
        entries << frmMedia::Entry(QString(), QString::fromLatin1(t));
    // One row per command: "played" is the URLs the command handed the player, and "left" is the
    // rows after a Remover that follows it.
    struct Case {
        const char* what;
        QAction* frmMedia::*action;
        QStringList played;
        QStringList left;  // after a "Remover" that follows
    } cases[] = {
        {"Remover", &frmMedia::mremove, {}, entries},
        {"Remover del menu", &frmMedia::mdelet, {}, entries},
        {"Siguiente", &frmMedia::mnext, {QStringLiteral("/m/a")}, {entries[1], entries[2]}},
        {"Anterior", &frmMedia::mbefore, {QStringLiteral("/m/c")}, {entries[0], entries[1]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case rewrites the file and opens a fresh window with nothing remembered and nothing
        // selected, then closes and destroys it at the end, so no case sees another's index.
        resetPlayerWindowState();
        writeFile(playList(), fileOf(entries));
        frmMedia* m = openStill();
        ASSERT_EQ(frmMedia::IndiceActual, frmMedia::kNothingRemembered);
        ASSERT_EQ(m->List1->listIndex(), -1);

        (m->*c.action)->trigger();
        EXPECT_EQ(player(m)->urls, c.played);
        EXPECT_EQ(items(m), entries);
        EXPECT_EQ(readFile(playList()), fileOf(entries));

        m->mremove->trigger();
        EXPECT_EQ(items(m), c.left);
        EXPECT_EQ(readFile(playList()), fileOf(c.left));
        m->mclose->trigger();
        destroyAllForms();
    }
}

// From no selection, -1, Siguiente goes to the first row and Anterior to the last. From the last
// row Siguiente wraps to 0, and from row 0 Anterior wraps to 2. Each move plays the target of the
// row it selects.
TEST_F(Playlist, SiguienteAndAnteriorWrapAndPlayWhatTheySelect)
{
    struct Case {
        int from;
        bool next;
        int to;
    } cases[] = {
        {-1, true, 0}, {0, true, 1}, {2, true, 0}, {-1, false, 2}, {0, false, 2}, {2, false, 1},
    };
    QStringList entries;
    for (const char* t : {"/m/a", "/m/b", "/m/c"})
        entries << frmMedia::Entry(QString(), QString::fromLatin1(t));
    writeFile(playList(), fileOf(entries));
    frmMedia* m = openStill();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.next ? " Siguiente" : " Anterior"));
        // Selecting here plays that row, so the URLs are cleared after it and only what the arrow
        // plays is counted.
        m->List1->setListIndex(c.from);
        player(m)->urls.clear();
        (c.next ? m->mnext : m->mbefore)->trigger();
        EXPECT_EQ(m->List1->listIndex(), c.to);
        EXPECT_EQ(player(m)->urls, QStringList{frmMedia::EntryTarget(entries[c.to])});
    }
}

// With one row both arrows land on it again and play it each time: three presses, three URLs.
// After Limpiar they find no row, leave the selection at -1 and play nothing.
TEST_F(Playlist, ASingleEntryPlaysAgainAndAnEmptyListPlaysNothing)
{
    writeFile(playList(), fileOf({frmMedia::Entry(QString(), QStringLiteral("/m/a"))}));
    frmMedia* m = openStill();
    m->mnext->trigger();
    m->mnext->trigger();
    m->mbefore->trigger();
    EXPECT_EQ(player(m)->urls, QStringList(3, QStringLiteral("/m/a")));

    m->mclean->trigger();
    player(m)->urls.clear();
    m->mnext->trigger();
    m->mbefore->trigger();
    EXPECT_EQ(m->List1->listIndex(), -1);
    EXPECT_TRUE(player(m)->urls.isEmpty());
}

// Items 0 to 10 set the volume to ten times their index, and only the last one used stays checked;
// the window starts at 50 with item 5 checked. Each item's text is its percent with at least two
// digits: "00%", "30%", "100%".
TEST_F(Playlist, VolumeItemsCheckOneAndSetTheVolumeInStepsOfTen)
{
    frmMedia* m = openStill();
    auto checked = [m] {
        QList<int> on;
        for (int i = 0; i <= 10; ++i)
            if (m->mvolumen[i]->isChecked())
                on << i;
        return on;
    };
    EXPECT_EQ(m->WMP->volume(), 50);
    EXPECT_EQ(checked(), QList<int>{5});
    for (int i : {0, 3, 10}) {
        m->mvolumen[i]->trigger();
        EXPECT_EQ(m->WMP->volume(), i * 10);
        EXPECT_EQ(checked(), QList<int>{i});
        EXPECT_EQ(m->mvolumen[i]->text(), QStringLiteral("%1%").arg(i * 10, 2, 10, QChar(u'0')));
    }
    // configvol drops the percent signs, "5%0%" giving "50", and writes that result back into its
    // argument as well as returning it.
    QString percent = QStringLiteral("5%0%");
    EXPECT_EQ(frmMedia::configvol(percent), QStringLiteral("50"));
    EXPECT_EQ(percent, QStringLiteral("50"));
}

TEST_F(Playlist, TheLayoutFollowsTheWindowSize)
{
    frmMedia* m = openStill();
    m->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    // At the design size the places are the design's.
    EXPECT_EQ(m->client->size(), QSize(twips(6210), twips(3720)));
    EXPECT_EQ(m->List1->geometry(), twipsRect(3480, 480, 2595, 2760));
    EXPECT_EQ(m->Picture2->size(), QSize(twips(3230), twips(2710)));
    EXPECT_EQ(m->WMP->display()->size(), m->Picture2->size());
    EXPECT_EQ(m->Picture1->width(), twips(5950));
    EXPECT_EQ(m->CurrentTitle->width(), twips(5880));
    EXPECT_EQ(m->StatusBar1->geometry(), QRect(0, m->client->height() - twips(255), m->client->width(), twips(255)));

    const QRect list = m->List1->geometry();
    const QSize player = m->Picture2->size();
    const int title = m->CurrentTitle->width(), strip = m->Picture1->width();
    m->resize(m->width() + 10, m->height() + 20);  // 150 twips wider, 300 taller
    QCoreApplication::processEvents();
    // Growing the window moves the list right by the added width and stretches it by the added
    // height; the player picture and its display grow by both, and the title and strip widen only.
    EXPECT_EQ(m->List1->geometry(), list.translated(10, 0).adjusted(0, 0, 0, 20));
    EXPECT_EQ(m->Picture2->size(), player + QSize(10, 20));
    EXPECT_EQ(m->WMP->display()->size(), player + QSize(10, 20));
    EXPECT_EQ(m->CurrentTitle->width(), title + 10);
    EXPECT_EQ(m->Picture1->width(), strip + 10);

    // Too small for the heights: those steps are skipped, the others run.
    m->resize(150, m->menuBar->sizeHint().height() + 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(m->List1->x(), twips(pixelsToTwips(150) + 120 - 2850));
    EXPECT_EQ(m->List1->height(), list.height() + 20);
    EXPECT_EQ(m->Picture1->width(), twips(pixelsToTwips(150) + 120 - 380));
}

TEST_F(Playlist, TheProgressBarLiesInTheStatusBarOverPanelTwo)
{
    frmMedia* m = openStill();
    m->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    // The bar is a child of the status bar and sits over panel 2: one pixel in on each side, three
    // pixels from the top and four less than the bar's height.
    EXPECT_EQ(m->Progreso->parentWidget(), m->StatusBar1);
    const QRect panel = m->StatusBar1->panelRect(2);
    EXPECT_EQ(m->Progreso->geometry(),
              QRect(panel.left() + 1, 3, panel.width() - 2, m->StatusBar1->height() - 4));
    m->resize(m->width() + 60, m->height());
    QCoreApplication::processEvents();
    // After a resize the bar follows panel 2's new left edge.
    EXPECT_EQ(m->Progreso->geometry().left(), m->StatusBar1->panelRect(2).left() + 1);
}

TEST_F(Playlist, TheRightButtonPopsTheMenuUpWithoutChangingTheSelection)
{
    QStringList entries;
    for (const char* t : {"/m/a", "/m/b"})
        entries << frmMedia::Entry(QString(), QString::fromLatin1(t));
    writeFile(playList(), fileOf(entries));
    frmMedia* m = openStill();
    m->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    m->List1->setListIndex(0);
    player(m)->urls.clear();

    // The second row's centre: a right press and release there pops mpop up, yet the selection
    // stays on row 0 and nothing plays.
    const QPoint second = m->List1->visualRect(m->List1->model()->index(1, 0)).center();
    QTest::mousePress(m->List1->viewport(), Qt::RightButton, {}, second);
    QTest::mouseRelease(m->List1->viewport(), Qt::RightButton, {}, second);
    EXPECT_TRUE(m->mpop->isVisible());
    EXPECT_EQ(m->List1->listIndex(), 0);
    EXPECT_TRUE(player(m)->urls.isEmpty());
    m->mpop->hide();

    // A left click, by contrast, selects row 1 and plays its target; the menu was hidden before
    // this click.
    QTest::mouseClick(m->List1->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(m->List1->listIndex(), 1);
    EXPECT_EQ(player(m)->urls, QStringList{QStringLiteral("/m/b")});
    EXPECT_FALSE(m->mpop->isVisible());
}

TEST_F(Playlist, TheToolbarButtonOpensTheWindowAndCerrarUnloadsIt)
{
    // Command15 on the main window loads the player window and shows it with its caption. Cerrar
    // unloads it, so loadedInstance is null, and the button then loads a new one.
    frmIRC* irc = frmIRC::instance();
    ASSERT_TRUE(irc->Command15->isEnabled());
    irc->Command15->click();
    frmMedia* m = frmMedia::loadedInstance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->Caption(), QStringLiteral("Media Player"));

    m->mclose->trigger();
    EXPECT_EQ(frmMedia::loadedInstance(), nullptr);
    irc->Command15->click();
    EXPECT_NE(frmMedia::loadedInstance(), nullptr);
}
