/*
 * Gives error numbers their standard text and sorts caught exceptions for logging. RuntimeError
 * carries its description as UTF-8 in what(). reportCaught rethrows the exception being handled so
 * that catch clauses can classify it. Each kind is then logged under lcCaughtErrors, except
 * ProgramEnded, which is passed on or dropped silently.
 */
#include "platform/Errors.h"

#include <new>

namespace platform {

Q_LOGGING_CATEGORY(lcCaughtErrors, "trovelin.errors")

static QString describe(int number)
{
    // Numbers not listed here, e.g. RuntimeError(1000), get the generic application-defined text.
    switch (number) {
    case errInvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case errOverflow: return QStringLiteral("Overflow");
    case errOutOfMemory: return QStringLiteral("Out of memory");
    case errSubscript: return QStringLiteral("Subscript out of range");
    case errTypeMismatch: return QStringLiteral("Type mismatch");
    case errInternal: return QStringLiteral("Internal error");
    case errFileNotFound: return QStringLiteral("File not found");
    case errPathNotFound: return QStringLiteral("Path not found");
    case errInvalidPropertyValue: return QStringLiteral("Invalid property value");
    case errObjectRequired: return QStringLiteral("Object required");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

RuntimeError::RuntimeError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number) {}

RuntimeError::RuntimeError(int number) : RuntimeError(number, describe(number)) {}

void reportError(const char* where, int number, const QString& text)
{
    qCWarning(lcCaughtErrors, "%s: error %d: %s", where, number, qUtf8Printable(text));
}

void reportCaught(const char* where, bool passEnd)
{
    // Must be called from inside a catch handler, as guard() and resumeNext() do: a bare throw
    // with no active exception calls std::terminate.
    try {
        throw;
    } catch (const ProgramEnded&) {
        // Without passEnd, End() is swallowed without being logged.
        if (passEnd)
            throw;
    } catch (const RuntimeError& e) {
        reportError(where, e.number(), e.description());
    } catch (const std::bad_alloc&) {
        // This clause must stay before the std::exception one, since bad_alloc derives from it and
        // would otherwise be reported as an internal error.
        reportError(where, errOutOfMemory, describe(errOutOfMemory));
    } catch (const std::exception& e) {
        reportError(where, errInternal, QString::fromUtf8(e.what()));
    } catch (...) {
        // Thrown values of types outside std::exception can't be described, so they are logged as
        // internal errors.
        reportError(where, errInternal, describe(errInternal));
    }
}

}  // namespace platform
