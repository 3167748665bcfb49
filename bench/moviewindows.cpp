// The two movie windows opened from the toolbar and closed again, ROUNDS
// times each (5 unless given), with the chat connected: the chat's resident
// memory before the first open, while a movie plays and after each close,
// the memory of the movie program with the web engine's processes while it
// plays, and whether they all ended with the window.
//
//   xvfb-run -a bench_moviewindows [ROUNDS]     (the movies need X11)
#include "common/BenchSupport.h"
#include "media/frmPlay.h"
#include "media/frmVexlo.h"
#include "platform/EmbeddedMovie.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

namespace {

// An empty array stands for a file that can't be read, such as one of a process that no longer
// exists.
QByteArray procFile(qint64 pid, const QString& name)
{
    QFile f(QStringLiteral("/proc/%1/").arg(pid) + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The process and every process it started, and theirs.
QList<qint64> processTree(qint64 pid)
{
    // The root comes first, then each child's subtree in turn, found through the children file of
    // every thread.
    QList<qint64> tree{pid};
    for (const QString& task : QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QByteArray& child : procFile(pid, QStringLiteral("task/") + task + QStringLiteral("/children")).split(' '))
            if (!child.trimmed().isEmpty())
                tree += processTree(child.trimmed().toLongLong());
    return tree;
}

// Resident and proportional memory of processes, in MiB.
std::pair<double, double> memoryOf(const QList<qint64>& pids)
{
    // Every line is parsed, but only "Rss:" and "Pss:" values are kept; kB are turned into MiB one
    // process at a time.
    double rss = 0, pss = 0;
    for (qint64 pid : pids)
        for (const QByteArray& line : procFile(pid, QStringLiteral("smaps_rollup")).split('\n')) {
            const double kib = line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toDouble();
            if (line.startsWith("Rss:"))
                rss += kib / 1024;
            else if (line.startsWith("Pss:"))
                pss += kib / 1024;
        }
    return {rss, pss};
}

// The state letter sits two characters after the last ')', so a command name that holds ')'
// doesn't shift it; for "12 (a)b) Z" it reads Z. A zombie or a missing stat both count as ended.
bool gone(qint64 pid)
{
    const QByteArray stat = procFile(pid, QStringLiteral("stat"));
    return stat.isEmpty() || stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z";
}

// Runs events for ms and nothing else.
void settle(int ms)
{
    bench::Server::waitUntil([] { return false; }, ms);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "the movie windows embed an X11 window: run under xvfb-run -a\n");
        return 1;
    }
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    bench::Server server;
    // A null result means the chat never got connected and shown.
    frmIRC* irc = bench::connectShown(server);
    if (!irc)
        return 1;
    // Lets the chat settle for two seconds so the baseline doesn't include start-up work.
    settle(2000);
    const double before = bench::residentMiB();
    std::printf("chat connected, before the first movie: %.1f MiB resident\n", before);

    // form and movie are functions because loadedInstance is read only after the button click.
    struct Window {
        const char* name;
        QPushButton* button;
        std::function<platform::Form*()> form;
        std::function<platform::MovieControl*()> movie;
    } windows[] = {
        {"Juego", irc->Command34, [] { return frmPlay::loadedInstance(); },
         [] { return frmPlay::loadedInstance()->ShockwaveFlash1; }},
        {"Team-Vexlo", irc->Command32, [] { return frmVexlo::loadedInstance(); },
         [] { return frmVexlo::loadedInstance()->ShockwaveFlash1; }},
    };
    for (const Window& w : windows) {
        for (int round = 1; round <= rounds; ++round) {
            QElapsedTimer clock;
            clock.start();
            w.button->click();
            auto* movie = qobject_cast<platform::EmbeddedMovie*>(w.movie());
            bool loaded = false;
            // Connected only after the click, so loaded changes only if Loaded comes after this
            // line.
            QObject::connect(movie, &platform::MovieControl::Loaded, [&] { loaded = true; });
            if (!bench::Server::waitUntil([&] { return loaded; }, 60000)) {
                std::printf("%s: no movie after 60 s\n", w.name);
                return 1;
            }
            const qint64 shown = clock.elapsed();
            settle(2000);
            // The tree is taken while the movie plays and kept, so the same processes can be
            // checked once the window has closed.
            const QList<qint64> tree = processTree(movie->programId());
            const auto [rss, pss] = memoryOf(tree);
            const double chatPlaying = bench::residentMiB();
            w.form()->close();
            // Runs pending deferred deletions now, so objects queued for deletion by the close are
            // destroyed before the processes are checked.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const bool ended = bench::Server::waitUntil(
                [&] { return std::all_of(tree.begin(), tree.end(), gone); }, 10000);
            settle(1000);
            // tree.size() - 1 leaves out the movie program itself and counts only the processes
            // under it.
            std::printf("%-10s round %d: movie after %4lld ms; playing: chat %.1f MiB, movie program and its %lld "
                        "engine processes %.0f MiB resident (%.0f MiB proportional); closed: %s, chat %.1f MiB\n",
                        w.name, round, shown, chatPlaying, qint64(tree.size() - 1), rss, pss,
                        ended ? "all ended" : "SOME STILL RUN", bench::residentMiB());
            std::fflush(stdout);
        }
    }
    // Compares with the figure taken before the first open.
    std::printf("chat after %d rounds of each: %.1f MiB resident (%+.1f MiB)\n", rounds, bench::residentMiB(),
                bench::residentMiB() - before);
    return 0;
}
