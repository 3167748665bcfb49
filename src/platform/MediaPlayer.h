#pragma once
// The real player control, over Qt Multimedia on GStreamer: the engine
// (QtMediaEngine) is a library beside the program, loaded at the first
// medium, so a chat that plays nothing does not map it. Qt's own events
// come in an order of their own (playing before the medium is open, stopped
// before the end, each failure reported several times); this control turns
// them into the events PlayerControl promises. Plays with no audio output
// at all: the clock and the events go on without sound.
//
// The backend runs on a thread of its own and the window's thread never
// waits on it: GStreamer can lock up inside a change of source (a seek that
// waits for a streaming thread that waits for the seek's lock). Commands are
// posted, what the backend knows comes back queued; a backend that has not
// answered a command within kAnswerMs is given up (Unresponsive), and the
// next address starts a fresh one on a fresh thread.
#include "platform/PlayerControl.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

class QImage;
class QThread;

namespace platform {

class MediaBackend;
class VideoDisplay;

class MediaPlayer : public PlayerControl {
    Q_OBJECT
public:
    static constexpr int kAnswerMs = 3000;
    // A new backend loads GStreamer and its plugins first.
    static constexpr int kStartMs = 20000;

    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    void setURL(const QString& url) override;
    void play() override;
    void pause() override;
    void stop() override;
    double currentPosition() const override;
    int volume() const override { return volume_; }
    void setVolume(int volume) override;
    QWidget* display() const override;

    // Where the backend runs now; none before the first command.
    QThread* backendThread() const;

private:
    // Posts a command to the backend, starting one when there is none; the
    // backend has allowanceMs to answer it.
    void command(std::function<void(MediaBackend*)> run, int allowanceMs = kAnswerMs);
    void answered(quint64 serial);
    void checkAnswers();
    void giveUp();

    // What the backend reports, for the medium it was given.
    void statusChanged(quint64 medium, int status, double seconds, const QString& title);
    void infoChanged(quint64 medium, double seconds, const QString& title);
    void positionChanged(quint64 medium, double seconds);
    void frameArrived(const QImage& frame);
    void failed();

    MediaBackend* backend_ = nullptr;
    QPointer<VideoDisplay> display_;
    QTimer watchdog_;
    struct Asked {
        quint64 serial;
        int allowanceMs;
    };
    std::deque<Asked> unanswered_;  // oldest first
    QElapsedTimer waiting_;         // since the oldest was posted or the one before it answered
    quint64 serial_ = 0;            // of the last command, counted over every backend
    quint64 medium_ = 0;      // number of the current address
    double position_ = 0;
    int volume_ = 50;
    bool open_ = false;         // the medium is open: duration and tags known
    bool wantPlaying_ = false;  // play was asked last, not pause or stop
    bool failed_ = false;       // the medium failed; later reports are echoes
};

}  // namespace platform
