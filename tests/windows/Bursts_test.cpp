// Bursts through the windows: a server that sends hundreds of new private
// partners, or joins the user to hundreds of rooms, with a PING behind
// them. The PING is answered without waiting for alerts or windows, and
// every window still gets what its lines bring. The own nick is "yo".
#include "AlertWatch.h"
#include "ConnectedClient.h"
#include "core/Function.h"
#include "core/frmIRC.h"
#include "platform/HtmlView.h"
#include "platform/ListView.h"
#include "platform/Text.h"
#include "windows/frmAlert.h"
#include "windows/frmPrivado.h"
#include "windows/frmRoom.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

using namespace platform;
using namespace Function;

namespace {

template <class T>
bool allShown(const QList<T*>& windows)
{
    return std::all_of(windows.cbegin(), windows.cend(), [](T* w) { return w->isVisible(); });
}

}  // namespace

using Bursts = ConnectedClient;

TEST_F(Bursts, FiveHundredNewPartnersGetTheirWindowsButNoMoreAlertsThanTheScreenHolds)
{
    PrivadosEnVentanas = true;
    AlertWatch watch;
    // The alerts hold still until the PING is answered: it must not wait
    // for any of them to leave.
    watch.whileShown([](frmAlert* a) { AlertWatch::freeze(a); });
    const int partners = 500;
    const QString text = QStringLiteral("hola <b>%1</b> & &lt;adios&gt;");
    QByteArray burst;
    for (int i = 0; i < partners; ++i)
        burst += (QStringLiteral(":amigo%1!a@h PRIVMSG yo :").arg(i) + text.arg(i) + QStringLiteral("\r\n")).toUtf8();
    server.sendsRaw(burst + "PING :rafaga\r\n");
    ASSERT_TRUE(server.clientSent(QStringLiteral("PONG :rafaga"), 60000));

    const int places = frmAlert::placesOnScreen();
    ASSERT_EQ(places, 7);
    EXPECT_EQ(AlertasVisibles, places) << "all still up when the PING was answered";
    ASSERT_EQ(int(watch.shown().size()), places) << "beyond the stack, no alert";
    for (int i = 0; i < places; ++i) {
        const AlertWatch::Shown& s = watch.shown()[size_t(i)];
        EXPECT_EQ(s.title, frmPrivado::captionFor(QStringLiteral("amigo%1").arg(i)));
        EXPECT_EQ(s.message, text.arg(i)) << "shown as the sender wrote it";
    }
    ASSERT_EQ(VentanasPrivado.open().size(), partners);
    for (int i = 0; i < partners; ++i) {
        const frmPrivado* w = VentanasPrivado.first(frmPrivado::captionFor(QStringLiteral("amigo%1").arg(i)));
        ASSERT_NE(w, nullptr) << i;
        EXPECT_EQ(w->RichTextBox1, Chr(2) + QStringLiteral(" amigo%1 : ").arg(i) + Chr(15) +
                                       QStringLiteral("hola &lt;b&gt;%1&lt;/b&gt; & &lt;adios&gt;<br>").arg(i));
    }

    // Let them go: each stays its time, then leaves.
    for (const AlertWatch::Shown& s : watch.shown())
        s.alert->Timer1->start();
    ASSERT_TRUE(AlertWatch::runUntilAllGone());
    EXPECT_EQ(watch.mostAtOnce(), places);
    EXPECT_EQ(int(watch.shown().size()), places);
    for (const AlertWatch::Shown& s : watch.shown())
        EXPECT_EQ(s.stayLeft, 0) << s.title.toStdString();
    EXPECT_EQ(AlertasVisibles, 0);

    // Every window shows, minimised, those with an alert once it has gone.
    ASSERT_TRUE(AlertWatch::runUntil([] { return allShown(VentanasPrivado.open()); }));
    for (frmPrivado* w : VentanasPrivado.open())
        EXPECT_EQ(w->windowStateValue(), vbMinimized);
}

TEST_F(Bursts, ThreeHundredForcedJoinsOpenTheirWindowsWhileTheRestOfTheProgramGoesOn)
{
    // Other events are handled between the lines: a timer sees the rooms
    // come while the burst is still being read.
    QList<int> roomsSeen;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] { roomsSeen << int(VentanasSala.open().size()); });
    watch.start();
    // Each JOIN with its names list, as servers send them, and last a room
    // no line speaks of again.
    const int rooms = 300;
    QByteArray burst;
    for (int i = 0; i < rooms; ++i) {
        const QByteArray room = "#forzada" + QByteArray::number(i);
        burst += ":yo!y@h JOIN :" + room + "\r\n:irc.test 353 yo = " + room + " :yo @bea\r\n";
    }
    burst += ":ana!a@10.0.0.1 JOIN :#forzada7\r\n"
             ":ana!a@10.0.0.1 PRIVMSG #forzada7 :hola <sala>\r\n"
             ":yo!y@h JOIN :#callada\r\n"
             ":luis!l@10.0.0.2 QUIT :adios\r\n"
             "PING :entradas\r\n";
    server.sendsRaw(burst);
    ASSERT_TRUE(server.clientSent(QStringLiteral("PONG :entradas"), 60000));
    watch.stop();
    EXPECT_TRUE(std::any_of(roomsSeen.cbegin(), roomsSeen.cend(), [&](int n) { return n > 0 && n < rooms; }))
        << "the timer never ran during the burst";

    ASSERT_EQ(VentanasSala.open().size(), rooms + 1);
    frmRoom* seven = VentanasSala.first(frmRoom::captionFor(QStringLiteral("forzada7")));
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->ListView1->count(), 3);
    EXPECT_GE(seven->ListView1->find(QStringLiteral("ana")), 0);
    EXPECT_EQ(seven->Text1->text(), QStringLiteral("3"));
    EXPECT_TRUE(seven->DHTMLEdit1->documentHTML().contains(QStringLiteral("<b> ana :</B>  hola &lt;sala&gt;")));
    // The room no line spoke of, not on screen yet, has made none of its
    // controls: the QUIT asked every room for its user.
    frmRoom* quiet = VentanasSala.first(frmRoom::captionFor(QStringLiteral("callada")));
    ASSERT_NE(quiet, nullptr);
    ASSERT_FALSE(quiet->isVisible()) << "the last window of the burst to show";
    EXPECT_FALSE(quiet->ListView1.isMade() || quiet->DHTMLEdit1.isMade() || quiet->Text1.isMade() ||
                 quiet->Text2.isMade() || quiet->Command1.isMade());
    EXPECT_EQ(quiet->Text1->text(), QStringLiteral("0")) << "made when asked for";

    ASSERT_TRUE(AlertWatch::runUntil([] { return allShown(VentanasSala.open()); }));
    for (frmRoom* w : VentanasSala.open()) {
        EXPECT_EQ(w->windowStateValue(), vbNormal);
        for (QWidget* control : std::initializer_list<QWidget*>{w->Text1, w->ListView1, w->DHTMLEdit1, w->Text2, w->Command1})
            EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
    }
    EXPECT_EQ(quiet->ListView1->count(), 0);
}
