#pragma once
// A multi-line text box with a vertical scroll bar, read-only unless the form
// lets the user type. Its text is exactly what was set, line ends included,
// and what the user types ends its lines with CR LF; on screen CR LF ends a
// line and a lone CR shows nothing, as in the original's edit control.
#include <QPlainTextEdit>

namespace platform {

class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }

private:
    QString text_;
    bool setting_ = false;
};

}  // namespace platform
