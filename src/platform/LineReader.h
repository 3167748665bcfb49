#pragma once
// The lines a TcpClient receives, handed to their owner one at a time.
//
// A line's handler may wait (a message box, a timed wait) with more lines
// behind it: those are taken from inside the wait, so a PING behind a box is
// answered at once. Each line is taken once, by whoever comes first, so
// lines stay whole and in arrival order. The end of a connection (Closed,
// Error) is passed on only after every line that came before it has been
// taken. Each connection starts with an empty buffer: the lines and the
// unfinished line left by the last connection are dropped, never handled on
// or glued to the next one's.
//
// Lines are handed over for a slice of time at most, then the rest of the
// program has its turn: a burst of lines that each open a window never
// stops timers, painting or other sockets for long.
#include "platform/WireText.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

namespace platform {

class TcpClient;

class LineReader : public QObject {
    Q_OBJECT
public:
    explicit LineReader(TcpClient* client);
    ~LineReader() override;

    // Hands each line to take instead of LineArrival, entered through
    // guard() as the handler named: a flood's every line goes this way
    // without the dispatch of a signal.
    void onLine(const char* handler, std::function<void(const QByteArray&)> take);

    // Whether any reader has received lines it has not handed over yet:
    // work that can wait (showing new windows) gives them way.
    static bool linesWaiting();

signals:
    // One received line, without CR and LF.
    void LineArrival(const QByteArray& line);
    void Closed();
    void Error(int number, const QString& description);

private:
    // The ms of lines handed over before the rest of the program's turn.
    static constexpr int kSliceMs = 50;
    enum class End { None, Closed, Error };

    // Hands over the complete lines, for one slice of time, then the end of
    // the connection once they are all taken.
    void takeLines();
    void resumeSoon();
    void endAfterLines(End end);
    // Empties the framer when the bytes it holds are an ended connection's.
    void forgetEndedConnection();

    TcpClient* client_;
    const char* takeHandler_ = nullptr;
    std::function<void(const QByteArray&)> take_;
    LineFramer framer_;
    quint64 framerConnection_ = 0;  // the connection whose bytes the framer holds
    bool resumePosted_ = false;
    // How the connection ended, passed on once its lines are taken.
    End end_ = End::None;
    quint64 endConnection_ = 0;
    int errorNumber_ = 0;
    QString errorDescription_;
};

}  // namespace platform
