// The line reader against a real socket: lines whole and in order while a
// handler waits, the end of a connection after the lines before it, and
// every connection starting with an empty buffer.
#include "ErrorRecorder.h"
#include "FakeServer.h"
#include "platform/Errors.h"
#include "platform/LineReader.h"
#include "platform/TcpClient.h"

#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Waits on a nested event loop, as a message box does; false when what it
// waits for did not come.
bool waitInside(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

class LineReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        client = new TcpClient;
        auto* reader = new LineReader(client);
        QObject::connect(reader, &LineReader::LineArrival, [this](const QByteArray& line) {
            events << QString::fromUtf8(line);
            if (onLine)
                onLine(line);
        });
        QObject::connect(reader, &LineReader::Closed, [this] { events << QStringLiteral("<closed>"); });
        connectTo(server);
    }
    void TearDown() override { delete client; }

    void connectTo(FakeServer& s)
    {
        client->Connect(QStringLiteral("127.0.0.1"), s.port());
        ASSERT_TRUE(s.waitForClient());
        ASSERT_TRUE(QTest::qWaitFor([&] { return client->State() == TcpClient::sckConnected; }));
    }
    bool handled(const QString& event) { return QTest::qWaitFor([&] { return events.contains(event); }, 5000); }

    FakeServer server;
    QPointer<TcpClient> client;
    QStringList events;
    std::function<void(const QByteArray&)> onLine;
};

}  // namespace

TEST_F(LineReaderTest, LinesComeInOrderAlsoWhileAHandlerWaits)
{
    onLine = [&](const QByteArray& line) {
        if (line != "espera")
            return;
        // "uno" came with this line; "dos" comes during the wait.
        EXPECT_TRUE(waitInside([&] { return events.contains(QStringLiteral("uno")); }));
        server.sends(QStringLiteral("dos"));
        EXPECT_TRUE(waitInside([&] { return events.contains(QStringLiteral("dos")); }));
        events << QStringLiteral("fin espera");
    };
    server.sendsRaw("espera\r\nuno\r\n");
    ASSERT_TRUE(handled(QStringLiteral("fin espera")));
    EXPECT_EQ(events, (QStringList{"espera", "uno", "dos", "fin espera"}));
}

TEST_F(LineReaderTest, TheEndOfAConnectionComesAfterTheLinesBeforeIt)
{
    onLine = [&](const QByteArray& line) {
        if (line == "espera") {
            EXPECT_TRUE(waitInside([&] { return events.contains(QStringLiteral("<closed>")); }));
        }
    };
    server.sendsRaw("espera\r\nuno\r\ndos\r\ncortada");
    server.closeClient();
    ASSERT_TRUE(handled(QStringLiteral("<closed>")));
    EXPECT_EQ(events, (QStringList{"espera", "uno", "dos", "<closed>"}));
}

// The socket takes the bytes from the system a piece at a time: a burst many
// pieces long, closed at once behind its last line, still arrives whole.
TEST_F(LineReaderTest, ABurstClosedBehindItsLastLineArrivesWholeThenTheEnd)
{
    QByteArray burst;
    QStringList expected;
    for (int i = 0; i < 40000; ++i) {
        const QByteArray line = ":n" + QByteArray::number(i) + "!u@h PRIVMSG #sala :" + QByteArray(i % 97, 'x');
        burst += line + "\r\n";
        expected << QString::fromUtf8(line);
    }
    expected << QStringLiteral("<closed>");
    server.sendsRaw(burst);
    server.closeClient();
    ASSERT_TRUE(handled(QStringLiteral("<closed>")));
    EXPECT_EQ(events.size(), expected.size());
    EXPECT_TRUE(events == expected) << "the lines whole and in order, then the end";
}

TEST_F(LineReaderTest, ANewConnectionStartsWithAnEmptyBuffer)
{
    server.sendsRaw("antes\r\ncortada");
    ASSERT_TRUE(handled(QStringLiteral("antes")));
    client->Close();

    FakeServer next;
    connectTo(next);
    next.sends(QStringLiteral("PING :x"));
    ASSERT_TRUE(handled(QStringLiteral("PING :x")));
    EXPECT_EQ(events, (QStringList{"antes", "PING :x"}));
}

TEST_F(LineReaderTest, AHandlerMayDeleteTheConnection)
{
    onLine = [&](const QByteArray&) { delete client; };
    server.sendsRaw("uno\r\ndos\r\n");
    ASSERT_TRUE(handled(QStringLiteral("uno")));
    QTest::qWait(20);
    EXPECT_EQ(events, QStringList{"uno"});
}

// A handler given to onLine takes each line in place of the signal; an
// error in it ends that line's handling there, and the lines after it come
// all the same; it may delete the connection, and then nothing more comes.
TEST_F(LineReaderTest, TheLineHandlerTakesEachLine)
{
    auto* reader = client->findChild<LineReader*>();
    ASSERT_TRUE(reader);
    reader->onLine("Prueba_Linea", [&](const QByteArray& line) {
        events << QStringLiteral("toma ") + QString::fromUtf8(line);
        if (line == "falla")
            throw RuntimeError(errInvalidCall);
        if (line == "borra")
            delete client;
    });
    {
        ExpectedError error("Prueba_Linea", errInvalidCall);
        server.sendsRaw("uno\r\nfalla\r\ndos\r\n");
        ASSERT_TRUE(handled(QStringLiteral("toma dos")));
        EXPECT_EQ(events, (QStringList{"toma uno", "toma falla", "toma dos"}));
    }
    events.clear();
    server.sendsRaw("borra\r\ntres\r\n");
    ASSERT_TRUE(handled(QStringLiteral("toma borra")));
    QTest::qWait(20);
    EXPECT_EQ(events, QStringList{"toma borra"});
    EXPECT_FALSE(client);
}
