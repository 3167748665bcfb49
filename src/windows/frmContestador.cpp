/*
 * The auto-answer window. The constructor lays out two hint labels, the answer box, the on/off box
 * and "Aceptar" in twips. Form_Load fills the box from TextoContestadora, and Command1_Click
 * stores the edited text back, saves it and hides the window. contesta runs for each private line
 * it is handed. It skips the own nick and CTCP requests, and applies a per-sender pause and a
 * global step, both kept in Respondidos and UltimaRespuesta and timed by Reloj. It then sends the
 * box's text with its placeholders filled in.
 */
#include "windows/frmContestador.h"

#include "core/Function.h"
#include "core/frmIRC.h"
#include "platform/Geometry.h"
#include "platform/Handlers.h"
#include "platform/TextBox.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTime>

using namespace platform;
using namespace Function;

frmContestador::frmContestador()
{
    setObjectName(QStringLiteral("frmContestador"));
    setCaption(QStringLiteral("Contestadora"));
    // A fixed client size of 5190 x 2160 twips; the controls below are placed on that grid.
    fixedTwipsWindow(this, 5190, 2160);

    SkinLabel1[0] = new QLabel(QStringLiteral("Utiliza  (USUARIO) para referirte al usuario."), this);
    SkinLabel1[0]->setGeometry(twipsRect(120, 120, 5295, 255));
    SkinLabel1[1] = new QLabel(QStringLiteral("Utiliza  (HORA) para referirte a la Hora."), this);
    SkinLabel1[1]->setGeometry(twipsRect(120, 360, 5295, 255));
    Text1 = new TextBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(120, 600, 5055, 975));
    Text1->setReadOnly(false);
    Text1->setToolTip(QStringLiteral("Contestacion/Answer"));
    Check1 = new QCheckBox(QStringLiteral("Activar Contestadora"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(twipsRect(120, 1680, 2535, 330));
    Check1->setToolTip(QStringLiteral("Activar/Activate"));
    Command1 = new QPushButton(QStringLiteral("Aceptar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(2520, 1680, 2535, 330));
    Command1->setToolTip(QStringLiteral("Aceptar/Ok"));

    on(Check1, &QCheckBox::toggled, this, "Check1_Click", [this] { Check1_Click(); });
    on(Command1, &QPushButton::clicked, this, "Command1_Click", [this] { Command1_Click(); });
}

void frmContestador::Form_Load() { Text1->setText(TextoContestadora); }

// The clock starts on the first call, so values count from then. Only differences between them
// matter, and QElapsedTimer is monotonic, so a change of the wall clock cannot reopen or extend a
// pause.
qint64 frmContestador::steadyMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

void frmContestador::contesta(const QString& Nicks, const QString& text)
{
    // Never the own nick, nor a CTCP request, whose answer is automatic on
    // the other side too; each sender once a pause at most, and anyone once
    // the global step at most.
    if (Nicks.compare(MiNick, Qt::CaseInsensitive) == 0 || text.startsWith(Chr(1)))
        return;
    // Lower case, so "Bob" and "bob" share one entry, matching the case-blind own-nick test above.
    const QString key = Nicks.toLower();
    const qint64 now = Reloj();
    // Example: last answered at 10000 and now is 50000, so 40000 < 60000 and the sender gets
    // nothing.
    if (const auto last = Respondidos.constFind(key); last != Respondidos.cend() && now - *last < kPausa)
        return;
    // Empty until the first answer, so the first sender is never held back by the global step.
    if (UltimaRespuesta && now - *UltimaRespuesta < kPasoGlobal)
        return;
    // Both stamps are set before sending, so a sender skipped meanwhile is not queued for later.
    Respondidos.insert(key, now);
    UltimaRespuesta = now;
    // A copy: the text in the box stays as the user wrote it, for the next
    // sender and for "Aceptar".
    QString answer = Text1->text();
    answer.replace(QStringLiteral("(USUARIO)"), Nicks);
    // Every occurrence of each placeholder is replaced; the time uses 24-hour "HH:mm:ss".
    answer.replace(QStringLiteral("(HORA)"), QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    frmIRC::instance()->SendMsg(answer, Nicks);
}

void frmContestador::Check1_Click()
{
    // Only the label follows the tick, naming what the next click will do.
    Check1->setText(Check1->isChecked() ? QStringLiteral("Desactivar") : QStringLiteral("Activar"));
}

void frmContestador::Command1_Click()
{
    // The saved text is what Form_Load shows the next time the window opens.
    TextoContestadora = Text1->text();
    GuardaDatos();
    Hide();
}
