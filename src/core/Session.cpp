#include "core/Session.h"

#include "core/Function.h"
#include "core/Hosts.h"
#include "core/SessionWindows.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Handlers.h"
#include "platform/LineReader.h"
#include "platform/TcpClient.h"
#include "platform/WireText.h"

#include <QDateTime>
#include <QTime>

using namespace platform;
using namespace Function;

namespace chat {

namespace {

constexpr qsizetype kReusedText = 4096;

// The time of day as the log shows it; the local time is worked out once
// a second, since asking for it costs a look at the time zone each time.
QString timeOfDay()
{
    static qint64 lastSecond = -1;
    static QString text;
    const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (second != lastSecond) {
        lastSecond = second;
        text = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    }
    return text;
}

// The user name of the USER line: the nick with its accents taken off and
// only what every server takes in a user name (ngircd drops the link over
// anything else, before the nick is answered and can fall back).
QString userName(const QString& nick)
{
    QString name;
    for (const QChar c : nick.normalized(QString::NormalizationForm_KD)) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-' ||
            u == u'.' || u == u'_')
            name += c;
    }
    return name;
}

}  // namespace

Session::Session(SessionWindows& windows)
    : dispatcher(*this, windows), windows_(windows), socket_(new TcpClient(this)), reader_(new LineReader(socket_))
{
    on(socket_, &TcpClient::Connected, this, "sockIRC_Connect", [this] { connected(); });
    reader_->onLine("sockIRC_LineArrival", [this](const QByteArray& line) { lineArrived(line); });
    on(reader_, &LineReader::Closed, this, "sockIRC_Close", [this] { ended(); });
    on(reader_, &LineReader::Error, this, "sockIRC_Error", [this] { ended(); });
}

Session::~Session() = default;

void Session::connected()
{
    Conectado = true;
    windows_.display(QStringLiteral("> Connected to server !"));
    send(QStringLiteral("PASS ") + PassIRC);
    send(QStringLiteral("NICK ") + MiNick);
    // The password goes in PASS only: in the USER line it would become the
    // user name the server shows to everyone.
    send(QStringLiteral("USER ") + userName(MiNick) + QStringLiteral("PASS ") + socket_->LocalIP() +
         QStringLiteral(" vexloteam2009 :Vexlo Team"));
}

void Session::lineArrived(const QByteArray& line)
{
    decodeLine(line, BufferIRC);
    {
        // Lines handled while this one waits (a message box) reuse BufferIRC.
        const QString text = BufferIRC;
        resumeNext("processCommand", [this] { processCommand(); });
        resumeNext("frmServer log", [&] { windows_.logEntry(timeOfDay(), text); });
    }
    // Emptied; a short line's room stays for the next line.
    if (BufferIRC.capacity() > kReusedText)
        BufferIRC.clear();
    else
        BufferIRC.truncate(0);
}

void Session::processCommand()
{
    // The dispatcher reads the line in place: a line handled while this one
    // waits (a message box) gives BufferIRC another text, not this one.
    const QString line = BufferIRC;
    dispatcher.processCommand(line);
}

void Session::ended() { windows_.New_msg(disconnectedNotice()); }

void Session::send(const QString& msg)
{
    if (Conectado) {
        try {
            socket_->SendData(encodeLine(msg) + "\r\n");
            return;
        } catch (const RuntimeError&) {
        }
    }
    MsgBox(QStringLiteral("Ha Ocurrido Un Error al intentar enviar el mensaje. \r\nEstas Desconectado!"),
           vbInformation, QStringLiteral("Error"));
}

QString Session::farewellText()
{
    return QStringLiteral("Vexlo-iRc-Trovelin [") + hosts::kSite + QStringLiteral(" Bye :D ]");
}

QString Session::farewellLine() { return QStringLiteral("QUIT :") + farewellText(); }

QString Session::disconnectedNotice()
{
    return QStringLiteral("<center><font color=silver><b>Has Desconectado el Trovelin</b></font></center>");
}

}  // namespace chat
