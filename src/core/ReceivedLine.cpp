#include "core/ReceivedLine.h"

#include "core/Function.h"
#include "platform/Errors.h"
#include "platform/Text.h"

#include <algorithm>

using namespace platform;

namespace {

// Positions were 16-bit: the first that does not fit is 32768.
constexpr qsizetype kPositions16 = 32767;

// The CInt of a 1-based position, for the 0-based index i.
void fitsSixteenBits(qsizetype i)
{
    if (i + 1 > kPositions16)
        throw RuntimeError(errOverflow);
}

bool holdsJoinOrPart(QStringView line) { return indexOfShort(line, u"JOIN") >= 0 || indexOfShort(line, u"PART") >= 0; }

// The host key: after the first "@" (from the start without one), cut
// after the first "virtual" or else to 6 characters.
QStringView hostKey(QStringView line)
{
    const qsizetype from = indexOf(line, u'@') + 1;
    const qsizetype v = indexOfShort(line, u"virtual", from);
    return line.sliced(from).first(std::min(v >= 0 ? v + 7 - from : 6, line.size() - from));
}

// In a line holding "JOIN" or "PART": the text after the first "#" up to
// the next blank, or without a "#" the line up to its first blank.
QStringView lineChannel(QStringView line, qsizetype blank)
{
    if (!holdsJoinOrPart(line))
        return {};
    const qsizetype hash = indexOf(line, u'#');
    if (hash < 0)
        return line.first(blank);
    const qsizetype end = indexOf(line, u' ', hash + 1);
    return end < 0 ? line.sliced(hash + 1) : line.sliced(hash + 1, end - hash - 1);
}

}  // namespace

LineParts splitParts(QStringView line)
{
    LineParts p;
    p.prefixed = line.startsWith(u':');
    if (!p.prefixed)
        return p;
    const qsizetype b = indexOf(line, u' ');
    if (b < 0)
        return p;
    fitsSixteenBits(b);
    // The first "!" of the whole line has to fit, though only one before
    // the blank ends the sender.
    qsizetype e = indexOf(line.first(b), u'!');
    if (e < 0 && line.size() > kPositions16)
        if (const qsizetype far = indexOf(line, u'!', b); far >= 0)
            fitsSixteenBits(far);
    if (e < 0)
        e = b;
    p.sender = line.sliced(1, e - 1);
    p.body = line.sliced(b + 1);
    const qsizetype c = indexOf(p.body, u' ');
    if (c < 0)
        return p;
    p.hasCommand = true;
    p.command = p.body.first(c);
    p.parameters = p.body.sliced(c + 1);
    // So does the first "#" of a JOIN or PART line.
    if (line.size() > kPositions16 && holdsJoinOrPart(line))
        if (const qsizetype hash = indexOf(line, u'#'); hash >= 0)
            fitsSixteenBits(hash);
    return p;
}

ReceivedLine splitLine(QStringView line, const LineParts& parts)
{
    ReceivedLine r;
    r.prefixed = parts.prefixed;
    r.sender = parts.sender.toString();
    r.body = parts.body.toString();
    if (!parts.hasCommand)
        return r;
    r.hasCommand = true;
    r.command = parts.command.toString();
    r.parameters = parts.parameters.toString();
    r.hostKey = hostKey(line).toString();
    r.lineChannel = lineChannel(line, parts.body.data() - line.data() - 1).toString();
    return r;
}

ReceivedLine splitLine(const QString& line) { return splitLine(line, splitParts(line)); }

namespace chat {

namespace {

// part, a view into whole, as a string: whole itself when it is all of it.
QString piece(const QString& whole, QStringView part)
{
    return part.size() == whole.size() ? whole : part.toString();
}

}  // namespace

bool holdsBracket(QStringView text) { return indexOfEither(text, u'<', u'>') >= 0; }

QString processParam(QString& msg)
{
    msg = Function::TextoHTML(msg);
    return firstParam(msg);
}

QStringView firstParam(QStringView msg)
{
    if (msg.startsWith(u':'))
        return msg.sliced(1);
    const qsizetype blank = indexOf(msg, u' ');
    return blank >= 1 ? msg.first(blank) : msg;
}

QString firstParam(const QString& msg) { return piece(msg, firstParam(QStringView(msg))); }

QStringView processRest(QStringView msg)
{
    if (msg.startsWith(u':'))
        return {};
    const qsizetype blank = indexOf(msg, u' ');
    return blank < 0 ? QStringView() : msg.sliced(blank + 1);
}

QString processRest(const QString& msg) { return processRest(QStringView(msg)).toString(); }

QStringView IdentificaChannel(QStringView nDatos)
{
    const qsizetype h = indexOf(nDatos, u'#') + 1;  // 1-based, 0 when none
    const qsizetype k = indexOf(nDatos, u':') + 1;
    const qsizetype length = k - h - 2;
    if (length < 0)
        throw RuntimeError(errInvalidCall);
    return nDatos.sliced(h).first(std::min(length, nDatos.size() - h));
}

QString IdentificaChannel(QString nDatos) { return IdentificaChannel(QStringView(nDatos)).toString(); }

QString QuikChannel(QString nDatos)
{
    const qsizetype h = indexOf(nDatos, u'#') + 1;
    const qsizetype s = indexOf(nDatos, u' ') + 1;
    const qsizetype length = s - h - 1;
    if (length < 0)
        throw RuntimeError(errInvalidCall);
    return nDatos.sliced(h).first(std::min(length, nDatos.size() - h));
}

}  // namespace chat
