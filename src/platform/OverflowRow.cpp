/*
 * Lays buttons out left to right in one row at their preferred widths, hides those past the
 * widget's width, and shows a "»" tool button after the last one that fits. arrange() decides what
 * is visible and runs on each added button, on each resize and on each layout request.
 * overflowed() reads the hidden buttons back from that visibility. The "»" menu is rebuilt from
 * them each time it opens.
 */
#include "platform/OverflowRow.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMenu>
#include <QToolButton>

#include <algorithm>

namespace platform {

namespace {

// Pixels between neighbouring buttons, and before the "»".
constexpr int kSpacing = 4;
// Pixels before a button that follows addGap().
constexpr int kGap = 12;

}  // namespace

OverflowRow::OverflowRow(QWidget* parent) : QWidget(parent), more_(new QToolButton(this)), menu_(new QMenu(this))
{
    more_->setObjectName(QStringLiteral("more"));
    more_->setText(QStringLiteral("»"));
    more_->setToolTip(QStringLiteral("Más botones"));
    more_->setPopupMode(QToolButton::InstantPopup);
    more_->setMenu(menu_);
    more_->hide();
    connect(menu_, &QMenu::aboutToShow, this, &OverflowRow::fillMenu);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void OverflowRow::addButton(QAbstractButton* button)
{
    button->setParent(this);
    // A gap asked for before the first button is dropped, since nothing comes before it.
    items_.append({button, nextGap_ && !items_.isEmpty()});
    nextGap_ = false;
    arrange();
    updateGeometry();
}

void OverflowRow::addGap() { nextGap_ = true; }

QList<QAbstractButton*> OverflowRow::overflowed() const
{
    QList<QAbstractButton*> out;
    for (const Item& i : items_)
        if (i.button->isHidden())
            out << i.button;
    return out;
}

int OverflowRow::rowHeight() const
{
    int h = more_->sizeHint().height();
    for (const Item& i : items_)
        h = std::max(h, i.button->sizeHint().height());
    return h;
}

QSize OverflowRow::sizeHint() const
{
    // Every button at full width with its spacing: the width at which nothing overflows.
    int w = 0;
    for (const Item& i : items_)
        w += (w > 0 ? (i.gapBefore ? kGap : kSpacing) : 0) + i.button->sizeHint().width();
    return QSize(w, rowHeight());
}

QSize OverflowRow::minimumSizeHint() const
{
    // Room for the first button and the "»" after it; everything else may go to the menu.
    const int first = items_.isEmpty() ? 0 : items_.first().button->sizeHint().width() + kSpacing;
    return QSize(first + more_->sizeHint().width(), rowHeight());
}

void OverflowRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

bool OverflowRow::event(QEvent* event)
{
    // A caption that changes (a toggle's) changes what fits.
    if (event->type() == QEvent::LayoutRequest)
        arrange();
    return QWidget::event(event);
}

void OverflowRow::arrange()
{
    const int h = rowHeight();
    const int moreWidth = more_->sizeHint().width();
    int x = 0;
    bool full = false;
    for (qsizetype k = 0; k < items_.size(); ++k) {
        const Item& i = items_[k];
        const int step = x > 0 ? (i.gapBefore ? kGap : kSpacing) : 0;
        const int w = i.button->sizeHint().width();
        // The last button needs no room for the "»" after it.
        const int room = k + 1 < items_.size() ? kSpacing + moreWidth : 0;
        // Once a button does not fit, every later one is hidden too, even a narrower one, so the
        // menu holds the tail of the row in order. Example: width 100, three buttons 40 wide, "»"
        // 20 wide: the first needs 0+0+40+24=64 and fits; the second needs 40+4+40+24=108, so it
        // and the third go to the menu.
        full = full || x + step + w + room > width();
        i.button->setVisible(!full);
        if (!full) {
            // Buttons are centred vertically at the common row height.
            i.button->setGeometry(x + step, (height() - h) / 2, w, h);
            x += step + w;
        }
    }
    more_->setVisible(full);
    if (full)
        more_->setGeometry(x + kSpacing, (height() - h) / 2, moreWidth, h);
}

void OverflowRow::fillMenu()
{
    // The menu is rebuilt at every opening, so captions, icons and checked states match the
    // buttons at that moment.
    menu_->clear();
    for (QAbstractButton* b : overflowed()) {
        QAction* a = menu_->addAction(b->icon(), b->text());
        a->setToolTip(b->toolTip());
        a->setCheckable(b->isCheckable());
        a->setChecked(b->isChecked());
        // Choosing an entry clicks the real button, so its own signals and toggling run; the check
        // mark in the menu is only a copy.
        connect(a, &QAction::triggered, b, [b] { b->click(); });
    }
}

}  // namespace platform
