#pragma once
// Media made at test time with GStreamer's command line, and a radio
// station in the test's own process. Nothing is downloaded.
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSemaphore>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

class QThread;

// A tone of whole tenths of a second, WAV or Ogg Vorbis by the path's
// extension, with a title tag when one is given. False when it could not be
// made.
bool makeTone(const QString& path, double seconds, const QString& title = QString());
// A moving test picture in Ogg Theora, without sound.
bool makeVideo(const QString& path, double seconds);

// Serves one medium to every request as a live station does: no length, no
// ranges, the connection held open after the last byte, so the medium has
// no duration and never ends.
class RadioStation : public QObject {
    Q_OBJECT
public:
    RadioStation(const QByteArray& body, const QByteArray& contentType);
    // http://127.0.0.1:<port> followed by path.
    QString address(const QString& path) const;
    int requests() const { return requests_; }

private:
    QTcpServer server_;
    QList<QPointer<QTcpSocket>> listeners_;
    QByteArray body_;
    QByteArray contentType_;
    int requests_ = 0;
};

// Holds a thread in one event, as a backend locked up inside GStreamer holds
// its own, until the test lets it go (at the latest when this ends).
class StuckThread {
public:
    explicit StuckThread(QThread* thread);
    ~StuckThread() { release(); }
    void release();

private:
    std::shared_ptr<QSemaphore> gate_ = std::make_shared<QSemaphore>();
    bool released_ = false;
};
