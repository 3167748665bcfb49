#pragma once
// Where a window opens: wholly inside the screen's work area, and in the same
// place each time it opens, whatever the window manager would choose. A
// place is worked out for the window's frame, which the window manager adds
// around it: the frame of a window already on screen tells its size, and
// before any is, a generous guess stands in for it.
class QWidget;

namespace platform {

// In the middle of the work area, made smaller where it would not fit (never
// below its minimum size).
void centreInWorkArea(QWidget* window);

// In the middle of the window over.
void centreOver(QWidget* window, const QWidget* over);

// The place-th step down and to the right of the top left corner of from;
// the steps start again at the first where they would leave the work area.
void cascadeFrom(QWidget* window, const QWidget* from, int place);

}  // namespace platform
