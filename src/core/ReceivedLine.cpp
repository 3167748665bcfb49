#include "core/ReceivedLine.h"

#include "core/Function.h"
#include "platform/Text.h"

using namespace platform;

ReceivedLine splitLine(const QString& line)
{
    ReceivedLine r;
    r.prefixed = line.startsWith(u':');
    if (!r.prefixed)
        return r;

    const qint16 b = CInt(InStr(line, QStringLiteral(" ")));
    if (b == 0)
        return r;
    qint16 e = CInt(InStr(line, QStringLiteral("!")));
    if (e == 0 || e > b)
        e = b;
    r.sender = Mid(line, 2, e - 2);
    r.body = Mid(line, b + 1);
    const int c = InStr(r.body, QStringLiteral(" "));
    if (c == 0)
        return r;
    r.hasCommand = true;
    r.command = Left(r.body, c - 1);
    r.parameters = Mid(r.body, c + 1);

    // From after the first "@" (from the start without one).
    const int at = InStr(line, QStringLiteral("@"));
    const int v = InStr(at + 1, line, QStringLiteral("virtual"));
    r.hostKey = v > 0 ? Mid(line, at + 1, v + 6 - at) : Mid(line, at + 1, 6);

    if (InStr(line, QStringLiteral("JOIN")) > 0 || InStr(line, QStringLiteral("PART")) > 0) {
        const qint16 hash = CInt(InStr(line, QStringLiteral("#")));
        if (hash == 0) {
            r.lineChannel = Left(line, b - 1);
        } else {
            const int end = InStr(hash + 1, line, QStringLiteral(" "));
            r.lineChannel = end == 0 ? Mid(line, hash + 1) : Mid(line, hash + 1, end - hash - 1);
        }
    }
    return r;
}

namespace chat {

QString processParam(QString& msg)
{
    msg = Function::TextoHTML(msg);
    return firstParam(msg);
}

QString firstParam(const QString& msg)
{
    if (msg.startsWith(u':'))
        return msg.mid(1);
    const qsizetype blank = msg.indexOf(u' ');
    if (blank >= 1)
        return msg.left(blank);
    return msg;
}

QString processRest(const QString& msg)
{
    if (msg.startsWith(u':'))
        return QString();
    const qsizetype blank = msg.indexOf(u' ');
    return blank < 0 ? QString() : msg.mid(blank + 1);
}

QString IdentificaChannel(QString nDatos)
{
    const int h = InStr(nDatos, QStringLiteral("#"));
    const int k = InStr(nDatos, QStringLiteral(":"));
    return Mid(nDatos, h + 1, k - h - 2);
}

QString QuikChannel(QString nDatos)
{
    const int h = InStr(nDatos, QStringLiteral("#"));
    const int s = InStr(nDatos, QStringLiteral(" "));
    return Mid(nDatos, h + 1, s - h - 1);
}

}  // namespace chat
