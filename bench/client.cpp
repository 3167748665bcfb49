// The program as it starts, connected to a chat server on this machine as
// the connect dialog connects it (nick "yo", room "#sala"), for a server
// outside this process to time it beside other clients (bench/peers.py).
// Runs until it is ended.
//
//   xvfb-run -a bench_client PORT
#include "common/BenchSupport.h"
#include "platform/Translations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_client PORT\n");
        return 2;
    }
    bench::startAsTheProgram();
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trovelin"));
    platform::installQtSpanish();
    bench::connectTo(quint16(QByteArray(argv[1]).toUShort()));
    return app.exec();
}
