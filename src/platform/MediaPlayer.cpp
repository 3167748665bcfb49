#include "platform/MediaPlayer.h"

#include "platform/MediaEngine.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPainter>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <memory>

namespace platform {

// The video of the medium, scaled to the widget with its proportions kept;
// black when the medium has no picture.
class VideoDisplay : public QWidget {
public:
    VideoDisplay() { setAttribute(Qt::WA_OpaquePaintEvent); }
    void showFrame(const QImage& frame)
    {
        frame_ = frame;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (frame_.isNull())
            return;
        QRect shown(QPoint(), frame_.size().scaled(size(), Qt::KeepAspectRatio));
        shown.moveCenter(rect().center());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(shown, frame_);
    }

private:
    QImage frame_;
};

// The engine on the media thread, and its reports as signals. The engine
// library is loaded there at the first backend: the chat maps Qt Multimedia
// and GStreamer only once it plays something.
class MediaBackend : public QObject {
    Q_OBJECT
public:
    // Set by the control that gives this backend up: whatever is still
    // queued for it does nothing.
    std::atomic<bool> givenUp{false};

    void start()
    {
        MediaReports reports;
        reports.status = [this](quint64 medium, MediaReports::Status s, double seconds, const QString& title) {
            emit status(medium, s, seconds, title);
        };
        reports.info = [this](quint64 medium, double seconds, const QString& title) {
            emit info(medium, seconds, title);
        };
        reports.position = [this](quint64 medium, double seconds) { emit position(medium, seconds); };
        reports.failed = [this](quint64 medium) { emit failed(medium); };
        reports.frame = [this](const QImage& picture) { emit frame(picture); };
        if (MakeMediaEngine make = engineMaker())
            engine_.reset(make(reports));
    }

    void open(quint64 medium, const QUrl& source)
    {
        if (engine_)
            engine_->open(medium, source);
        else if (!source.isEmpty())
            emit failed(medium);
    }
    // Nothing to drive without an engine.
    MediaEngine* engine() const { return engine_ ? engine_.get() : &none_; }

signals:
    void status(quint64 medium, int status, double seconds, const QString& title);
    void info(quint64 medium, double seconds, const QString& title);
    void position(quint64 medium, double seconds);
    void failed(quint64 medium);
    void frame(const QImage& frame);
    void answered(quint64 serial);

private:
    struct NoEngine final : MediaEngine {
        void open(quint64, const QUrl&) override {}
        void play() override {}
        void pause() override {}
        void stop() override {}
        void setVolume(int) override {}
    };

    // <the executable's folder>/libtrovelin-media.so, loaded once; says
    // once on stderr when it cannot be.
    static MakeMediaEngine engineMaker()
    {
        static const MakeMediaEngine make = [] {
            QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/libtrovelin-media"));
            auto found = reinterpret_cast<MakeMediaEngine>(library.resolve(kMakeMediaEngine));
            if (!found)
                qWarning("trovelin: falta la biblioteca del reproductor: %s", qPrintable(library.errorString()));
            return found;
        }();
        return make;
    }

    std::unique_ptr<MediaEngine> engine_;
    mutable NoEngine none_;
};

namespace {

// Every backend runs on the one media thread, until one hangs there: that
// thread is left to itself and the next backend starts a new one.
QPointer<QThread>& currentThread()
{
    static QPointer<QThread> thread;
    return thread;
}

QThread* mediaThread()
{
    QPointer<QThread>& thread = currentThread();
    if (!thread) {
        thread = new QThread;
        thread->setObjectName(QStringLiteral("media"));
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start();
        static const bool once = [] {
            // The chat is over: the thread gets a moment to close its media.
            qAddPostRoutine([] {
                if (QThread* t = currentThread()) {
                    t->quit();
                    if (t->wait(2000))
                        delete t;
                }
            });
            return true;
        }();
        Q_UNUSED(once);
    }
    return thread;
}

// Ends the thread once it comes back, if ever; the backends still on it are
// deleted then.
void leave(QThread* thread)
{
    if (currentThread() == thread)
        currentThread() = nullptr;
    thread->quit();
}

// Without a sound server Qt says so once and GStreamer then warns about it
// with every medium: one line of our own takes the place of all of them.
QtMessageHandler previousHandler = nullptr;
std::atomic<bool> noSoundServer{false};

void quietBackend(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("PulseAudioService:"))) {
        if (!noSoundServer.exchange(true)) {
            const QMessageLogContext ours(nullptr, 0, nullptr, "trovelin");
            previousHandler(QtWarningMsg, ours,
                            QStringLiteral("no hay servidor de sonido; el reproductor sonará en silencio"));
        }
        return;
    }
    if (noSoundServer && type == QtWarningMsg && context.category &&
        qstrcmp(context.category, "qt.multimedia.player") == 0 && message.startsWith(QLatin1String("Warning:")))
        return;
    previousHandler(type, context, message);
}

// A path on disk is a file whatever characters it holds ("#", "?", "[").
QUrl sourceOf(const QString& target)
{
    if (target.startsWith(u'/'))
        return QUrl::fromLocalFile(target);
    return QUrl::fromUserInput(target);
}

}  // namespace

MediaPlayer::MediaPlayer(QObject* parent) : PlayerControl(parent), display_(new VideoDisplay)
{
    static const bool quiet = [] {
        previousHandler = qInstallMessageHandler(quietBackend);
        return true;
    }();
    Q_UNUSED(quiet);
    watchdog_.setInterval(100);
    connect(&watchdog_, &QTimer::timeout, this, &MediaPlayer::checkAnswers);
}

MediaPlayer::~MediaPlayer()
{
    if (backend_) {
        // Closed on its own thread, whenever that thread gets to it.
        backend_->disconnect(this);
        backend_->deleteLater();
    }
    delete display_;
}

QWidget* MediaPlayer::display() const { return display_; }

QThread* MediaPlayer::backendThread() const { return backend_ ? backend_->thread() : nullptr; }

void MediaPlayer::command(std::function<void(MediaBackend*)> run, int allowanceMs)
{
    if (!backend_) {
        backend_ = new MediaBackend;
        backend_->moveToThread(mediaThread());
        const auto queued = Qt::QueuedConnection;
        connect(backend_, &MediaBackend::status, this, &MediaPlayer::statusChanged, queued);
        connect(backend_, &MediaBackend::info, this, &MediaPlayer::infoChanged, queued);
        connect(backend_, &MediaBackend::position, this, &MediaPlayer::positionChanged, queued);
        connect(backend_, &MediaBackend::frame, this, &MediaPlayer::frameArrived, queued);
        connect(backend_, &MediaBackend::answered, this, &MediaPlayer::answered, queued);
        connect(
            backend_, &MediaBackend::failed, this,
            [this](quint64 medium) {
                if (medium == medium_)
                    failed();
            },
            queued);
        command(
            [volume = volume_](MediaBackend* b) {
                b->start();
                b->engine()->setVolume(volume);
            },
            kStartMs);
    }
    if (unanswered_.empty()) {
        waiting_.start();
        watchdog_.start();
    }
    const quint64 serial = ++serial_;
    unanswered_.push_back({serial, allowanceMs});
    MediaBackend* backend = backend_;
    QMetaObject::invokeMethod(
        backend,
        [backend, serial, run = std::move(run)] {
            if (backend->givenUp)
                return;
            run(backend);
            emit backend->answered(serial);
        },
        Qt::QueuedConnection);
}

void MediaPlayer::answered(quint64 serial)
{
    // A backend given up may still have had answers on their way: its
    // serials are older than any left.
    bool popped = false;
    while (!unanswered_.empty() && unanswered_.front().serial <= serial) {
        unanswered_.pop_front();
        popped = true;
    }
    if (unanswered_.empty())
        watchdog_.stop();
    else if (popped)
        waiting_.start();  // the next one waits from now
}

void MediaPlayer::checkAnswers()
{
    if (!unanswered_.empty() && waiting_.elapsed() > unanswered_.front().allowanceMs)
        giveUp();
}

void MediaPlayer::giveUp()
{
    watchdog_.stop();
    backend_->givenUp = true;
    backend_->disconnect(this);
    backend_->deleteLater();
    leave(backend_->thread());
    backend_ = nullptr;
    unanswered_.clear();
    // The medium is lost with it; the window hears so and goes on.
    open_ = false;
    wantPlaying_ = false;
    failed_ = true;
    setPlayState(Stopped);
    postUnresponsive();
    postError();
}

void MediaPlayer::setURL(const QString& url)
{
    beginMedium(url);
    const quint64 medium = ++medium_;
    open_ = false;
    failed_ = false;
    wantPlaying_ = false;
    position_ = 0;
    if (display_)
        display_->showFrame(QImage());
    const QUrl source = url.isEmpty() ? QUrl() : sourceOf(url);
    command([medium, source](MediaBackend* b) { b->open(medium, source); });
    if (url.isEmpty()) {
        setPlayState(Undefined);
        return;
    }
    setName(mediumFileName(url));
    setPlayState(Transitioning);
    postOpenState(MediaChanging);
    wantPlaying_ = true;
}

void MediaPlayer::play()
{
    if (URL().isEmpty() || failed_)
        return;
    wantPlaying_ = true;
    command([](MediaBackend* b) { b->engine()->play(); });
    if (open_)
        setPlayState(Playing);
}

void MediaPlayer::pause()
{
    if (URL().isEmpty() || failed_)
        return;
    wantPlaying_ = false;
    command([](MediaBackend* b) { b->engine()->pause(); });
    setPlayState(Paused);
}

void MediaPlayer::stop()
{
    if (URL().isEmpty())
        return;
    wantPlaying_ = false;
    position_ = 0;
    if (backend_)
        command([](MediaBackend* b) { b->engine()->stop(); });
    setPlayState(Stopped);
}

double MediaPlayer::currentPosition() const
{
    switch (playState()) {
    case Playing:
    case Paused:
        return position_;
    default:
        return 0;
    }
}

void MediaPlayer::setVolume(int volume)
{
    volume_ = qBound(0, volume, 100);
    if (backend_)
        command([volume = volume_](MediaBackend* b) { b->engine()->setVolume(volume); });
}

void MediaPlayer::statusChanged(quint64 medium, int status, double seconds, const QString& title)
{
    if (medium != medium_ || failed_)
        return;
    infoChanged(medium, seconds, title);
    switch (status) {
    case MediaReports::Open:
        if (open_)
            return;
        // Qt says "playing" as soon as it is asked to; the window may only
        // hear it once the medium is open and its duration known.
        open_ = true;
        postOpenState(MediaOpen);
        if (wantPlaying_)
            setPlayState(Playing);
        return;
    case MediaReports::Ended:
        // Qt stops before it reports the end; only the end is news.
        wantPlaying_ = false;
        position_ = 0;
        if (open_)
            setPlayState(MediaEnded);
        return;
    case MediaReports::Invalid:
        failed();
        return;
    default:
        return;
    }
}

void MediaPlayer::infoChanged(quint64 medium, double seconds, const QString& title)
{
    if (medium != medium_)
        return;
    setDurationSeconds(seconds);
    setName(title.isEmpty() ? mediumFileName(URL()) : title);
}

void MediaPlayer::positionChanged(quint64 medium, double seconds)
{
    // Only a playing medium moves: a pause holds the position where the
    // window last saw it, and what was still on its way from before a stop
    // or an end does not come back with the next start.
    if (medium == medium_ && playState() == Playing)
        position_ = seconds;
}

void MediaPlayer::frameArrived(const QImage& frame)
{
    if (display_)
        display_->showFrame(frame);
}

void MediaPlayer::failed()
{
    // Qt reports one failure two to four times and still says "playing".
    if (failed_)
        return;
    failed_ = true;
    wantPlaying_ = false;
    command([](MediaBackend* b) { b->engine()->stop(); });
    setPlayState(Stopped);
    postError();
}

}  // namespace platform

#include "MediaPlayer.moc"
