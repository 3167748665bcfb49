/*
 * Builds the main window's buttons, each created without a parent, so the caller must place it in
 * a widget or delete it; the object name is set from the Latin-1 name given.
 */
#include "core/Buttons.h"

#include "platform/ToggleButton.h"

#include <QPushButton>

namespace chat {

QPushButton* button(const QString& caption, const QString& tip, const char* name)
{
    auto* b = new QPushButton(caption);
    b->setToolTip(tip);
    b->setObjectName(QString::fromLatin1(name));
    // Otherwise the button could become the default button whenever it takes focus in a dialog,
    // and Enter would press it.
    b->setAutoDefault(false);
    return b;
}

platform::ToggleButton* toggle(const QString& offCaption, const QString& onCaption, const QString& tip,
                               const char* name)
{
    auto* b = new platform::ToggleButton(offCaption, onCaption, tip);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace chat
