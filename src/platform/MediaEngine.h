#pragma once
// What the player control asks of its media engine, and what the engine
// reports back: plain C++, so that the engine (Qt Multimedia on GStreamer,
// src/media-engine) stays in a library of its own that the control loads at
// the first medium, and a chat that plays nothing never maps it. Both sides
// run on the media thread: the engine is made, driven and deleted there, and
// reports there.
#include <QImage>
#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

struct MediaReports {
    enum Status { Other, Open, Ended, Invalid };
    // Each names the medium it belongs to: what comes late for an older one
    // is dropped by the control.
    std::function<void(quint64 medium, Status status, double seconds, const QString& title)> status;
    std::function<void(quint64 medium, double seconds, const QString& title)> info;
    std::function<void(quint64 medium, double seconds)> position;
    std::function<void(quint64 medium)> failed;
    std::function<void(const QImage& frame)> frame;
};

class MediaEngine {
public:
    virtual ~MediaEngine() = default;
    // Plays the source from its start; an empty source closes the medium.
    virtual void open(quint64 medium, const QUrl& source) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    // 0 to 100.
    virtual void setVolume(int volume) = 0;
};

// The engine library's one entry, by this name.
using MakeMediaEngine = MediaEngine* (*)(const MediaReports& reports);
constexpr const char* kMakeMediaEngine = "trovelin_make_media_engine";

}  // namespace platform
