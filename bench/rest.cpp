// Start-up and rest. The chat in this process: the time from the process's
// start to its main window on screen, then connected to the bench's server
// and in its room, the resident memory after SECONDS at rest (10 unless
// given), and what of the web engine, of a GL driver and of the media
// engine is mapped. Given a command, the same of that program (another
// client, to compare): started with %PORT% in its arguments replaced by the
// server's port, its first window seen mapped on the display.
//
//   xvfb-run -a bench_rest [SECONDS]
//   xvfb-run -a bench_rest SECONDS hexchat -d DIR irc://127.0.0.1:%PORT%/#sala
#include "common/BenchSupport.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QWindow>

#include <xcb/xcb.h>

#include <ctime>
#include <unistd.h>

namespace {

double bootClockMs()
{
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

QByteArray procFile(qint64 pid, const char* name)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// When the process started, on the boot clock.
double startedMs(qint64 pid)
{
    const QByteArray stat = procFile(pid, "stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.value(19).toDouble() * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double residentMiB(qint64 pid)
{
    for (const QByteArray& line : procFile(pid, "status").split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

QString mappedOf(qint64 pid)
{
    QStringList found;
    for (const QByteArray& line : procFile(pid, "maps").split('\n'))
        for (const char* name : {"WebEngine", "_dri.so", "libLLVM", "libGLX_mesa", "Multimedia", "libgst"}) {
            const QString file = QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1));
            if (line.contains(name) && !found.contains(file))
                found << file;
        }
    return found.isEmpty() ? QStringLiteral("none") : found.join(QStringLiteral(", "));
}

// A chat server just real enough for a client to register and join.
void answerRegistration(bench::Server& server)
{
    static int handled = 0;
    const QList<QByteArray> lines = server.received().split('\n');
    for (; handled < lines.size() - 1; ++handled) {
        const QByteArray line = lines[handled].trimmed();
        if (line.startsWith("USER "))
            server.send(":irc.bench 001 yo :Bienvenido\r\n:irc.bench 376 yo :End of MOTD\r\n");
        else if (line.startsWith("JOIN ")) {
            const QByteArray room = line.mid(5).split(' ').first();
            server.send(":yo!u@h JOIN :" + room + "\r\n:irc.bench 353 yo = " + room + " :yo ana luis\r\n" +
                        ":irc.bench 366 yo " + room + " :End of NAMES\r\n");
        } else if (line.startsWith("PING "))
            server.send("PONG " + line.mid(5) + "\r\n");
    }
}

// Waits for the client to register and join, then lets it rest; whether it
// joined.
bool joinThenRest(bench::Server& server, int seconds)
{
    const bool joined = server.waitForClient() && bench::Server::waitUntil(
                                                      [&] {
                                                          answerRegistration(server);
                                                          return server.received().contains("JOIN ");
                                                      },
                                                      30000);
    bench::Server::waitUntil([&] { answerRegistration(server); return false; }, seconds * 1000);
    return joined;
}

void report(const char* who, double shownMs, bool joined, int seconds, qint64 pid)
{
    std::printf("%s: window shown %.0f ms after the process started; %s; after %d s at rest %.1f MiB resident; "
                "web engine, GL driver or media engine mapped: %s\n",
                who, shownMs, joined ? "connected and in the room" : "NOT CONNECTED", seconds, residentMiB(pid),
                qPrintable(mappedOf(pid)));
}

// The first window another program maps on the display, after its start.
int otherProgram(int seconds, QStringList command)
{
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    bench::Server server;
    for (QString& arg : command)
        arg.replace(QStringLiteral("%PORT%"), QString::number(server.port()));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(command.takeFirst(), command);
    if (!program.waitForStarted())
        return 1;
    const qint64 pid = program.processId();
    double shown = -1;
    bench::Server::waitUntil(
        [&] {
            while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
                if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && shown < 0)
                    shown = bootClockMs() - startedMs(pid);
                free(e);
            }
            return shown >= 0;
        },
        30000);
    const bool joined = joinThenRest(server, seconds);
    report(qPrintable((QStringList{QFileInfo(program.program()).fileName()} + command).join(u' ')), shown, joined,
           seconds, pid);
    program.terminate();
    program.waitForFinished();
    xcb_disconnect(x);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    if (argc > 2) {
        QCoreApplication app(argc, argv);
        return otherProgram(seconds, QCoreApplication::arguments().mid(2));
    }
    // As the program starts.
    bench::startAsTheProgram();
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trovelin"));
    platform::installQtSpanish();
    Function::ResetState();
    frmIRC* irc = frmIRC::instance();
    irc->Show();
    bench::Server::waitUntil([&] { return irc->windowHandle() && irc->windowHandle()->isExposed(); }, 30000);
    const double shown = bootClockMs() - startedMs(QCoreApplication::applicationPid());

    bench::Server server;
    Function::MiNick = QStringLiteral("yo");
    Function::CanalActual = QStringLiteral("#sala");
    Function::ServidorIRC = QStringLiteral("127.0.0.1");
    Function::PuertoIRC = server.port();
    irc->ConnectarChat();
    const bool joined = joinThenRest(server, seconds);
    report("trovelin", shown, joined, seconds, QCoreApplication::applicationPid());
    return 0;
}
