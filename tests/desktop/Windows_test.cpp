// The program's windows as a window manager (openbox) shows them: each opens
// wholly inside the work area and in the same place when opened again; room
// and private windows cascade from the main window; a click on an alert
// brings its private window up, in front, with the focus in its input box.
#include "AlertWatch.h"
#include "ConnectedClient.h"
#include "FakeMovie.h"
#include "FakePlayer.h"
#include "core/Function.h"
#include "core/frmDialog.h"
#include "core/frmIRC.h"
#include "media/frmMedia.h"
#include "media/frmPlay.h"
#include "media/frmVexlo.h"
#include "platform/ClickLabel.h"
#include "platform/HtmlView.h"
#include "windows/frmAdornos.h"
#include "windows/frmAlert.h"
#include "windows/frmContestador.h"
#include "windows/frmFavoritos.h"
#include "windows/frmInvita.h"
#include "windows/frmMultiPrivados.h"
#include "windows/frmOperador.h"
#include "windows/frmPrivado.h"
#include "windows/frmRegistrador.h"
#include "windows/frmRoom.h"
#include "windows/frmServer.h"
#include "windows/frmWhois.h"
#include "windows/frmicon.h"

#include <QApplication>
#include <QPointer>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace Function;
using platform::Form;

namespace {

QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Waits until the window manager has framed and placed the window, and the
// place has stopped changing.
bool settled(QWidget* w)
{
    QRect last;
    int still = 0;
    return QTest::qWaitFor(
        [&] {
            const QRect now = w->frameGeometry();
            const bool framed = w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed() &&
                                now != w->geometry();
            still = framed && now == last ? still + 1 : 0;
            last = now;
            return still >= 3;
        },
        5000);
}

// The X window ids of a root window property that the window manager keeps,
// such as _NET_ACTIVE_WINDOW or _NET_CLIENT_LIST_STACKING (bottom first).
QList<WId> windowIds(const char* property)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QString::fromLatin1(property)});
    xprop.waitForFinished(3000);
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> ids;
    for (const QString& word : text.mid(text.indexOf(u'#') + 1).split(u',', Qt::SkipEmptyParts))
        ids << WId(word.trimmed().toULongLong(nullptr, 16));
    return ids;
}

// A click of the real mouse, as the user gives it: the window manager sees
// it too.
void clickAt(QPoint global)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(global.x()),
                                                  QString::number(global.y()), QStringLiteral("click"),
                                                  QStringLiteral("1")});
}

// A toolbar button's handler of the main window.
void ircClick(void (frmIRC::*handler)()) { (frmIRC::instance()->*handler)(); }

class Desktop : public ConnectedClient {
protected:
    void SetUp() override
    {
        ConnectedClient::SetUp();
        // The real screen, work area and always-on-top of the X server.
        platform::setDesktopHost(nullptr);
        irc = frmIRC::instance();
        irc->Show();
        ASSERT_TRUE(settled(irc));
    }
    // The window of a room the user joins.
    Form* joined(const QString& room)
    {
        receive({QStringLiteral(":yo!u@h JOIN :#") + room});
        return VentanasSala.first(frmRoom::captionFor(room));
    }
};

}  // namespace

TEST_F(Desktop, TheMainWindowOpensWhollyInsideTheWorkAreaInItsMiddle)
{
    const QRect outer = irc->frameGeometry();
    EXPECT_TRUE(workArea().contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                            << outer.height();
    EXPECT_LE(qAbs(outer.center().x() - workArea().center().x()), 8);
    EXPECT_LE(qAbs(outer.center().y() - workArea().center().y()), 8);
    EXPECT_GE(irc->width(), irc->minimumWidth());
}

// The tool windows, each opened while the others are still open, as a user
// explores the toolbar; then all closed and opened again the other way round.
TEST_F(Desktop, EveryWindowOpensWhollyInsideTheWorkAreaAndInTheSamePlaceAgain)
{
    FakePlayers players;
    FakeMovies movies;
    EsOperador = true;
    struct Case {
        const char* name;
        std::function<Form*()> open;
        QRect first = {};
    } cases[] = {
        {"frmDialog", [] { ircClick(&frmIRC::Command11_Click); return frmDialog::loadedInstance(); }},
        {"frmicon", [] { ircClick(&frmIRC::Command1_Click); return frmicon::loadedInstance(); }},
        {"frmAdornos", [] { ircClick(&frmIRC::Command36_Click); return frmAdornos::loadedInstance(); }},
        {"frmRegistrador", [] { ircClick(&frmIRC::Command14_Click); return frmRegistrador::loadedInstance(); }},
        {"frmOperador", [] { ircClick(&frmIRC::Command16_Click); return frmOperador::loadedInstance(); }},
        {"frmMultiPrivados", [] { ircClick(&frmIRC::Command17_Click); return frmMultiPrivados::loadedInstance(); }},
        {"frmServer", [] { ircClick(&frmIRC::Command28_Click); return frmServer::loadedInstance(); }},
        {"frmFavoritos", [] { ircClick(&frmIRC::Command33_Click); return frmFavoritos::loadedInstance(); }},
        {"frmContestador", [] { ircClick(&frmIRC::Command6_Click); return frmContestador::loadedInstance(); }},
        {"frmMedia", [] { ircClick(&frmIRC::Command15_Click); return frmMedia::loadedInstance(); }},
        {"frmPlay", [] { ircClick(&frmIRC::Command34_Click); return frmPlay::loadedInstance(); }},
        {"frmVexlo", [] { ircClick(&frmIRC::Command32_Click); return frmVexlo::loadedInstance(); }},
        {"frmWhois", [] { frmWhois::instance()->Show(); return frmWhois::loadedInstance(); }},
        {"frmInvita", [] { frmInvita::instance()->Show(); return frmInvita::loadedInstance(); }},
    };
    const auto openAndLook = [&](Case& c, bool again) {
        SCOPED_TRACE(c.name);
        Form* w = c.open();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(settled(w));
        const QRect outer = w->frameGeometry();
        EXPECT_TRUE(workArea().contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        if (again)
            EXPECT_EQ(outer, c.first) << "opened elsewhere";
        else
            c.first = outer;
    };
    for (Case& c : cases)
        openAndLook(c, false);
    // Closed as the user closes them, through their frames.
    for (Form* f : Form::loadedForms())
        if (f != irc)
            f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c)
        openAndLook(*c, true);
}

// Room and private windows cascade down from the main window's corner; one
// closed and opened again comes back to its place.
TEST_F(Desktop, RoomAndPrivateWindowsCascadeFromTheMainWindow)
{
    PrivadosEnVentanas = true;
    AlertaPrivados = false;
    std::vector<QRect> places;
    const auto look = [&](Form* w) {
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w && settled(w));
        const QRect outer = w ? w->frameGeometry() : QRect();
        EXPECT_TRUE(workArea().contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        return outer;
    };
    const QPoint corner = irc->frameGeometry().topLeft();
    places.push_back(look(joined(QStringLiteral("uno"))));
    places.push_back(look(joined(QStringLiteral("dos"))));
    receive({QStringLiteral(":ana!a@h PRIVMSG yo :hola")});
    places.push_back(look(VentanasPrivado.first(frmPrivado::captionFor(QStringLiteral("ana")))));
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_GT(places[i].x(), corner.x() + int(i) * 20) << i;
        EXPECT_GT(places[i].y(), corner.y() + int(i) * 20) << i;
        if (i > 0) {
            EXPECT_EQ(places[i].topLeft() - places[i - 1].topLeft(), places[1].topLeft() - places[0].topLeft()) << i;
        }
    }
    Form* dos = VentanasSala.first(frmRoom::captionFor(QStringLiteral("dos")));
    dos->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    receive({QStringLiteral(":yo!u@h PART #dos")});
    EXPECT_EQ(look(joined(QStringLiteral("tres"))), places[1]) << "the step that was freed";
}

// A private window waits minimised behind an alert: a click on the alert,
// given with the real mouse, brings it up. Whether the window was never on
// screen yet (a new partner's first line) or is on screen minimised.
TEST_F(Desktop, ClickingAnAlertBringsThePrivateWindowUpInFrontWithTheFocusInItsInputBox)
{
    PrivadosEnVentanas = true;
    frmAlert::Tick = 15;  // the real slide, slow enough to be clicked
    frmServer::instance()->Show();  // another window in front of the main one
    ASSERT_TRUE(settled(frmServer::instance()));
    for (const bool onScreen : {false, true}) {
        SCOPED_TRACE(onScreen ? "minimised on screen" : "a new partner");
        const QString nick = onScreen ? QStringLiteral("luis") : QStringLiteral("ana");
        AlertWatch watch;
        bool clicked = false;
        watch.whileShown([&](frmAlert* alert) {
            // Once the alert rests on the task bar.
            ASSERT_TRUE(QTest::qWaitFor([&] { return alert->Permanencia < 290; }, 5000));
            clickAt(alert->Label1->mapToGlobal(alert->Label1->rect().center()));
            clicked = QTest::qWaitFor([&] { return alert->TituloPulsado; }, 3000);
        });
        if (onScreen) {
            AlertaPrivados = false;
            receive({QStringLiteral(":luis!l@h PRIVMSG yo :hola")});
            frmPrivado* shown = VentanasPrivado.first(frmPrivado::captionFor(nick));
            ASSERT_NE(shown, nullptr);
            ASSERT_TRUE(settled(shown));
            // Minimised by the window manager, as the frame's button does.
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("windowminimize"), QString::number(shown->winId())});
            ASSERT_TRUE(QTest::qWaitFor([&] { return !shown->windowHandle()->isExposed(); }, 3000));
            MuestraAlerta(QStringLiteral("hola"), frmPrivado::captionFor(nick), QString());
        } else {
            server.sends(QStringLiteral(":ana!a@h PRIVMSG yo :hola, estas?"));
        }
        frmPrivado* w = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            w = VentanasPrivado.first(frmPrivado::captionFor(nick));
            return clicked && w && w->isVisible();
        }, 10000));
        ASSERT_TRUE(settled(w));

        EXPECT_EQ(w->windowStateValue(), platform::vbNormal);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w; }, 3000));
        EXPECT_EQ(QApplication::focusWidget(), w->Text1);
        // What the window manager says: the active window, and the top of the
        // normal windows (the alert, always on top, may still be above it).
        EXPECT_EQ(windowIds("_NET_ACTIVE_WINDOW"), QList<WId>{w->winId()});
        QList<WId> stacking = windowIds("_NET_CLIENT_LIST_STACKING");
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<frmAlert*>(t))
                stacking.removeAll(t->winId());
        ASSERT_FALSE(stacking.isEmpty());
        EXPECT_EQ(stacking.last(), w->winId());
    }
}

// A burst of windows from the server: every one opens, but only the last
// comes forward and takes the focus, and a new partner's window beyond the
// alerts stays minimised, off the screen, without its controls until the
// user brings it up.
TEST_F(Desktop, OfABurstOfNewWindowsOnlyTheLastTakesTheFocusAndMinimisedOnesStayOff)
{
    QObject focusWatch;
    int focusChanges = 0;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &focusWatch, [&] { ++focusChanges; });
    QStringList joins;
    for (int i = 0; i < 20; ++i)
        joins << QStringLiteral(":yo!u@h JOIN :#rafaga%1").arg(i);
    receive(joins);
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const QList<frmRoom*> rooms = VentanasSala.open();
            return std::all_of(rooms.cbegin(), rooms.cend(), [](frmRoom* r) { return r->isVisible(); });
        },
        10000));
    frmRoom* last = VentanasSala.first(frmRoom::captionFor(QStringLiteral("rafaga19")));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == last; }, 3000));
    EXPECT_LE(focusChanges, 2) << "the main window's, then the last room's";

    PrivadosEnVentanas = true;
    const int places = frmAlert::placesOnScreen();
    QStringList partners;
    for (int i = 0; i <= places; ++i)
        partners << QStringLiteral(":amigo%1!a@h PRIVMSG yo :hola").arg(i);
    receive(partners);
    frmPrivado* beyond = VentanasPrivado.first(frmPrivado::captionFor(QStringLiteral("amigo%1").arg(places)));
    ASSERT_NE(beyond, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return beyond->isVisible(); }, 5000)) << "no alert to wait for";
    QTest::qWait(500);
    EXPECT_FALSE(beyond->windowHandle()->isExposed()) << "minimised by the window manager";
    EXPECT_EQ(beyond->DHTML, nullptr);

    beyond->setWindowStateValue(platform::vbNormal);
    beyond->Show();
    ASSERT_TRUE(settled(beyond));
    ASSERT_NE(beyond->DHTML, nullptr);
    EXPECT_TRUE(beyond->DHTML->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == beyond->Text1; }, 3000));
    EXPECT_TRUE(beyond->RichTextBox1.contains(QStringLiteral("hola")));
}
