// Pop-up alerts: where they slide and rest, counted in ticks, how they
// stack (never more than fit on the screen), what a click does, and when
// what follows an alert goes on.
#include "AlertWatch.h"
#include "AppFixture.h"
#include "core/Function.h"
#include "platform/ClickLabel.h"
#include "windows/frmAlert.h"
#include "windows/frmPrivado.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace Function;
using namespace platform;

namespace {

// The scripted screen, in twips: 1024 pixels high, a 30-pixel task bar.
constexpr int kScreenHeight = 1024 * 15;
// Twips at 15 per pixel: 994 pixels is 14910.
constexpr int kTaskBarTop = 994 * 15;
// 139 pixels at 15 twips each.
constexpr int kAlertHeight = 2085;

}  // namespace

class Alerts : public AppFixture {
protected:
    // An alert on screen whose ticks the test gives one by one.
    frmAlert* shown(const QString& title = QStringLiteral("Aviso"), const QString& link = QString())
    {
        // A stay of 300 ticks. freeze stops both timers, so nothing moves unless the test calls
        // the tick slots itself.
        auto* a = new frmAlert;
        a->DisplayAlert(title, QStringLiteral("mensaje"), link, 300);
        AlertWatch::freeze(a);
        return a;
    }
    // Ticks until the alert rests; how many it took.
    static int slideIn(frmAlert* a)
    {
        int ticks = 0;
        // top starts one below Top so the first tick always runs. The loop ends on the first tick
        // that leaves Top unchanged.
        for (int top = a->Top - 1; a->Top != top; ++ticks) {
            top = a->Top;
            a->Timer1_Timer();
        }
        return ticks - 1;  // the last tick counted the stay down instead
    }
    static void slideOut(frmAlert* a)
    {
        // Ticks go on until Timer2 starts, which marks the end of the stay. freeze then stops it,
        // so the test drives the slide out by hand too.
        while (!a->Timer2->isActive())
            a->Timer1_Timer();
        AlertWatch::freeze(a);
        while (a->isVisible())
            a->Timer2_Timer();
    }
};

TEST_F(Alerts, OneRisesToTheTaskBarStaysItsTicksAndSlidesOutOfSight)
{
    frmAlert* a = shown();
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(desktop.alwaysOnTop.value(a));
    EXPECT_EQ(AlertasVisibles, 1);
    EXPECT_EQ(a->PuestoPila, 1);
    EXPECT_EQ(a->Top, kScreenHeight) << "starts just below the screen";
    EXPECT_EQ(a->Left, (1280 - a->width()) * 15) << "flush with the right edge";
    EXPECT_EQ(a->width(), 194);
    EXPECT_EQ(a->height(), 139);

    // From 15360 to 12825, the highest Top that keeps the bottom on the task bar, is 2535 twips.
    // 51 steps of 50 end at 12810, whose bottom at 14895 lies 15 twips above 14910.
    EXPECT_EQ(slideIn(a), 51) << "50 twips a tick";
    EXPECT_LE(a->Top + kAlertHeight, kTaskBarTop);
    EXPECT_GT(a->Top + kAlertHeight, kTaskBarTop - 50) << "on the task bar, within one step";
    // The pixel y is Top rounded to the nearest pixel: (12810 + 7) / 15 = 854.
    EXPECT_EQ(a->pos(), QPoint(1280 - 194, (a->Top + 7) / 15));

    // The stay: 300 ticks counted, the first one by slideIn's last.
    const int rest = a->Top;
    // 298 ticks here plus slideIn's last make 299, leaving Permanencia at 1. The 300th tick starts
    // Timer2 without moving the alert.
    for (int tick = 2; tick < 300; ++tick)
        a->Timer1_Timer();
    EXPECT_EQ(a->Permanencia, 1);
    EXPECT_FALSE(a->Timer2->isActive());
    a->Timer1_Timer();
    EXPECT_TRUE(a->Timer2->isActive());
    EXPECT_EQ(a->Top, rest);
    AlertWatch::freeze(a);

    a->Timer2_Timer();
    EXPECT_EQ(a->Top, rest + 100) << "100 twips a tick while on screen";
    while (a->isVisible())
        a->Timer2_Timer();
    EXPECT_GE(a->Top, kScreenHeight);
    EXPECT_LT(a->Top, kScreenHeight + 50) << "the last tick takes one step";
    EXPECT_EQ(AlertasVisibles, 0);
    EXPECT_FALSE(desktop.alwaysOnTop.value(a));
    delete a;
}

TEST_F(Alerts, EachTakesTheNextPlaceAndANewOneMayCoverAnOldOne)
{
    frmAlert* first = shown();
    frmAlert* second = shown();
    EXPECT_EQ(second->PuestoPila, 2);
    slideIn(first);
    slideIn(second);
    // 2085 % 50 = 35, so the expected gap is 2085 - 35 + 50 = 2100 twips.
    EXPECT_EQ(first->Top - second->Top, kAlertHeight - kAlertHeight % 50 + 50)
        << "one window height higher, within a step";
    EXPECT_LE(second->Top + kAlertHeight, first->Top + 50);

    // The first leaves; the second stays where it is, and a third takes
    // place 2 again, over it.
    slideOut(first);
    EXPECT_EQ(AlertasVisibles, 1);
    frmAlert* third = shown();
    // With one alert visible, the new one takes place 2, the place the second already holds, so
    // both rest at the same Top.
    EXPECT_EQ(third->PuestoPila, 2);
    slideIn(third);
    EXPECT_EQ(third->Top, second->Top);
    for (frmAlert* a : {first, second, third})
        delete a;
}

TEST_F(Alerts, TheTitleClickEndsTheWaitWhileTheAlertStillSlidesOutThenItIsFreed)
{
    AlertWatch watch;
    int after = 0;
    // MuestraAlerta shows the alert before it returns. The callback stands for the caller's code
    // that follows the alert.
    MuestraAlerta(QStringLiteral("Texto"), QStringLiteral("Oferta"), QString(), [&] { ++after; });
    ASSERT_EQ(watch.shown().size(), 1u) << "on screen at once";
    QPointer<frmAlert> a = watch.shown()[0].alert;
    ASSERT_TRUE(a);
    AlertWatch::freeze(a);
    EXPECT_EQ(after, 0) << "what follows the alert waits for it";

    QTest::mouseClick(a->Label1, Qt::LeftButton);
    EXPECT_TRUE(a->TituloPulsado);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(a->isVisible()) << "the click neither moves nor hides it";
    EXPECT_EQ(AlertasVisibles, 1);

    // Restarting Timer1 lets real ticks finish the stay and the slide out; runUntil then waits for
    // the deferred deletion.
    a->Timer1->start();
    EXPECT_TRUE(AlertWatch::runUntil([&] { return a.isNull(); })) << "freed once it has slid out";
    EXPECT_EQ(AlertasVisibles, 0);
    EXPECT_EQ(after, 1) << "once only";
}

TEST_F(Alerts, ClosedItHidesAtOnceButKeepsItsPlaceUntilItsStayHasRunOut)
{
    AlertWatch watch;
    int after = 0;
    MuestraAlerta(QStringLiteral("Texto"), QStringLiteral("Oferta"), QString(), [&] { ++after; });
    ASSERT_EQ(watch.shown().size(), 1u);
    QPointer<frmAlert> a = watch.shown()[0].alert;
    AlertWatch::freeze(a);
    a->close();
    ASSERT_TRUE(a) << "closing only hides it";
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(after, 1) << "gone from the screen: what follows it runs";
    // The hidden alert still counts in AlertasVisibles, so it keeps its place in the stack.
    EXPECT_EQ(AlertasVisibles, 1);

    // 51 ticks to slide in and 300 for the stay; the place is still held after them.
    for (int tick = 0; tick < 51 + 300; ++tick)
        a->Timer1_Timer();
    EXPECT_EQ(AlertasVisibles, 1);
    // Timer2 is stopped so no real tick interferes. The test expects one manual tick of the hidden
    // alert to free its place and post its deletion.
    a->Timer2->stop();
    a->Timer2_Timer();
    EXPECT_EQ(AlertasVisibles, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(after, 1);
}

TEST_F(Alerts, EachLeavesOnItsOwnTimeWhateverLaterAlertsDo)
{
    // The first alert's caller goes on when the first has gone, though a
    // later one is still up: no wait sits inside another.
    AlertWatch watch;
    QStringList after;
    MuestraAlerta(QStringLiteral("uno"), QStringLiteral("Primera"), QString(), [&] { after << "Primera"; });
    QPointer<frmAlert> first = watch.shown().at(0).alert;
    // Permanencia drops below 300 once the slide in is done and the stay has begun.
    ASSERT_TRUE(AlertWatch::runUntil([&] { return first->Permanencia < 300; })) << "the first has arrived";
    MuestraAlerta(QStringLiteral("dos"), QStringLiteral("Segunda"), QString(), [&] { after << "Segunda"; });
    ASSERT_EQ(watch.shown().size(), 2u);
    QPointer<frmAlert> second = watch.shown().at(1).alert;
    EXPECT_EQ(second->PuestoPila, 2);

    ASSERT_TRUE(AlertWatch::runUntil([&] { return !after.isEmpty(); }));
    EXPECT_EQ(after, QStringList({"Primera"}));
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible()) << "the later one is still up";
    ASSERT_TRUE(AlertWatch::runUntil([&] { return second.isNull(); }));
    EXPECT_EQ(after, QStringList({"Primera", "Segunda"}));
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(AlertasVisibles, 0);
}

TEST_F(Alerts, NoMoreAreOnScreenThanTheStackHasPlacesInTheWorkArea)
{
    // 994 pixels of work area hold seven alerts of 139.
    ASSERT_EQ(frmAlert::placesOnScreen(), 7);
    AlertWatch watch;
    int atOnce = 0;
    for (int i = 1; i <= 10; ++i)
        MuestraAlerta(QString::number(i), QStringLiteral("Aviso"), QString(), [&] { ++atOnce; });
    ASSERT_EQ(watch.shown().size(), 7u);
    // Alerts 8 to 10 show nothing, and their callbacks run inside MuestraAlerta.
    EXPECT_EQ(atOnce, 3) << "beyond the stack, what follows an alert runs at once, without one";
    EXPECT_EQ(AlertasVisibles, 7);
    for (size_t i = 0; i < 7; ++i) {
        frmAlert* a = watch.shown()[i].alert;
        EXPECT_EQ(a->PuestoPila, int(i + 1));
        // Ticks until the stay begins, that is, until the alert has risen to its place.
        while (a->Permanencia == 300)
            a->Timer1_Timer();
        AlertWatch::freeze(a);
        EXPECT_GE(a->y(), 0) << "place " << i + 1 << " rests inside the work area";
    }
    // One leaves: the next alert shows again.
    frmAlert* lowest = watch.shown()[0].alert;
    lowest->close();
    // The lowest alert has already risen, so 300 ticks use up its stay, and the Timer2 tick then
    // frees its place.
    for (int tick = 0; tick < 300; ++tick)
        lowest->Timer1_Timer();
    lowest->Timer2->stop();
    lowest->Timer2_Timer();
    EXPECT_EQ(AlertasVisibles, 6);
    MuestraAlerta(QStringLiteral("11"), QStringLiteral("Aviso"), QString());
    EXPECT_EQ(watch.shown().size(), 8u);
    // With six visible, the new alert takes place 7, not the freed place 1.
    EXPECT_EQ(watch.shown().back().alert->PuestoPila, 7);
}

TEST_F(Alerts, ALinkOpensOnlyWhenTheWholeLineIsOneWebAddress)
{
    const struct {
        const char* link;
        const char* opened;
    } cases[] = {
        {"http://www.vexlo-team.example/oferta", "http://www.vexlo-team.example/oferta"},
        {"www.vexlo-team.example", "http://www.vexlo-team.example"},
        {"https://www.vexlo-team.example/x", "https://www.vexlo-team.example/x"},
        {"mira http://www.vexlo-team.example", nullptr},
        {"http://", nullptr},
        {"www.vexlo-team.example ahora", nullptr},
        {"javascript:alert(1)//www.x", nullptr},
        {"file:///etc/passwd?http://x", nullptr},
        {"HTTP://WWW", nullptr},  // neither "http://" nor "www." as they are written
        {"", nullptr},
    };
    for (const auto& c : cases) {
        frmAlert* a = shown(QStringLiteral("Oferta"), QString::fromLatin1(c.link));
        desktop.opened.clear();
        QTest::mouseClick(a->Label2, Qt::LeftButton);
        EXPECT_EQ(desktop.opened, c.opened ? QStringList{QString::fromLatin1(c.opened)} : QStringList()) << c.link;
        delete a;
    }
}

TEST_F(Alerts, APrivateAlertBringsUpItsOwnWindow)
{
    const auto window = [](const QString& nick) {
        auto* w = new frmPrivado;
        VentanasPrivado.add(w);
        w->Load();
        w->setCaption(frmPrivado::captionFor(nick));
        w->Show();
        return w;
    };
    frmPrivado* ana = window(QStringLiteral("ana"));
    frmPrivado* bea = window(QStringLiteral("bea"));
    // Both private windows start minimized; the test checks bea here and ana after the click.
    ASSERT_EQ(bea->windowStateValue(), vbMinimized);

    frmAlert* a = shown(QStringLiteral("Privado Con : bea"));
    // The nick after "Privado Con : " picks the window to restore. The other window stays
    // minimized, and the alert stays up.
    QTest::mouseClick(a->Label4, Qt::LeftButton);
    EXPECT_EQ(bea->windowStateValue(), vbNormal);
    EXPECT_EQ(ana->windowStateValue(), vbMinimized);
    EXPECT_TRUE(a->isVisible());

    // A window that is gone, or never was, is not looked for again.
    ana->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const char* title : {"Privado Con : ana", "Privado Con : nadie", "Privado Con :"}) {
        frmAlert* other = shown(QString::fromLatin1(title));
        // This click goes to Picture1. For a closed window, an unknown nick and an empty one, no
        // window is created or reopened.
        QTest::mouseClick(other->Picture1, Qt::LeftButton);
        delete other;
    }
    EXPECT_EQ(VentanasPrivado.open(), QList<frmPrivado*>{bea});
    delete a;
}

TEST_F(Alerts, WhatAnAlertSaysIsShownAsPlainText)
{
    // A private line's text, from another user: tags in it stay text.
    frmAlert* a = shown(QStringLiteral("Privado Con : ana"));
    a->Label4->setText(QStringLiteral("<u></u>hola"));
    QLabel plain(QStringLiteral("hola"));
    plain.setFont(a->Label4->font());
    // A plain-text label shows "<u></u>" as characters, so it is wider than "hola" alone in the
    // same font.
    EXPECT_GT(a->Label4->sizeHint().width(), plain.sizeHint().width()) << "the tags are shown too";
    delete a;
}
