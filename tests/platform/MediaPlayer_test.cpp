// The real player control on GStreamer, with media made for each test and
// no sound device: the events in the order and number the player window
// relies on. Waits are on events, with generous limits, never on timings.
#include "QtPrinters.h"
#include "TestMedia.h"
#include "platform/MediaPlayer.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using platform::MediaPlayer;
using platform::PlayerControl;

namespace {

// Upper bound in milliseconds for each wait; a wait returns as soon as its event arrives.
constexpr int kLong = 30000;  // the machine may be busy: wait long, pass fast

// Turns every player signal into a text entry in events, in arrival order, so tests check order
// and counts by comparing strings.
class RealPlayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The duration item must stay a C-locale number whatever the language.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QObject::connect(&player, &PlayerControl::OpenStateChange, [this](int s) { events << QStringLiteral("open %1").arg(s); });
        QObject::connect(&player, &PlayerControl::PlayStateChange, [this](int s) {
            events << QStringLiteral("play %1").arg(s);
            // Name and duration are read inside the signal, so tests see what the player reports
            // at that moment.
            if (s == PlayerControl::Playing) {
                nameAtPlaying = player.itemInfo(QStringLiteral("name"));
                durationAtPlaying = player.itemInfo(QStringLiteral("duration"));
            }
        });
        QObject::connect(&player, &PlayerControl::Error, [this] { events << QStringLiteral("error"); });
    }
    // Restores the C locale so the German default set in SetUp does not reach other tests in the
    // process.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // A failed generation only marks the test failed; the waits that follow then time out.
    QString tone(const QString& name, double seconds, const QString& title = QString())
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(makeTone(path, seconds, title)) << "gst-launch-1.0 could not make " << name.toStdString();
        return path;
    }
    // Polls the event loop until event has been recorded at least times times since the last
    // clear, or kLong passes; a timeout gives false.
    bool waitFor(const QString& event, int times = 1)
    {
        return QTest::qWaitFor([&] { return events.count(event) >= times; }, kLong);
    }

    QTemporaryDir dir;
    MediaPlayer player;
    QStringList events;
    QString nameAtPlaying, durationAtPlaying;
};

}  // namespace

// Each case reuses the same player; events is cleared so counts are per file.
TEST_F(RealPlayer, AFileOpensPlaysAndEndsOnceWithItsNameAndDuration)
{
    struct Case {
        QString file, title, name;
    } cases[] = {
        {QStringLiteral("tono.wav"), QString(), QStringLiteral("tono.wav")},
        {QStringLiteral("tono.ogg"), QStringLiteral("Cancion de prueba"), QStringLiteral("Cancion de prueba")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        events.clear();
        const QString path = tone(c.file, 3.0, c.title);
        player.setURL(path);
        // setURL must not emit from inside the call; every event comes later through the event
        // loop.
        EXPECT_TRUE(events.isEmpty()) << "an event came inside the call that set the address";
        EXPECT_EQ(player.currentPosition(), 0.0);
        EXPECT_EQ(player.URL(), path);

        ASSERT_TRUE(waitFor(QStringLiteral("play 3")));
        EXPECT_EQ(nameAtPlaying, c.name);
        bool isNumber = false;
        const double duration = durationAtPlaying.toDouble(&isNumber);
        EXPECT_TRUE(isNumber) << durationAtPlaying.toStdString();
        EXPECT_NEAR(duration, 3.0, 0.2);
        // The open-state event must come before the first play event that the test waits for.
        EXPECT_LT(events.indexOf(QStringLiteral("open 13")), events.indexOf(QStringLiteral("play 3")));

        ASSERT_TRUE(waitFor(QStringLiteral("play 8")));
        // The extra wait gives a duplicate end event time to be counted.
        QTest::qWait(300);  // room for a late echo of the end
        EXPECT_EQ(events.count(QStringLiteral("play 3")), 1);
        EXPECT_EQ(events.count(QStringLiteral("play 8")), 1);
        EXPECT_EQ(player.playState(), PlayerControl::MediaEnded);
        EXPECT_EQ(player.currentPosition(), 0.0);
    }
}

TEST_F(RealPlayer, PauseHoldsThePositionAndEveryResumeSaysPlayingAgain)
{
    player.setURL(tone(QStringLiteral("tono.wav"), 4.0));
    ASSERT_TRUE(waitFor(QStringLiteral("play 3")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.currentPosition() > 0.3; }, kLong));

    player.pause();
    ASSERT_TRUE(waitFor(QStringLiteral("play 2")));
    const double held = player.currentPosition();
    QTest::qWait(400);
    // The position must not move while paused.
    EXPECT_EQ(player.currentPosition(), held);

    player.play();
    // events was not cleared, so this resume is the second such event, and after stop the third.
    ASSERT_TRUE(waitFor(QStringLiteral("play 3"), 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.currentPosition() > held; }, kLong));

    player.stop();
    ASSERT_TRUE(waitFor(QStringLiteral("play 1")));
    EXPECT_EQ(player.currentPosition(), 0.0);
    player.play();
    ASSERT_TRUE(waitFor(QStringLiteral("play 3"), 3));

    player.setVolume(30);
    EXPECT_EQ(player.volume(), 30);
    // Volume is clamped to 100.
    player.setVolume(150);
    EXPECT_EQ(player.volume(), 100);
}

TEST_F(RealPlayer, ANewAddressDropsWhatWasStillQueuedForTheOneBefore)
{
    player.setURL(tone(QStringLiteral("uno.wav"), 3.0));
    ASSERT_TRUE(waitFor(QStringLiteral("play 3")));
    events.clear();
    // The pause's event is still pending when the new address is set; it must be dropped and not
    // reported.
    player.pause();  // its event is queued...
    player.setURL(tone(QStringLiteral("dos.wav"), 3.0, QStringLiteral("Segunda")));
    ASSERT_TRUE(waitFor(QStringLiteral("play 3")));
    EXPECT_FALSE(events.contains(QStringLiteral("play 2"))) << events.join(u',').toStdString();
    EXPECT_EQ(nameAtPlaying, QStringLiteral("Segunda"));
}

TEST_F(RealPlayer, AMissingFileFailsOnceAndNeverPlays)
{
    player.setURL(dir.filePath(QStringLiteral("no-existe.ogg")));
    EXPECT_TRUE(events.isEmpty());
    ASSERT_TRUE(waitFor(QStringLiteral("error")));
    QTest::qWait(500);  // Qt repeats a failure; the repeats must not come through
    EXPECT_EQ(events.count(QStringLiteral("error")), 1);
    EXPECT_FALSE(events.contains(QStringLiteral("play 3")));
    // After the failure the state is Stopped, and play() afterwards starts nothing.
    EXPECT_EQ(player.playState(), PlayerControl::Stopped);
    player.play();
    QTest::qWait(300);
    EXPECT_FALSE(events.contains(QStringLiteral("play 3")));
}

TEST_F(RealPlayer, ALiveStreamHasDurationZeroAndPlaysOn)
{
    const QString path = tone(QStringLiteral("radio.ogg"), 60.0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Serves the generated file's bytes with that content type; the name reported later comes from
    // the address path.
    RadioStation station(f.readAll(), "application/ogg");

    player.setURL(station.address(QStringLiteral("/x8000/radio")));
    ASSERT_TRUE(waitFor(QStringLiteral("play 3")));
    // A stream without a known length reports the duration "0".
    EXPECT_EQ(durationAtPlaying, QStringLiteral("0"));
    EXPECT_EQ(nameAtPlaying, QStringLiteral("radio"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.currentPosition() >= 2.0; }, kLong));
    // Two seconds in, the stream has neither ended nor failed.
    EXPECT_FALSE(events.contains(QStringLiteral("play 8")));
    EXPECT_FALSE(events.contains(QStringLiteral("error")));
    EXPECT_EQ(player.itemInfo(QStringLiteral("duration")), QStringLiteral("0"));
}

TEST_F(RealPlayer, VideoShowsOnTheDisplay)
{
    const QString path = dir.filePath(QStringLiteral("bola.ogg"));
    ASSERT_TRUE(makeVideo(path, 3.0));
    // The display must exist and be shown before the address is set, so frames can be drawn.
    QWidget* display = player.display();
    ASSERT_NE(display, nullptr);
    display->resize(160, 120);
    display->show();
    player.setURL(path);
    ASSERT_TRUE(waitFor(QStringLiteral("play 3")));
    // The test picture is a white ball on black: some pixel turns light.
    const bool drawn = QTest::qWaitFor(
        [&] {
            const QImage shot = display->grab().toImage();
            // Samples every second pixel in each direction; a gray level above 128 counts as
            // light.
            for (int y = 0; y < shot.height(); y += 2)
                for (int x = 0; x < shot.width(); x += 2)
                    if (qGray(shot.pixel(x, y)) > 128)
                        return true;
            return false;
        },
        kLong);
    EXPECT_TRUE(drawn);
}

// GStreamer can lock up inside a change of source. Here the backend's thread
// is held on purpose: the control's thread goes on, the medium is given up
// once the backend has not answered for a while, and the next address plays
// on a fresh backend.
TEST_F(RealPlayer, AStuckBackendIsGivenUpAndTheNextAddressPlaysOnAFreshOne)
{
    // Only this test listens for Unresponsive.
    QObject::connect(&player, &PlayerControl::Unresponsive, [this] { events << QStringLiteral("unresponsive"); });
    const QString first = tone(QStringLiteral("uno.wav"), 3.0);
    player.setURL(first);
    ASSERT_TRUE(waitFor(QStringLiteral("play 3")));
    QThread* stuckOne = player.backendThread();
    ASSERT_NE(stuckOne, nullptr);
    // stuck stays in scope to the end, so the first backend's thread stays held while the fresh
    // backend plays.
    StuckThread stuck(stuckOne);
    events.clear();

    // Every call returns at once; the events of the new address come, the
    // backend's answers do not.
    QElapsedTimer clock;
    clock.start();
    player.setURL(tone(QStringLiteral("dos.wav"), 1.0));
    player.pause();
    player.play();
    player.setVolume(20);
    // The four calls together return in under a second although the backend does not answer.
    EXPECT_LT(clock.elapsed(), 1000);
    ASSERT_TRUE(waitFor(QStringLiteral("unresponsive")));
    // The give-up comes no sooner than kAnswerMs after the calls.
    EXPECT_GE(clock.elapsed(), MediaPlayer::kAnswerMs);
    // Giving up is reported as exactly one error.
    EXPECT_EQ(events.count(QStringLiteral("error")), 1);
    EXPECT_FALSE(events.contains(QStringLiteral("play 3")));
    EXPECT_EQ(player.playState(), PlayerControl::Stopped);
    EXPECT_EQ(player.currentPosition(), 0.0);

    events.clear();
    player.setURL(first);
    // The next address gets a new backend thread at once.
    EXPECT_NE(player.backendThread(), stuckOne);
    ASSERT_TRUE(waitFor(QStringLiteral("play 3")));
    EXPECT_EQ(nameAtPlaying, QStringLiteral("uno.wav"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.currentPosition() > 0.3; }, kLong));
    // The volume set while the backend was stuck carries over to the fresh one.
    EXPECT_EQ(player.volume(), 20);
    EXPECT_FALSE(events.contains(QStringLiteral("unresponsive")));
}
