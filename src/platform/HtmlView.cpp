/*
 * Keeps the view's HTML as blocks of UTF-8 text in a BlockStore, with one block per write, and
 * splits each long block into pieces at the cuts htmlCuts finds. Each piece is laid out on its
 * own, in a QTextDocument that fillBlock fills when BlockView asks. Every write appends one block
 * and reports, through blocksChanged, the pieces from that block's first piece to the end. A block
 * written with a renderer stays as its source text and is rendered each time it is laid out or
 * read back. Tags already open where a block or piece starts are written before it, so it keeps
 * its formatting.
 */
#include "platform/HtmlView.h"

#include "platform/BlockPieces.h"
#include "platform/BlockStore.h"
#include "platform/Errors.h"
#include "platform/HtmlBlock.h"
#include "platform/PictureStore.h"

#include <QFontDatabase>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// The value of one hex digit, or -1 for any other character.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Reads count hex digits at i; false unless they are all there.
bool readHex(const QString& code, qsizetype i, int count, char32_t* value)
{
    if (i + count > code.size())
        return false;
    char32_t v = 0;
    for (int k = 0; k < count; ++k) {
        const int digit = hexDigit(code[i + k]);
        if (digit < 0)
            return false;
        v = v * 16 + char32_t(digit);
    }
    *value = v;
    return true;
}

}  // namespace

// Decodes the body of a single-quoted script string that starts at start, just past its quote.
// *end becomes one past the closing quote, or -1 when the string never closes, and what was
// decoded so far is still returned. An unknown escape gives the escaped character itself, so "\'"
// gives "'" and "\q" gives "q".
QString unescapeScriptString(const QString& code, qsizetype start, qsizetype* end)
{
    QString out;
    out.reserve(code.size() - start);
    const qsizetype n = code.size();
    qsizetype i = start;
    while (i < n) {
        const QChar c = code[i];
        if (c == u'\'') {
            if (end)
                *end = i + 1;
            return out;
        }
        if (c != u'\\') {
            // The characters up to the next quote or backslash stand for themselves.
            qsizetype plainEnd = i + 1;
            while (plainEnd < n && code[plainEnd] != u'\'' && code[plainEnd] != u'\\')
                ++plainEnd;
            out += QStringView(code).sliced(i, plainEnd - i);
            i = plainEnd;
            continue;
        }
        if (i + 1 >= n)
            break;  // a backslash that escapes nothing: the string never closes
        const QChar escaped = code[i + 1];
        i += 2;
        char32_t v = 0;
        switch (escaped.unicode()) {
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        case 'b': out += u'\b'; break;
        case 'f': out += u'\f'; break;
        case 'v': out += u'\v'; break;
        case '0': out += QChar(0); break;
        case 'x':
            // With fewer than two hex digits ("\x4"), only the 'x' is kept and the digit stays to
            // be read as plain text.
            if (readHex(code, i, 2, &v)) {
                out += QChar(char16_t(v));
                i += 2;
            } else {
                out += escaped;
            }
            break;
        case 'u': {
            // "\u{...}" holds six digits at most: the search for its "}" ends there.
            const qsizetype close =
                i < n && code[i] == u'{' ? QStringView(code).first(std::min(n, i + 8)).indexOf(u'}', i) : -1;
            if (close > i + 1 && close - i - 1 <= 6 && readHex(code, i + 1, int(close - i - 1), &v) && v <= 0x10FFFF) {
                out += QString::fromUcs4(&v, 1);
                i = close + 1;
            } else if (readHex(code, i, 4, &v)) {
                out += QChar(char16_t(v));
                i += 4;
            } else {
                out += escaped;
            }
            break;
        }
        // A backslash before CR LF continues the line, and both characters are dropped.
        case '\r':
            if (i < n && code[i] == u'\n')
                ++i;
            break;
        case '\n':
        case 0x2028:
        case 0x2029:
            break;  // the line continues
        default: out += escaped; break;
        }
    }
    if (end)
        *end = -1;
    return out;
}

struct HtmlView::Impl {
    BlockStore store;
    BlockPieces pieces;
    bool hasSet = false;
    QString closing;
    // The tags each written-on block starts inside: the blocks that have
    // any, in order, with their tags among the distinct ones.
    std::vector<std::pair<int, int>> opened;
    QStringList distinctOpened;
    // The tags open after the last block, when it was written on.
    std::optional<QString> openAtEnd;
    // The blocks kept as the text they are rendered from (rendered in
    // short), and their renderer. rawFlips holds the blocks where the
    // blocks turn from rendered to raw or back, from rendered at block 0:
    // a flood of raw lines costs nothing more.
    std::vector<int> rawFlips;
    Renderer render = nullptr;

    // A block is raw when an odd number of flips lie at or before it. With rawFlips {3, 5}, block
    // 4 counts one flip and is raw, while blocks 2 and 5 count zero and two and are rendered.
    bool isRaw(int block) const
    {
        return (std::upper_bound(rawFlips.begin(), rawFlips.end(), block) - rawFlips.begin()) % 2 == 1;
    }
    // The last block is raw or not.
    void markLast(bool raw)
    {
        // Needs the block to be started in the store already. A flip is added only when the kind
        // changes, so a run of raw lines adds nothing.
        if (raw != (rawFlips.size() % 2 == 1))
            rawFlips.push_back(store.count() - 1);
    }

    // A block's fragment, without its line end.
    QString html(int block) const { return isRaw(block) ? render(store.text(block)) : store.text(block); }

    // Equal tag texts are kept once in distinctOpened. opened stays sorted by block, because
    // blocks are only appended.
    void startBlock(const QString& html, const QString& tags)
    {
        store.startBlock();
        store.append(html);
        pieces.addBlock();
        for (Cut& cut : htmlCuts(html, tags))
            pieces.cutLast(std::move(cut));
        if (tags.isEmpty())
            return;
        qsizetype k = distinctOpened.indexOf(tags);
        if (k < 0) {
            k = distinctOpened.size();
            distinctOpened << tags;
        }
        opened.push_back({store.count() - 1, int(k)});
    }

    QString openedBefore(int block) const
    {
        // Pairing with 0 finds this block's entry, since every index into distinctOpened is 0 or
        // more.
        const auto it = std::lower_bound(opened.begin(), opened.end(), std::pair(block, 0));
        return it != opened.end() && it->first == block ? distinctOpened[it->second] : QString();
    }

    void clear()
    {
        store.clear();
        pieces.clear();
        closing.clear();
        opened.clear();
        distinctOpened.clear();
        openAtEnd.reset();
        rawFlips.clear();
        render = nullptr;
    }
};

HtmlView::HtmlView(QWidget* parent) : BlockView(parent), d(new Impl)
{
    QFont chat = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    chat.setPointSize(10);
    setFont(chat);
    setColors(Qt::white, Qt::black);
}

HtmlView::~HtmlView() = default;

void HtmlView::setDocumentHTML(const QString& html)
{
    d->clear();
    // A non-empty setDocumentHTML takes block 0, which fragmentCount leaves out.
    d->hasSet = !html.isEmpty();
    if (d->hasSet)
        d->startBlock(html, {});
    resetBlocks(d->pieces.count());
}

QString HtmlView::documentHTML() const
{
    // With no raw block, the stored text is already the whole document.
    if (d->rawFlips.empty())
        return d->store.all() + d->closing;
    QString html;
    html.reserve(d->store.size() * 3 / 2);
    for (int block = 0; block < d->store.count(); ++block) {
        if (d->isRaw(block))
            html.append(d->render(d->store.text(block))).append(u'\n');
        else
            html.append(QString::fromUtf8(d->store.bytes(block)));
    }
    return html + d->closing;
}

void HtmlView::execScript(const QString& code, const QString& language)
{
    // Only JavaScript is accepted, in any letter case.
    if (language.compare(QLatin1String("JavaScript"), Qt::CaseInsensitive) != 0)
        throw RuntimeError(errInvalidCall, QStringLiteral("script language not supported: ") + language);
    const auto refuse = [] { throw RuntimeError(errInvalidCall, QStringLiteral("script not supported")); };
    const qsizetype n = code.size();
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < n && code[i].isSpace())
            ++i;
    };
    const auto take = [&](QLatin1StringView word) {
        if (QStringView(code).mid(i, word.size()) != word)
            return false;
        i += word.size();
        return true;
    };

    skipBlanks();
    // writeln is tried first, since "document.write" is a prefix of it.
    const bool lineEnd = take(QLatin1StringView("document.writeln"));
    if (!lineEnd && !take(QLatin1StringView("document.write")))
        refuse();
    skipBlanks();
    if (!take(QLatin1StringView("(")))
        refuse();
    skipBlanks();
    if (!take(QLatin1StringView("'")))
        refuse();
    qsizetype end = -1;
    const QString html = unescapeScriptString(code, i, &end);
    if (end < 0)
        refuse();
    i = end;
    skipBlanks();
    if (!take(QLatin1StringView(")")))
        refuse();
    skipBlanks();
    // The semicolon is optional, and anything else left over is refused.
    take(QLatin1StringView(";"));
    skipBlanks();
    if (i != n)
        refuse();
    add(html, lineEnd);
}

void HtmlView::writeln(const QString& html) { add(html, true); }
void HtmlView::write(const QString& html) { add(html, false); }

void HtmlView::writeOn(const QString& html)
{
    QString opened;
    // The tags cached by an earlier writeOn are used when present. Every other write clears that
    // cache, and then the tags are worked out again from the last block's whole fragment.
    if (d->openAtEnd)
        opened = *d->openAtEnd;
    else if (const int last = d->store.count() - 1; last >= 0)
        opened = openTagsAfter({}, d->html(last));
    add(html, false, opened);
    d->openAtEnd = openTagsAfter(opened, html);
}

void HtmlView::setClosingTags(const QString& tags) { d->closing = tags; }

void HtmlView::writelnRendered(const QString& text, Renderer render)
{
    // Only one renderer is kept for all raw blocks, so a line with another renderer is rendered
    // now and stored as ordinary HTML.
    if (d->render && d->render != render) {
        writeln(render(text));
        return;
    }
    d->render = render;
    d->openAtEnd.reset();
    d->store.startBlock();
    d->store.append(QStringView(text));
    d->store.append(QByteArrayView("\n"));
    // A raw block gets no cuts and is laid out as one piece.
    d->pieces.addBlock();
    d->markLast(true);
    blocksChanged(d->pieces.firstPiece(d->store.count() - 1), d->pieces.count());
}

void HtmlView::add(const QString& html, bool lineEnd, const QString& opened)
{
    d->openAtEnd.reset();
    d->startBlock(html, opened);
    d->markLast(false);
    // The line end goes in after the cuts are found, and it never falls inside a piece, because
    // the last piece drops it when laid out.
    if (lineEnd)
        d->store.append(QByteArrayView("\n"));
    blocksChanged(d->pieces.firstPiece(d->store.count() - 1), d->pieces.count());
}

void HtmlView::scroll(int x, int y)
{
    Q_UNUSED(x);
    scrollToPixel(y);
}

// The block from setDocumentHTML is not counted as a fragment.
int HtmlView::fragmentCount() const { return d->store.count() - (d->hasSet ? 1 : 0); }

qsizetype HtmlView::storageBytes() const
{
    // Adds the store's memory, the flip list and the memory of the layouts kept.
    return d->store.memoryUsed() + qsizetype(d->rawFlips.capacity() * sizeof(int)) + layoutMemory();
}

void HtmlView::servePictures(const QString& urlPrefix, const QString& folder)
{
    PictureStore::instance().serve(urlPrefix, folder);
}

QTextDocument* HtmlView::createDocument() const { return new HtmlBlockDocument; }

void HtmlView::fillBlock(int block, QTextDocument& doc) const
{
    // block is a piece index here. locate gives the store block and the piece within it.
    const BlockPieces::Where where = d->pieces.locate(block);
    if (d->isRaw(where.block)) {
        doc.setHtml(htmlForLayout(d->html(where.block)));
        return;
    }
    const BlockPieces::Span span = d->pieces.span(where);
    QByteArrayView bytes = d->store.bytes(where.block);
    // Only the last piece (span.to < 0) reaches the block's end, so only it can hold the line end
    // that is dropped.
    if (span.to < 0 && bytes.endsWith('\n'))
        bytes.chop(1);
    bytes = bytes.sliced(span.from, (span.to < 0 ? bytes.size() : span.to) - span.from);
    // The first piece starts inside the tags recorded for its block. A later piece starts inside
    // the tags open at its cut.
    const QString opened = where.piece == 0 ? d->openedBefore(where.block) : span.open;
    doc.setHtml(htmlForLayout(opened + QString::fromUtf8(bytes)));
}

// Any piece after a block's first continues the same fragment.
bool HtmlView::continuesPrevious(int block) const { return d->pieces.locate(block).piece > 0; }

}  // namespace platform
