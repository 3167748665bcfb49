#include "platform/LogBox.h"

#include "platform/BlockPieces.h"
#include "platform/BlockStore.h"
#include "platform/Text.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QTextCursor>

#include <algorithm>
#include <cstring>

namespace platform {

struct LogBox::Impl {
    // One block a line, each closed by "\n" but the open last one.
    BlockStore store;
    BlockPieces pieces;
    qsizetype openCut = 0;  // where the open line's last piece begins
    // Colour changes, by line and byte in the line; none before the first.
    struct Run {
        int line;
        qsizetype from;
        QColor color;
        bool operator<(const Run& other) const { return line != other.line ? line < other.line : from < other.from; }
    };
    std::vector<Run> runs;
    QColor color;
    bool afterCR = false;  // the last append ended in CR: a leading LF is its pair
    // Whole lines appended while the box is hidden, as UTF-8, each closed by
    // "\n", in the colour of the last run: taken in when the box is shown,
    // when more text comes some other way, or when they pass kPending bytes.
    // A hidden console keeps every received line at a small part of the cost.
    QByteArray pending;  // its room, the first pendingSize bytes in use
    qsizetype pendingSize = 0;
    int pendingLines = 0;
    static constexpr qsizetype kPending = 64 * 1024;

    void startLine()
    {
        store.startBlock();
        pieces.addBlock();
        openCut = 0;
    }

    // Cuts the open line into pieces as it grows, each at a character's
    // first byte.
    void cutOpenLine()
    {
        if (store.lastSize() <= openCut + kPieceLength)
            return;
        const QByteArrayView line = store.bytes(store.count() - 1);
        for (qsizetype at = openCut + kPieceLength; at < line.size(); at = openCut + kPieceLength) {
            while (at < line.size() && (uchar(line[at]) & 0xC0) == 0x80)
                ++at;
            if (at == line.size())
                break;
            pieces.cutLast({at, {}});
            openCut = at;
        }
    }

    // A line of UTF-8 that holds no line end, with the "\n" that closes it.
    void addLine(QByteArrayView line)
    {
        // In one piece when it cuts no piece of its line off.
        if (store.lastSize() + line.size() - 1 <= openCut + kPieceLength) {
            store.append(line);
        } else {
            store.append(line.chopped(1));
            cutOpenLine();
            store.append(QByteArrayView("\n"));
        }
        startLine();
    }

    // The pieces shown: an empty open line shows none.
    int shownPieces() const
    {
        return pieces.count() - (store.count() > 0 && store.lastSize() == 0 ? 1 : 0);
    }
};

LogBox::LogBox(QWidget* parent) : BlockView(parent), d(new Impl)
{
    QFont console = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    console.setPointSize(10);
    setFont(console);
    setColors(Qt::black, QColor(0xc0, 0xc0, 0xc0));
    setFollowsUser(true);
    resetBlocks(0);
}

LogBox::~LogBox() = default;

void LogBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    BlockView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void LogBox::setSelColor(const QColor& color) { d->color = color; }

void LogBox::append(const QString& text)
{
    if (text.isEmpty())
        return;
    takeInPending();
    BlockStore& store = d->store;
    if (store.count() == 0)
        d->startLine();
    const int open = store.count() - 1;
    if (d->runs.empty() ? d->color.isValid() : d->runs.back().color != d->color)
        d->runs.push_back({open, store.lastSize(), d->color});

    QStringView rest(text);
    if (d->afterCR && rest.front() == u'\n')
        rest = rest.sliced(1);
    d->afterCR = false;
    while (!rest.isEmpty()) {
        const auto lineEnd = std::find_if(rest.begin(), rest.end(), [](QChar c) { return c == u'\n' || c == u'\r'; });
        const qsizetype at = lineEnd - rest.begin();
        store.append(rest.first(at));
        d->cutOpenLine();
        if (at == rest.size())
            break;
        store.append(QByteArrayView("\n"));
        d->startLine();
        qsizetype skip = 1;
        if (rest[at] == u'\r' && at + 1 < rest.size() && rest[at + 1] == u'\n')
            skip = 2;
        else if (rest[at] == u'\r' && at + 1 == rest.size())
            d->afterCR = true;
        rest = rest.sliced(at + skip);
    }
    blocksChanged(d->pieces.firstPiece(open), d->shownPieces());
}

void LogBox::appendLine(std::initializer_list<QStringView> pieces)
{
    if (std::any_of(pieces.begin(), pieces.end(),
                    [](QStringView piece) { return indexOfEither(piece, u'\n', u'\r') >= 0; })) {
        QString text;
        for (QStringView piece : pieces)
            text += piece;
        append(text + QStringLiteral("\r\n"));
        return;
    }
    const bool newRun = d->runs.empty() ? d->color.isValid() : d->runs.back().color != d->color;
    if (!newRun && !isVisible()) {
        keepAside(pieces);
        return;
    }
    d->afterCR = false;
    takeInPending();
    BlockStore& store = d->store;
    if (store.count() == 0)
        d->startLine();
    const int open = store.count() - 1;
    if (newRun)
        d->runs.push_back({open, store.lastSize(), d->color});
    for (QStringView piece : pieces)
        store.append(piece);
    d->cutOpenLine();
    store.append(QByteArrayView("\n"));
    d->startLine();
    blocksChanged(d->pieces.firstPiece(open), d->shownPieces());
}

void LogBox::keepAside(std::initializer_list<QStringView> pieces)
{
    QByteArray& pending = d->pending;
    qsizetype most = 1;
    for (QStringView piece : pieces)
        most += 3 * piece.size();
    if (d->pendingSize + most > pending.size())
        pending.resize(std::max(Impl::kPending + 1024, d->pendingSize + most));
    char* const begin = pending.data() + d->pendingSize;
    char* end = begin;
    for (QStringView piece : pieces)
        end = writeUtf8(end, piece);
    *end++ = '\n';
    d->pendingSize += end - begin;
    d->afterCR = false;
    ++d->pendingLines;
    if (d->pendingSize >= Impl::kPending)
        takeInPending();
}

void LogBox::takeInPending()
{
    if (d->pendingLines == 0)
        return;
    if (d->store.count() == 0)
        d->startLine();
    const int open = d->store.count() - 1;
    const char* from = d->pending.constData();
    const char* const end = from + d->pendingSize;
    while (from < end) {
        const char* const lineEnd = static_cast<const char*>(std::memchr(from, '\n', size_t(end - from)));
        d->addLine(QByteArrayView(from, lineEnd + 1));
        from = lineEnd + 1;
    }
    d->pendingLines = 0;
    d->pendingSize = 0;
    // A long line's room is not kept for the lines that follow.
    if (d->pending.size() > 2 * Impl::kPending)
        d->pending = QByteArray();
    blocksChanged(d->pieces.firstPiece(open), d->shownPieces());
}

void LogBox::showEvent(QShowEvent* event)
{
    takeInPending();
    BlockView::showEvent(event);
}

QString LogBox::text() const
{
    return d->store.all() + QString::fromUtf8(d->pending.constData(), d->pendingSize);
}

void LogBox::clear()
{
    d->pending.clear();
    d->pendingSize = 0;
    d->pendingLines = 0;
    d->store.clear();
    d->pieces.clear();
    d->runs.clear();
    d->afterCR = false;
    resetBlocks(0);
}

int LogBox::lineCount() const
{
    const BlockStore& store = d->store;
    // Each pending line closes the open line or one of its own.
    if (d->pendingLines > 0)
        return std::max(store.count(), 1) - 1 + d->pendingLines;
    if (store.count() == 0)
        return 0;
    return store.count() - (store.lastSize() == 0 ? 1 : 0);
}

qsizetype LogBox::storageBytes() const
{
    return d->store.memoryUsed() + layoutMemory() + qsizetype(d->runs.capacity() * sizeof(Impl::Run)) +
           d->pending.capacity();
}

void LogBox::fillBlock(int block, QTextDocument& doc) const
{
    const BlockPieces::Where where = d->pieces.locate(block);
    const BlockPieces::Span span = d->pieces.span(where);
    QByteArrayView line = d->store.bytes(where.block);
    if (line.endsWith('\n'))
        line.chop(1);
    const qsizetype end = span.to < 0 ? line.size() : span.to;
    const auto& runs = d->runs;
    auto run = std::upper_bound(runs.begin(), runs.end(), Impl::Run{where.block, span.from, QColor()});
    QColor color = run == runs.begin() ? QColor() : std::prev(run)->color;
    QTextCursor cursor(&doc);
    for (qsizetype at = span.from; at < end;) {
        const bool changes = run != runs.end() && run->line == where.block;
        const qsizetype next = changes ? std::min(end, run->from) : end;
        if (next > at) {
            QTextCharFormat format;
            if (color.isValid())
                format.setForeground(color);
            cursor.insertText(QString::fromUtf8(line.sliced(at, next - at)), format);
            at = next;
        }
        if (changes && run->from <= at)
            color = (run++)->color;
    }
}

bool LogBox::continuesPrevious(int block) const { return d->pieces.locate(block).piece > 0; }

}  // namespace platform
