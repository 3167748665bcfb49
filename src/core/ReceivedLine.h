#pragma once
// How the dispatcher reads one received line, and the line parsers every
// branch of it uses. Pure: no state, no windows.
//
// In: the line as the server sent it, without CR and LF.
// Out: for a line that starts with ":", the sender (from after the ":" up
// to the first "!", or up to the first blank when no "!" comes before it)
// and the body (everything after the first blank); when the body holds a
// blank, the command (the body up to it) and the parameters (after it),
// with the host key and the line channel. A line without the ":" gives
// nothing but prefixed = false. Positions in the line are 16-bit, as they
// were: a line whose first blank or first "!" (or, in a JOIN or PART line,
// first "#") lies past 32767 throws the run time's overflow error.
#include <QString>
#include <QStringView>

struct ReceivedLine {
    bool prefixed = false;
    QString sender;           // "" when the line has no blank
    QString body;             // "" when the line has no blank
    bool hasCommand = false;  // the body holds a blank: what follows is set
    QString command;
    QString parameters;
    // After the first "@" (the whole line without one), cut after the first
    // "virtual" or else to 6 characters.
    QString hostKey;
    // In a line holding "JOIN" or "PART": the text after the first "#" up to
    // the next blank, or without a "#" the line up to its first blank.
    QString lineChannel;
};

ReceivedLine splitLine(const QString& line);

// The same split read in place: views into the line, valid while it lives,
// and neither host key nor line channel (a room line asks for neither).
// Throws where splitLine throws.
struct LineParts {
    bool prefixed = false;
    bool hasCommand = false;
    QStringView sender, body, command, parameters;
};
LineParts splitParts(QStringView line);
// The whole split of a line from its parts.
ReceivedLine splitLine(QStringView line, const LineParts& parts);

namespace chat {

// The line parsers. processParam escapes "<" and ">" in msg itself, then
// returns its first parameter (after a leading ":", everything after it).
QString processParam(QString& msg);
// The same first parameter, not escaped.
QString firstParam(const QString& msg);
// The text after msg's first blank, or "" when msg starts with ":" or holds
// no blank.
QString processRest(const QString& msg);
// The channel name (without "#") of a channel message body; throws when the
// body has no ":" after its "#".
QString IdentificaChannel(QString nDatos);
// The channel name (without "#") at the head of a parameter text; throws
// when no blank follows the "#".
QString QuikChannel(QString nDatos);

// The same parsers read in place: each result is a view into msg. A text
// with no "<" or ">" is what processParam leaves of it.
bool holdsBracket(QStringView text);
QStringView firstParam(QStringView msg);
QStringView processRest(QStringView msg);
QStringView IdentificaChannel(QStringView nDatos);

}  // namespace chat
