#pragma once
// The main window's buttons, as it and its pieces make them: named as the
// window names them, and never a default button of their own accord.
class QPushButton;
class QString;

namespace platform {
class ToggleButton;
}

namespace chat {

QPushButton* button(const QString& caption, const QString& tip, const char* name);
// A button with a lamp: offCaption while off, onCaption while on.
platform::ToggleButton* toggle(const QString& offCaption, const QString& onCaption, const QString& tip,
                               const char* name);

}  // namespace chat
