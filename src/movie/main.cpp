// The movie program: plays one movie with Ruffle in a window of its own that
// the chat's movie window embeds (EmbeddedMovie), and ends when the chat
// closes its input. The web engine lives only here.
//
//   trovelin-movie MOVIE WIDTH HEIGHT
#include "platform/MovieLink.h"
#include "platform/RuffleMovie.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

using namespace platform;

namespace {

void say(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: trovelin-movie MOVIE WIDTH HEIGHT\n", stderr);
        return 2;
    }
    prepareMovieEngine();
    QApplication app(argc, argv);
    // The engine describes its set-up at every start, and each movie window
    // starts one.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\ndefault.info=false"));

    RuffleMovie movie;
    QObject::connect(&movie, &MovieControl::Loaded, [](QSize stage, double frameRate) {
        say("loaded " + QByteArray::number(stage.width()) + ' ' + QByteArray::number(stage.height()) + ' ' +
            QByteArray::number(frameRate));
    });
    QObject::connect(&movie, &MovieControl::Failed,
                     [](const QString& why) { say(movielink::failedLine(why)); });
    // Shown off screen and outside the window manager until the chat takes
    // the window in; the chat's window keeps the focus, so this one is made
    // the active one of its own program for the movie to take the keys.
    movie.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    movie.setGeometry(-32000, -32000, QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());
    movie.show();
    QApplication::setActiveWindow(&movie);
    movie.setMovie(QString::fromLocal8Bit(argv[1]));
    say("window " + QByteArray::number(quint64(movie.winId())));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            if (std::unique_ptr<QKeyEvent> key = movielink::keyOf(pending.left(end))) {
                // Taken in by the chat's window, this one lost its activation.
                if (!movie.isActiveWindow())
                    QApplication::setActiveWindow(&movie);
                QWidget* target = QApplication::focusWidget();
                QApplication::sendEvent(target ? target : &movie, key.get());
            }
        }
    });
    return app.exec();
}
