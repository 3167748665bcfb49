/*
 * Writes key events and failure reasons as single text lines for the link to the movie program,
 * and reads them back. A key line is "key " and eight fields separated by spaces. A failure line
 * is "failed " and the reason in percent-encoded UTF-8.
 */
#include "platform/MovieLink.h"

#include <QKeyEvent>
#include <QList>

namespace platform::movielink {

namespace {
const QByteArray kKey = "key ";
const QByteArray kFailed = "failed ";
}  // namespace

// The native codes go along: the movie's program runs on the same display.
QByteArray keyLine(const QKeyEvent& key)
{
    // The field order is the line's format, and keyOf reads the fields back by position, so both
    // must change together. The text goes as hex so that it holds no space.
    const QList<QByteArray> fields = {
        key.type() == QEvent::KeyPress ? "press" : "release",
        QByteArray::number(key.key()),
        QByteArray::number(int(key.modifiers())),
        QByteArray::number(key.nativeScanCode()),
        QByteArray::number(key.nativeVirtualKey()),
        QByteArray::number(key.nativeModifiers()),
        key.isAutoRepeat() ? "1" : "0",
        key.text().toUtf8().toHex(),
    };
    return kKey + fields.join(' ');
}

std::unique_ptr<QKeyEvent> keyOf(const QByteArray& line)
{
    if (!line.startsWith(kKey))
        return nullptr;
    const QList<QByteArray> f = line.mid(kKey.size()).split(' ');
    // Any other field count is not a key line.
    if (f.size() != 8)
        return nullptr;
    return std::make_unique<QKeyEvent>(f[0] == "press" ? QEvent::KeyPress : QEvent::KeyRelease, f[1].toInt(),
                                       Qt::KeyboardModifiers(f[2].toInt()), f[3].toUInt(), f[4].toUInt(),
                                       f[5].toUInt(), QString::fromUtf8(QByteArray::fromHex(f[7])), f[6] == "1");
}

// Spaces stay as they are, since whyFailed takes everything after the prefix; newlines and other
// bytes are encoded so they cannot break the line.
QByteArray failedLine(const QString& why) { return kFailed + why.toUtf8().toPercentEncoding(" "); }

QString whyFailed(const QByteArray& line)
{
    return line.startsWith(kFailed) ? QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(kFailed.size())))
                                    : QString();
}

}  // namespace platform::movielink
