#pragma once
// The dispatcher of received lines: it answers PING, splits a line into
// sender, command and parameters, and acts on every command and numeric the
// client knows, through the session's sending and SessionWindows. It keeps
// the pending whois reply and the nicks the server gave or refused.
#include <QString>

struct LineParts;
struct ReceivedLine;

// The pending reply to a whois request.
struct DatosWhois {
    QString Nick;      // the nick asked about, followed by one blank
    QString Host;      // user and host text
    QString Nombre;    // real-name text
    QString Campo4;    // never filled or read
    QString Canales;   // channel list, prepared for display
    QString Servidor;  // the server's description
    QString Campo7;    // never filled or read; emptied by CleanWhois
};

namespace chat {

class Session;
class SessionWindows;

class Dispatcher {
public:
    Dispatcher(Session& session, SessionWindows& windows);

    // Handles one received line.
    void processCommand(const QString& line);
    void CleanWhois();

    DatosWhois Whois;
    QString NickServidor;  // the own nick as the server knows it
    QString NickFallido;   // the nick the server refused last

private:
    void nickFailure(const QString& text);
    void whoisReply(const QString& command, QString& parameters);
    // The lines of rooms, their users and private lines.
    void privmsgLine(const LineParts& l);
    void joinLine(ReceivedLine& l);
    void kickLine(ReceivedLine& l);
    void quitLine(ReceivedLine& l);
    void nickLine(ReceivedLine& l);
    void partLine(ReceivedLine& l);
    void namesLine(ReceivedLine& l);
    void namesEndLine(ReceivedLine& l);

    Session& session_;
    SessionWindows& windows_;
};

}  // namespace chat
