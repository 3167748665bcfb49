/*
 * Shows message, input and file boxes through a replaceable host whose real form uses modal Qt
 * dialogs owned by boxOwner. MsgBox keeps two flags. handlingLine is set by ReceivedLineScope
 * around a received line. lineBoxOpen marks that a box raised by such a line is on screen. While
 * that box's event loop runs, further boxes raised by received lines are not shown: their text
 * goes to the diverted-box sink, and they answer at once.
 */
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace platform {

QString appTitle() { return QStringLiteral("Trovelin"); }

namespace {

// A QPointer, so a deleted owner reads as null and later boxes stand alone.
QPointer<QWidget> boxOwner;

class QtDialogHost final : public DialogHost {
public:
    int msgBox(const QString& text, int style, const QString& title) override
    {
        QMessageBox box(boxOwner);
        box.setWindowTitle(title);
        // CR LF pairs become single line breaks.
        box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // The icon bits come from the style's 0x70 mask: for vbYesNoQuestion (36), 36 & 0x70 is
        // 32, which picks the Question icon.
        const int icon = style & 0x70;
        box.setIcon(icon == vbCritical ? QMessageBox::Critical
                    : icon == 32       ? QMessageBox::Question
                    : icon == 48       ? QMessageBox::Warning
                    : icon == vbInformation ? QMessageBox::Information
                                            : QMessageBox::NoIcon);
        // The low three bits choose the buttons: 36 & 0x7 is 4, so Yes and No are shown; any other
        // value shows OK only.
        if ((style & 0x7) == 4) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            box.button(QMessageBox::Yes)->setText(QStringLiteral("Sí"));
            // Any way of closing the box other than Yes answers vbNo.
            return box.exec() == QMessageBox::Yes ? vbYes : vbNo;
        }
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return vbOK;
    }

    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        bool ok = false;
        const QString shown = QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QString answer =
            QInputDialog::getText(boxOwner, title, shown, QLineEdit::Normal, defaultText, &ok);
        // A cancelled dialog gives an empty string, whatever was typed.
        return ok ? answer : QString();
    }

    QString openFileName(const QString& filter, const QString& title, const QString& start) override
    {
        return QFileDialog::getOpenFileName(boxOwner, title, start, filter);
    }

    QString saveFileName(const QString& filter, const QString& defaultExt, const QString& start) override
    {
        QFileDialog d(boxOwner, QString(), start, filter);
        d.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets defaultExt appended.
        d.setDefaultSuffix(defaultExt);
        // Cancelling, or accepting with no file chosen, gives an empty string.
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return QString();
        return d.selectedFiles().first();
    }
};

QtDialogHost realHost;
DialogHost* current = &realHost;

}  // namespace

DialogHost& dialogs() { return *current; }
void setDialogHost(DialogHost* host) { current = host ? host : &realHost; }
void setBoxOwner(QWidget* window) { boxOwner = window; }

namespace {

bool handlingLine = false;  // the innermost handler is a received line's
bool lineBoxOpen = false;   // a box a received line raised is on screen
std::function<void(const QString&)> divertedBoxSink;

// Restores a flag however the scope is left.
struct Restore {
    bool& flag;
    bool value;
    // Runs however the scope ends, including by exception, so a box whose handler throws doesn't
    // leave the flags wrong.
    ~Restore() { flag = value; }
};

}  // namespace

int MsgBox(const QString& text, int style, const QString& title)
{
    const QString shownTitle = title.isEmpty() ? appTitle() : title;
    if (!handlingLine)
        return dialogs().msgBox(text, style, shownTitle);
    if (lineBoxOpen) {
        if (divertedBoxSink) {
            QString line = text;
            // Every kind of line break becomes a space, so the sink always gets a single line.
            line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
            divertedBoxSink(line);
        }
        // No box was shown, so the answer is the one a user choosing OK, or No for Yes/No, would
        // give.
        return (style & 0x7) == 4 ? vbNo : vbOK;
    }
    // The Restore guards are declared before the flags change. On leaving, they put back
    // lineBoxOpen false and handlingLine true.
    const Restore box{lineBoxOpen, false};
    const Restore line{handlingLine, true};
    lineBoxOpen = true;
    // Clearing handlingLine means clicks and timers handled inside this box's event loop show
    // their boxes normally. A line read there opens its own ReceivedLineScope, which sets the flag
    // again and so is diverted.
    handlingLine = false;
    return dialogs().msgBox(text, style, shownTitle);
}

// The enclosing value is saved, so nested scopes each restore what they found.
ReceivedLineScope::ReceivedLineScope() : outer_(handlingLine) { handlingLine = true; }
ReceivedLineScope::~ReceivedLineScope() { handlingLine = outer_; }

void setDivertedBoxSink(std::function<void(const QString&)> sink) { divertedBoxSink = std::move(sink); }

}  // namespace platform
