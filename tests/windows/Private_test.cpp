// Private windows: the partner in the caption, the conversation as it came
// and as FormatoHTML shows the whole of it, the send line, and the first
// line of a new partner announced by an alert while lines keep flowing.
// The own nick is "yo".
#include "AlertWatch.h"
#include "ConnectedClient.h"
#include "core/Function.h"
#include "core/frmIRC.h"
#include "platform/ClickLabel.h"
#include "platform/HtmlView.h"
#include "platform/Text.h"
#include "windows/frmAlert.h"
#include "windows/frmPrivado.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace platform;
using namespace Function;

// Fixture that builds private windows directly and describes the exact stored form of each line in
// a conversation.
class PrivateWindow : public ConnectedClient {
protected:
    frmPrivado* window(const QString& nick)
    {
        // The window goes into VentanasPrivado before Load, and buildControls makes DHTML, Text1
        // and Command1 even though the window is never shown.
        auto* w = new frmPrivado;
        VentanasPrivado.add(w);
        w->Load();
        w->setCaption(frmPrivado::captionFor(nick));
        w->buildControls();
        return w;
    }
    // A partner's line is stored as Chr(2), a blank, the nick, " : ", Chr(15), the text, then
    // <br>. own() has no leading blank.
    static QString in(const QString& nick, const QString& text)
    {
        return Chr(2) + u' ' + nick + QStringLiteral(" : ") + Chr(15) + text + QStringLiteral("<br>");
    }
    static QString own(const QString& text) { return Chr(2) + QStringLiteral("yo : ") + Chr(15) + text + QStringLiteral("<br>"); }
    // Compares the view with FormatoHTML applied to the whole stored conversation, not to the last
    // line alone.
    static void expectWholeDocument(frmPrivado* w)
    {
        QString store = w->RichTextBox1;
        EXPECT_EQ(w->DHTML->documentHTML(), FormatoHTML(store));
    }
};

TEST_F(PrivateWindow, LinesNameTheWindowAfterThePartnerAndKeepTheirLayouts)
{
    frmPrivado* w = window(QStringLiteral("ana"));
    EXPECT_EQ(w->windowStateValue(), vbMinimized) << "a new window loads minimised";
    // The caption takes the nick as the line spells it, here "Ana".
    w->nuevomsg(QStringLiteral("Ana"), QStringLiteral("hola"));
    EXPECT_EQ(w->Caption(), QStringLiteral("Privado Con : Ana"));
    w->nuevomsg(QStringLiteral("yo"), QStringLiteral("eco"));
    EXPECT_EQ(w->Caption(), QStringLiteral("Privado Con : Ana")) << "the own nick names no window";
    w->Text1->setText(QStringLiteral("que tal"));
    // The PRIVMSG goes to the nick read from the caption, and the send box is emptied.
    w->Command1->click();
    EXPECT_TRUE(server.clientSent(QStringLiteral("PRIVMSG Ana : que tal")));
    EXPECT_EQ(w->RichTextBox1, in("Ana", "hola") + in("yo", "eco") + own("que tal"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    expectWholeDocument(w);
}

TEST_F(PrivateWindow, AnEmptyBoxOrAShortCaptionSendsNothingButTheOwnLineIsShown)
{
    // Each case either has blank text or a caption with no nick after "Privado Con :". None sends,
    // yet each stores the own line.
    const struct {
        const char* caption;
        const char* text;
    } cases[] = {
        {"Privado Con : ana", ""},
        {"Privado Con : ana", "   "},
        {"Privado Con :", "hola"},
        {"", "hola"},
    };
    for (const auto& c : cases) {
        frmPrivado* w = window(QString());
        w->setCaption(QString::fromLatin1(c.caption));
        w->Text1->setText(QString::fromLatin1(c.text));
        w->Command1->click();
        EXPECT_EQ(w->RichTextBox1, own(QString::fromLatin1(c.text))) << c.caption << "|" << c.text;
    }
    // Waits for anything the client sent to reach the server before checking that nothing came.
    sync();
    EXPECT_TRUE(server.lines().isEmpty()) << server.lines().join(u'\n').toStdString();
}

TEST_F(PrivateWindow, EnterSendsTheLine)
{
    frmPrivado* w = window(QStringLiteral("ana"));
    // A new window loads minimised, so it is set to normal and shown for the keys to reach Text1.
    w->setWindowStateValue(vbNormal);
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->Text1->setFocus();
    QTest::keyClicks(w->Text1, QStringLiteral("hola"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_TRUE(server.clientSent(QStringLiteral("PRIVMSG ana : hola")));
    EXPECT_EQ(w->RichTextBox1, own("hola"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
}

TEST_F(PrivateWindow, TheDocumentIsFormatoHTMLOfTheWholeConversation)
{
    PrivadosEnVentanas = true;
    AlertaPrivados = false;
    // The messages use the colour (Chr(3)), bold (Chr(2)) and underline (Chr(31)) control
    // characters.
    const QString c3 = Chr(3), b = Chr(2), u = Chr(31);
    receive({QStringLiteral(":ana!a@h PRIVMSG yo :") + c3 + QStringLiteral("4,12rojo sobre azul ") + b + QStringLiteral("y negrita"),
             QStringLiteral(":ana!a@h PRIVMSG yo :") + c3 + QStringLiteral("7el fondo sigue :) //07"),
             QStringLiteral(":ana!a@h PRIVMSG yo :") + u + QStringLiteral("subrayado <b>")});
    frmPrivado* w = VentanasPrivado.first(frmPrivado::captionFor(QStringLiteral("ana")));
    ASSERT_NE(w, nullptr);
    w->Text1->setText(b + QStringLiteral("mio") + c3 + QStringLiteral("3"));
    w->Command1->click();
    // A Chr(3) that no code reads stays, and a later code takes it.
    receive({QStringLiteral(":ana!a@h PRIVMSG yo :") + c3 + c3 + QStringLiteral("05 raro"),
             QStringLiteral(":ana!a@h PRIVMSG yo :") + c3 + QStringLiteral("05 lo encuentra"),
             QStringLiteral(":ana!a@h PRIVMSG yo :fin")});
    // There are seven lines: three received, the own one, then three more received.
    EXPECT_EQ(w->RichTextBox1.count(QStringLiteral("<br>")), 7);
    EXPECT_TRUE(w->RichTextBox1.contains(QStringLiteral("subrayado &lt;b&gt;")));
    expectWholeDocument(w);
}

TEST_F(PrivateWindow, TypedAngleBracketsAreShownNotTakenForTags)
{
    frmPrivado* w = window(QStringLiteral("ana"));
    // "<!--" goes out raw but is stored escaped, so the view does not take it for the start of a
    // comment.
    w->Text1->setText(QStringLiteral("<!-- mira"));
    w->Command1->click();
    EXPECT_TRUE(server.clientSent(QStringLiteral("PRIVMSG ana : <!-- mira"))) << "sent as typed";
    w->nuevomsg(QStringLiteral("ana"), QStringLiteral("se ve"));
    EXPECT_EQ(w->RichTextBox1, own("&lt;!-- mira") + in("ana", "se ve"));
    expectWholeDocument(w);
}

TEST_F(PrivateWindow, ALongConversationIsScrolledToItsRealEnd)
{
    frmPrivado* w = window(QStringLiteral("ana"));
    w->setWindowStateValue(vbNormal);
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Far more than 99999 pixels of lines.
    for (int n = 0; n < 8000; ++n)
        w->nuevomsg(QStringLiteral("ana"), QStringLiteral("linea %1").arg(n));
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->DHTML->isAtEnd());
    // The last block must lie inside the viewport; scrolling to a fixed large offset would leave
    // it below.
    const QRect last = w->DHTML->blockRect(w->DHTML->blockCount() - 1);
    ASSERT_FALSE(last.isEmpty()) << "the last line is on screen";
    EXPECT_LE(last.bottom(), w->DHTML->viewport()->height());
}

TEST_F(PrivateWindow, ANewPartnersLinesKeepTheirOrderAndPingsTheirAnswerWhileTheAlertIsUp)
{
    PrivadosEnVentanas = true;
    AlertWatch watch;
    bool answered = false;
    QString duringAlert;
    // Runs while the first alert is up. A second line and a PING arrive, the PONG must come back
    // before the alert leaves, and clicking Label1 brings the window up.
    watch.whileShown([&](frmAlert* alert) {
        AlertWatch::freeze(alert);
        server.sends(QStringLiteral(":ana!a@h PRIVMSG yo :segunda"));
        server.sends(QStringLiteral("PING :alerta"));
        answered = server.clientSent(QStringLiteral("PONG :alerta"));
        duringAlert = VentanasPrivado.first(frmPrivado::captionFor(QStringLiteral("ana")))->RichTextBox1;
        EXPECT_TRUE(alert->isVisible());
        QTest::mouseClick(alert->Label1, Qt::LeftButton);
    });
    receive({QStringLiteral(":ana!a@h PRIVMSG yo :primera <b>&amp;</b> & <")});
    EXPECT_TRUE(answered);
    ASSERT_EQ(watch.shown().size(), 1u) << "one alert for one new partner";
    EXPECT_EQ(watch.shown()[0].title, QStringLiteral("Privado Con : ana"));
    EXPECT_EQ(watch.shown()[0].message, QStringLiteral("primera <b>&amp;</b> & <")) << "as she wrote it";
    // The stored first line is escaped, while the alert showed the text as she wrote it.
    const QString first = in("ana", "primera &lt;b&gt;&amp;&lt;/b&gt; & &lt;");
    EXPECT_EQ(duringAlert, first + in("ana", "segunda"));
    frmPrivado* w = VentanasPrivado.first(frmPrivado::captionFor(QStringLiteral("ana")));
    EXPECT_EQ(VentanasPrivado.count(), 2);
    EXPECT_EQ(w->RichTextBox1, first + in("ana", "segunda"));
    EXPECT_EQ(w->windowStateValue(), vbNormal) << "the title click brought it up";
    EXPECT_TRUE(w->isVisible());
}

TEST_F(PrivateWindow, TheControlsComeWithTheWindowOnScreenAndShowTheWholeConversation)
{
    PrivadosEnVentanas = true;
    AlertWatch watch;
    watch.whileShown([](frmAlert* alert) { AlertWatch::freeze(alert); });
    receive({QStringLiteral(":ana!a@h PRIVMSG yo :uno"), QStringLiteral(":ana!a@h PRIVMSG yo :dos :)")});
    frmPrivado* w = VentanasPrivado.first(frmPrivado::captionFor(QStringLiteral("ana")));
    ASSERT_NE(w, nullptr);
    // The window stays hidden while the alert is up and has no controls until it is on screen.
    EXPECT_FALSE(w->isVisible()) << "while its alert is up";
    EXPECT_EQ(w->DHTML, nullptr) << "no controls for a window not on screen";

    ASSERT_EQ(watch.shown().size(), 1u);
    QTest::mouseClick(watch.shown()[0].alert->Label1, Qt::LeftButton);
    // The click on the alert shows the window and makes its controls, and the view then holds the
    // lines that came before.
    ASSERT_TRUE(AlertWatch::runUntil([&] { return w->isVisible() && w->DHTML; }));
    EXPECT_EQ(w->windowStateValue(), vbNormal);
    for (QWidget* control : std::initializer_list<QWidget*>{w->DHTML, w->Text1, w->Command1})
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
    expectWholeDocument(w);
    receive({QStringLiteral(":ana!a@h PRIVMSG yo :tres")});
    EXPECT_EQ(w->RichTextBox1, in("ana", "uno") + in("ana", "dos :)") + in("ana", "tres"));
    expectWholeDocument(w);
}
