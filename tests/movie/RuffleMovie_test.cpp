// Our movies in Ruffle on the real web engine: they load, draw and move, the
// game answers the arrow keys, the page reaches no network, and whatever
// is missing is told instead of ending the program.
#include "MovieTests.h"
#include "core/frmIRC.h"
#include "media/frmPlay.h"
#include "platform/Dialogs.h"
#include "platform/RuffleMovie.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace platform;

namespace {

// The game's well, as the movie draws it: 10 columns of 18 cells of 19
// pixels from (24, 18) of the stage, dark where no block lies.
bool blockInColumn(const QImage& stage, int column)
{
    // Each of the 18 rows is checked, and one bright cell is enough to say the column holds a
    // block.
    for (int row = 0; row < 18; ++row) {
        // This samples each cell's centre, 9 pixels into its 19. For column 9, row 0 that is x =
        // 24 + 171 + 9 = 204, y = 18 + 9 = 27.
        const QColor c = stage.pixelColor(24 + column * 19 + 9, 18 + row * 19 + 9);
        // Any one channel above 120 marks a block, so a block of any hue counts.
        if (std::max({c.red(), c.green(), c.blue()}) > 120)
            return true;
    }
    return false;
}

// The script's value; invalid when the page did not answer.
QVariant evaluate(QWebEnginePage* page, const QString& script)
{
    // runJavaScript answers later through the callback, on the event loop; the flag lets the wait
    // below end as soon as the answer comes.
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    (void)QTest::qWaitFor([&] { return done; }, kStartUp);
    // If no answer came within kStartUp this stays an invalid QVariant. The wait's own result is
    // dropped, so callers only see this value.
    return result;
}

}  // namespace

// One built movie, found as name.swf, with the stage size its Loaded signal must report.
struct MovieCase {
    const char* name;
    QSize stage;
    // gtest calls this to print a case in messages, so each case shows as its name.
    friend void PrintTo(const MovieCase& c, std::ostream* os) { *os << c.name; }
};

class EachMovie : public ::testing::TestWithParam<MovieCase> {};

TEST_P(EachMovie, LoadsInRuffleAndDrawsFramesThatChange)
{
    const MovieCase& c = GetParam();
    RuffleMovie movie;
    movie.resize(c.stage);
    movie.show();
    QSignalSpy loaded(&movie, &MovieControl::Loaded);
    QSignalSpy failed(&movie, &MovieControl::Failed);
    // The movie is played from the built files folder directly, so no program folder is needed.
    movie.setMovie(builtMovie(QString::fromLatin1(c.name) + QStringLiteral(".swf")));
    // On a timeout the first Failed reason is shown. value(0) yields an empty value when nothing
    // failed, so the message is simply empty.
    ASSERT_TRUE(loaded.wait(kStartUp)) << failed.value(0).value(0).toString().toStdString();
    // Loaded carries the stage size first and the frame rate second; both movies must report 30.
    EXPECT_EQ(loaded.at(0).at(0).toSize(), c.stage);
    EXPECT_EQ(loaded.at(0).at(1).toDouble(), 30.0);

    QImage first;
    // More than 20 colours in the sampled grid means the movie has drawn, not just a blank page;
    // that picture is kept as first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return colourCount(first = movie.grab().toImage()) > 20; }, kStartUp));
    // Any later grab that differs from first shows the frames change.
    EXPECT_TRUE(QTest::qWaitFor([&] { return movie.grab().toImage() != first; }, kStartUp));
    EXPECT_TRUE(failed.isEmpty());
}

// The last argument names each instance after its movie, as in Movies/EachMovie.Tetriswm2.
INSTANTIATE_TEST_SUITE_P(Movies, EachMovie,
                         ::testing::Values(MovieCase{"Tetriswm2", QSize(481, 377)},
                                           MovieCase{"Parlowen", QSize(497, 305)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealMovieWindows, TheArrowKeysMoveTheFallingPiece)
{
    copyMovies();
    // Command34 opens frmPlay. Its movie loads asynchronously, so Loaded is awaited before any key
    // is sent.
    frmIRC::instance()->Command34->click();
    frmPlay* play = frmPlay::loadedInstance();
    ASSERT_NE(play, nullptr);
    QSignalSpy loaded(play->ShockwaveFlash1, &MovieControl::Loaded);
    ASSERT_TRUE(loaded.wait(kStartUp));
    // The keys are sent to the focus widget, so focus must already lie inside the movie control.
    ASSERT_NE(play->focusWidget(), nullptr);
    EXPECT_TRUE(play->ShockwaveFlash1->isAncestorOf(play->focusWidget()));

    // No window manager here to bring the window forward if it is not yet.
    play->activateWindow();
    // Keys sent to an inactive window would not reach the movie.
    ASSERT_TRUE(QTest::qWaitForWindowActive(play));
    auto stage = [&] { return play->ShockwaveFlash1->grab().toImage(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return colourCount(stage()) > 20; }, kStartUp));
    // A new piece starts in the middle columns.
    ASSERT_FALSE(blockInColumn(stage(), 0));
    ASSERT_FALSE(blockInColumn(stage(), 9));

    // The test needs the piece in column 0 after six left presses, then in column 9 after ten
    // right presses. The focus widget is looked up on every press.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_TRUE(QTest::qWaitFor([&] { return blockInColumn(stage(), 0); }, kStartUp));
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_TRUE(QTest::qWaitFor([&] { return blockInColumn(stage(), 9); }, kStartUp));
}

// copyMovies is not called, so Flash/Tetriswm2.swf is missing from the program folder.
TEST_F(RealMovieWindows, AMissingMovieIsToldInABoxWhenTheWindowOpens)
{
    dialogs.expectMsgBox(QStringLiteral("No se puede mostrar la animación. No se puede leer la animación ") +
                             filePath(QStringLiteral("Flash/Tetriswm2.swf")) + u'.',
                         vbCritical, QStringLiteral("Tetris"));
    frmIRC::instance()->Command34->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.msgBoxCount() == 1; }, kStartUp));
    // The window still opens, and no web view is made for a movie that cannot be read.
    EXPECT_TRUE(frmPlay::loadedInstance()->isVisible());
    EXPECT_EQ(frmPlay::loadedInstance()->findChild<QWebEngineView*>(), nullptr);
}

TEST(MissingParts, EachIsToldAndNothingStarts)
{
    // The empty folder serves both as a Ruffle folder without its files and as the place of a
    // movie that does not exist.
    QTemporaryDir empty;
    struct Case {
        const char* what;
        QString ruffle;
        QString movie;
        QByteArray process;
        QString reason;
    } cases[] = {
        {"Ruffle", empty.path(), builtMovie(QStringLiteral("Parlowen.swf")), {},
         QStringLiteral("Faltan los archivos de Ruffle (") + empty.path() + QStringLiteral(").")},
        {"the movie", RuffleMovie::defaultRuffleFolder(), empty.path() + QStringLiteral("/no.swf"), {},
         QStringLiteral("No se puede leer la animación ") + empty.path() + QStringLiteral("/no.swf.")},
        {"the engine", RuffleMovie::defaultRuffleFolder(), builtMovie(QStringLiteral("Parlowen.swf")),
         "/nonexistent/QtWebEngineProcess", QStringLiteral("Falta el motor web (/nonexistent/QtWebEngineProcess).")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine path is set only for the case that names one. It is unset right after
        // setMovie, so the later cases and tests run with the default engine.
        if (!c.process.isEmpty())
            qputenv("QTWEBENGINEPROCESS_PATH", c.process);
        RuffleMovie movie(nullptr, c.ruffle);
        QSignalSpy failed(&movie, &MovieControl::Failed);
        movie.setMovie(c.movie);
        qunsetenv("QTWEBENGINEPROCESS_PATH");
        EXPECT_TRUE(failed.isEmpty());  // told later, never inside setMovie
        ASSERT_TRUE(failed.wait(kStartUp));
        // The whole text must match: the common prefix followed by the reason.
        EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("No se puede mostrar la animación. ") + c.reason);
        // Each failure here is reported without a web view ever being made.
        EXPECT_EQ(movie.findChild<QWebEngineView*>(), nullptr);
    }
}

// What Ruffle itself cannot play is told the same way.
TEST(MissingParts, WhatRuffleCannotPlayIsTold)
{
    QTemporaryDir folder;
    const QString notAMovie = folder.filePath(QStringLiteral("notes.swf"));
    QFile notes(notAMovie);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a movie\n");
    notes.close();
    // Ruffle without its WebAssembly.
    const QString scripts = folder.filePath(QStringLiteral("scripts"));
    QDir().mkpath(scripts);
    for (const QString& name : QDir(RuffleMovie::defaultRuffleFolder()).entryList({QStringLiteral("*.js")}))
        ASSERT_TRUE(QFile::copy(RuffleMovie::defaultRuffleFolder() + u'/' + name, scripts + u'/' + name));

    struct Case {
        const char* what;
        QString ruffle;
        QString movie;
        QString reason;
    } cases[] = {
        {"not a movie", RuffleMovie::defaultRuffleFolder(), notAMovie,
         QStringLiteral("Ruffle no puede analizar el archivo solicitado.")},
        {"no WebAssembly", scripts, builtMovie(QStringLiteral("Parlowen.swf")),
         QStringLiteral("Ruffle no pudo cargar el archivo \".wasm")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RuffleMovie movie(nullptr, c.ruffle);
        // The movie is sized and shown because these reasons only come from Ruffle running in the
        // page.
        movie.resize(497, 305);
        movie.show();
        QSignalSpy failed(&movie, &MovieControl::Failed);
        QSignalSpy loaded(&movie, &MovieControl::Loaded);
        movie.setMovie(c.movie);
        ASSERT_TRUE(failed.wait(kStartUp));
        const QString reason = failed.at(0).at(0).toString();
        // Ruffle's reasons are checked by prefix and by one contained phrase, not for equality.
        EXPECT_TRUE(reason.startsWith(QStringLiteral("Ruffle no pudo mostrar la animación ") + c.movie + u':'))
            << reason.toStdString();
        EXPECT_TRUE(reason.contains(c.reason)) << reason.toStdString();
        // Loaded must never have come.
        EXPECT_TRUE(loaded.isEmpty());
    }
}

TEST(MoviePage, ReachesNoNetworkAndNoOtherFile)
{
    // The server listens on a free local port. Any request that left the page would connect to it
    // and show as a pending connection.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString host = QStringLiteral("127.0.0.1:") + QString::number(server.serverPort());
    RuffleMovie movie;
    movie.resize(497, 305);
    movie.show();
    QSignalSpy loaded(&movie, &MovieControl::Loaded);
    movie.setMovie(builtMovie(QStringLiteral("Parlowen.swf")));
    ASSERT_TRUE(loaded.wait(kStartUp));
    QWebEnginePage* page = movie.findChild<QWebEngineView*>()->page();

    // Every attempt must end in an error; one that reached the server would
    // wait for its answer forever.
    evaluate(page, QStringLiteral(R"(
        window.attempts = [];
        const attempt = (name, start) => window.attempts.push(new Promise((done) => start(
            () => done(name + ": loaded"), () => done(name + ": refused"))));
        for (const scheme of ["http", "https"])
            attempt("img " + scheme, (ok, no) => {
                const i = new Image(); i.onload = ok; i.onerror = no; i.src = scheme + "://HOST/a.png"; });
        attempt("fetch", (ok, no) => fetch("http://HOST/").then(ok, no));
        attempt("websocket", (ok, no) => {
            const s = new WebSocket("wss://HOST/"); s.onopen = ok; s.onerror = no; });
        attempt("file", (ok, no) => fetch("file:///etc/hostname").then(ok, no));
        attempt("outside", (ok, no) => fetch("ruffle/../../etc/hostname").then(ok, no));
        attempt("outside encoded", (ok, no) => fetch("ruffle/..%2F..%2F..%2Fetc%2Fhostname").then(ok, no));
        Promise.all(window.attempts).then((results) => { window.results = results.join("; "); });
    )").replace(QStringLiteral("HOST"), host));
    // This polls until Promise.all has settled every attempt; the empty string keeps results empty
    // while any attempt is pending.
    QString results;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !(results = evaluate(page, QStringLiteral("window.results || ''")).toString()).isEmpty(); },
        kStartUp));
    // The order follows the attempts in the script, since Promise.all keeps the order of its
    // input.
    EXPECT_EQ(results, QStringLiteral("img http: refused; img https: refused; fetch: refused; websocket: refused; "
                                      "file: refused; outside: refused; outside encoded: refused"));
    // No connection came in, so the refusals came from the page itself and not from the server.
    EXPECT_FALSE(server.hasPendingConnections());
}
