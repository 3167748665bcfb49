#pragma once
// A real IRC server for the test, started in the foreground on a free
// loopback port with a configuration of the test's own, and stopped with the
// test: ngircd; ngircd without a message of the day, which answers
// registration with 422 where the others send 376; or InspIRCd, which takes
// about a second before it answers registration.
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

class IrcServer {
public:
    enum class Kind { Ngircd, NgircdWithoutMotd, InspIRCd };
    explicit IrcServer(Kind kind = Kind::Ngircd);
    ~IrcServer();
    Kind kind() const { return kind_; }
    bool isRunning() const { return running_; }
    quint16 port() const { return port_; }
    QString error() const { return error_; }
    // The text a peer's "QUIT :text" reaches the others with.
    QString quitText(const QString& text) const;

private:
    bool writeConfiguration(const QString& path);

    Kind kind_;
    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
    bool running_ = false;
    QString error_;
};

// A second client of the test's own, speaking the protocol line by line.
class IrcPeer {
public:
    explicit IrcPeer(quint16 port, const QString& nick);
    ~IrcPeer();
    IrcPeer(const IrcPeer&) = delete;
    IrcPeer& operator=(const IrcPeer&) = delete;
    bool isRegistered() const { return registered_; }
    void send(const QString& line);
    // Waits for a received line that contains every part; returns it, or ""
    // when none came in time.
    QString waitFor(const QStringList& parts, int ms = 5000);
    QStringList received() const { return lines_; }

private:
    void readLines();
    QString waitForLine(const std::function<bool(const QString&)>& wanted, int ms);

    class QTcpSocket* socket_;
    QByteArray pending_;
    QStringList lines_;
    qsizetype seen_ = 0;
    bool registered_ = false;
};
