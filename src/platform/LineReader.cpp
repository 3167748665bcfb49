#include "platform/LineReader.h"

#include "platform/Dialogs.h"
#include "platform/TcpClient.h"

#include <QElapsedTimer>
#include <QPointer>
#include <utility>

namespace platform {

namespace {
int readersWaiting = 0;  // readers whose queued call is still to come
}  // namespace

bool LineReader::linesWaiting() { return readersWaiting > 0; }

LineReader::~LineReader()
{
    if (resumePosted_)
        --readersWaiting;
}

LineReader::LineReader(TcpClient* client) : QObject(client), client_(client)
{
    connect(client, &TcpClient::Connected, this, [this] {
        framer_ = LineFramer();
        end_ = End::None;
    });
    connect(client, &TcpClient::DataArrival, this, [this] {
        framer_.feed(client_->GetData());
        takeLines();
    });
    connect(client, &TcpClient::Closed, this, [this] {
        end_ = End::Closed;
        takeLines();
    });
    connect(client, &TcpClient::Error, this, [this](int number, const QString& description) {
        end_ = End::Error;
        errorNumber_ = number;
        errorDescription_ = description;
        takeLines();
    });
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
    while (auto line = framer_.takeLine()) {
        // Should this line's handler wait, a queued call takes the lines
        // behind it from inside the wait.
        if (framer_.hasUntaken())
            resumeSoon();
        {
            const ReceivedLineScope scope;
            emit LineArrival(*line);
        }
        if (!alive)
            return;  // the owner went away with its reader
        if (slice.elapsed() >= kSliceMs && framer_.hasUntaken()) {
            resumeSoon();  // the rest after the others' turn
            return;
        }
    }
    const End end = std::exchange(end_, End::None);
    if (end == End::Closed)
        emit Closed();
    else if (end == End::Error)
        emit Error(errorNumber_, errorDescription_);
}

}  // namespace platform
