/*
 * Builds test media by running gst-launch-1.0 pipelines, serves a body over HTTP as an endless
 * stream, and parks a thread on a semaphore. makeTone and makeVideo pass each element and property
 * as a separate argument. They report success only when the process exited normally with code 0
 * and the file is not empty.
 */
#include "TestMedia.h"

#include <QFileInfo>
#include <QProcess>
#include <QThread>

static bool launch(const QStringList& pipeline)
{
    QProcess gst;
    gst.start(QStringLiteral("gst-launch-1.0"), QStringList{QStringLiteral("-q")} + pipeline);
    // Waits up to 60 s; a crash, a timeout or a non-zero exit counts as failure.
    return gst.waitForFinished(60000) && gst.exitStatus() == QProcess::NormalExit && gst.exitCode() == 0;
}

bool makeTone(const QString& path, double seconds, const QString& title)
{
    const bool ogg = QFileInfo(path).suffix() == QLatin1String("ogg");
    // Example: 1.5 s of WAV is 15 buffers of 800 samples, which is 12000 samples at 8000 Hz.
    const int rate = ogg ? 22050 : 8000;
    // Ten buffers a second, so the length is exact.
    QStringList p = {QStringLiteral("audiotestsrc"),
                     QStringLiteral("num-buffers=%1").arg(qRound(seconds * 10)),
                     QStringLiteral("samplesperbuffer=%1").arg(rate / 10),
                     QStringLiteral("!"),
                     QStringLiteral("audio/x-raw,rate=%1,channels=1").arg(rate)};
    if (!title.isEmpty())
        p << QStringLiteral("!") << QStringLiteral("taginject")
          << QStringLiteral("tags=\"title=\\\"%1\\\"\"").arg(title);
    p << QStringLiteral("!") << QStringLiteral("audioconvert");
    if (ogg)
        p << QStringLiteral("!") << QStringLiteral("vorbisenc") << QStringLiteral("!") << QStringLiteral("oggmux");
    else
        p << QStringLiteral("!") << QStringLiteral("wavenc");
    p << QStringLiteral("!") << QStringLiteral("filesink") << QStringLiteral("location=") + path;
    return launch(p) && QFileInfo(path).size() > 0;
}

bool makeVideo(const QString& path, double seconds)
{
    return launch({QStringLiteral("videotestsrc"), QStringLiteral("pattern=ball"),
                   QStringLiteral("num-buffers=%1").arg(qRound(seconds * 10)), QStringLiteral("!"),
                   QStringLiteral("video/x-raw,width=160,height=120,framerate=10/1"), QStringLiteral("!"),
                   QStringLiteral("theoraenc"), QStringLiteral("!"), QStringLiteral("oggmux"), QStringLiteral("!"),
                   QStringLiteral("filesink"), QStringLiteral("location=") + path}) &&
           QFileInfo(path).size() > 0;
}

RadioStation::RadioStation(const QByteArray& body, const QByteArray& contentType)
    : body_(body), contentType_(contentType)
{
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = server_.nextPendingConnection()) {
            listeners_ << s;
            connect(s, &QTcpSocket::readyRead, this, [this, s] {
                // One answer per connection, once the request's head is in.
                if (s->property("answered").toBool() || !s->peek(1 << 16).contains("\r\n\r\n"))
                    return;
                s->setProperty("answered", true);
                ++requests_;
                // The answer is HTTP/1.0 with no Content-Length, and the socket is never closed,
                // so the client learns neither a length nor an end.
                s->write("HTTP/1.0 200 OK\r\nContent-Type: " + contentType_ + "\r\n\r\n");
                s->write(body_);
            });
        }
    });
}

QString RadioStation::address(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()) + path;
}

StuckThread::StuckThread(QThread* thread)
{
    auto* inside = new QObject;
    inside->moveToThread(thread);
    // The lambda runs in the thread's event loop and blocks there on the semaphore. It holds its
    // own copy of gate_, so the semaphore outlives this object while the thread is still blocked,
    // and inside is freed on its own thread once the wait ends.
    QMetaObject::invokeMethod(inside, [gate = gate_, inside] {
        gate->acquire();
        delete inside;
    });
}

void StuckThread::release()
{
    // released_ keeps the destructor from adding a second permit after an explicit release.
    if (!released_)
        gate_->release();
    released_ = true;
}
