// The media player with the real GStreamer backend while the server PINGs
// every 100 ms: a playlist of an Ogg and a WAV of about a second each left to
// wrap five times, then Siguiente and Anterior pressed 50 times a few
// milliseconds apart. For each part: the PINGs answered and the slowest
// answer, how late the event loop ran at worst, and how often a backend was
// given up.
//
//   bench_mediaplayer [WRAPS] [PRESSES]     offscreen unless a display is set
#include "common/BenchSupport.h"
#include "media/frmMedia.h"
#include "platform/ListView.h"
#include "platform/PlayerControl.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace {

// A tone of about a second, WAV or Ogg by the extension, made as the tests
// make theirs.
bool makeTone(const QString& path)
{
    const bool ogg = path.endsWith(QLatin1String(".ogg"));
    const int rate = ogg ? 22050 : 8000;
    QStringList p = {QStringLiteral("-q"), QStringLiteral("audiotestsrc"), QStringLiteral("num-buffers=10"),
                     QStringLiteral("samplesperbuffer=%1").arg(rate / 10), QStringLiteral("!"),
                     QStringLiteral("audio/x-raw,rate=%1,channels=1").arg(rate), QStringLiteral("!"),
                     QStringLiteral("audioconvert"), QStringLiteral("!")};
    p << (ogg ? QStringList{QStringLiteral("vorbisenc"), QStringLiteral("!"), QStringLiteral("oggmux")}
              : QStringList{QStringLiteral("wavenc")});
    p << QStringLiteral("!") << QStringLiteral("filesink") << QStringLiteral("location=") + path;
    QProcess gst;
    gst.start(QStringLiteral("gst-launch-1.0"), p);
    return gst.waitForFinished(60000) && gst.exitCode() == 0;
}

bool copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + f.fileName();
        if (f.isDir() ? !copyFolder(f.filePath(), target) : !QFile::copy(f.filePath(), target))
            return false;
    }
    return true;
}

// PINGs every 100 ms and times each PONG; a 10 ms timer measures how late
// the event loop comes back.
class Watch {
public:
    explicit Watch(bench::Server& server) : server_(server)
    {
        QObject::connect(&ping_, &QTimer::timeout, [this] { pingNow(); });
        QObject::connect(&tick_, &QTimer::timeout, [this] { tick(); });
        ping_.start(100);
        tick_.setTimerType(Qt::PreciseTimer);
        tick_.start(10);
        clock_.start();
        lastTick_ = 0;
    }
    void report(const char* part, const QString& what)
    {
        tick();
        std::printf("%-8s %s: %d PINGs, %d answered, slowest answer %.0f ms, event loop late by %.0f ms at worst\n",
                    part, qPrintable(what), sent_, answered_, slowest_, late_);
        std::fflush(stdout);
        sent_ = answered_ = 0;
        slowest_ = late_ = 0;
        waiting_.clear();
    }

private:
    void pingNow()
    {
        const QByteArray token = "m" + QByteArray::number(++serial_);
        waiting_[token] = clock_.nsecsElapsed() / 1e6;
        ++sent_;
        server_.send("PING :" + token + "\r\n");
    }
    void tick()
    {
        const double now = clock_.nsecsElapsed() / 1e6;
        late_ = std::max(late_, now - lastTick_ - 10);
        lastTick_ = now;
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            if (server_.received().contains("PONG :" + it->first + "\r\n")) {
                slowest_ = std::max(slowest_, now - it->second);
                ++answered_;
                it = waiting_.erase(it);
            } else {
                ++it;
            }
        }
    }

    bench::Server& server_;
    QTimer ping_, tick_;
    QElapsedTimer clock_;
    std::map<QByteArray, double> waiting_;
    int serial_ = 0, sent_ = 0, answered_ = 0;
    double slowest_ = 0, late_ = 0, lastTick_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    bench::startAsTheProgram();
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    const int wraps = argc > 1 ? std::atoi(argv[1]) : 5;
    const int presses = argc > 2 ? std::atoi(argv[2]) : 50;

    // A program folder of its own, so the playlist file is the bench's.
    QTemporaryDir home;
    const QString files = home.filePath(QStringLiteral("Files"));
    const QString ogg = home.filePath(QStringLiteral("uno.ogg")), wav = home.filePath(QStringLiteral("dos.wav"));
    if (!copyFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/Files"), files) || !makeTone(ogg) ||
        !makeTone(wav)) {
        std::fprintf(stderr, "could not make the program folder or the media (gst-launch-1.0)\n");
        return 1;
    }
    QFile list(files + QStringLiteral("/Play List.ini"));
    if (!list.open(QIODevice::WriteOnly))
        return 1;
    list.write((frmMedia::Entry(QStringLiteral("uno.ogg"), ogg) + QStringLiteral("\r\n") +
                frmMedia::Entry(QStringLiteral("dos.wav"), wav) + QStringLiteral("\r\n"))
                   .toUtf8());
    list.close();
    qputenv("TROVELIN_HOME", home.path().toLocal8Bit());

    bench::Server server;
    if (!bench::connectShown(server))
        return 1;
    frmMedia* m = frmMedia::instance();
    m->Show();
    int givenUp = 0;
    QObject::connect(m->WMP, &platform::PlayerControl::Unresponsive, [&] { ++givenUp; });

    Watch watch(server);
    int wrapped = 0, last = -1;
    QTimer follow;
    QObject::connect(&follow, &QTimer::timeout, [&] {
        const int now = m->List1->listIndex();
        if (last == 1 && now == 0)
            ++wrapped;
        last = now;
    });
    follow.start(5);
    m->mnext->trigger();
    QElapsedTimer took;
    took.start();
    const bool done = bench::Server::waitUntil([&] { return wrapped >= wraps; }, 30000 * wraps);
    watch.report("wraps", QStringLiteral("%1 wraps in %2 s%3, %4 backends given up")
                              .arg(wrapped)
                              .arg(took.elapsed() / 1000.0, 0, 'f', 1)
                              .arg(done ? QString() : QStringLiteral(" (gave up waiting)"))
                              .arg(givenUp));

    givenUp = 0;
    took.restart();
    for (int i = 0; i < presses; ++i) {
        (i % 3 == 2 ? m->mbefore : m->mnext)->trigger();
        bench::Server::waitUntil([] { return false; }, QRandomGenerator::global()->bounded(41));
    }
    const bool plays = bench::Server::waitUntil(
        [&] { return m->WMP->playState() == platform::PlayerControl::Playing; }, 10000);
    bench::Server::waitUntil([] { return false; }, 1000);
    watch.report("presses", QStringLiteral("%1 presses, then %2 after %3 s, %4 backends given up")
                                .arg(presses)
                                .arg(plays ? QStringLiteral("playing") : QStringLiteral("NOT playing"))
                                .arg(took.elapsed() / 1000.0, 0, 'f', 1)
                                .arg(givenUp));
    return 0;
}
