#pragma once
// A row of buttons that never wraps: the buttons that do not fit are left
// out of the row, and a button at its end ("»") lists them in a menu under
// their captions, where choosing one clicks it. A button that switches
// something shows there as checked while it is on.
#include <QList>
#include <QWidget>

class QAbstractButton;
class QMenu;
class QToolButton;

namespace platform {

class OverflowRow : public QWidget {
    Q_OBJECT
public:
    explicit OverflowRow(QWidget* parent = nullptr);

    void addButton(QAbstractButton* button);
    // A wider gap before the next button, between two groups.
    void addGap();

    // The buttons out of the row now, in order.
    QList<QAbstractButton*> overflowed() const;
    QToolButton* moreButton() const { return more_; }
    QMenu* moreMenu() const { return menu_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void arrange();
    void fillMenu();
    int rowHeight() const;

    struct Item {
        QAbstractButton* button;
        bool gapBefore;
    };
    QList<Item> items_;
    bool nextGap_ = false;
    QToolButton* more_;
    QMenu* menu_;
};

}  // namespace platform
