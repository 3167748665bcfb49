/*
 * Starts each movie under a new number and turns the loaded or failed reports that name it into at
 * most one Loaded and one Failed signal, dropping reports for an older movie. Both reports are
 * queued, so the signals come from the control's own thread's event loop. makeMovieControl builds
 * the control through a set factory, or an EmbeddedMovie when none is set.
 */
#include "platform/MovieControl.h"

#include "platform/EmbeddedMovie.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

namespace platform {

QString MovieControl::cannotShow(const QString& why)
{
    return QStringLiteral("No se puede mostrar la animación. ") + why;
}

QString MovieControl::unreadable(const QString& path)
{
    if (QFileInfo(path).isReadable())
        return QString();
    return QStringLiteral("No se puede leer la animación ") + path + u'.';
}

quint64 MovieControl::beginMovie(const QString& path)
{
    movie_ = path;
    outcome_ = Pending;
    // Each call gives a new number, so reports still on their way for the previous movie no longer
    // match current_.
    return ++current_;
}

void MovieControl::reportLoaded(quint64 movie, QSize stage, double frameRate)
{
    QMetaObject::invokeMethod(this, [this, movie, stage, frameRate] {
        if (movie != current_ || outcome_ != Pending)
            return;
        outcome_ = Running;
        emit Loaded(stage, frameRate);
    }, Qt::QueuedConnection);
}

void MovieControl::reportFailed(quint64 movie, const QString& reason)
{
    QMetaObject::invokeMethod(this, [this, movie, reason] {
        // Only a second failure is dropped: a failure after Loaded still comes through and moves
        // the outcome from Running to Broken.
        if (movie != current_ || outcome_ == Broken)
            return;
        outcome_ = Broken;
        emit Failed(reason);
    }, Qt::QueuedConnection);
}

static MovieFactory& factory()
{
    static MovieFactory f;
    return f;
}

MovieControl* makeMovieControl(QWidget* parent)
{
    // An empty std::function tests false, so an unset or cleared factory falls back to
    // EmbeddedMovie.
    if (factory())
        return factory()(parent);
    return new EmbeddedMovie(parent);
}

void setMovieFactory(MovieFactory f) { factory() = std::move(f); }

}  // namespace platform
