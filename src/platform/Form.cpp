#include "platform/Form.h"

#include "platform/Errors.h"
#include "platform/LineReader.h"
#include "platform/Placement.h"
#include "platform/Skin.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <deque>

namespace platform {

static QList<Form*>& registry()
{
    static QList<Form*> forms;
    return forms;
}

static QPointer<Form>& mainForm()
{
    static QPointer<Form> main;
    return main;
}

void Form::setMainWindow(Form* main) { mainForm() = main; }

// "frmIRC.Form_Load": a caught error names the form it happened in.
QByteArray Form::handlerName(const char* handler) const
{
    return QByteArray(metaObject()->className()) + '.' + handler;
}

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window)
{
    applySkin(this);
}

Form::~Form()
{
    registry().removeAll(this);
}

void Form::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    registry().append(this);
    guard(handlerName("Form_Load").constData(), [this] { Form_Load(); });
}

void Form::Show() { showUp(true); }

void Form::showUp(bool bringForward)
{
    Load();
    if (unloaded_)
        return;
    if (!placed_) {
        placed_ = true;
        place();
    }
    // Every change of the active window costs Qt a walk over all the
    // windows: a burst of windows that each took the focus would cost the
    // square of their number. Those shown quietly do not take it.
    const bool quiet = testAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_ShowWithoutActivating, quiet || !bringForward);
    if (!testAttribute(Qt::WA_WState_Created)) {
        create();
        windowHandle()->setWindowStates(windowState() & ~Qt::WindowActive);
    }
    // A minimised form is shown minimised, as the original's Show left the
    // window state alone: restoring is the caller's, through the state.
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    if (!bringForward || (windowState() & Qt::WindowMinimized))
        return;
    raise();
    activateWindow();
}

void Form::place()
{
    if (testAttribute(Qt::WA_Moved))
        return;
    Form* main = mainForm();
    if (!main || main == this) {
        centreInWorkArea(this);
    } else if (placement_ == Placement::Cascading) {
        // The first step no open window of the cascade holds, so a window
        // closed and opened again comes back to its place.
        QSet<int> taken;  // a burst of new windows may hold thousands
        for (const Form* f : loadedForms())
            if (f != this && f->placement_ == Placement::Cascading && f->isVisible())
                taken.insert(f->cascadeStep_);
        cascadeStep_ = 0;
        while (taken.contains(cascadeStep_))
            ++cascadeStep_;
        cascadeFrom(this, main, cascadeStep_);
    } else {
        centreOver(this, main);
    }
}

// The windows waiting for their turn to show, oldest first.
class ShowQueue : public QObject {
public:
    ShowQueue() : QObject(QCoreApplication::instance())
    {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] { showNext(); });
    }
    void add(Form* form)
    {
        waiting_.push_back(form);
        timer_.start();
    }

private:
    // One window a turn of the event loop, once the window system has put
    // the one before on screen: its first paint then comes alone, not in a
    // heap with the others'. While received lines wait, they go first: then
    // one window in a while.
    void showNext()
    {
        if (LineReader::linesWaiting() && sinceLast_.isValid() && sinceLast_.elapsed() < kWhileLinesWaitMs)
            return;
        if (last_ && last_->isVisible() && !(last_->windowState() & Qt::WindowMinimized) &&
            !last_->windowHandle()->isExposed() && sinceLast_.elapsed() < kExposeWaitMs)
            return;
        last_ = nullptr;
        while (!waiting_.empty() && !last_) {
            const QPointer<Form> form = waiting_.front();
            waiting_.pop_front();
            if (form && !form->isUnloaded()) {
                last_ = form;
                guard("Form.Show", [&] { form->showUp(waiting_.empty()); });
            }
        }
        sinceLast_.start();
        if (waiting_.empty())
            timer_.stop();
    }
    static constexpr int kWhileLinesWaitMs = 200;
    static constexpr int kExposeWaitMs = 100;
    std::deque<QPointer<Form>> waiting_;
    QPointer<Form> last_;  // shown last
    QTimer timer_;
    QElapsedTimer sinceLast_;
};

void Form::ShowSoon()
{
    static QPointer<ShowQueue> queue;
    if (!queue)
        queue = new ShowQueue;
    queue->add(this);
}

void Form::Hide() { hide(); }

bool Form::Unload()
{
    if (unloaded_ || unloading_)
        return unloaded_;
    unloading_ = true;
    qint16 cancel = 0;
    guard(handlerName("Form_Unload").constData(), [&] { Form_Unload(cancel); });
    unloading_ = false;
    if (cancel != 0)
        return false;
    unloaded_ = true;
    registry().removeAll(this);
    hide();
    deleteLater();  // the form may be unloading itself from one of its own handlers
    return true;
}

int Form::windowStateValue() const
{
    if (windowState() & Qt::WindowMinimized)
        return vbMinimized;
    if (windowState() & Qt::WindowMaximized)
        return vbMaximized;
    return vbNormal;
}

void Form::setWindowStateValue(int state)
{
    const Qt::WindowStates s = state == vbMinimized   ? Qt::WindowMinimized
                               : state == vbMaximized ? Qt::WindowMaximized
                                                      : Qt::WindowNoState;
    // Making the native window costs more than a received line should.
    if (testAttribute(Qt::WA_WState_Created))
        setWindowState(s);
    else
        overrideWindowState(s);
}

QList<Form*> Form::loadedForms() { return registry(); }

void Form::unloadAll()
{
    for (Form* f : loadedForms())
        f->Unload();
}

void Form::closeEvent(QCloseEvent* event)
{
    if (unloaded_) {
        event->accept();
        return;
    }
    event->ignore();  // Unload() hides and deletes the form itself
    Unload();
}

}  // namespace platform
