#pragma once
// The original's window life: a form is loaded on first use (Form_Load runs
// once), shown modeless, hidden, and unloaded with a Cancel the form can
// set. Closing a window through its frame unloads it; an unloaded form is
// deleted and never found again.
#include <QList>
#include <QPointer>
#include <QWidget>

namespace platform {

enum WindowState : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    void Load();     // runs Form_Load the first time
    void Show();     // loads, shows modeless and brings forward unless minimised
    // Show(), from the event loop, one window a turn after the received
    // lines that wait: a burst of new windows (a server that joins the user
    // to a thousand rooms) never stops the rest of the program for long.
    // Of a burst, only the last window shown comes forward and takes the
    // focus. A window closed meanwhile is left alone.
    void ShowSoon();
    void Hide();
    // Asks Form_Unload; unless it cancels, the form goes away. Returns true
    // when it was unloaded.
    bool Unload();
    bool isLoaded() const { return loaded_ && !unloaded_; }
    bool isUnloaded() const { return unloaded_; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    int windowStateValue() const;
    // A window that was never shown only takes note: its native window is
    // made when it shows, in that state.
    void setWindowStateValue(int state);

    // Where the window opens the first time it is shown (Placement.h): in
    // the middle of the main window (the main window itself in the middle of
    // the work area), or cascading down from the main window's corner. A
    // form that has placed itself before then keeps its place.
    enum class Placement { CentredOnMainWindow, Cascading };
    void setPlacement(Placement placement) { placement_ = placement; }
    static void setMainWindow(Form* main);

    // Every form that is loaded now, oldest first.
    static QList<Form*> loadedForms();
    // Unloads every loaded form in turn; one that cancels stays.
    static void unloadAll();

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload(qint16& Cancel) { Q_UNUSED(Cancel); }
    void closeEvent(QCloseEvent* event) override;

private:
    friend class ShowQueue;
    QByteArray handlerName(const char* handler) const;
    void place();
    void showUp(bool bringForward);

    bool loaded_ = false;
    bool unloaded_ = false;
    bool unloading_ = false;
    bool placed_ = false;
    Placement placement_ = Placement::CentredOnMainWindow;
    int cascadeStep_ = 0;
};

// The default instance of a form class, as touching a form of the original
// gives it: created and loaded hidden on first use, a fresh one after an
// unload.
template <class T>
class FormOf : public Form {
public:
    using Form::Form;
    static T* instance()
    {
        Form*& p = slot();
        if (!p || p->isUnloaded()) {
            p = new T;
            p->Load();
        }
        return static_cast<T*>(p);
    }
    // The default instance when one is loaded, without creating one.
    static T* loadedInstance()
    {
        Form* p = slot();
        return p && !p->isUnloaded() ? static_cast<T*>(p) : nullptr;
    }
    // T is already destroyed here: the slot is compared as a Form, never
    // cast to T.
    ~FormOf() override
    {
        if (slot() == this)
            slot() = nullptr;
    }

private:
    static Form*& slot()
    {
        static Form* p = nullptr;
        return p;
    }
};

}  // namespace platform
