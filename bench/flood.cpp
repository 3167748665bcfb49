// An in-process server sends 100,000 PRIVMSG lines for the main room through
// the real socket, then "PING :fin"; times from the first line to the PONG.
// Prints the memory of the process before the flood, after it and at its
// peak, and what the main view and the server console keep of the history.
//   bench_flood            the server console loaded, hidden
//   bench_flood --console  the server console on screen too
//   bench_flood --ignore N first ignores N nicks that never speak and turns
//                          the flood check on: every line asks both
//   bench_flood --lines N  N lines instead of 100,000
//   bench_flood --rounds R R floods one after the other, the memory after each
//
// Under valgrind --tool=callgrind --collect-atstart=no the flood alone is
// counted; the cost of LineReader::takeLines, inclusive, over the lines is
// what a line's road costs. The figures it had are printed beside.
#include "common/BenchSupport.h"
#include "core/Function.h"
#include "core/frmIRC.h"
#include "platform/HtmlView.h"
#include "platform/LogBox.h"
#include "windows/frmServer.h"

#include <QApplication>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

int main(int argc, char** argv)
{
    bench::startAsTheProgram();
    QApplication app(argc, argv);
    bench::Server server;
    frmIRC* irc = bench::connectShown(server);
    if (!irc)
        return 1;
    const QStringList args = app.arguments();
    const qsizetype ignoreAt = args.indexOf(QStringLiteral("--ignore"));
    const int ignored = ignoreAt > 0 && ignoreAt + 1 < args.size() ? args[ignoreAt + 1].toInt() : 0;
    for (int i = 0; i < ignored; ++i)
        Function::Ignorar(QStringLiteral("callado%1").arg(i), QStringLiteral("+"));
    Function::AntiFlood = ignored > 0;

    const qsizetype linesAt = args.indexOf(QStringLiteral("--lines"));
    const int total = linesAt > 0 && linesAt + 1 < args.size() ? args[linesAt + 1].toInt() : 100000;
    const qsizetype roundsAt = args.indexOf(QStringLiteral("--rounds"));
    const int rounds = roundsAt > 0 && roundsAt + 1 < args.size() ? args[roundsAt + 1].toInt() : 1;

    const platform::LogBox* console = frmServer::instance()->RichTextBox1;
    if (args.contains(QStringLiteral("--console")))
        frmServer::instance()->Show();
    const double start = bench::residentMiB();
    double before = start;
    for (int round = 1; round <= rounds; ++round) {
        const QByteArray token = "fin" + QByteArray::number(round);
        QByteArray flood = bench::chatFlood(total, [](int) { return QByteArray("#sala"); }, token.constData());
        server.clearReceived();
        QElapsedTimer clock;
        clock.start();
        const double cpu = bench::cpuMs(), thread = bench::threadCpuMs();
        CALLGRIND_TOGGLE_COLLECT;
        server.sendPaced(flood);
        if (!server.waitForReceived("PONG :" + token)) {
            std::fprintf(stderr, "flood: no PONG\n");
            return 1;
        }
        CALLGRIND_TOGGLE_COLLECT;
        const double seconds = clock.elapsed() / 1000.0, cpuSeconds = (bench::cpuMs() - cpu) / 1000.0,
                     threadSeconds = (bench::threadCpuMs() - thread) / 1000.0;
        flood.clear();
        bench::Server::waitUntil([] { return false; }, 500);  // the last repaints, the last chunks packed
        const double after = bench::residentMiB();
        std::printf("flood: %d lines to the PONG in %.2f s (processor %.2f s, of it the program's thread %.2f s): "
                    "%.0f lines/s; view holds %d, console %d; %d ignored, flood check %s\n",
                    total, seconds, cpuSeconds, threadSeconds, total / seconds, irc->DHTMLEdit1->fragmentCount(),
                    console->lineCount(), ignored, Function::AntiFlood ? "on" : "off");
        std::printf("memory: before %.1f MiB, after %.1f MiB (+%.1f), peak %.1f MiB; history kept: view %.1f MiB, "
                    "console %.1f MiB\n",
                    before, after, after - before, bench::peakMiB(), irc->DHTMLEdit1->storageBytes() / 1048576.0,
                    console->storageBytes() / 1048576.0);
        std::fflush(stdout);
        before = after;
    }
    if (rounds > 1)
        std::printf("history: +%.1f MiB for %d lines\n", before - start, rounds * total);
    std::printf("reference, instructions a line on the line's road under callgrind (100,000 lines): 40,300 before "
                "the writeln script and the searches were taken off it, 16,800 after, 3,100 since the line is read "
                "where it stands and kept as its text until it is shown (3,900 with the repaints)\n");
    return 0;
}
