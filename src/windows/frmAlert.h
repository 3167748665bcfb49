#pragma once
// A pop-up alert: it slides up from below the screen at the right-hand
// side, rests above the task bar in its place of the stack, and slides down
// out of sight. Each alert is an instance of its own, made by MuestraAlerta,
// and frees itself once it has slid out.
#include "platform/Form.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>

class QTimer;

namespace platform {
class ClickLabel;
}

class frmAlert : public platform::Form {
    Q_OBJECT
public:
    frmAlert();

    // The ms between ticks of the slide and the stay: the highest place of
    // a 1024-pixel screen slides in, stays and slides out within 10 s.
    // Tests, which count ticks, not time, make them as short as the event
    // loop allows.
    static inline int Tick = 12;

    // The alert below the screen, on top of every window, starting to slide
    // in. It returns at once: what its caller does once the alert has gone
    // or its title was clicked is `then`, run at that moment. Alerts never
    // wait inside each other, so each leaves on its own time.
    void DisplayAlert(const QString& title, const QString& message, const QString& link, qint32 stay,
                      std::function<void()> then = {});
    void Abre_Priv();

    // How many places of the stack fit in the screen's work area: never
    // more alerts than that are on screen at once.
    static int placesOnScreen();

    // Position in twips from the screen's top left, as the slide counts it.
    int Left = 0;
    int Top = 0;

    qint32 Permanencia = 0;     // ticks still to stay once arrived
    bool TituloPulsado = false;  // the title was clicked: the wait ends
    qint16 Velocidad = 0;       // twips a slide step
    qint16 PuestoPila = 0;      // place in the stack, 1 the lowest

    platform::ClickLabel* Picture1;
    platform::ClickLabel* Label1;  // the title
    platform::ClickLabel* Label4;  // the message
    platform::ClickLabel* Label2;  // the link
    platform::ClickLabel* Image1;
    platform::ClickLabel* Image2;
    QTimer* Timer1;  // slide in and stay
    QTimer* Timer2;  // slide out

    void Timer1_Timer();
    void Timer2_Timer();
    void Form_Click();
    void Image1_Click();
    void Label1_Click();
    void Label2_Click();
    void Label4_Click();
    void Picture1_Click();

protected:
    void Form_Load() override;
    void Form_Unload(qint16& Cancel) override;
    void hideEvent(QHideEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void place();
    // Runs `then` once the alert has gone or its title was clicked.
    void endWait();
    // The ticks due since the last, of whichever timer runs: a tick the
    // event loop let pass is made up, so that an alert keeps its time (its
    // slide and stay count ticks) while the program is busy.
    void ticksDue();

    std::function<void()> then_;
    QElapsedTimer clock_;  // since the slide began
    qint64 ticks_ = 0;     // ticks run since then
};
