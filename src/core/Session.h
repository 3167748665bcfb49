#pragma once
// The one connection to the chat server: the socket, the reader that cuts
// what it receives into lines, registration, sending, and the dispatcher
// that every received line goes to. The main window owns the session and
// answers what it asks of the windows (SessionWindows).
#include "core/Dispatcher.h"

#include <QObject>
#include <QString>

class QByteArray;

namespace platform {
class LineReader;
class TcpClient;
}  // namespace platform

namespace chat {

class SessionWindows;

class Session : public QObject {
public:
    explicit Session(SessionWindows& windows);
    ~Session() override;

    // sockIRC: connecting goes straight to it; its outcome comes back here.
    platform::TcpClient* socket() const { return socket_; }

    // msg and CR LF to the server, or the refusal box when not connected.
    void send(const QString& msg);
    // Handles the line that stands in BufferIRC.
    void processCommand();

    // The socket's events.
    void connected();
    void lineArrived(const QByteArray& line);
    void ended();

    // "Vexlo-iRc-Trovelin [<site> Bye :D ]": the farewell of QUIT and of a
    // room window's PART; the QUIT line; what the view shows when the
    // connection ends.
    static QString farewellText();
    static QString farewellLine();
    static QString disconnectedNotice();

    // The received line being handled.
    QString BufferIRC;
    Dispatcher dispatcher;

private:
    SessionWindows& windows_;
    platform::TcpClient* socket_;
    platform::LineReader* reader_;
};

}  // namespace chat
