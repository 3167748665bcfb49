// The media engine on Qt Multimedia (GStreamer), built as a library of its
// own that the player control loads at the first medium.
#include "platform/MediaEngine.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

using platform::MediaReports;

class QtMediaEngine final : public platform::MediaEngine {
public:
    explicit QtMediaEngine(const MediaReports& reports) : reports_(reports)
    {
        player_.setAudioOutput(&audio_);
        player_.setVideoSink(&sink_);
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &sink_,
                         [this](const QVideoFrame& frame) { reports_.frame(frame.toImage()); });
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus s) { reports_.status(medium_, statusOf(s), seconds(), title()); });
        QObject::connect(&player_, &QMediaPlayer::durationChanged, &player_,
                         [this] { reports_.info(medium_, seconds(), title()); });
        QObject::connect(&player_, &QMediaPlayer::metaDataChanged, &player_,
                         [this] { reports_.info(medium_, seconds(), title()); });
        QObject::connect(&player_, &QMediaPlayer::positionChanged, &player_,
                         [this](qint64 ms) { reports_.position(medium_, ms / 1000.0); });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_, [this](QMediaPlayer::Error error) {
            if (error != QMediaPlayer::NoError)
                reports_.failed(opening_ ? opening_ : medium_);
        });
    }
    ~QtMediaEngine() override { player_.stop(); }

    void open(quint64 medium, const QUrl& source) override
    {
        // One change of source. Qt ignores the source it already has, so
        // that one is let go first to play it again.
        if (source.isEmpty() || source == player_.source())
            player_.setSource(QUrl());
        // What Qt says inside the change (stopped, loaded, no duration) is
        // about the medium before, but a failure is the new one's.
        opening_ = medium;
        if (!source.isEmpty())
            player_.setSource(source);
        opening_ = 0;
        medium_ = medium;
        if (!source.isEmpty())
            player_.play();
    }
    void play() override { player_.play(); }
    void pause() override { player_.pause(); }
    void stop() override { player_.stop(); }
    void setVolume(int volume) override { audio_.setVolume(volume / 100.0f); }

private:
    static MediaReports::Status statusOf(QMediaPlayer::MediaStatus s)
    {
        switch (s) {
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::BufferingMedia:
        case QMediaPlayer::BufferedMedia:
            return MediaReports::Open;
        case QMediaPlayer::EndOfMedia:
            return MediaReports::Ended;
        case QMediaPlayer::InvalidMedia:
            return MediaReports::Invalid;
        default:
            return MediaReports::Other;
        }
    }
    double seconds() const { return player_.duration() / 1000.0; }
    QString title() const { return player_.metaData().stringValue(QMediaMetaData::Title); }

    MediaReports reports_;
    QAudioOutput audio_;
    QVideoSink sink_;
    QMediaPlayer player_;  // last made, first gone: it holds the two above
    quint64 medium_ = 0;
    quint64 opening_ = 0;  // while its source is being set
};

}  // namespace

extern "C" Q_DECL_EXPORT platform::MediaEngine* trovelin_make_media_engine(const MediaReports& reports)
{
    return new QtMediaEngine(reports);
}
