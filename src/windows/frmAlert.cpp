/*
 * Builds a frameless tool window of clickable labels. DisplayAlert loads it, takes a stack place
 * from AlertasVisibles, sets it just under the screen's bottom-right corner and starts Timer1.
 * Both timers call ticksDue, which runs the due ticks of whichever timer is active. Timer1 rises
 * to the stack place and then counts the stay; Timer2 sinks off screen, hides the window, gives
 * back the place and deletes it. Hiding, or clicking the title, runs the stored continuation once
 * through endWait. Every click goes to Abre_Priv, which opens a web link or brings a private-chat
 * window forward.
 */
#include "windows/frmAlert.h"

#include "core/Function.h"
#include "platform/AppFiles.h"
#include "platform/ClickLabel.h"
#include "platform/Desktop.h"
#include "platform/Errors.h"
#include "platform/Geometry.h"
#include "platform/Handlers.h"
#include "platform/Text.h"
#include "windows/frmPrivado.h"

#include <QMouseEvent>
#include <QTimer>

using namespace platform;
using namespace Function;

namespace {

// kHeight is also the height of one stack place in placesOnScreen.
constexpr int kWidth = 2910;  // twips
constexpr int kHeight = 2085;

// The address a link line opens, or "" for none. It is picked as ever (a
// line with "http://", else one with "www."), but opened only when the
// whole line is one web address: a link line comes from a server.
QString linkAddress(const QString& link)
{
    QString address;
    if (link.contains(QStringLiteral("http://")))
        address = link;
    else if (link.contains(QStringLiteral("www.")))
        address = link.startsWith(QStringLiteral("https://")) ? link : QStringLiteral("http://") + link;
    // isWebAddress is given the untrimmed address; only the blank test and the result use the
    // trimmed one.
    return isWebAddress(address) && !address.trimmed().contains(u' ') ? address.trimmed() : QString();
}

ClickLabel* label(QWidget* parent, const char* name, const QRect& place)
{
    auto* l = new ClickLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    // Titles, messages and links come from other users and from a server.
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

frmAlert::frmAlert()
{
    setObjectName(QStringLiteral("frmAlert"));
    setCaption(QStringLiteral("Vexlo Team"));
    // A tool window the program places itself, above the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The alert appears without taking focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    fixedTwipsWindow(this, kWidth, kHeight);
    setProperty("role", QStringLiteral("alert"));

    Picture1 = label(this, "Picture1", twipsRect(45, 45, 2820, 1995));
    Picture1->setProperty("role", QStringLiteral("alertPanel"));
    Image1 = label(Picture1, "Image1", twipsRect(90, 90, 480, 480));
    Image1->setPixmap(QPixmap(FilesPath(QStringLiteral("Pictures/ui/trovelin.png")))
                          .scaled(twips(480), twips(480), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Label1 = label(Picture1, "Label1", twipsRect(630, 90, 2115, 480));
    Label1->setWordWrap(true);
    Label1->setProperty("role", QStringLiteral("alertTitle"));
    Label4 = label(Picture1, "Label4", twipsRect(150, 660, 2520, 855));
    Label4->setWordWrap(true);
    Label4->setProperty("role", QStringLiteral("alertText"));
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2 = label(Picture1, "Label2", twipsRect(150, 1590, 2070, 300));
    Label2->setProperty("role", QStringLiteral("link"));
    Image2 = label(Picture1, "Image2", twipsRect(2310, 1500, 375, 375));
    Image2->setPixmap(QPixmap(FilesPath(QStringLiteral("Pictures/ui/user3.png")))
                          .scaled(twips(375), twips(375), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    Timer1 = new QTimer(this);
    Timer1->setInterval(Tick);
    Timer2 = new QTimer(this);
    Timer2->setInterval(Tick);

    // Both timers run the same catch-up, and ticksDue picks the work by which timer is active.
    on(Timer1, &QTimer::timeout, this, "Timer1_Timer", [this] { ticksDue(); });
    on(Timer2, &QTimer::timeout, this, "Timer2_Timer", [this] { ticksDue(); });
    on(Picture1, &ClickLabel::clicked, this, "Picture1_Click", [this] { Picture1_Click(); });
    on(Image1, &ClickLabel::clicked, this, "Image1_Click", [this] { Image1_Click(); });
    // A click on Image2 goes through Picture1's handler.
    on(Image2, &ClickLabel::clicked, this, "Picture1_Click", [this] { Picture1_Click(); });
    on(Label1, &ClickLabel::clicked, this, "Label1_Click", [this] { Label1_Click(); });
    on(Label2, &ClickLabel::clicked, this, "Label2_Click", [this] { Label2_Click(); });
    on(Label4, &ClickLabel::clicked, this, "Label4_Click", [this] { Label4_Click(); });
}

// Each slide step moves 50 twips.
void frmAlert::Form_Load() { Velocidad = 50; }

void frmAlert::DisplayAlert(const QString& title, const QString& message, const QString& link, qint32 stay,
                            std::function<void()> then)
{
    Load();
    then_ = std::move(then);
    // The place is counted before the alert appears. With two alerts visible, the new one gets
    // place 3.
    resumeNext("DisplayAlert place", [this] {
        ++AlertasVisibles;
        PuestoPila = AlertasVisibles;
    });
    const QRect screen = desktop().screenArea();
    // Left puts the right edge on the screen's right edge. Top equal to the screen height puts the
    // top edge at the bottom, just out of sight.
    resumeNext("DisplayAlert left", [&] { Left = pixelsToTwips(screen.width() - width()); });
    Permanencia = stay;
    TituloPulsado = false;
    resumeNext("DisplayAlert top", [&] { Top = pixelsToTwips(screen.height()); });
    resumeNext("DisplayAlert labels", [&] {
        Label1->setText(title);
        Label2->setText(link);
        Label4->setText(message);
    });
    resumeNext("DisplayAlert show", [this] {
        // Topmost before the first show: changing it later would hide the
        // window under X11.
        SiempreEncima(this, true);
        place();
        show();
        clock_.start();
        // ticks_ is reset with the clock, so ticksDue counts from this show.
        ticks_ = 0;
        Timer1->start();
    });
}

int frmAlert::placesOnScreen()
{
    // Example: a 15600-twip work area gives 15600 / 2085 = 7 places. An area smaller than one
    // alert still gives 1.
    return qMax(1, pixelsToTwips(desktop().workArea().height()) / kHeight);
}

void frmAlert::place()
{
    const QRect screen = desktop().screenArea();
    // Left and Top count from the screen's top left, so the screen's own origin is added.
    move(screen.x() + twips(Left), screen.y() + twips(Top));
}

void frmAlert::ticksDue()
{
    // At most a second's worth at once.
    const qint64 due = Tick > 0 ? std::min<qint64>(clock_.elapsed() / Tick - ticks_, 1000 / Tick) : 1;
    for (qint64 k = 0; k < due; ++k) {
        ++ticks_;
        // Timer1 can stop mid-loop when the stay ends, and the remaining ticks then go to Timer2.
        // Once both are stopped the alert is finished and the loop ends.
        if (Timer1->isActive())
            Timer1_Timer();
        else if (Timer2->isActive())
            Timer2_Timer();
        else
            return;
    }
}

void frmAlert::Timer1_Timer()
{
    const QRect screen = desktop().screenArea();
    const QRect work = desktop().workArea();
    // Only the bottom edge of the work area tells the task bar.
    const int taskBar = pixelsToTwips(screen.y() + screen.height() - (work.y() + work.height()));
    // The alert rises until its place's stack of alert heights plus the task bar fits under the
    // screen height. Place 1 rests on the task bar, and place 2 rests one alert height higher.
    if (Top + PuestoPila * pixelsToTwips(height()) + taskBar > pixelsToTwips(screen.height())) {
        Top -= Velocidad;
        place();
        return;
    }
    // Only ticks at rest count down the stay; at zero the slide out begins.
    if (--Permanencia == 0) {
        Timer1->stop();
        Timer2->start();
    }
}

void frmAlert::Timer2_Timer()
{
    Top += Velocidad;
    // A hidden alert, such as one closed by the user, ends at its first slide-out tick.
    if (Top < pixelsToTwips(desktop().screenArea().height()) && isVisible()) {
        Top += Velocidad;
        place();
        return;
    }
    Timer2->stop();
    hide();
    SiempreEncima(this, false);
    // The stack place is given back only here, so alerts shown in the meantime stack above this
    // one. deleteLater frees it after the current event.
    --AlertasVisibles;
    deleteLater();
}

void frmAlert::endWait()
{
    // Nothing runs while the alert is still visible and its title unclicked. A second call after
    // then_ was taken finds nothing.
    if (!then_ || (isVisible() && !TituloPulsado))
        return;
    // then_ is moved out and cleared before running, so a hide or title click reached from inside
    // it finds nothing to run again.
    const std::function<void()> then = std::move(then_);
    then_ = nullptr;
    guard("MuestraAlerta", then);
}

void frmAlert::hideEvent(QHideEvent* event)
{
    Form::hideEvent(event);
    endWait();
}

void frmAlert::Form_Unload(qint16& Cancel)
{
    // Closed by the user: it hides at once and gives its place back only
    // when its stay has run out.
    Cancel = 1;
    // Hiding runs endWait through hideEvent. Timer1 keeps counting the stay while hidden; Timer2's
    // first tick then finds the window invisible and ends it.
    hide();
}

void frmAlert::mouseReleaseEvent(QMouseEvent* event)
{
    Form::mouseReleaseEvent(event);
    // Only a left-button release opens anything.
    if (event->button() == Qt::LeftButton)
        guard("frmAlert.Form_Click", [this] { Form_Click(); });
}

void frmAlert::Form_Click() { Abre_Priv(); }
void frmAlert::Image1_Click() { Abre_Priv(); }
void frmAlert::Label2_Click() { Abre_Priv(); }
void frmAlert::Label4_Click() { Abre_Priv(); }
void frmAlert::Picture1_Click() { Abre_Priv(); }

void frmAlert::Label1_Click()
{
    // Set before endWait so the visible-alert check passes and then runs now, not when the alert
    // leaves.
    TituloPulsado = true;
    endWait();
    Abre_Priv();
}

void frmAlert::Abre_Priv()
{
    const QString link = Label2->text();
    // A link line takes precedence: with one present the title is ignored, even when no address
    // opens.
    if (link.contains(QStringLiteral("http://")) || link.contains(QStringLiteral("www."))) {
        const QString address = linkAddress(link);
        if (!address.isEmpty())
            desktop().openUrl(address);
        return;
    }
    if (!Label1->text().contains(QStringLiteral("Privado Con :")))
        return;
    // Example: the title "Privado Con : ana" gives Mid from position 15, "ana".
    if (frmPrivado* w = VentanasPrivado.first(frmPrivado::captionFor(Mid(Label1->text(), 15)))) {
        w->setWindowStateValue(vbNormal);
        w->Show();
    }
}
