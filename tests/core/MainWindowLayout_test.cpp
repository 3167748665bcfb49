// The main window holds together from its smallest size up: no caption cut,
// no control on top of another or out of the window, and the conversation
// the largest thing on screen, whatever the toggles' captions read.
#include "AppFixture.h"
#include "core/frmIRC.h"
#include "core/Function.h"
#include "platform/HtmlView.h"
#include "platform/ListView.h"
#include "platform/LogBox.h"
#include "platform/OverflowRow.h"
#include "platform/ToggleButton.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>

using platform::ToggleButton;

namespace {

// The controls on screen: named widgets and labels that hold no other one.
QList<QWidget*> controls(QWidget* window)
{
    QList<QWidget*> shown;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) ||
                             qobject_cast<QLabel*>(w);
        if (control && !w->isWindow() && w->isVisibleTo(window))
            shown << w;
    }
    QList<QWidget*> leaves;
    for (QWidget* w : shown)
        if (std::none_of(shown.begin(), shown.end(), [w](QWidget* o) { return o != w && w->isAncestorOf(o); }))
            leaves << w;
    return leaves;
}

QRect placeIn(QWidget* window, QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

QString nameOf(QWidget* w)
{
    const auto* label = qobject_cast<QLabel*>(w);
    return w->objectName().isEmpty() && label ? label->text() : w->objectName();
}

}  // namespace

using MainWindowLayout = AppFixture;

TEST_F(MainWindowLayout, HoldsTogetherFromItsSmallestSizeUp)
{
    frmIRC* irc = frmIRC::instance();
    irc->Show();
    struct Case {
        QSize asked, got;
    } cases[] = {
        {{640, 480}, {800, 600}},  // no smaller than that
        {{800, 600}, {800, 600}},
        {{1220, 760}, {1220, 760}},
        {{1920, 1080}, {1920, 1080}},
    };
    // Then once more with every toggle's other caption.
    for (int round = 0; round < 2; ++round) {
        if (round == 1)
            for (ToggleButton* t : irc->findChildren<ToggleButton*>())
                t->click();
        for (const Case& c : cases) {
            irc->resize(c.asked);
            QApplication::processEvents();
            ASSERT_EQ(irc->size(), c.got);
            const std::string at = QStringLiteral("at %1x%2, round %3")
                                       .arg(c.got.width()).arg(c.got.height()).arg(round).toStdString();
            const QList<QWidget*> all = controls(irc);
            const QRect view = placeIn(irc, irc->DHTMLEdit1);
            for (qsizetype i = 0; i < all.size(); ++i) {
                QWidget* w = all[i];
                const QRect r = placeIn(irc, w);
                EXPECT_TRUE(irc->rect().contains(r)) << nameOf(w).toStdString() << " leaves the window " << at;
                if (auto* b = qobject_cast<QPushButton*>(w)) {
                    EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString() << " is cut " << at;
                }
                if (auto* l = qobject_cast<QLabel*>(w)) {
                    EXPECT_GE(l->width(), l->minimumSizeHint().width()) << nameOf(w).toStdString() << " is cut " << at;
                }
                if (w != irc->DHTMLEdit1) {
                    EXPECT_LT(r.width() * r.height(), view.width() * view.height())
                        << nameOf(w).toStdString() << " outgrows the conversation " << at;
                }
                for (qsizetype j = i + 1; j < all.size(); ++j)
                    EXPECT_FALSE(r.intersects(placeIn(irc, all[j])))
                        << nameOf(w).toStdString() << " overlaps " << nameOf(all[j]).toStdString() << " " << at;
            }
        }
    }
}

// What a user needs to see at the sizes of small screens and at the
// default: eight names of a full list without a scroll bar across, three
// lines of the status box, the conversation nearly all of the default
// window, and every toolbar button either in the row or under its "»",
// whose menu clicks it.
TEST_F(MainWindowLayout, EachSizeShowsTheUsersTheStatusAndTheConversationAndReachesEveryButton)
{
    frmIRC* irc = frmIRC::instance();
    irc->Show();
    for (int i = 0; i < 40; ++i) {
        irc->ListView1->add(QStringLiteral("usuario_%1").arg(i, 2, 10, QLatin1Char('0')), 1);
        irc->display(QStringLiteral("<srv> 372 yo :- %1").arg(i));  // one line each
    }
    const QList<QPushButton*> toolbar = irc->toolbarRow->findChildren<QPushButton*>();
    QStringList captions;
    for (QPushButton* b : toolbar)
        captions << b->text();
    ASSERT_EQ(toolbar.size(), 25);
    for (const QSize size : {QSize(800, 600), QSize(900, 650), QSize(1220, 760)}) {
        irc->resize(size);
        QApplication::processEvents();
        const std::string at = QStringLiteral("at %1x%2").arg(size.width()).arg(size.height()).toStdString();

        const QRect list = irc->ListView1->viewport()->rect();
        EXPECT_TRUE(list.contains(irc->ListView1->visualRect(irc->ListView1->model()->index(7, 0)))) << at;
        EXPECT_FALSE(irc->ListView1->horizontalScrollBar()->isVisible()) << at;
        EXPECT_TRUE(irc->ListView1->isVisibleTo(irc)) << at;

        int lines = 0;
        for (int b = 0; b < irc->txtStatus->blockCount(); ++b)
            lines += irc->txtStatus->viewport()->rect().contains(irc->txtStatus->blockRect(b)) ? 1 : 0;
        EXPECT_GE(lines, 3) << at;

        QStringList reachable;
        for (QPushButton* b : toolbar)
            if (b->isVisibleTo(irc))
                reachable << b->text();
        emit irc->toolbarRow->moreMenu()->aboutToShow();
        for (QAction* a : irc->toolbarRow->moreMenu()->actions())
            reachable << a->text();
        reachable.sort();
        QStringList all = captions;
        all.sort();
        EXPECT_EQ(reachable, all) << at;
    }
    EXPECT_GE(irc->DHTMLEdit1->width(), 960);
    EXPECT_GE(irc->DHTMLEdit1->height(), 665);

    // A button under "»" is clicked by its entry, an option's entry shows
    // whether it is on.
    irc->resize(800, 600);
    QApplication::processEvents();
    ASSERT_FALSE(irc->Command27->isVisibleTo(irc));
    emit irc->toolbarRow->moreMenu()->aboutToShow();
    QAction* scroll = nullptr;
    for (QAction* a : irc->toolbarRow->moreMenu()->actions())
        if (a->text() == QStringLiteral("Scroll off"))
            scroll = a;
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isChecked());
    scroll->trigger();
    EXPECT_FALSE(Function::AutoScroll);
    EXPECT_EQ(irc->Command27->text(), QStringLiteral("Scroll on"));
}
