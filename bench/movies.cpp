// What a movie window costs: the time from setting the movie to Ruffle's
// report and to the first frame on screen, and the memory of the program
// with the web engine's processes while a movie plays and after it closed.
//
//   bench_movies [ROUNDS]     offscreen unless a display is set
#include "platform/RuffleMovie.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QThread>

#include <cstdio>
#include <functional>

namespace {

// Proportional set size of this process and all its descendants, in MiB.
double treePssMiB(qint64 pid)
{
    // Sums the "Pss:" line of /proc/PID/smaps_rollup, in kB; lines such as "Pss_Anon:" don't match
    // because of the underscore, and a file that can't be opened adds nothing.
    double kib = 0;
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (rollup.open(QIODevice::ReadOnly))
        for (const QByteArray& line : rollup.readAll().split('\n'))
            if (line.startsWith("Pss:"))
                kib += line.mid(4).trimmed().split(' ').first().toDouble();
    // Each thread lists its own children, so every task directory is read. Each child's whole
    // subtree comes back in MiB and is turned back into kB by the factor 1024 before it is added.
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task) + QStringLiteral("/children"));
        if (children.open(QIODevice::ReadOnly))
            for (const QByteArray& child : children.readAll().split(' '))
                if (!child.trimmed().isEmpty())
                    kib += treePssMiB(child.trimmed().toLongLong()) * 1024;
    }
    return kib / 1024;
}

// Polls done() between passes that run events for up to 10 ms and then sleep 2 ms, and calls
// done() once more at the end so a condition that turns true on the last pass still counts.
bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return done();
}

// The condition is never true, so events run for the whole ms.
void wait(int ms)
{
    waitUntil([] { return false; }, ms);
}

// Samples every third pixel, 166 by 126 for a 497 by 377 grab; a blank or flat window gives few
// colours, so more than 20 distinct ones counts as a frame on screen.
bool drawn(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return colours.size() > 20;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::prepareMovieEngine();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const QString flash = QCoreApplication::applicationDirPath() + QStringLiteral("/Files/Flash/");
    // The baseline before any movie exists, for comparison with the per-round figures.
    std::printf("program alone: %.0f MiB\n", treePssMiB(QCoreApplication::applicationPid()));
    for (const char* name : {"Tetriswm2.swf", "Parlowen.swf"}) {
        for (int round = 1; round <= rounds; ++round) {
            QElapsedTimer clock;
            clock.start();
            auto* movie = new platform::RuffleMovie;
            movie->resize(497, 377);
            movie->show();
            // Stays -1 until Loaded fires; the slot is connected before setMovie so a report
            // during that call is still caught.
            qint64 loadedAt = -1;
            QObject::connect(movie, &platform::MovieControl::Loaded, [&] { loadedAt = clock.elapsed(); });
            movie->setMovie(flash + QString::fromLatin1(name));
            if (!waitUntil([&] { return loadedAt >= 0; }, 60000)) {
                std::printf("%s: no movie after 60 s\n", name);
                return 1;
            }
            (void)waitUntil([&] { return drawn(movie->grab().toImage()); }, 60000);
            // Taken even when no frame was seen within 60 s.
            const qint64 firstFrame = clock.elapsed();
            wait(2000);
            const double playing = treePssMiB(QCoreApplication::applicationPid());
            // The movie is deleted and given two seconds so that its processes can exit before the
            // second measurement.
            delete movie;
            wait(2000);
            const double closed = treePssMiB(QCoreApplication::applicationPid());
            std::printf("%-14s round %d: Ruffle's report %4lld ms, first frame %4lld ms, "
                        "memory playing %4.0f MiB, after closing %4.0f MiB\n",
                        name, round, loadedAt, firstFrame, playing, closed);
            std::fflush(stdout);
        }
    }
    return 0;
}
