// Chat text to HTML: FormatoHTML, ColorHTML, EscapaJS.
//
// FormatoHTML gives exactly what its passes give when each runs over the
// whole text in turn (44 emoticon passes, 65 list-picture passes, then the
// codes), including codes that only form inside tags inserted by earlier
// passes. It is called for every line shown, so a pass that cannot match is
// skipped without a search; the passes that run keep their order.
//
// The module compares text without regard to case. List and colour codes
// hold only slashes, digits, commas and Chr(3), which no case folding
// reaches, so their searches compare exactly: the same matches, faster.
#include "core/ColourCodes.h"
#include "core/Function.h"
#include "core/Hosts.h"
#include "platform/Errors.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace Function {

const QList<QString>& EmoticonCodes()
{
    static const QList<QString> codes = {
        u":)"_s,  u":D"_s,  u":O"_s,  u":o"_s,  u":p"_s,  u";)"_s,  u":("_s,
        u":|"_s,  u":\u00B4("_s, u":$"_s, u"(H)"_s, u":@"_s, u":-@"_s, u":s"_s,
        u"o:"_s,  u">o"_s,  u"b)"_s,  u"<t>"_s, u"&)"_s,  u":%"_s,
        u"\u00AC\u00AC"_s, u"(#)"_s, u":="_s, u"(/)"_s, u":["_s, u"[@"_s,
        u"x)"_s,  u"ZzZ"_s, u":{}"_s, u"8)"_s,  u":)?"_s, u">:b"_s, u"@-"_s,
        u"#("_s,  u"(0)"_s, u":9"_s,  u"@@"_s,  u"|)"_s,  u"#/"_s,  u"XxX"_s,
        u"c()"_s, u"@*"_s,  u"@="_s,  u"()"_s,
    };
    return codes;
}

// Called on every parameter of every line, mostly on text escaped already:
// such a text is given back as it is, without a copy.
QString TextoHTML(QString text)
{
    const QChar* const chars = text.constData();
    const qsizetype first =
        std::find_if(chars, chars + text.size(), [](QChar c) { return c == u'<' || c == u'>'; }) - chars;
    if (first == text.size())
        return text;
    qsizetype brackets = 0;
    for (qsizetype i = first; i < text.size(); ++i)
        brackets += chars[i] == u'<' || chars[i] == u'>';
    QString out(text.size() + 3 * brackets, Qt::Uninitialized);
    QChar* end = std::copy(chars, chars + first, out.data());
    for (qsizetype i = first; i < text.size(); ++i) {
        const QChar c = chars[i];
        if (c != u'<' && c != u'>') {
            *end++ = c;
            continue;
        }
        for (QChar e : {QChar(u'&'), QChar(c == u'<' ? u'l' : u'g'), QChar(u't'), QChar(u';')})
            *end++ = e;
    }
    return out;
}

namespace {
// Whether text holds word at i.
bool holds(QStringView text, qsizetype i, QStringView word)
{
    if (i < 0 || i + word.size() > text.size())
        return false;
    for (qsizetype k = 0; k < word.size(); ++k)
        if (text[i + k] != word[k])
            return false;
    return true;
}
}  // namespace

void QuitaScripts(QString& text)
{
    // No removal can happen, nor join what a later one removes, unless the
    // text holds "php" or "script>": one look at each "p" tells.
    const QStringView t(text);
    qsizetype p = text.indexOf(QChar(u'p'));
    while (p >= 0 && !holds(t, p, u"php") && !holds(t, p - 4, u"script>"))
        p = text.indexOf(QChar(u'p'), p + 1);
    if (p < 0)
        return;
    text.remove(QStringLiteral("<script>")).remove(QStringLiteral("php")).remove(QStringLiteral("</script>"));
}

QString ColorHTML(qint16 index)
{
    static const std::array<QString, 18> names = {
        u"white"_s, u"black"_s, u"darkblue"_s, u"darkgreen"_s, u"red"_s, u"darkred"_s,
        u"#800080"_s, u"orange"_s, u"yellow"_s, u"#00FF00"_s, u"#008080"_s, u"cyan"_s,
        u"blue"_s, u"FUCHSIA"_s, u"darkgray"_s, u"gray"_s, QString(), u"silver"_s,
    };
    if (index < 0 || index >= qint16(names.size()))
        return QString();
    return names[size_t(index)];
}

namespace {

// --- Emoticons

// The characters that occur in emoticon codes, case-folded as a
// case-insensitive search folds them, numbered 1 to N; 0 for every other.
class CodeAlphabet {
public:
    static constexpr int kMax = 64;

    explicit CodeAlphabet(const QList<QString>& codes)
    {
        int next = 1;
        for (const QString& code : codes)
            for (QChar c : code) {
                const char16_t f = QChar::toCaseFolded(c.unicode());
                Q_ASSERT(f < 256);
                if (!byFolded_[f])
                    byFolded_[f] = quint8(next++);
            }
        Q_ASSERT(next <= kMax);
        for (int c = 0; c < 256; ++c) {
            const char16_t f = QChar::toCaseFolded(char16_t(c));
            byRaw_[c] = f < 256 ? byFolded_[f] : 0;
        }
    }

    int of(char16_t c) const
    {
        if (c < 256)
            return byRaw_[c];
        // A few letters above Latin-1 fold into it (U+017F long s folds to "s").
        const char16_t f = QChar::toCaseFolded(c);
        return f < 256 ? byFolded_[f] : 0;
    }

private:
    std::array<quint8, 256> byFolded_{};
    std::array<quint8, 256> byRaw_{};
};

// The pairs of neighbouring characters in the codes, numbered from 1; 0
// for a pair that no code holds.
class CodePairs {
public:
    static constexpr int kMax = 128;

    CodePairs(const CodeAlphabet& alphabet, const QList<QString>& codes)
    {
        int next = 1;
        for (const QString& code : codes)
            for (qsizetype i = 0; i + 1 < code.size(); ++i) {
                quint8& n = number_[index(alphabet.of(code[i].unicode()), alphabet.of(code[i + 1].unicode()))];
                if (!n)
                    n = quint8(next++);
            }
        Q_ASSERT(next <= kMax);
    }

    int of(int first, int second) const { return number_[index(first, second)]; }

private:
    static size_t index(int first, int second) { return size_t(first * CodeAlphabet::kMax + second); }
    std::array<quint8, CodeAlphabet::kMax * CodeAlphabet::kMax> number_{};
};

// The pairs of neighbouring code characters a text holds. A code can only
// occur in a text that holds every pair of neighbours of the code; a set
// that holds a few pairs more only costs a search.
class PairSet {
public:
    using Bits = std::bitset<CodePairs::kMax>;

    // Pair 0, no code's, is set too: no code asks for it.
    void add(const CodePairs& pairs, int first, int second) { bits_.set(size_t(pairs.of(first, second))); }

    void addText(const CodeAlphabet& alphabet, const CodePairs& pairs, QStringView text)
    {
        int previous = 0;
        for (QChar c : text) {
            const int current = alphabet.of(c.unicode());
            add(pairs, previous, current);
            previous = current;
        }
    }

    void addAll(const PairSet& other) { bits_ |= other.bits_; }
    bool holdsAll(const Bits& wanted) const { return (bits_ & wanted) == wanted; }
    const Bits& bits() const { return bits_; }

private:
    Bits bits_;
};

// A text beside the number in the alphabet of each of its characters: a
// pass finds the places of its code's first character with memchr, instead
// of folding every character of the text once for each code.
struct CodedText {
    QString text;
    QByteArray codes;

    CodedText() = default;
    CodedText(const QString& t, const CodeAlphabet& alphabet) : text(t), codes(t.size(), Qt::Uninitialized)
    {
        for (qsizetype i = 0; i < t.size(); ++i)
            codes[i] = char(alphabet.of(t[i].unicode()));
    }
};

struct Emoticon {
    CodedText tag;
    QByteArray letters;  // the code's characters in the alphabet
    PairSet pairs;
    PairSet tagPairs;
};

struct EmoticonTable {
    CodeAlphabet alphabet{EmoticonCodes()};
    CodePairs pairs{alphabet, EmoticonCodes()};
    std::vector<Emoticon> emoticons;

    EmoticonTable()
    {
        const QList<QString>& codes = EmoticonCodes();
        for (qsizetype n = 0; n < codes.size(); ++n) {
            Emoticon e;
            e.tag = CodedText(u"<img src='http://"_s + hosts::kPictures + u"/Brisolo/IconCG/"_s +
                                  QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) + u".gif'>"_s,
                              alphabet);
            e.letters = CodedText(codes[n], alphabet).codes;
            for (qsizetype i = 0; i + 1 < e.letters.size(); ++i)
                e.pairs.add(pairs, e.letters[i], e.letters[i + 1]);
            e.tagPairs.addText(alphabet, pairs, e.tag.text);
            emoticons.push_back(std::move(e));
        }
    }
};

// Replaces every occurrence of the code, left to right, as a case-insensitive
// replace does: two characters match when they fold alike, which for code
// characters is when the alphabet gives them the same number. Adds the pairs
// that the tags bring, inside and at both ends. Returns whether it replaced
// any. The new text is written into spare, whose buffers serve one pass
// after the other, and the two are swapped.
bool replaceCode(CodedText& t, CodedText& spare, const Emoticon& e, const CodePairs& pairs, PairSet& present)
{
    const qsizetype length = e.letters.size();
    const char* codes = t.codes.constData();
    const qsizetype last = t.codes.size() - length;  // the last place a code may begin
    CodedText& out = spare;
    out.text.resize(0);
    out.codes.resize(0);
    auto append = [&](QStringView text, QByteArrayView textCodes) {
        if (!out.codes.isEmpty() && !textCodes.isEmpty())
            present.add(pairs, out.codes.back(), textCodes.front());
        out.text.append(text);
        out.codes.append(textCodes);
    };
    qsizetype copied = 0;
    for (qsizetype i = 0; i <= last;) {
        const void* hit = std::memchr(codes + i, e.letters[0], size_t(last + 1 - i));
        if (!hit)
            break;
        i = static_cast<const char*>(hit) - codes;
        if (QByteArrayView(codes + i, length) != e.letters) {
            ++i;
            continue;
        }
        if (copied == 0) {
            out.text.reserve(t.text.size() + 2 * e.tag.text.size());
            out.codes.reserve(t.codes.size() + 2 * e.tag.codes.size());
        }
        append(QStringView(t.text).sliced(copied, i - copied), QByteArrayView(t.codes).sliced(copied, i - copied));
        append(e.tag.text, e.tag.codes);
        i += length;
        copied = i;
    }
    if (copied == 0)
        return false;
    append(QStringView(t.text).sliced(copied), QByteArrayView(t.codes).sliced(copied));
    present.addAll(e.tagPairs);
    std::swap(t, out);
    return true;
}

const EmoticonTable& emoticonTable()
{
    static const EmoticonTable table;
    return table;
}

void replaceEmoticons(QString& text)
{
    const EmoticonTable& table = emoticonTable();
    PairSet present;
    present.addText(table.alphabet, table.pairs, text);
    std::optional<CodedText> coded;  // made when a pass first needs it: most lines hold no code
    CodedText spare;
    bool replaced = false;
    for (const Emoticon& e : table.emoticons) {
        if (!present.holdsAll(e.pairs.bits()))
            continue;
        if (!coded)
            coded.emplace(text, table.alphabet);
        replaced = replaceCode(*coded, spare, e, table.pairs, present) || replaced;
    }
    if (replaced)
        text = std::move(coded->text);
}

// --- List pictures

constexpr int kListPictures = 65;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The list codes ("//00" to "//64") a text holds. Two of them never overlap,
// and a list tag (its "//" is followed by the host's first letter) holds none
// nor forms one with its neighbours; so a code found here is still there when
// its own pass comes, and no other appears.
std::bitset<kListPictures> listCodesIn(const QString& text)
{
    std::bitset<kListPictures> found;
    // The emoticon tags hold slashes enough that a search call for each
    // would cost more than a look at every character.
    for (qsizetype i = 0; i + 3 < text.size(); ++i) {
        if (text[i] != u'/' || text[i + 1] != u'/' || !isDigit(text[i + 2]) || !isDigit(text[i + 3]))
            continue;
        const int k = (text[i + 2].unicode() - u'0') * 10 + (text[i + 3].unicode() - u'0');
        if (k < kListPictures)
            found.set(size_t(k));
    }
    return found;
}

struct ListPicture {
    QString code;
    QString tag;
};

const std::array<ListPicture, kListPictures>& listPictures()
{
    static const auto table = [] {
        std::array<ListPicture, kListPictures> t;
        for (int k = 0; k < kListPictures; ++k)
            t[size_t(k)] = {u"//"_s + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')),
                            u"<IMG SRC=\"http://"_s + hosts::kPictures + u"/img/list-new/"_s +
                                QString::number(k + 1) + u".gif\">"_s};
        return t;
    }();
    return table;
}

void replaceListPictures(QString& text)
{
    const std::bitset<kListPictures> found = listCodesIn(text);
    for (int k = 0; k < kListPictures && found.any(); ++k)
        if (found[size_t(k)])
            text.replace(listPictures()[size_t(k)].code, listPictures()[size_t(k)].tag);
}

// --- Bold and underline

// Chr(2) and Chr(31) switch on and off, from the first to the last.
void replaceToggles(QString& text, char16_t code, bool& open, QStringView on, QStringView off)
{
    qsizetype at = text.indexOf(QChar(code));
    if (at < 0)
        return;
    QString out;
    out.reserve(text.size() + 4 * text.count(QChar(code)));
    qsizetype copied = 0;
    for (; at >= 0; at = text.indexOf(QChar(code), copied)) {
        out.append(QStringView(text).sliced(copied, at - copied));
        open = !open;
        out.append(open ? on : off);
        copied = at + 1;
    }
    out.append(QStringView(text).sliced(copied));
    text = out;
}

}  // namespace

QString FormatoHTML(QString& text)
{
    FormatState state;
    FormatoHTML(text, state);
    platform::resumeNext("FormatoHTML closing tags", [&] { appendClosingTags(text, state); });
    return text;
}

QString FormatoHTML(QString& text, FormatState& state)
{
    using platform::resumeNext;
    resumeNext("FormatoHTML emoticons", [&] { replaceEmoticons(text); });
    resumeNext("FormatoHTML list pictures", [&] { replaceListPictures(text); });
    bool inOnePass = false;
    resumeNext("FormatoHTML codes", [&] {
        inOnePass = replaceCodesInOnePass(text, state.colour, state.bold, state.underline);
    });
    if (inOnePass)
        return text;
    resumeNext("FormatoHTML colours", [&] { replaceColourCodes(text, state.colour); });
    resumeNext("FormatoHTML bold", [&] { replaceToggles(text, 2, state.bold, u"<b>", u"</b>"); });
    resumeNext("FormatoHTML underline", [&] { replaceToggles(text, 31, state.underline, u"<u>", u"</u>"); });
    // QString::replace walks a text without the character one character at a
    // time; the search that tells is vectorised.
    resumeNext("FormatoHTML plain", [&] {
        if (text.contains(QChar(15)))
            text.replace(QChar(15), u"</u></b></font> </font>"_s);
    });
    return text;
}

namespace {

// The longest tag one code becomes.
qsizetype longestTag()
{
    qsizetype colourName = 0;
    for (qint16 i = 0; i <= 17; ++i)
        colourName = std::max(colourName, ColorHTML(i).size());
    const qsizetype colour = (u"</font><font color='' STYLE='background: '>"_s).size() + 2 * colourName;
    qsizetype emoticon = 0;
    for (const Emoticon& e : emoticonTable().emoticons)
        emoticon = std::max(emoticon, e.tag.text.size());
    qsizetype list = 0;
    for (const ListPicture& p : listPictures())
        list = std::max(list, p.tag.size());
    return std::max({colour, emoticon, list, (u"</u></b></font> </font>"_s).size()});
}

// The characters that can bring a tag in: every emoticon code holds one of
// them (case folded), every list code two slashes, every other code is its
// control character.
constexpr std::array<bool, 256> kBringsTag = [] {
    std::array<bool, 256> t{};
    for (char16_t k : std::u16string_view(u":()>@/zZxX\u00AC\x02\x03\x0F\x1F"))
        t[k] = true;
    return t;
}();

bool bringsTag(char16_t c)
{
    if (c < 256)
        return kBringsTag[c];
    const char16_t folded = QChar::toCaseFolded(c);
    return folded < 256 && kBringsTag[folded];
}

}  // namespace

// A code brings in one tag, which holds no code and forms one with its
// neighbours only where its closing ">" meets a following "o" (">o") or
// ":b" (">:b", whose ":" brings a tag of its own): so each character that
// brings a tag in brings at most two. Counted over all characters instead,
// an emoticon code takes two of them or more, and such a chain of tags (a
// code, "o", ":b") three tags for five: two tags for three characters at
// most; every other code gives at most half a tag for each character.
bool FormatoHTMLFits(QStringView text, qsizetype length)
{
    static const qsizetype tag = longestTag();
    const qsizetype closing = (u"</u></b></font>"_s).size();
    if (text.size() * ((2 * tag + 2) / 3) + closing <= length)
        return true;  // short enough whatever it holds
    qsizetype bound = text.size() + closing;
    for (QChar c : text)
        if (bringsTag(c.unicode()) && (bound += 2 * tag) > length)
            return false;
    return bound <= length;
}

void appendClosingTags(QString& text, const FormatState& state)
{
    if (state.underline)
        text += u"</u>";
    if (state.bold)
        text += u"</b>";
    if (state.colour.open)
        text += u"</font>";
}

QString ClosingTags(const FormatState& state)
{
    QString tags;
    appendClosingTags(tags, state);
    return tags;
}

// The escapes are one character each and only the backslash step meets
// backslashes, which it doubles before any other step adds one; so one pass
// that escapes each character gives what the thirteen replacements give.
QString EscapaJS(QString& text)
{
    auto special = [](QChar c) {
        switch (c.unicode()) {
        case u'\n': case u'\r': case u'\\': case u'{': case u'}': case u';': case u'\'':
        case u'"': case u'(': case u')': case u']': case u'[': case u'#':
            return true;
        default:
            return false;
        }
    };
    qsizetype first = 0;
    while (first < text.size() && !special(text.at(first)))
        ++first;
    if (first == text.size())
        return text;
    // Written through a pointer into room for the worst case: appending
    // one character at a time costs several times more on long lines.
    QString out(first + 2 * (text.size() - first), Qt::Uninitialized);
    QChar* end = std::copy(text.cbegin(), text.cbegin() + first, out.data());
    for (qsizetype i = first; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || c == u'\r')
            continue;
        if (special(c))
            *end++ = u'\\';
        *end++ = c;
    }
    out.truncate(end - out.constData());
    text = out;
    return text;
}

}  // namespace Function
