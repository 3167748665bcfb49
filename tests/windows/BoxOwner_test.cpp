// Message boxes belong to the main window, and a view's pop-up menu has no
// event loop of its own: a window that a received line closes while a box
// or a menu is open takes neither down with it. The own nick is "yo".
#include "AlertWatch.h"
#include "ConnectedClient.h"
#include "core/Function.h"
#include "core/frmIRC.h"
#include "platform/Dialogs.h"
#include "platform/HtmlView.h"
#include "platform/TcpClient.h"
#include "windows/frmRoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

using namespace Function;

class BoxesAndMenus : public ConnectedClient {
protected:
    // A room window on screen and active, as when the user works in it.
    frmRoom* activeRoom()
    {
        receive({QStringLiteral(":yo!y@h JOIN :#otra")});
        frmRoom* room = VentanasSala.first(frmRoom::captionFor(QStringLiteral("otra")));
        EXPECT_TRUE(room && AlertWatch::runUntil([&] { return room->isVisible(); }));
        if (room) {
            QApplication::setActiveWindow(room);
            EXPECT_TRUE(AlertWatch::runUntil([&] { return QApplication::activeWindow() == room; }));
        }
        return room;
    }
    // The next line the server sends closes the window.
    void closedByNextLine(frmRoom* room)
    {
        QObject::connect(irc->sockIRC, &platform::TcpClient::DataArrival, room, [room] { room->close(); });
    }
    template <class T>
    static T* shownTopLevel()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
                return t;
        return nullptr;
    }
};

TEST_F(BoxesAndMenus, ABoxOutlivesTheWindowThatWasActiveWhenALineClosesIt)
{
    QPointer<frmRoom> room = activeRoom();
    ASSERT_TRUE(room);
    platform::setDialogHost(nullptr);  // the real boxes
    QPointer<QMessageBox> box;
    bool pongInside = false;
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, [&] {
        if (!box) {
            if ((box = shownTopLevel<QMessageBox>())) {
                EXPECT_EQ(box->parentWidget(), irc);
                closedByNextLine(room);
                server.sends(QStringLiteral("PING :dentro"));
            }
        } else if (!room && server.lines().contains(QStringLiteral("PONG :dentro"))) {
            pongInside = true;
            box->button(QMessageBox::Ok)->click();
        }
    });
    step.start(10);
    // Tied to the step timer: it must not fire into a later test.
    QTimer::singleShot(20000, &step, [&] {
        if (box)
            box->done(0);
    });
    server.sends(QStringLiteral(":irc.test 401 yo nadie :No such nick/channel"));
    sync();
    step.stop();
    platform::setDialogHost(&dialogs);
    EXPECT_TRUE(pongInside) << "the window was closed and lines flowed while the box was open";
    EXPECT_TRUE(room.isNull());
    EXPECT_TRUE(box.isNull()) << "the box went away once answered";
}

TEST_F(BoxesAndMenus, AViewsMenuGoesWithItsWindowWhenALineClosesIt)
{
    QPointer<frmRoom> room = activeRoom();
    ASSERT_TRUE(room);
    QWidget* viewport = room->DHTMLEdit1->viewport();
    // Should the menu wait in a loop of its own, this ends it (within this test).
    QObject thisTest;
    QTimer::singleShot(20000, &thisTest, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20), viewport->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(viewport, &click);
    QPointer<QMenu> menu = shownTopLevel<QMenu>();
    ASSERT_TRUE(menu) << "the menu is up once the click is handled";

    closedByNextLine(room);
    receive({QStringLiteral(":ana!a@h PRIVMSG #otra :hola")});
    EXPECT_TRUE(AlertWatch::runUntil([&] { return room.isNull() && menu.isNull(); }));
}
