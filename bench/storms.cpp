// Storms through the windows, sent through the real socket by a server in
// the same process:
//   bench_storms partners [N]  N new private partners in one burst (2,000),
//                              private windows on, then a PING
//   bench_storms spread [N]    N new partners over one second (200), then a
//                              PING
//   bench_storms joins [N]     N JOINs of the own nick into N rooms (1,000),
//                              then a PING
//   bench_storms answers [N]   the auto-answer on, N senders (2,000) in one
//                              burst, then a PING; the answers are counted
//                              over the 20 s after it
// Prints the time to the PONG, how late the event loop ran at worst during
// the storm and after its PONG, the alerts on screen at most (and the
// places the stack has), when the last one left, memory per window and the
// peak. For the real windows run it under a window manager, which is what
// keeps a minimised window off the screen:
//   xvfb-run -a sh -c 'openbox & sleep 1; build/bin/bench_storms partners'
#include "common/BenchSupport.h"
#include "core/Function.h"
#include "core/frmIRC.h"
#include "platform/TextBox.h"
#include "windows/frmAlert.h"
#include "windows/frmContestador.h"
#include "windows/frmPrivado.h"
#include "windows/frmRoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QWindow>

#include <functional>

namespace {

// Runs the event loop, asleep between events as the program's own is, until
// done (looked at every 50 ms) or ms have passed; whether it was done.
bool waitFor(const std::function<bool()>& done, int ms)
{
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    look.start(50);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

void idle(int ms) { waitFor([] { return false; }, ms); }

// How late the event loop runs, from a precise timer that expects itself
// every 20 ms: the worst delay overall and since a mark. It also counts the
// alerts on screen, from their show and hide events.
class LoopWatch : public QObject {
public:
    LoopWatch()
    {
        QCoreApplication::instance()->installEventFilter(this);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(kEvery);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        clock_.start();
        timer_.start();
    }
    void mark() { marked_ = true; }
    double worst() const { return worst_; }
    double worstSinceMark() const { return worstSinceMark_; }
    // The most processor time the main thread took between two ticks, in
    // ms: on a machine busy with other work, what the program itself holds
    // the loop for, apart from the time it waits for the processor.
    double longestTurn() const { return longestTurn_; }
    int alertsAtMost() const { return alertsAtMost_; }
    // When an alert was last seen on screen, in ms of nowMs().
    qint64 lastAlertSeen() const { return lastAlertSeen_; }
    qint64 nowMs() const { return clock_.elapsed(); }
    // Until no alert has been on screen for a while (or 30 s).
    void waitForAlertsGone() const
    {
        const qint64 from = nowMs();
        waitFor([&] { return nowMs() - from > 30000 || nowMs() - lastAlertSeen_ > 500; }, 40000);
    }

private:
    static constexpr int kEvery = 20;
    void tick()
    {
        const qint64 now = clock_.elapsed();
        const double late = double(now - last_ - kEvery);
        last_ = now;
        const double cpu = threadCpuMs();
        longestTurn_ = std::max(longestTurn_, cpu - lastCpu_);
        lastCpu_ = cpu;
        worst_ = std::max(worst_, late);
        if (marked_)
            worstSinceMark_ = std::max(worstSinceMark_, late);
        if (alerts_ > 0)
            lastAlertSeen_ = now;
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && qobject_cast<frmAlert*>(watched)) {
            alerts_ += event->type() == QEvent::Show ? 1 : -1;
            alertsAtMost_ = std::max(alertsAtMost_, alerts_);
            lastAlertSeen_ = clock_.elapsed();
        }
        return false;
    }
    static double threadCpuMs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    double lastCpu_ = threadCpuMs(), longestTurn_ = 0;
    double worst_ = 0, worstSinceMark_ = 0;
    bool marked_ = false;
    int alerts_ = 0, alertsAtMost_ = 0;
    qint64 lastAlertSeen_ = -1;
};


QByteArray privateLine(int i)
{
    return ":amigo" + QByteArray::number(i) + "!u@10.0." + QByteArray::number(i % 250) + ".1 PRIVMSG yo :hola, soy " +
           QByteArray::number(i) + " <b>&amp;</b>\r\n";
}

template <class T>
int shown(const QList<T*>& windows)
{
    return int(std::count_if(windows.cbegin(), windows.cend(), [](const T* w) { return w->isVisible(); }));
}

// The PONG, and the processor time the program took until it came: on a
// machine busy with other work the one grows, the other hardly.
struct Pong {
    double ms = -1, cpuMs = 0;
};
Pong pongTo(bench::Server& server, const QByteArray& lines, const char* token)
{
    server.clearReceived();
    const QByteArray pong = QByteArray("PONG :") + token;
    const double cpu = bench::cpuMs();
    QElapsedTimer clock;
    clock.start();
    server.send(lines + "PING :" + token + "\r\n");
    Pong p;
    // Looked at every 50 ms: the time is told to that.
    if (waitFor([&] { return server.received().contains(pong); }, 120000))
        p.ms = clock.nsecsElapsed() / 1e6;
    p.cpuMs = bench::cpuMs() - cpu;
    return p;
}

void printPong(const char* what, const Pong& p)
{
    if (p.ms < 0)
        std::printf("%s: no PONG within two minutes\n", what);
    else
        std::printf("%s: PONG after %.2f s (%.2f s of processor time)\n", what, p.ms / 1000, p.cpuMs / 1000);
}

// Whether a minimised window stays off the screen: without a window
// manager it is drawn like any other.
bool minimisedStaysOff()
{
    QWidget probe;
    probe.resize(100, 100);
    probe.setWindowState(Qt::WindowMinimized);
    probe.show();
    idle(500);
    return !probe.windowHandle()->isExposed();
}

int partners(bench::Server& server, int n)
{
    Function::PrivadosEnVentanas = true;
    const double before = bench::residentMiB();
    QByteArray burst;
    for (int i = 0; i < n; ++i)
        burst += privateLine(i);
    LoopWatch loop;
    const Pong pong = pongTo(server, burst, "partners");
    const qint64 pongAt = loop.nowMs();
    loop.mark();
    waitFor([&] { return shown(Function::VentanasPrivado.open()) == n; }, 120000);
    const double allShown = (loop.nowMs() - pongAt) / 1000.0;
    loop.waitForAlertsGone();
    idle(2000);
    const double after = bench::residentMiB();
    printPong("partners", pong);
    std::printf("partners: %d new partners: %lld private windows, all shown %.1f s after the PONG\n", n,
                qlonglong(Function::VentanasPrivado.open().size()), allShown);
    std::printf("partners: event loop late at worst %.0f ms during the burst, %.0f ms after its PONG; its longest "
                "turn took %.0f ms of processor time\n",
                loop.worst(), loop.worstSinceMark(), loop.longestTurn());
    std::printf("partners: at most %d alerts on screen (the stack has %d places); the last left %.1f s after the "
                "PONG\n",
                loop.alertsAtMost(), frmAlert::placesOnScreen(), (loop.lastAlertSeen() - pongAt) / 1000.0);
    std::printf("partners: memory %.1f MiB before, %.1f MiB after (%.0f KiB a window), peak %.1f MiB\n", before, after,
                (after - before) * 1024 / n, bench::peakMiB());
    return 0;
}

int spread(bench::Server& server, int n)
{
    Function::PrivadosEnVentanas = true;
    LoopWatch loop;
    // n lines over one second, in 20 steps of 50 ms.
    constexpr int steps = 20;
    for (int step = 0; step < steps; ++step) {
        QByteArray lines;
        for (int i = step * n / steps; i < (step + 1) * n / steps; ++i)
            lines += privateLine(i);
        server.send(lines);
        idle(50);
    }
    const Pong pong = pongTo(server, QByteArray(), "spread");
    const qint64 lastLine = loop.nowMs();
    loop.waitForAlertsGone();
    printPong("spread", pong);
    std::printf("spread: %d new partners over one second: at most %d alerts on screen (the stack has %d places); the "
                "last left %.1f s after the last line\n",
                n, loop.alertsAtMost(), frmAlert::placesOnScreen(), (loop.lastAlertSeen() - lastLine) / 1000.0);
    std::printf("spread: event loop late at worst %.0f ms, its longest turn %.0f ms of processor time; peak memory "
                "%.1f MiB\n",
                loop.worst(), loop.longestTurn(), bench::peakMiB());
    return 0;
}

int joins(bench::Server& server, int n)
{
    const double before = bench::residentMiB(), shmBefore = bench::memoryMiB("RssShmem:");
    QByteArray burst;
    for (int i = 0; i < n; ++i)
        burst += ":yo!y@10.0.0.1 JOIN :#forzada" + QByteArray::number(i) + "\r\n";
    LoopWatch loop;
    const Pong pong = pongTo(server, burst, "joins");
    const qint64 pongAt = loop.nowMs();
    loop.mark();
    waitFor([&] { return shown(Function::VentanasSala.open()) == n; }, 120000);
    const double allShown = (loop.nowMs() - pongAt) / 1000.0;
    idle(3000);  // the last ones painted
    const double after = bench::residentMiB(), shm = bench::memoryMiB("RssShmem:") - shmBefore;
    printPong("joins", pong);
    std::printf("joins: %d forced JOINs: %lld room windows, %d on screen %.1f s after the PONG\n", n,
                qlonglong(Function::VentanasSala.open().size()), shown(Function::VentanasSala.open()), allShown);
    std::printf("joins: event loop late at worst %.0f ms during the burst, %.0f ms after its PONG; its longest turn "
                "took %.0f ms of processor time\n",
                loop.worst(), loop.worstSinceMark(), loop.longestTurn());
    std::printf("joins: memory %.1f MiB before, %.1f MiB after: %.0f KiB a shown window, %.0f KiB of it the window's "
                "picture shared with the X server; peak %.1f MiB\n",
                before, after, (after - before) * 1024 / n, shm * 1024 / n, bench::peakMiB());
    return 0;
}

int answers(bench::Server& server, int n)
{
    frmContestador* answer = frmContestador::instance();
    answer->Text1->setText(QStringLiteral("No estoy, (USUARIO). Vuelvo pronto."));
    answer->Check1->setChecked(true);
    QByteArray burst;
    for (int i = 0; i < n; ++i)
        burst += privateLine(i);
    const Pong pong = pongTo(server, burst, "answers");
    const auto answered = [&] { return int(server.received().count("PRIVMSG amigo")); };
    const int untilPong = answered();
    idle(20000);
    printPong("answers", pong);
    std::printf("answers: %d senders: %d answers up to the PONG, %d in the 20 s after it\n", n, untilPong,
                answered() - untilPong);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::startAsTheProgram();
    QApplication app(argc, argv);
    const QByteArray what = argc > 1 ? QByteArray(argv[1]) : QByteArray("partners");
    const int n = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
    if (!minimisedStaysOff())
        std::printf("(no window manager: minimised windows are on screen, and drawn)\n");
    bench::Server server;
    if (!bench::connectShown(server))
        return 1;
    idle(1000);  // start-up settles
    if (what == "partners")
        return partners(server, n ? n : 2000);
    if (what == "spread")
        return spread(server, n ? n : 200);
    if (what == "joins")
        return joins(server, n ? n : 1000);
    if (what == "answers")
        return answers(server, n ? n : 2000);
    std::fprintf(stderr, "bench_storms partners|spread|joins|answers [N]\n");
    return 2;
}
