/*
 * Pumps the Qt event loop for the run time. RunAfter gives a never-early delay by re-arming a
 * precise single shot against an elapsed clock. PumpEventsFor builds on it, running a nested event
 * loop until that delay quits it.
 */
#include "platform/EventPump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace platform {

void DoEvents()
{
    // Posted events are delivered first, then everything pending is processed.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

// A precise single shot, armed again for what is left should it fire early.
void armUntil(QElapsedTimer clock, qint64 ms, QObject* context, std::function<void()> body)
{
    // The remaining time is measured from the first arming. For example, a 2000 ms wait whose
    // timer fires at 1950 ms re-arms for 50 ms.
    const auto left = std::chrono::milliseconds(qMax<qint64>(0, ms - clock.elapsed()));
    QTimer::singleShot(left, Qt::PreciseTimer, context, [clock, ms, context, body = std::move(body)]() mutable {
        if (clock.elapsed() < ms)
            armUntil(clock, ms, context, std::move(body));
        else
            body();
    });
}

}  // namespace

void RunAfter(int ms, QObject* context, std::function<void()> body)
{
    QElapsedTimer clock;
    clock.start();
    // A negative delay counts as zero.
    armUntil(clock, qMax(0, ms), context, std::move(body));
}

void PumpEventsFor(int ms)
{
    QEventLoop loop;
    // Capturing loop by reference holds because exec() blocks until the lambda quits it, and the
    // lambda is tied to loop's lifetime.
    RunAfter(ms, &loop, [&loop] { loop.quit(); });
    loop.exec();
}

}  // namespace platform
