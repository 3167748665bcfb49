// Timed waits: never shorter than asked (Qt's timers of two seconds and
// more may fire up to 5 % early), in one event loop that sleeps between
// events, with every other event handled meanwhile.
#include "platform/EventPump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Counts the times the event loop wakes up while it lives.
class WakeUps {
public:
    WakeUps()
    {
        connection_ = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                                       [this] { ++count; });
    }
    ~WakeUps() { QObject::disconnect(connection_); }
    int count = 0;

private:
    QMetaObject::Connection connection_;
};

}  // namespace

TEST(EventPump, AWaitLastsItsWholeTimeHandlingEventsAndSleepingBetweenThem)
{
    for (const int ms : {0, 30, 400, 2050}) {
        bool handled = false;
        QTimer::singleShot(ms / 2, [&] { handled = true; });
        WakeUps wakeUps;
        QElapsedTimer clock;
        clock.start();
        PumpEventsFor(ms);
        EXPECT_GE(clock.elapsed(), ms);
        EXPECT_TRUE(handled) << ms;
        // A loop that looked every few ms would wake hundreds of times.
        EXPECT_LT(wakeUps.count, 20) << ms << " ms";
    }
}

TEST(EventPump, WorkAfterADelayNeverComesEarlyNorForAContextThatIsGone)
{
    struct Case {
        int ms;
        qint64 ranAfter = -1;
    } cases[] = {{0}, {60}, {2100}};
    QElapsedTimer clock;
    clock.start();
    QObject context;
    for (Case& c : cases)
        RunAfter(c.ms, &context, [&c, &clock] { c.ranAfter = clock.elapsed(); });
    bool goneRan = false;
    {
        auto* gone = new QObject;
        RunAfter(50, gone, [&] { goneRan = true; });
        delete gone;
    }
    QElapsedTimer wait;
    wait.start();
    while (cases[2].ranAfter < 0 && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    for (const Case& c : cases)
        EXPECT_GE(c.ranAfter, c.ms) << c.ms << " ms";
    EXPECT_FALSE(goneRan);
}
