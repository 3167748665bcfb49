#pragma once
// The lines between the chat's movie control (EmbeddedMovie) and the movie
// program (trovelin-movie), one to a line:
//   program to chat  "window <id>"        its window, shown off screen, to embed
//                    "loaded <width> <height> <frame rate>"
//                    "failed <why, percent-encoded>"
//   chat to program  "key ..."            a key the movie window took (keyLine)
// The program ends when its input closes.
#include <QByteArray>
#include <QString>
#include <memory>

class QKeyEvent;

namespace platform::movielink {

QByteArray keyLine(const QKeyEvent& key);
// The key of a key line; none for any other line.
std::unique_ptr<QKeyEvent> keyOf(const QByteArray& line);

QByteArray failedLine(const QString& why);
QString whyFailed(const QByteArray& line);

}  // namespace platform::movielink
