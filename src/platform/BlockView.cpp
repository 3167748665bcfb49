/*
 * Shows a long list of text blocks in a scroll area, laying out only the blocks it paints or
 * measures, each as its own QTextDocument in a cost-limited cache keyed by block index. A position
 * is a block plus a pixel offset into it. Measured heights go into heights_ and a running sum,
 * while unmeasured blocks count as one line in the total estimate. The scroll bar's value stands
 * for a block and a fraction of it, unit() steps per block, and scheduleRefresh and the
 * scrollBarDirty_ flag bring it up to date lazily. While atEnd_ is set, the view follows the last
 * block as blocks are added. A selection runs between an anchor and a cursor, each a block and
 * character position; it is painted as a layout selection and copied through a scratch document
 * for blocks not in the cache.
 */
#include "platform/BlockView.h"

#include "platform/Desktop.h"
#include "platform/RepaintPacer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextFrame>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace platform {

namespace {

// Horizontal padding between the viewport edge and a block's text.
constexpr int marginX = 4;
constexpr int marginY = 2;
// Laid out blocks kept: twice those on screen, so scrolling back a screen
// lays nothing out again; each costs about 10 KB.
constexpr int minCachedDocuments = 32;
// Interval of the timer that scrolls a line per tick while a drag is held outside the viewport.
constexpr int dragScrollMs = 50;

// Selected text as a user copies it: line and paragraph breaks as "\n",
// pictures as nothing.
QString plain(QString text)
{
    // QTextCursor::selectedText gives paragraph breaks as U+2029 and line breaks as U+2028, so
    // both become "\n".
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::Nbsp, u' ');
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

}  // namespace

BlockView::BlockView(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Initial cost limit; paintEvent raises it to twice the number of blocks on screen when that
    // is larger.
    documents_.setMaxCost(minCachedDocuments);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // Opaque because paintEvent fills each exposed rectangle with the background first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &BlockView::onScrollAction);
    // Lets eventFilter update the scroll bar before the user starts acting on it.
    verticalScrollBar()->installEventFilter(this);
}

BlockView::~BlockView() = default;

QTextDocument* BlockView::createDocument() const { return new QTextDocument; }

void BlockView::setColors(const QColor& background, const QColor& text)
{
    background_ = background;
    text_ = text;
    viewport()->update();
}

// Counts only the heights table, not the cached documents.
qsizetype BlockView::layoutMemory() const { return qsizetype(heights_.memoryUsed()); }

// --- Layout ---------------------------------------------------------------

int BlockView::contentWidth() const { return std::max(1, viewport()->width() - 2 * marginX); }
// At least 1, so that a collapsed viewport never yields a zero or negative width or height.
int BlockView::contentHeight() const { return std::max(1, viewport()->height() - 2 * marginY); }
// Asked at every line appended (auto-scroll): known until the font changes.
int BlockView::lineStep() const
{
    // Zero means not yet measured; changeEvent resets it when the font changes.
    if (lineStep_ == 0)
        lineStep_ = QFontMetrics(layoutFont()).lineSpacing();
    return lineStep_;
}

// The skin's style sheet sets the font when the view is polished: a view
// laid out before it is first shown must already use that font.
QFont BlockView::layoutFont() const
{
    ensurePolished();
    return font();
}

QTextDocument* BlockView::document(int block) const
{
    const qreal width = contentWidth();
    // The cache owns its documents: a later insert that pushes it over its cost may delete them,
    // so a returned pointer is good only until documents are next fetched.
    if (QTextDocument* doc = documents_.object(block)) {
        // Re-wraps a cached document when the viewport width has changed since it was laid out.
        if (doc->textWidth() != width)
            doc->setTextWidth(width);
        return doc;
    }
    QTextDocument* doc = createDocument();
    doc->setUndoRedoEnabled(false);
    doc->setDocumentMargin(0);
    doc->setDefaultFont(layoutFont());
    QTextOption option = doc->defaultTextOption();
    // Breaks long words anywhere, since the view has no horizontal scroll bar.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(option);
    fillBlock(block, *doc);
    doc->setTextWidth(width);
    documents_.insert(block, doc);
    return doc;
}

int BlockView::blockHeight(int block) const
{
    quint32 known = heights_.get(size_t(block));
    // Zero marks an unmeasured block; the clamp to at least 1 keeps measured heights
    // distinguishable from it, and the upper bound keeps sums clear of int overflow.
    if (known == 0) {
        const int height = std::clamp(int(std::ceil(document(block)->size().height())), 1, INT_MAX / 2);
        known = quint32(height);
        heights_.set(size_t(block), known);
        knownHeights_ += height;
        ++knownCount_;
    }
    return int(known);
}

int BlockView::estimatedHeight() const
{
    // Example: 100 blocks, 10 of them measured at 400 px in total, with a 16 px line give 400 + 90
    // × 16 = 1840.
    const qint64 total = knownHeights_ + qint64(blockCount() - knownCount_) * lineStep();
    return int(std::min<qint64>(total, INT_MAX));
}

void BlockView::forgetHeights()
{
    heights_.reset();
    knownHeights_ = 0;
    knownCount_ = 0;
    // The end position depends on heights, so it is recomputed on next use.
    endValid_ = false;
}

// --- Position -------------------------------------------------------------

BlockView::Pos BlockView::endPos() const
{
    // Walks back from the last block, spending the viewport's height, until a block at least as
    // tall as the room left is found; the end shows its last room pixels. Example: room 100 and
    // last blocks of 30, 40 and 50 px give room 70, then 30, then an end 20 px into the 50 px
    // block. If every block fits, the end stays at the top.
    if (!endValid_) {
        Pos end;
        int room = contentHeight();
        for (int i = blockCount() - 1; i >= 0; --i) {
            const int height = blockHeight(i);
            if (height >= room) {
                end = {i, height - room};
                break;
            }
            room -= height;
        }
        end_ = end;
        endValid_ = true;
    }
    return end_;
}

BlockView::Pos BlockView::current() const
{
    if (blockCount() == 0)
        return Pos();
    if (atEnd_)
        return endPos();
    Pos p = pos_;
    // Blocks may have shrunk since pos_ was set, so it is clamped into the current blocks and
    // never past the end.
    p.block = std::min(p.block, blockCount() - 1);
    p.offset = std::min(p.offset, blockHeight(p.block) - 1);
    return std::min(p, endPos());
}

BlockView::Pos BlockView::moveBy(Pos p, int dy) const
{
    if (blockCount() == 0)
        return Pos();
    // Forward moves carry the offset into following blocks but stop at the end; backward moves
    // borrow the heights of earlier blocks and stop at the top. Example: at offset 10 of block 3
    // with block 2 20 px tall, dy -25 gives -15, then 20 - 15 = 5 into block 2.
    p.offset += dy;
    if (dy > 0) {
        const Pos end = endPos();
        while (p.block < end.block && p.offset >= blockHeight(p.block)) {
            p.offset -= blockHeight(p.block);
            ++p.block;
        }
        p = std::min(p, end);
    } else {
        while (p.offset < 0 && p.block > 0)
            p.offset += blockHeight(--p.block);
        p.offset = std::max(p.offset, 0);
    }
    return p;
}

std::vector<BlockView::Shown> BlockView::shown() const
{
    std::vector<Shown> blocks;
    const Pos p = current();
    // The first block starts above the top margin by the offset scrolled into it.
    int y = marginY - p.offset;
    // Stops at the first block that starts below the viewport.
    for (int i = p.block; i < blockCount() && y < viewport()->height(); ++i) {
        const int height = blockHeight(i);
        blocks.push_back({i, y, height});
        y += height;
    }
    return blocks;
}

// The scroll bar counts blocks, each split in unit() steps.
int BlockView::unit() const { return int(std::clamp<qint64>(INT_MAX / (qint64(blockCount()) + 1), 1, 256)); }

int BlockView::toValue(Pos p) const
{
    if (blockCount() == 0)
        return 0;
    const qint64 u = unit();
    // Computed in 64 bits so that offset × unit cannot overflow. Example: unit 256 and 30 px into
    // a 120 px block 5 give 1280 + 64 = 1344.
    return int(p.block * u + p.offset * u / blockHeight(p.block));
}

BlockView::Pos BlockView::fromValue(int value) const
{
    const int u = unit();
    const Pos end = endPos();
    // Inverse of toValue: 1344 with unit 256 gives block 5 and 64 × 120 / 256 = 30 px.
    Pos p{value / u, 0};
    if (p.block >= blockCount())
        return end;
    p.offset = int(qint64(value % u) * blockHeight(p.block) / u);
    return std::min(p, end);
}

bool BlockView::isAtEnd() const { return atEnd_ || current() >= endPos(); }

void BlockView::scrollToEnd()
{
    if (atEnd_)
        return;  // called after every line: must cost nothing
    atEnd_ = true;
    scheduleRefresh();
}

void BlockView::scrollToTop()
{
    atEnd_ = false;
    pos_ = Pos();
    scheduleRefresh();
}

void BlockView::scrollToPixel(int y)
{
    if (y <= 0) {
        scrollToTop();
    } else if (y >= estimatedHeight() - contentHeight()) {
        scrollToEnd();
    } else {
        // A far jump lays nothing out: blocks not laid out yet count as one line.
        Pos p;
        const int line = lineStep();
        for (; p.block < blockCount() - 1; ++p.block) {
            const quint32 known = heights_.get(size_t(p.block));
            const int height = known ? int(known) : line;
            if (y < height)
                break;
            y -= height;
        }
        // The leftover pixels become the offset; current() clamps them to the block's real height
        // later.
        p.offset = y;
        atEnd_ = false;
        pos_ = p;
        scheduleRefresh();
    }
}

// Where the user scrolled to.
void BlockView::setPosition(Pos p)
{
    const Pos end = endPos();
    pos_ = std::min(p, end);
    // Reaching exactly the end turns following on only when followsUser_ is set.
    atEnd_ = followsUser_ && pos_ == end;
    syncScrollBar();
    viewport()->update();
}

void BlockView::scrollByPixels(int dy) { setPosition(moveBy(current(), dy)); }

void BlockView::resetBlocks(int count)
{
    // Drops every document and every measured height, sizing the heights table for the new count.
    documents_.clear();
    heights_.assign(size_t(count));
    forgetHeights();
    pos_ = Pos();
    atEnd_ = followsUser_;
    anchor_ = cursor_ = TextPos();
    dragging_ = false;
    dragScroll_.stop();
    scheduleRefresh();
}

void BlockView::blocksChanged(int from, int count)
{
    // Each block from `from` on loses its cached document and its measured height, which is
    // subtracted from the running sums so estimatedHeight stays consistent.
    for (int i = from; i < blockCount(); ++i) {
        documents_.remove(i);
        if (const quint32 known = heights_.get(size_t(i))) {
            knownHeights_ -= known;
            --knownCount_;
            heights_.set(size_t(i), 0);
        }
    }
    heights_.resize(size_t(count));
    endValid_ = false;
    scheduleRefresh();
}

// --- Repaints ---------------------------------------------------------------

void BlockView::scheduleRefresh()
{
    // Marked even when hidden, so paintEvent syncs the bar before a hidden view's first paint.
    scrollBarDirty_ = true;
    if (!isVisible() || refreshAsked_)
        return;  // a hidden view catches up when it is painted
    // refreshAsked_ stays set until refresh runs, so repeated calls make a single request.
    refreshAsked_ = true;
    requestRepaint(this, [this] { refresh(); });
}

void BlockView::refresh()
{
    refreshAsked_ = false;
    syncScrollBar();
    // Painted now, so that the round knows what painting cost.
    viewport()->repaint();
}

void BlockView::syncScrollBar()
{
    scrollBarDirty_ = false;
    QScrollBar* bar = verticalScrollBar();
    const int u = unit();
    const int shownBlocks = int(shown().size());
    // syncing_ makes scrollContentsBy ignore the value changes these calls cause.
    syncing_ = true;
    bar->setRange(0, toValue(endPos()));
    // A page is one block fewer than those shown, in scroll bar units.
    bar->setPageStep(std::max(1, shownBlocks - 1) * u);
    bar->setSingleStep(u);
    bar->setValue(toValue(current()));
    syncing_ = false;
}

// The scroll bar catches up in the next repaint round; what the user does
// with it must start from the view's position as it is now.
bool BlockView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == verticalScrollBar() && scrollBarDirty_) {
        // Only events that begin a user action on the bar need the up-to-date range and value.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu: syncScrollBar(); break;
        default: break;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void BlockView::onScrollAction(int action)
{
    int dy = 0;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: dy = lineStep(); break;
    case QAbstractSlider::SliderSingleStepSub: dy = -lineStep(); break;
    // A page is one line short of the viewport, so one line stays in view. Example: 300 px content
    // and a 16 px line give 284 px.
    case QAbstractSlider::SliderPageStepAdd: dy = std::max(lineStep(), contentHeight() - lineStep()); break;
    case QAbstractSlider::SliderPageStepSub: dy = -std::max(lineStep(), contentHeight() - lineStep()); break;
    default: return;  // dragging and the ends go by the value
    }
    // Steps go by pixels, finer than the scroll bar's value can say.
    const Pos end = endPos();
    pos_ = moveBy(current(), dy);
    atEnd_ = followsUser_ && pos_ == end;
    const int value = toValue(pos_);
    QScrollBar* bar = verticalScrollBar();
    // Lets scrollContentsBy recognise the value change this step causes and keep the pixel-exact
    // pos_; -1 when the value stays the same.
    expectedValue_ = value == bar->value() ? -1 : value;
    bar->setSliderPosition(value);
    viewport()->update();
}

void BlockView::scrollContentsBy(int, int)
{
    if (syncing_)
        return;
    QScrollBar* bar = verticalScrollBar();
    const int value = bar->value();
    // A value matching the one onScrollAction set was already applied; any other value, as from
    // dragging, is converted back into a position.
    const bool stepped = expectedValue_ >= 0 && value == expectedValue_;
    expectedValue_ = -1;
    if (stepped)
        return;
    const Pos end = endPos();
    // The maximum maps to the end exactly, where converting the value back could stop short of it.
    pos_ = value >= bar->maximum() ? end : fromValue(value);
    atEnd_ = followsUser_ && pos_ == end;
    viewport()->update();
}

// --- Painting ---------------------------------------------------------------

void BlockView::paintEvent(QPaintEvent* event)
{
    if (scrollBarDirty_)
        syncScrollBar();
    QPainter painter(viewport());
    painter.fillRect(event->rect(), background_);

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, text_);
    QTextCharFormat highlight;
    highlight.setBackground(palette().color(QPalette::Active, QPalette::Highlight));
    highlight.setForeground(palette().color(QPalette::Active, QPalette::HighlightedText));

    const std::vector<Shown> blocks = shown();
    // Keeps at least twice the blocks on screen cached, so scrolling back a screen needs no new
    // layout.
    documents_.setMaxCost(std::max(minCachedDocuments, 2 * int(blocks.size())));
    for (const Shown& s : blocks) {
        const QRect area(0, s.y, viewport()->width(), s.height);
        if (!area.intersects(event->rect()))
            continue;
        QTextDocument* doc = document(s.block);
        // A document's root frame background fills its block's whole row, not just the text.
        const QBrush background = doc->rootFrame()->frameFormat().background();
        if (background.style() != Qt::NoBrush)
            painter.fillRect(s.block == 0 ? area.adjusted(0, -marginY, 0, 0) : area, background);  // flush with the top
        context.selections.clear();
        int from = 0, to = 0;
        if (selectionIn(s.block, *doc, &from, &to)) {
            QAbstractTextDocumentLayout::Selection selection;
            selection.cursor = QTextCursor(doc);
            selection.cursor.setPosition(from);
            selection.cursor.setPosition(to, QTextCursor::KeepAnchor);
            selection.format = highlight;
            context.selections.append(selection);
        }
        // The clip also keeps a document's own background inside its block.
        const QRect clip = area.intersected(event->rect());
        painter.save();
        painter.setClipRect(clip);
        painter.translate(marginX, s.y);
        // The layout's clip is in the document's coordinates, so the translation is undone.
        context.clip = QRectF(clip.translated(-marginX, -s.y));
        doc->documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

void BlockView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Only a width change alters wrapping and so the heights; any resize can move the end and the
    // scroll bar.
    if (contentWidth() != layoutWidth_) {
        layoutWidth_ = contentWidth();
        forgetHeights();  // cached documents are re-wrapped when next used
    }
    endValid_ = false;
    scrollBarDirty_ = true;
}

void BlockView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // A font change invalidates the line step, every layout and every height.
        lineStep_ = 0;
        documents_.clear();
        forgetHeights();
        scheduleRefresh();
    }
    QAbstractScrollArea::changeEvent(event);
}

// --- Selection --------------------------------------------------------------

int BlockView::blockAt(const QPoint& pos) const
{
    for (const Shown& s : shown())
        if (pos.y() >= s.y && pos.y() < s.y + s.height)
            return s.block;
    return -1;
}

QRect BlockView::blockRect(int block) const
{
    for (const Shown& s : shown())
        if (s.block == block)
            return QRect(0, s.y, viewport()->width(), s.height);
    return QRect();
}

BlockView::TextPos BlockView::hit(const QPoint& pos) const
{
    const std::vector<Shown> blocks = shown();
    if (blocks.empty())
        return TextPos();
    // A point above the first block selects from its start; below the last block, characterCount()
    // - 1 is the position after its last character.
    if (pos.y() < blocks.front().y)
        return {blocks.front().block, 0};
    for (const Shown& s : blocks) {
        if (pos.y() < s.y + s.height) {
            const QTextDocument* doc = document(s.block);
            const int at = doc->documentLayout()->hitTest(QPointF(pos.x() - marginX, pos.y() - s.y), Qt::FuzzyHit);
            // hitTest gives -1 when nothing is hit, which is clamped to the block's start.
            return {s.block, std::max(at, 0)};
        }
    }
    return {blocks.back().block, document(blocks.back().block)->characterCount() - 1};
}

bool BlockView::selectionIn(int block, const QTextDocument& doc, int* from, int* to) const
{
    if (!hasSelection())
        return false;
    // Ordered through std::minmax, so a selection dragged upwards, with the anchor after the
    // cursor, works the same.
    const auto [first, last] = std::minmax(anchor_, cursor_);
    if (block < first.block || block > last.block)
        return false;
    // Positions beyond the block's text, such as selectAll's INT_MAX, are clamped to its end.
    const int end = doc.characterCount() - 1;
    *from = block == first.block ? std::min(first.pos, end) : 0;
    *to = block == last.block ? std::min(last.pos, end) : end;
    return *from < *to;
}

QString BlockView::selectedText() const
{
    if (!hasSelection())
        return QString();
    const auto [first, last] = std::minmax(anchor_, cursor_);
    std::unique_ptr<QTextDocument> scratch;  // for blocks not laid out
    QString text;
    for (int i = first.block; i <= last.block && i < blockCount(); ++i) {
        // A "\n" separates blocks except where continuesPrevious(i) holds for the later block.
        if (i > first.block && !continuesPrevious(i))
            text += u'\n';
        // Looks in the cache without calling document(), so copying neither lays out nor caches
        // blocks; missing ones are filled into a single reused scratch document.
        QTextDocument* doc = documents_.object(i);
        if (!doc) {
            if (!scratch)
                scratch.reset(createDocument());
            scratch->clear();
            fillBlock(i, *scratch);
            doc = scratch.get();
        }
        int from = 0, to = 0;
        if (!selectionIn(i, *doc, &from, &to))
            continue;
        QTextCursor cursor(doc);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        text += plain(cursor.selectedText());
    }
    return text;
}

void BlockView::selectAll()
{
    if (blockCount() == 0)
        return;
    anchor_ = TextPos();
    // INT_MAX stands for the end of the last block; selectionIn clamps it.
    cursor_ = {blockCount() - 1, INT_MAX};
    viewport()->update();
}

void BlockView::copy() const
{
    if (hasSelection())
        desktop().setClipboardText(selectedText());
}

void BlockView::dragTo(const QPoint& pos)
{
    dragPoint_ = pos;
    cursor_ = hit(pos);
    // Above or below the viewport, the drag starts the timer that scrolls toward the pointer.
    if (pos.y() < 0 || pos.y() >= viewport()->height()) {
        if (!dragScroll_.isActive())
            dragScroll_.start(dragScrollMs, this);
    } else {
        dragScroll_.stop();
    }
    viewport()->update();
}

void BlockView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != dragScroll_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    // Scrolls one line toward the pointer per tick and hits again, so the selection keeps growing
    // as new text comes under the pointer.
    scrollByPixels(dragPoint_.y() < 0 ? -lineStep() : lineStep());
    cursor_ = hit(dragPoint_);
}

// --- Input ------------------------------------------------------------------

void BlockView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const TextPos at = hit(event->position().toPoint());
    // With Shift, the existing anchor stays and the selection is extended.
    if (!(event->modifiers() & Qt::ShiftModifier))
        anchor_ = at;
    cursor_ = at;
    dragging_ = true;
    dragPoint_ = event->position().toPoint();
    viewport()->update();
}

void BlockView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_)
        dragTo(event->position().toPoint());
    else
        QAbstractScrollArea::mouseMoveEvent(event);
}

void BlockView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        dragTo(event->position().toPoint());
        dragging_ = false;
        dragScroll_.stop();
    } else {
        QAbstractScrollArea::mouseReleaseEvent(event);
    }
}

void BlockView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || blockCount() == 0) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const TextPos at = hit(event->position().toPoint());
    QTextCursor word(document(at.block));
    word.setPosition(at.pos);
    // Selects the word under the click in that block's document; the anchor and cursor become its
    // ends.
    word.select(QTextCursor::WordUnderCursor);
    anchor_ = {at.block, word.anchor()};
    cursor_ = {at.block, word.position()};
    dragging_ = false;
    viewport()->update();
}

void BlockView::wheelEvent(QWheelEvent* event)
{
    // Touchpads give pixel deltas, used as they are; otherwise the angle delta, 120 per notch, is
    // turned into lines. Example: one notch up, 3 lines per notch and a 16 px line give dy = -48.
    const int dy = !event->pixelDelta().isNull()
        ? -event->pixelDelta().y()
        : -event->angleDelta().y() * QApplication::wheelScrollLines() * lineStep() / 120;
    scrollByPixels(dy);
    event->accept();
}

void BlockView::keyPressEvent(QKeyEvent* event)
{
    // Copy, select all and the document start and end keys are handled here; every other key goes
    // to the scroll area.
    if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (event->matches(QKeySequence::MoveToStartOfDocument))
        setPosition(Pos());
    else if (event->matches(QKeySequence::MoveToEndOfDocument))
        setPosition(endPos());
    else
        QAbstractScrollArea::keyPressEvent(event);  // arrows and pages: onScrollAction
}

void BlockView::contextMenuEvent(QContextMenuEvent* event)
{
    // Shown without an event loop of its own: a line received meanwhile may
    // close this view's window, which then takes the menu with it.
    auto* menu = new QMenu(this);
    // The menu deletes itself once closed; as this view's child, it also goes when the view does.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copyAction = menu->addAction(QStringLiteral("Copiar"), this, [this] { copy(); });
    copyAction->setEnabled(hasSelection());
    menu->addAction(QStringLiteral("Seleccionar todo"), this, [this] { selectAll(); });
    menu->popup(event->globalPos());
}

}  // namespace platform
