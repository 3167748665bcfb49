// The movie windows as the chat shows them: each movie plays in a program of
// its own, embedded in the window and ended with it; what keeps a movie from
// starting is told in the window's box; and the chat program itself starts
// without the web engine or a GL context.
#include "MovieTests.h"
#include "core/frmIRC.h"
#include "media/frmPlay.h"
#include "media/frmVexlo.h"
#include "platform/EmbeddedMovie.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

QByteArray procFile(qint64 pid, const char* name)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A process that has ended, whether or not anyone reaped it yet.
bool gone(qint64 pid)
{
    const QByteArray stat = procFile(pid, "stat");
    return stat.isEmpty() || stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z";
}

// The process and every process it started, and theirs.
QList<qint64> processTree(qint64 pid)
{
    QList<qint64> tree{pid};
    QDirIterator tasks(QStringLiteral("/proc/%1/task").arg(pid), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile children(tasks.next() + QStringLiteral("/children"));
        if (children.open(QIODevice::ReadOnly))
            for (const QByteArray& child : children.readAll().split(' '))
                if (!child.trimmed().isEmpty())
                    tree += processTree(child.trimmed().toLongLong());
    }
    return tree;
}

// The lines of the process's memory map that name one of these.
QStringList mapped(qint64 pid, const QStringList& names)
{
    QStringList found;
    for (const QByteArray& line : procFile(pid, "maps").split('\n'))
        for (const QString& name : names)
            if (line.contains(name.toUtf8()) && !found.contains(QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1))))
                found << QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1));
    return found;
}

// The web engine's libraries, and what a GL context brings in.
const QStringList kWebEngineAndGl = {QStringLiteral("WebEngine"), QStringLiteral("_dri.so"),
                                     QStringLiteral("libLLVM"), QStringLiteral("libGLX_mesa")};

struct Window {
    const char* name;
    QPushButton* frmIRC::*button;
    std::function<MovieControl*()> movie;  // of the loaded window
};

}  // namespace

TEST_F(RealMovieWindows, EachMoviePlaysInAProgramOfItsOwnThatEndsWithItsWindow)
{
    copyMovies();
    const Window windows[] = {
        {"frmPlay", &frmIRC::Command34, [] { return frmPlay::loadedInstance()->ShockwaveFlash1; }},
        {"frmVexlo", &frmIRC::Command32, [] { return frmVexlo::loadedInstance()->ShockwaveFlash1; }},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        (frmIRC::instance()->*w.button)->click();
        auto* movie = qobject_cast<EmbeddedMovie*>(w.movie());
        ASSERT_NE(movie, nullptr);
        QSignalSpy loaded(movie, &MovieControl::Loaded);
        ASSERT_TRUE(loaded.wait(kStartUp));
        const qint64 program = movie->programId();
        ASSERT_GT(program, 0);
        const QList<qint64> tree = processTree(program);
        EXPECT_GT(tree.size(), 1) << "the web engine's own processes";

        QImage first;
        ASSERT_TRUE(QTest::qWaitFor([&] { return colourCount(first = movie->grab().toImage()) > 20; }, kStartUp));
        EXPECT_TRUE(QTest::qWaitFor([&] { return movie->grab().toImage() != first; }, kStartUp));

        movie->window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (qint64 pid : tree)
            EXPECT_TRUE(QTest::qWaitFor([&] { return gone(pid); }, kStartUp)) << pid;
    }
}

TEST_F(RealMovieWindows, WhatKeepsAMovieFromStartingIsTold)
{
    copyMovies();
    const QString notAMovie = filePath(QStringLiteral("Flash/notas.swf"));
    writeFile(QStringLiteral("Flash/notas.swf"), "no es una animacion\n");
    const QString program = EmbeddedMovie::defaultProgram();
    const QString movie = filePath(QStringLiteral("Flash/Parlowen.swf"));
    struct Case {
        const char* what;
        QString program, movie, reason;
    } cases[] = {
        {"no program", QStringLiteral("/nonexistent/trovelin-movie"), movie,
         QStringLiteral("No se puede mostrar la animación. Falta el programa de las animaciones "
                        "(/nonexistent/trovelin-movie).")},
        {"a program that ends", QStringLiteral("/bin/false"), movie,
         QStringLiteral("No se puede mostrar la animación. El programa de las animaciones terminó (código 1).")},
        {"no movie", program, filePath(QStringLiteral("Flash/no.swf")),
         QStringLiteral("No se puede mostrar la animación. No se puede leer la animación ") +
             filePath(QStringLiteral("Flash/no.swf")) + u'.'},
        {"what Ruffle cannot play", program, notAMovie,
         QStringLiteral("Ruffle no pudo mostrar la animación ") + notAMovie +
             QStringLiteral(": Ruffle no puede analizar el archivo solicitado.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmbeddedMovie control(nullptr, c.program);
        control.resize(497, 305);
        control.show();
        QSignalSpy failed(&control, &MovieControl::Failed);
        control.setMovie(c.movie);
        EXPECT_TRUE(failed.isEmpty());  // told later, never inside setMovie
        ASSERT_TRUE(failed.wait(kStartUp));
        EXPECT_TRUE(failed.at(0).at(0).toString().startsWith(c.reason)) << failed.at(0).at(0).toString().toStdString();
    }
}

// The real program on the tests' display: by the time its window has drawn
// its first text (the font files are mapped then), a web engine or a GL
// context made at start would be there, and so would the media engine, which
// waits for the first medium.
TEST_F(RealMovieWindows, TheChatProgramStartsWithoutTheWebEngineAGlContextOrTheMediaEngine)
{
    QProcess chat;
    chat.setProcessChannelMode(QProcess::ForwardedChannels);
    chat.start(QCoreApplication::applicationDirPath() + QStringLiteral("/trovelin"));
    ASSERT_TRUE(chat.waitForStarted());
    const qint64 pid = chat.processId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mapped(pid, {QStringLiteral("/fonts/")}).isEmpty(); }, kStartUp));
    EXPECT_EQ(mapped(pid, kWebEngineAndGl), QStringList());
    EXPECT_EQ(mapped(pid, {QStringLiteral("Multimedia"), QStringLiteral("libgst"), QStringLiteral("trovelin-media")}),
              QStringList());
    chat.kill();
    chat.waitForFinished();
}
