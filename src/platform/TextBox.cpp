/*
 * Holds text_ as exactly the string given to setText, or after user edits, the shown text with LF
 * turned into CR LF; setting_ keeps setText's own textChanged from overwriting it.
 */
#include "platform/TextBox.h"

namespace platform {

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!setting_)
            text_ = toPlainText().replace(u'\n', QLatin1String("\r\n"));
    });
}

void TextBox::setText(const QString& text)
{
    QString shown = text;
    // A lone CR is dropped only from what is shown; text_ keeps it.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).remove(u'\r');
    setting_ = true;
    setPlainText(shown);
    setting_ = false;
    text_ = text;
}

}  // namespace platform
