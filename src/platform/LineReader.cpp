#include "platform/LineReader.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/TcpClient.h"

#include <QElapsedTimer>
#include <QPointer>
#include <utility>

namespace platform {

namespace {
int readersWaiting = 0;  // readers whose queued call is still to come
}  // namespace

bool LineReader::linesWaiting() { return readersWaiting > 0; }

LineReader::LineReader(TcpClient* client) : QObject(client), client_(client)
{
    connect(client, &TcpClient::DataArrival, this, [this] {
        const QByteArray bytes = client_->GetData();
        forgetEndedConnection();
        framer_.feed(bytes);
        takeLines();
    });
    connect(client, &TcpClient::Closed, this, [this] { endAfterLines(End::Closed); });
    connect(client, &TcpClient::Error, this, [this](int number, const QString& description) {
        errorNumber_ = number;
        errorDescription_ = description;
        endAfterLines(End::Error);
    });
}

void LineReader::onLine(const char* handler, std::function<void(const QByteArray&)> take)
{
    takeHandler_ = handler;
    take_ = std::move(take);
}

LineReader::~LineReader()
{
    if (resumePosted_)
        --readersWaiting;
}

void LineReader::forgetEndedConnection()
{
    if (framerConnection_ != client_->connectionNumber()) {
        framer_ = LineFramer();
        framerConnection_ = client_->connectionNumber();
    }
}

void LineReader::endAfterLines(End end)
{
    end_ = end;
    endConnection_ = client_->connectionNumber();
    takeLines();
}

void LineReader::resumeSoon()
{
    if (resumePosted_)
        return;
    resumePosted_ = true;
    ++readersWaiting;
    QMetaObject::invokeMethod(this, [this] {
        resumePosted_ = false;
        --readersWaiting;
        takeLines();
    }, Qt::QueuedConnection);
}

void LineReader::takeLines()
{
    const QPointer<LineReader> alive(this);
    QElapsedTimer slice;
    slice.start();
    // A handler that waits may close the connection and open another.
    const quint64 connection = framerConnection_;
    while (connection == client_->connectionNumber()) {
        auto line = framer_.takeLine();
        if (!line)
            break;
        // Should this line's handler wait, a queued call takes the lines
        // behind it from inside the wait.
        if (framer_.hasUntaken())
            resumeSoon();
        {
            const ReceivedLineScope scope;
            if (take_)
                guard(takeHandler_, [&] { take_(*line); });
            else
                emit LineArrival(*line);
        }
        if (!alive)
            return;  // the owner went away with its reader
        if (slice.elapsed() >= kSliceMs && framer_.hasUntaken()) {
            resumeSoon();  // the rest after the others' turn
            return;
        }
    }
    // The end of the connection whose lines are all taken now; that of one
    // that has ended since is dropped.
    const End end = std::exchange(end_, End::None);
    if (endConnection_ != client_->connectionNumber())
        return;
    if (end == End::Closed)
        emit Closed();
    else if (end == End::Error)
        emit Error(errorNumber_, errorDescription_);
}

}  // namespace platform
