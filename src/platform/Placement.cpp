#include "platform/Placement.h"

#include "platform/Desktop.h"

#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// Larger than the frames of the usual window managers (openbox: 1 pixel
// around a title bar of 20), so a place worked out with it is inside.
constexpr QMargins kGuessedFrame(4, 30, 4, 4);
constexpr int kCascadeStep = 28;

// The frame a window manager puts around a window: that of shown, when it is
// on screen with one, else the guess.
QMargins expectedFrame(const QWidget* shown = nullptr)
{
    if (shown && shown->isVisible()) {
        const QRect outer = shown->frameGeometry();
        const QRect inner = shown->geometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
        if (!frame.isNull())
            return frame;
    }
    return kGuessedFrame;
}

// The size the window will have when shown: a window no one has sized yet
// takes the size its layout asks for.
QSize sizeToShow(QWidget* window)
{
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    return window->size();
}

// Moves the window's frame to frameTopLeft, or as near as keeps it inside.
void placeOuter(QWidget* window, QPoint frameTopLeft, QMargins frame)
{
    const QSize outer = window->size().grownBy(frame);
    const QRect area = desktop().workArea();
    const int x = std::clamp(frameTopLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    const int y = std::clamp(frameTopLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
    // The move of a window not yet made by the window system places its
    // frame; one already made (and not shown) places its client area.
    if (window->testAttribute(Qt::WA_WState_Created) && !window->isVisible())
        window->move(x + frame.left(), y + frame.top());
    else
        window->move(x, y);
}

}  // namespace

void centreInWorkArea(QWidget* window)
{
    const QMargins frame = expectedFrame();
    const QRect area = desktop().workArea();
    const QSize room = area.size().shrunkBy(frame);
    const QSize size = sizeToShow(window);
    if (size.width() > room.width() || size.height() > room.height())
        window->resize(size.boundedTo(room).expandedTo(window->minimumSize()));
    const QSize outer = window->size().grownBy(frame);
    placeOuter(window, area.center() - QPoint(outer.width() / 2, outer.height() / 2) + QPoint(1, 1), frame);
}

void centreOver(QWidget* window, const QWidget* over)
{
    const QMargins frame = expectedFrame(over);
    const QSize outer = sizeToShow(window).grownBy(frame);
    placeOuter(window, over->frameGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2) + QPoint(1, 1),
               frame);
}

void cascadeFrom(QWidget* window, const QWidget* from, int place)
{
    const QMargins frame = expectedFrame(from);
    const QSize outer = sizeToShow(window).grownBy(frame);
    const QRect area = desktop().workArea();
    const QPoint origin = from->frameGeometry().topLeft();
    const int steps = std::min((area.right() + 1 - outer.width() - origin.x()) / kCascadeStep,
                               (area.bottom() + 1 - outer.height() - origin.y()) / kCascadeStep);
    const int step = steps >= 1 ? place % steps + 1 : 0;
    placeOuter(window, origin + QPoint(step, step) * kCascadeStep, frame);
}

}  // namespace platform
