// The auto-answer: what it sends, to whom, and when it keeps quiet. The own
// nick is "yo"; private windows are off, as at every start.
#include "ConnectedClient.h"
#include "core/Function.h"
#include "core/frmIRC.h"
#include "platform/Text.h"
#include "platform/TextBox.h"
#include "windows/frmContestador.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace Function;

// Fixture that starts connected and hands the auto-answer a clock it reads from the field now, so
// a test moves time by adding to now instead of waiting.
class AutoAnswer : public ConnectedClient {
protected:
    void SetUp() override
    {
        ConnectedClient::SetUp();
        // The lambda captures this, so from here on every step and per-sender pause is measured
        // against now.
        frmContestador::Reloj = [this] { return now; };
    }
    void TearDown() override
    {
        // Puts the real clock back before the fixture goes away; otherwise Reloj would keep a
        // lambda that points into a destroyed fixture.
        frmContestador::Reloj = frmContestador::steadyMs;
        AppFixture::TearDown();
    }
    // Returns the single auto-answer form with the given answer and the box checked, so the next
    // private line that reaches it can be answered.
    frmContestador* on(const QString& text)
    {
        frmContestador* w = frmContestador::instance();
        w->Text1->setPlainText(text);
        w->Check1->setChecked(true);
        return w;
    }
    // Only differences matter: tests add kPasoGlobal, kPausa or table offsets to this value.
    qint64 now = 1000000;  // ms, of the auto-answer's clock
};

// Each sender gets the answer with their own nick and the current time. Only the upper-case
// placeholders are replaced, and the box keeps the text as written.
TEST_F(AutoAnswer, EachSenderGetsTheirOwnNickAndTheTimeAndTheTextStaysAsWritten)
{
    const QString text = QStringLiteral("Hola (USUARIO), son las (HORA). (usuario) (hora) (USUARIO)");
    frmContestador* w = on(text);
    server.sends(QStringLiteral(":ana!a@h PRIVMSG yo :hola"));
    QStringList lines = sentLines();
    // Moves past the global step, so bea's line is answered and not dropped as falling too soon
    // after ana's answer.
    now += frmContestador::kPasoGlobal;
    server.sends(QStringLiteral(":bea!b@h PRIVMSG yo :buenas"));
    lines += sentLines();
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    // Matches a time such as 14:05:09: two digits, colon, two digits, colon, two digits.
    const QString time = QStringLiteral("\\d\\d:\\d\\d:\\d\\d");
    // For ana the expected line is "PRIVMSG ana : Hola ana, son las 14:05:09. (usuario) (hora)
    // ana". (HORA) loses its brackets, and lower-case placeholders stay as they are.
    for (const auto& [line, nick] : {std::pair(lines[0], QStringLiteral("ana")), std::pair(lines[1], QStringLiteral("bea"))})
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^PRIVMSG %1 : Hola %1, son las (%2)\\. \\(usuario\\) \\(hora\\) %1$")
                                           .arg(nick, time))
                        .match(line)
                        .hasMatch())
            << line.toStdString();
    // Replacement works on a copy, so the text in the box still holds its placeholders.
    EXPECT_EQ(w->Text1->toPlainText(), text);
    // The answer is read from the form while it stays hidden; nothing needs to show it.
    EXPECT_FALSE(w->isVisible()) << "read by the dispatcher, loaded hidden";
}

TEST_F(AutoAnswer, TheBoxSwitchesItAndItsCaptionNamesTheNextClick)
{
    frmContestador* w = frmContestador::instance();
    EXPECT_EQ(w->Check1->text(), QStringLiteral("Activar Contestadora"));
    EXPECT_FALSE(w->Check1->isChecked()) << "off at every start";
    w->Text1->setPlainText(QStringLiteral("ocupado"));
    // There is text, but the box is off, so nothing is sent.
    server.sends(QStringLiteral(":ana!a@h PRIVMSG yo :hola"));
    EXPECT_TRUE(sentLines().isEmpty());

    // click() toggles the box and relabels it: "Activar Contestadora" at load, "Desactivar" when
    // on, "Activar" when off again.
    w->Check1->click();
    EXPECT_EQ(w->Check1->text(), QStringLiteral("Desactivar"));
    server.sends(QStringLiteral(":ana!a@h PRIVMSG yo :hola"));
    EXPECT_EQ(sentLines(), QStringList{QStringLiteral("PRIVMSG ana : ocupado")});

    w->Check1->click();
    EXPECT_EQ(w->Check1->text(), QStringLiteral("Activar"));
    // The time step has passed, so the silence that follows comes only from the box being off.
    now += frmContestador::kPasoGlobal;
    server.sends(QStringLiteral(":bea!b@h PRIVMSG yo :hola"));
    EXPECT_TRUE(sentLines().isEmpty());
}

// The answer comes only when private lines neither open windows nor stay away from the chat. With
// PublicarPrivados set, the announcement to #sala goes out before the answer.
TEST_F(AutoAnswer, ItAnswersOnlyWhatReachesTheEndOfThePrivateBranch)
{
    on(QStringLiteral("ocupado"));
    const struct {
        bool enVentanas, enChat, publicar;
        QStringList expected;
    } cases[] = {
        {true, false, false, {}},
        {false, true, false, {QStringLiteral("PRIVMSG ana : ocupado")}},
        {false, false, true, {QStringLiteral("PRIVMSG #sala :[ana ] Te Comenta Por Privado :  hola"),
                              QStringLiteral("PRIVMSG ana : ocupado")}},
    };
    for (const auto& c : cases) {
        PrivadosEnVentanas = c.enVentanas;
        PrivadosEnChat = c.enChat;
        PublicarPrivados = c.publicar;
        // Both resets are needed. Clearing Respondidos and moving past the step stop ana's earlier
        // answer from silencing the next case.
        frmContestador::instance()->Respondidos.clear();
        now += frmContestador::kPasoGlobal;
        server.sends(QStringLiteral(":ana!a@h PRIVMSG yo :hola"));
        QStringList lines = sentLines();
        // Chr(15) is removed from the sent lines so the expected lines can be written without it.
        for (QString& l : lines)
            l.remove(platform::Chr(15));
        EXPECT_EQ(lines, c.expected) << c.enVentanas << c.enChat << c.publicar;
    }
}

// Lines from the own nick, in any case, and CTCP lines framed by Chr(1) get no answer. "Ana"
// counts as the same sender as "ana".
TEST_F(AutoAnswer, NeverTheOwnNickNorACtcpAndEachSenderOnceAMinute)
{
    frmContestador* w = on(QStringLiteral("ocupado"));
    const QString ctcp = platform::Chr(1) + QStringLiteral("VERSION") + platform::Chr(1);
    server.sends(QStringLiteral(":yo!y@h PRIVMSG yo :eco"));
    server.sends(QStringLiteral(":YO!y@h PRIVMSG yo :eco"));
    server.sends(QStringLiteral(":ana!a@h PRIVMSG yo :") + ctcp);
    server.sends(QStringLiteral(":ana!a@h PRIVMSG yo :uno"));
    server.sends(QStringLiteral(":ana!a@h PRIVMSG yo :dos"));
    server.sends(QStringLiteral(":Ana!a@h PRIVMSG yo :tres"));
    EXPECT_EQ(sentLines(), QStringList{QStringLiteral("PRIVMSG ana : ocupado")});

    // A minute later she is answered again.
    now += frmContestador::kPausa;
    server.sends(QStringLiteral(":ana!a@h PRIVMSG yo :cuatro"));
    EXPECT_EQ(sentLines(), QStringList{QStringLiteral("PRIVMSG ana : ocupado")});

    // An empty answer sends nothing.
    now += frmContestador::kPasoGlobal;
    // Text made only of blanks counts as empty.
    w->Text1->setPlainText(QStringLiteral("  "));
    server.sends(QStringLiteral(":bea!b@h PRIVMSG yo :hola"));
    EXPECT_TRUE(sentLines().isEmpty());
}

// Table of arrival times against the two-second global step and each sender's own minute. A line
// that is not answered is dropped and does not restart either timer.
TEST_F(AutoAnswer, AtMostOneAnswerEveryTwoSecondsWhoeverAsksAndTheRestIsDropped)
{
    on(QStringLiteral("ocupado"));
    const struct {
        qint64 at;  // ms after the first line
        const char* nick;
        bool answered;
    } lines[] = {
        {0, "ana", true},
        {10, "bea", false},  // within two seconds of the last answer
        {1999, "carla", false},
        {2000, "bea", true},  // dropped before, not queued: answered on her next line
        {2500, "dani", false},
        {4000, "ana", false},  // two seconds on, but her minute is not over
        {4001, "dani", true},  // ana's unanswered line did not restart the step
        {60000, "ana", true},
        {60001, "eva", false},
        {62000, "carla", true},
    };
    const qint64 start = now;
    for (const auto& l : lines) {
        // Each line's time is set from start, not added to the previous one, so the offsets read
        // as absolute.
        now = start + l.at;
        server.sends(QStringLiteral(":%1!x@h PRIVMSG yo :hola").arg(QLatin1String(l.nick)));
        EXPECT_EQ(sentLines(), l.answered ? QStringList{QStringLiteral("PRIVMSG %1 : ocupado").arg(QLatin1String(l.nick))}
                                          : QStringList())
            << l.at << " ms: " << l.nick;
    }

    // A burst of senders at one instant: one answer.
    now += frmContestador::kPausa;
    // All 200 senders arrive at the same instant. nick0 is answered, and every other sender falls
    // inside the step that answer starts.
    for (int i = 0; i < 200; ++i)
        server.sends(QStringLiteral(":nick%1!x@h PRIVMSG yo :hola").arg(i));
    EXPECT_EQ(sentLines(), QStringList{QStringLiteral("PRIVMSG nick0 : ocupado")});
}

// The box hands over its text as stored: a saved answer's CR LF goes to the
// sending rule as it is (two blanks), and so does a line break typed in it.
TEST_F(AutoAnswer, TheAnswerGoesOutWithItsLineEndsAsStored)
{
    TextoContestadora = QStringLiteral("Vuelvo\r\npronto");
    // A newly created form fills its box from TextoContestadora; the CR LF shows as a single line
    // break.
    frmContestador* w = frmContestador::instance();
    EXPECT_EQ(w->Text1->toPlainText(), QStringLiteral("Vuelvo\npronto")) << "two lines on screen";
    w->Check1->setChecked(true);
    server.sends(QStringLiteral(":ana!a@h PRIVMSG yo :hola"));
    EXPECT_EQ(sentLines(), QStringList{QStringLiteral("PRIVMSG ana : Vuelvo  pronto")});

    w->Text1->clear();
    w->Text1->setFocus();
    QTest::keyClicks(w->Text1, QStringLiteral("ya"));
    // Return typed in the box adds a line break, and it goes out as two blanks like the stored
    // one.
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QTest::keyClicks(w->Text1, QStringLiteral("vuelvo"));
    now += frmContestador::kPasoGlobal;
    server.sends(QStringLiteral(":bea!b@h PRIVMSG yo :hola"));
    EXPECT_EQ(sentLines(), QStringList{QStringLiteral("PRIVMSG bea : ya  vuelvo")});
    // Aceptar stores the box text back with CR LF line ends.
    w->Command1->click();
    EXPECT_EQ(TextoContestadora, QStringLiteral("ya\r\nvuelvo"));
}

TEST_F(AutoAnswer, AceptarKeepsTheTextInTheSettingsAndHides)
{
    // Command6 on the main window opens the auto-answer form, this time visible.
    irc->Command6->click();
    frmContestador* w = frmContestador::loadedInstance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible()) << "the toolbar's \"Contestadora\" opens it";
    w->Check1->setChecked(true);
    w->Text1->setPlainText(QStringLiteral("Vuelvo a las (HORA), (USUARIO)"));
    w->Command1->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->Check1->isChecked()) << "hidden, not unloaded";
    EXPECT_EQ(TextoContestadora, QStringLiteral("Vuelvo a las (HORA), (USUARIO)"));
    // The saved setting lands in Parlowen.nt as a CR LF-preceded Contestadora= entry.
    EXPECT_TRUE(readFile(QStringLiteral("Parlowen.nt")).contains("\r\nContestadora=Vuelvo a las (HORA), (USUARIO)"));

    server.sends(QStringLiteral(":ana!a@h PRIVMSG yo :hola"));
    ASSERT_EQ(sentLines().size(), 1);
    w->Unload();
    // Runs the deferred delete now, so instance() builds a new form instead of returning the
    // unloaded one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmContestador* fresh = frmContestador::instance();
    EXPECT_EQ(fresh->Text1->toPlainText(), QStringLiteral("Vuelvo a las (HORA), (USUARIO)"));
    // The new form takes its text from the settings, but the box starts off.
    EXPECT_FALSE(fresh->Check1->isChecked());
}
