#pragma once
// Watches the pop-up alerts that show while it lives: what each said, and
// a step of the test's own run inside the wait of each, once it is on
// screen (to look at it, freeze it, or click it).
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class frmAlert;

class AlertWatch : public QObject {
public:
    struct Shown {
        QPointer<frmAlert> alert;
        QString title, message, link;
        qint32 stayLeft = -1;  // Permanencia when it left the screen
    };

    AlertWatch();
    ~AlertWatch() override;

    // Runs for each alert that shows, from the event loop of its wait.
    void whileShown(std::function<void(frmAlert*)> step) { step_ = std::move(step); }
    const std::vector<Shown>& shown() const { return shown_; }
    // The most alerts that were on screen at once.
    int mostAtOnce() const { return mostAtOnce_; }

    // Stops an alert's ticks, so that it stays where it is.
    static void freeze(frmAlert* alert);
    // Runs the event loop without pausing (ticks of 0 ms are every turn)
    // until done; false after 20 s.
    static bool runUntil(const std::function<bool()>& done);
    // ... until every alert has slid out and been freed.
    static bool runUntilAllGone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<Shown> shown_;
    std::function<void(frmAlert*)> step_;
    int onScreen_ = 0;
    int mostAtOnce_ = 0;
};
