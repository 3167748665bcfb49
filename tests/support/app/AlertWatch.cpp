/*
 * Records each pop-up alert as it shows and hides, through an application-wide event filter
 * installed for the watcher's lifetime. Its static helpers spin the event loop for tests until a
 * condition holds, or stop an alert's timers.
 */
#include "AlertWatch.h"

#include "platform/ClickLabel.h"
#include "windows/frmAlert.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>

AlertWatch::AlertWatch() { QCoreApplication::instance()->installEventFilter(this); }

AlertWatch::~AlertWatch() { QCoreApplication::instance()->removeEventFilter(this); }

void AlertWatch::freeze(frmAlert* alert)
{
    alert->Timer1->stop();
    alert->Timer2->stop();
}

bool AlertWatch::runUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents();
        // Each turn also delivers pending deferred deletions, so alerts freed with deleteLater
        // drop out of topLevelWidgets and their QPointers become null within the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool AlertWatch::runUntilAllGone()
{
    return runUntil([] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::none_of(windows.cbegin(), windows.cend(), [](QWidget* w) { return qobject_cast<frmAlert*>(w); });
    });
}

bool AlertWatch::eventFilter(QObject* watched, QEvent* event)
{
    auto* alert = qobject_cast<frmAlert*>(watched);
    if (alert && event->type() == QEvent::Show) {
        shown_.push_back({alert, alert->Label1->text(), alert->Label4->text(), alert->Label2->text()});
        mostAtOnce_ = std::max(mostAtOnce_, ++onScreen_);
        if (step_)
            QTimer::singleShot(0, alert, [this, alert] { step_(alert); });
    } else if (alert && event->type() == QEvent::Hide) {
        --onScreen_;
        for (Shown& s : shown_)
            if (s.alert == alert)
                s.stayLeft = alert->Permanencia;
    }
    // Returning false lets every event through to the alert.
    return false;
}
