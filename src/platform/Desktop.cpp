/*
 * Provides the Qt-backed desktop host and the free functions that reach whichever host is
 * installed. A file-local QtDesktopHost is the default, and setDesktopHost swaps in another or
 * falls back to it on nullptr. OpenWebAddress hands a URL to the host only after isWebAddress
 * accepts it. End asks the host to end and then throws ProgramEnded, so a host whose end() returns
 * still unwinds the caller.
 */
#include "platform/Desktop.h"

#include "platform/Errors.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

class QtDesktopHost final : public DesktopHost {
public:
    bool openUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
    void setClipboardText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    QString clipboardText() override { return QGuiApplication::clipboard()->text(); }
    QRect workArea() override
    {
        QScreen* s = QGuiApplication::primaryScreen();
        // With no primary screen, a fixed rectangle is returned.
        return s ? s->availableGeometry() : QRect(0, 0, 1280, 1024);
    }
    QRect screenArea() override
    {
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->geometry() : QRect(0, 0, 1280, 1024);
    }
    void setAlwaysOnTop(QWidget* window, bool onTop) override
    {
        const bool visible = window->isVisible();
        // Changing a window flag hides a visible widget in Qt, so a window that was showing is
        // shown again.
        window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (visible)
            window->show();
    }
    void end() override
    {
        // std::_Exit runs no destructors, atexit handlers or stream flushing, so all C streams are
        // flushed first.
        std::fflush(nullptr);
        std::_Exit(0);
    }
};

QtDesktopHost realHost;
DesktopHost* current = &realHost;

}  // namespace

// Hosts that don't override screenArea report the work area.
QRect DesktopHost::screenArea() { return workArea(); }

DesktopHost& desktop() { return *current; }
void setDesktopHost(DesktopHost* host) { current = host ? host : &realHost; }

bool isWebAddress(const QString& url)
{
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == u"http" || scheme == u"https") && !u.host().isEmpty();
}

bool OpenWebAddress(const QString& url)
{
    return isWebAddress(url) && desktop().openUrl(url.trimmed());
}

void End()
{
    desktop().end();
    // Reached when a host's end() returns, as in tests: the handler is still unwound.
    throw ProgramEnded{};
}

}  // namespace platform
