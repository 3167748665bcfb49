// The chat's own process keeps the web engine out: the movies play in a
// program of their own. Started, connected, with a song playing, it maps no
// web engine library and no GL driver.
#include "ConnectedClient.h"
#include "PlayerWindow.h"
#include "TestMedia.h"
#include "core/frmIRC.h"
#include "platform/PlayerControl.h"

#include <QAction>
#include <QFile>
#include <QTest>

using namespace platform;

using ChatProcess = ConnectedClient;

TEST_F(ChatProcess, NoWebEngineLibraryOrGlDriverIsMappedAfterStartUpConnectAndASong)
{
    irc->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(irc));
    receive({QStringLiteral(":irc.test 376 yo :End of MOTD")});
    resetPlayerWindowState();
    const QString song = home.filePath(QStringLiteral("uno.wav"));
    ASSERT_TRUE(makeTone(song, 1.0));
    writeFile(QStringLiteral("Play List.ini"), frmMedia::Entry(QStringLiteral("uno.wav"), song).toUtf8() + "\r\n");
    frmMedia* m = frmMedia::instance();
    m->Show();
    m->mnext->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m->WMP->playState() == PlayerControl::Playing; }, 30000));

    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n'))
        for (const char* name : {"WebEngine", "_dri.so", "libLLVM", "libGLX_mesa"})
            if (line.contains(name))
                found << QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1));
    EXPECT_EQ(found, QStringList());
}
