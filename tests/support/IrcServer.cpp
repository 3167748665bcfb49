/*
 * Starts a real IRC server process on a free loopback port with a generated configuration, and
 * drives a second protocol client against it. The constructor picks the port, writes the
 * configuration into the temporary directory, starts the server in the foreground and polls the
 * port until it accepts connections; any failure leaves error_ set. The destructor ends the
 * process. IrcPeer reads through readyRead, which only fires while an event loop runs, so its
 * constructor and waits spin the loop with QTest::qWaitFor. Received lines pile up in lines_, and
 * seen_ marks how far the waits have looked.
 */
#include "IrcServer.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <unistd.h>

// The search starts at a random port: test programs start side by side with
// neighbouring process ids, and two that found one port free before either
// server took it would both talk to the one that did (a client of the other
// test already holding the nick there).
static quint16 freePortBelow32768()
{
    // Ports 21000 to 31999; the offset wraps, so a start of 10999 tries 31999 and then 21000.
    constexpr int kFirst = 21000, kCount = 11000;
    const int start = int(QRandomGenerator::global()->bounded(kCount));
    QTcpServer probe;
    for (int n = 0; n < kCount; ++n) {
        const quint16 port = quint16(kFirst + (start + n) % kCount);
        // Listening shows the port is free at that moment; the probe closes it again so the server
        // can bind it. When all 11000 ports are taken, the result is 0.
        if (probe.listen(QHostAddress::LocalHost, port)) {
            probe.close();
            return port;
        }
    }
    return 0;
}

IrcServer::IrcServer(Kind kind) : kind_(kind)
{
    port_ = freePortBelow32768();
    const QString conf = dir_.path() + (kind_ == Kind::InspIRCd ? QStringLiteral("/inspircd.conf")
                                                                 : QStringLiteral("/ngircd.conf"));
    if (!writeConfiguration(conf)) {
        error_ = QStringLiteral("cannot write the configuration");
        return;
    }
    process_.setProcessChannelMode(QProcess::MergedChannels);
    if (kind_ == Kind::InspIRCd) {
        QStringList arguments{QStringLiteral("--nofork"), QStringLiteral("--config=") + conf};
        // When the tests run as root, the server is told to accept that.
        if (geteuid() == 0)
            arguments << QStringLiteral("--runasroot");
        process_.start(QStringLiteral("/usr/sbin/inspircd"), arguments);
    } else {
        process_.start(QStringLiteral("/usr/sbin/ngircd"), {QStringLiteral("-n"), QStringLiteral("-f"), conf});
    }
    if (!process_.waitForStarted(5000)) {
        error_ = process_.program() + QStringLiteral(" did not start: ") + process_.errorString();
        return;
    }
    // Each try is a fresh connection attempt of up to 100 ms, repeated until one succeeds or 5 s
    // pass. On failure, the server's merged output goes into the error.
    running_ = QTest::qWaitFor(
        [this] {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port_);
            return s.waitForConnected(100);
        },
        5000);
    if (!running_)
        error_ = process_.program() + QStringLiteral(" is not listening: ") + QString::fromLocal8Bit(process_.readAll());
}

bool IrcServer::writeConfiguration(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (kind_ == Kind::InspIRCd) {
        // No host name lookups, no cloaking module, and room for every
        // connection a test makes from the one address.
        f.write(QStringLiteral("<server name=\"irc.inspircd.test\" description=\"Test server\" network=\"Prueba\">\n"
                               "<admin name=\"Test\" nick=\"Test\" email=\"test@localhost\">\n"
                               "<bind address=\"127.0.0.1\" port=\"%1\" type=\"clients\">\n"
                               "<path configdir=\"%2\" datadir=\"%2\" logdir=\"%2\">\n"
                               "<pid file=\"%2/inspircd.pid\">\n"
                               "<connect allow=\"*\" timeout=\"60\" pingfreq=\"120\" hardsendq=\"1048576\" "
                               "softsendq=\"65536\" recvq=\"65536\" localmax=\"1000\" globalmax=\"1000\" "
                               "threshold=\"1000\" commandrate=\"100000\" useident=\"no\" resolvehostnames=\"no\">\n"
                               "<files motd=\"%2/motd.txt\">\n"
                               "<options prefixquit=\"Quit: \" syntaxhints=\"no\">\n")
                    .arg(port_)
                    .arg(dir_.path())
                    .toUtf8());
        // For this kind, the result rests on writing the motd file that the configuration names.
        QFile motd(dir_.path() + QStringLiteral("/motd.txt"));
        return motd.open(QIODevice::WriteOnly) && motd.write("Bienvenidos\n") > 0;
    }
    // Without MotdPhrase ngircd reads its MotdFile, and without that file it
    // sends 422.
    const QString motd = kind_ == Kind::NgircdWithoutMotd
                             ? QStringLiteral("\tMotdFile = %1/no-such.motd\n").arg(dir_.path())
                             : QStringLiteral("\tMotdPhrase = Bienvenidos\n");
    f.write(QStringLiteral("[Global]\n"
                           "\tName = irc.test.local\n"
                           "\tInfo = Test server\n"
                           "\tListen = 127.0.0.1\n"
                           "\tPorts = %1\n"
                           "%2"
                           "\tAdminInfo1 = Test\n"
                           "\tAdminInfo2 = Test\n"
                           "\tAdminEMail = test@localhost\n"
                           "[Limits]\n"
                           "\tMaxPenaltyTime = 0\n"
                           "[Options]\n"
                           "\tDNS = no\n"
                           "\tIdent = no\n"
                           "\tPAM = no\n")
                .arg(port_)
                .arg(motd)
                .toUtf8());
    // Closed before the permissions change, so the written contents are flushed to the file.
    f.close();
    // Run as root, ngircd reads it after switching to nobody.
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);
}

IrcServer::~IrcServer()
{
    if (process_.state() != QProcess::NotRunning) {
        // SIGTERM first; after 3 s the process is killed, and the last wait reaps it.
        process_.terminate();
        if (!process_.waitForFinished(3000))
            process_.kill();
        process_.waitForFinished(1000);
    }
}

QString IrcServer::quitText(const QString& text) const
{
    // The Kind::InspIRCd prefix matches the prefixquit option written into its configuration; the
    // other kinds put the text in quotes.
    return kind_ == Kind::InspIRCd ? QStringLiteral("Quit: ") + text : u'"' + text + u'"';
}

IrcPeer::IrcPeer(quint16 port, const QString& nick) : socket_(new QTcpSocket)
{
    // socket_ is the context object, so this connection goes away with the socket that the
    // destructor deletes.
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] { readLines(); });
    socket_->connectToHost(QHostAddress::LocalHost, port);
    if (!socket_->waitForConnected(3000))
        return;
    send(QStringLiteral("NICK ") + nick);
    send(QStringLiteral("USER ") + nick + QStringLiteral(" 0 * :Peer"));
    // Registration counts as done once 376 (end of the message of the day) or 422 (no message of
    // the day) arrives within 5 s. The spaces around each number make it match as a separate word.
    registered_ = !waitForLine([](const QString& l) {
                       return l.contains(QStringLiteral(" 376 ")) || l.contains(QStringLiteral(" 422 "));
                   }, 5000).isEmpty();
}

IrcPeer::~IrcPeer() { delete socket_; }

void IrcPeer::send(const QString& line)
{
    socket_->write(line.toUtf8() + "\r\n");
    socket_->flush();
}

void IrcPeer::readLines()
{
    // Bytes after the last LF stay in pending_ until a later read completes their line.
    pending_ += socket_->readAll();
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0) {
        QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        // A PING is answered at once from inside the read, so the peer keeps its connection during
        // long waits; the PING line is still recorded.
        if (line.startsWith("PING "))
            send(QStringLiteral("PONG ") + QString::fromUtf8(line.mid(5)));
        lines_ << QString::fromUtf8(line);
    }
}

QString IrcPeer::waitFor(const QStringList& parts, int ms)
{
    return waitForLine(
        [&](const QString& l) { return std::all_of(parts.begin(), parts.end(), [&](const QString& p) { return l.contains(p); }); },
        ms);
}

QString IrcPeer::waitForLine(const std::function<bool(const QString&)>& wanted, int ms)
{
    QString found;
    (void)QTest::qWaitFor(
        [&] {
            // seen_ persists across calls, so each line is tested by at most one wait. Lines
            // skipped while one wait looks for its match are not offered to a later wait, and the
            // match itself is consumed.
            for (; seen_ < lines_.size(); ++seen_) {
                if (wanted(lines_[seen_])) {
                    found = lines_[seen_];
                    ++seen_;
                    return true;
                }
            }
            return false;
        },
        ms);
    return found;
}
