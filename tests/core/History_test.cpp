// A flood is kept whole: the main view's history, whose full chunks are
// packed on a worker while lines go on arriving, and the server console.
#include "ConnectedClient.h"
#include "core/frmIRC.h"
#include "platform/HtmlView.h"
#include "platform/LogBox.h"
#include "windows/frmServer.h"

#include <QFile>

using History = ConnectedClient;

TEST_F(History, AFloodIsSavedWholeAndTheConsoleHoldsEveryLine)
{
    // About 1.5 MB of view text: several chunks fill and are packed meanwhile.
    constexpr int kLines = 12000;
    QByteArray flood;
    QString expected;
    for (int i = 0; i < kLines; ++i) {
        const QString nick = QStringLiteral("n%1").arg(i % 700);
        const QString text = QStringLiteral("linea %1 de la charla, con acentos: canción %2").arg(i).arg(QString(i % 90, u'w'));
        flood += (QStringLiteral(":") + nick + QStringLiteral("!u@h PRIVMSG #sala :") + text + QStringLiteral("\r\n")).toUtf8();
        expected += QStringLiteral("<b> ") + nick + QStringLiteral(" :</B>  ") + text +
                    QStringLiteral("</font></b></u><br>\n");
    }
    server.sendsRaw(flood);
    sync();

    const QString file = home.path() + QStringLiteral("/charla.htm");
    dialogs.expectSaveFile(file);
    irc->Command8_Click();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Compared whole, not printed: a megabyte apiece.
    EXPECT_TRUE(QString::fromUtf8(saved.readAll()) == expected + QStringLiteral("\r\n")) << "every line, in order";

    const QStringList log = frmServer::instance()->RichTextBox1->text().split(u'\n', Qt::SkipEmptyParts);
    qsizetype logged = 0;
    for (const QString& entry : log)
        logged += entry.contains(QStringLiteral(" PRIVMSG #sala :linea "));
    EXPECT_EQ(logged, kLines);
    EXPECT_TRUE(log.last().endsWith(QStringLiteral(" PING :sync1 "))) << log.last().toStdString();
}
