// The media player window as a whole: its controls and layout, the playlist
// and its file, the selection that plays an entry, and the menu commands.
#include "media/frmMedia.h"

#include "core/Function.h"
#include "platform/AppFiles.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Geometry.h"
#include "platform/Handlers.h"
#include "platform/ListView.h"
#include "platform/PlayerControl.h"
#include "platform/ProgressBar.h"
#include "platform/StatusBar.h"
#include "platform/Text.h"

#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

using namespace platform;
using namespace Function;

namespace {

// The run between an entry's title and its target: "}", 116 blanks, "[".
const QString kRun = u'}' + QString(116, u' ') + u'[';

// The layout rule counts the window's outer size, frame, caption and menu
// bar included. These are the design's own frame, so the design size lays
// out as designed whatever frame the window manager draws.
constexpr int kFrameWidth = 120;
// Added to the client height in Form_Resize, as kFrameWidth is to the width; the offsets there are
// taken from these outer sizes.
constexpr int kFrameHeight = 840;
// In twips; buildWindow and resizeEvent both use it, so the status bar keeps one height at any
// window size.
constexpr int kStatusHeight = 255;

// Read by LoadList at load and rewritten whole by SaveList after every change to the list.
QString playListPath() { return FilesPath(QStringLiteral("Play List.ini")); }

// A negative size is refused: that step of the layout is skipped.
void setWidth(QWidget* w, int t)
{
    // Zero is still applied; only a negative result, from a window shrunk below the offset, leaves
    // the widget as it was.
    if (t >= 0)
        w->resize(twips(t), w->height());
}
void setHeight(QWidget* w, int t)
{
    if (t >= 0)
        w->resize(w->width(), twips(t));
}

}  // namespace

frmMedia::frmMedia()
{
    setObjectName(QStringLiteral("frmMedia"));
    setCaption(QStringLiteral("Media Player"));
    setProperty("fixed", true);  // the compact look of windows laid out in twips
    buildMenus();
    buildWindow();
    connectHandlers();
    // The design's 6210 by 3720 twips are the client area; the menu bar's own pixel height is
    // added on top because resizeEvent places it above the client.
    resize(twips(6210), twips(3720) + menuBar->sizeHint().height());
}

void frmMedia::buildMenus()
{
    menuBar = new QMenuBar(this);
    // Each action's object name is set to its member's name.
    auto item = [](QMenu* menu, const QString& caption, const char* name) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    marchivo = menuBar->addMenu(QStringLiteral("Archivo"));
    mopen = item(marchivo, QStringLiteral("Abrir"), "mopen");
    ourl = item(marchivo, QStringLiteral("Url"), "ourl");
    mremove = item(marchivo, QStringLiteral("Remover"), "mremove");
    mclean = item(marchivo, QStringLiteral("Limpiar"), "mclean");
    marchivo->addSeparator();
    mclose = item(marchivo, QStringLiteral("Cerrar"), "mclose");

    mreproduce = menuBar->addMenu(QStringLiteral("Reproduccion"));
    mplay = item(mreproduce, QStringLiteral("Reproducir"), "mplay");
    mpause = item(mreproduce, QStringLiteral("Pausar"), "mpause");
    mstop = item(mreproduce, QStringLiteral("Detener"), "mstop");
    mreproduce->addSeparator();
    mnext = item(mreproduce, QStringLiteral("Siguiente"), "mnext");
    mbefore = item(mreproduce, QStringLiteral("Anterior"), "mbefore");

    mvol = menuBar->addMenu(QStringLiteral("Volumen"));
    for (int i = 0; i <= 10; ++i) {
        // Width 2 with a '0' fill gives captions "00%", "10%" and so on up to "100%", which is
        // wider than two and stays as it is.
        mvolumen[i] = mvol->addAction(QStringLiteral("%1%").arg(i * 10, 2, 10, QChar(u'0')));
        mvolumen[i]->setObjectName(QStringLiteral("mvolumen%1").arg(i));
        mvolumen[i]->setCheckable(true);
    }
    // The 50% check matches the setVolume(50) that Form_Load applies.
    mvolumen[5]->setChecked(true);

    mopciones = menuBar->addMenu(QStringLiteral("Opciones"));
    mdisplaymsn = item(mopciones, QStringLiteral("Mostrar en MSN ON"), "mdisplaymsn");
    mpublica = item(mopciones, QStringLiteral("Publicar ON"), "mpublica");
    // The captions name the next click and start over at every load while the
    // switches live on: the check mark shows what is on now.
    for (QAction* a : {mdisplaymsn, mpublica})
        a->setCheckable(true);
    mdisplaymsn->setChecked(MostrarMSN);
    mpublica->setChecked(PublicarMusica);

    // Kept off the menu bar; List1_MouseUp pops it up on a right-button release over the list.
    mpop = new QMenu(QStringLiteral("Pop"), this);
    mdelet = item(mpop, QStringLiteral("Remover"), "mdelet");
}

void frmMedia::buildWindow()
{
    client = new QWidget(this);

    Picture1 = new QFrame(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setProperty("role", QStringLiteral("marquee"));
    Picture1->setGeometry(twipsRect(120, 0, 6015, 375));
    CurrentTitle = new QLabel(QStringLiteral("Vexlo Team Media Player"), Picture1);
    CurrentTitle->setObjectName(QStringLiteral("CurrentTitle"));
    CurrentTitle->setGeometry(twipsRect(-120, 0, 6135, 285));

    Picture2 = new QFrame(client);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setProperty("role", QStringLiteral("screen"));
    Picture2->setGeometry(twipsRect(120, 480, 3135, 2775));
    // The player's video widget, when it has one, moves into Picture2; with none, Form_Resize
    // skips the video steps and only Picture2 is sized.
    WMP = makePlayer(this);
    WMP->setObjectName(QStringLiteral("WMP"));
    if (QWidget* video = WMP->display()) {
        video->setParent(Picture2);
        video->setGeometry(twipsRect(0, 0, 3180, 2760));
    }

    List1 = new ListBox(client);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twipsRect(3480, 480, 2595, 2760));
    // The entries are wider than the list on purpose: only their titles
    // show, their targets lie beyond the right edge.
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setTextElideMode(Qt::ElideNone);
    // The viewport receives the list's mouse events, so eventFilter watches it rather than the
    // list itself.
    List1->viewport()->installEventFilter(this);

    StatusBar1 = new StatusBar(
        {QStringLiteral("Tema"), QStringLiteral("Progreso"), QStringLiteral("Duracion"), QString()},
        {twips(1800), twips(900), twips(900)}, client);
    // Only the starting place; resizeEvent puts the status bar at the client's bottom on every
    // resize.
    StatusBar1->setGeometry(twipsRect(0, 3465, 6210, kStatusHeight));
    Progreso = new ProgressBar(client);
    Progreso->setObjectName(QStringLiteral("Progreso"));
    // This geometry does not last: Form_Load moves the bar into StatusBar1 and AcomodarProgress
    // fits it to a panel.
    Progreso->setGeometry(twipsRect(120, 6480, 3375, 195));

    // They only hold the two texts that the poll compares; beyond the right
    // edge of the design, and hidden so a wide window does not show them.
    Label1[0] = new QLabel(client);
    Label1[0]->setGeometry(twipsRect(8760, 1800, 3375, 255));
    Label1[1] = new QLabel(QStringLiteral("Tiempo"), client);
    Label1[1]->setGeometry(twipsRect(9600, 2400, 3375, 255));
    for (QLabel* label : Label1)
        label->hide();

    // Both timers are started only in Form_Load.
    Marque = new QTimer(this);
    Marque->setInterval(130);
    Timer2 = new QTimer(this);
    Timer2->setInterval(10);
}

void frmMedia::connectHandlers()
{
    on(List1->selectionModel(), &QItemSelectionModel::selectionChanged, this, "List1_Click", [this] {
        // A selection change that leaves nothing selected (index -1, as after a clear) plays
        // nothing.
        if (List1->listIndex() >= 0)
            List1_Click();
    });
    on(mopen, &QAction::triggered, this, "mopen_Click", [this] { mopen_Click(); });
    on(ourl, &QAction::triggered, this, "ourl_Click", [this] { ourl_Click(); });
    on(mremove, &QAction::triggered, this, "mremove_Click", [this] { mremove_Click(); });
    on(mdelet, &QAction::triggered, this, "mdelet_Click", [this] { mdelet_Click(); });
    on(mclean, &QAction::triggered, this, "mclean_Click", [this] { mclean_Click(); });
    on(mclose, &QAction::triggered, this, "mclose_Click", [this] { mclose_Click(); });
    on(mplay, &QAction::triggered, this, "mplay_Click", [this] { mplay_Click(); });
    on(mpause, &QAction::triggered, this, "mpause_Click", [this] { mpause_Click(); });
    on(mstop, &QAction::triggered, this, "mstop_Click", [this] { mstop_Click(); });
    on(mnext, &QAction::triggered, this, "mnext_Click", [this] { mnext_Click(); });
    on(mbefore, &QAction::triggered, this, "mbefore_Click", [this] { mbefore_Click(); });
    for (int i = 0; i <= 10; ++i)
        on(mvolumen[i], &QAction::triggered, this, "mvolumen_Click", [this, i] { mvolumen_Click(qint16(i)); });
    on(mdisplaymsn, &QAction::triggered, this, "mdisplaymsn_Click", [this] { mdisplaymsn_Click(); });
    on(mpublica, &QAction::triggered, this, "mpublica_Click", [this] { mpublica_Click(); });

    on(Marque, &QTimer::timeout, this, "Marque_Timer", [this] { Marque_Timer(); });
    on(Timer2, &QTimer::timeout, this, "Timer2_Timer", [this] { Timer2_Timer(); });
    on(WMP, &PlayerControl::OpenStateChange, this, "WMP_OpenStateChange",
       [this](int state) { WMP_OpenStateChange(state); });
    on(WMP, &PlayerControl::PlayStateChange, this, "WMP_PlayStateChange",
       [this](int state) { WMP_PlayStateChange(state); });
    on(WMP, &PlayerControl::Error, this, "WMP_Error", [this] { WMP_Error(); });
    on(WMP, &PlayerControl::Unresponsive, this, "WMP_Unresponsive", [this] { WMP_Unresponsive(); });
}

void frmMedia::Form_Load()
{
    // The window's icon is the program's, which the main window set.
    LoadList(List1);
    // A thin border is one pixel.
    BordeX = pixelsToTwips(1);
    BordeY = pixelsToTwips(1);
    // Once a child of the status bar, the progress bar takes coordinates relative to it, which is
    // what AcomodarProgress computes.
    Progreso->setParent(StatusBar1);
    Progreso->show();
    WMP->setVolume(50);
    // Shown until List1_Click replaces it with the file name of the entry played.
    TituloActual = QStringLiteral(" Vexlo Team Parlowen Cliente 2010 ");

    const QRect area = desktop().workArea();
    // Centred on the desktop's work area with the size set in the constructor.
    move(area.center() - QPoint(width() / 2, height() / 2));
    Marque->start();
    Timer2->start();
}

// --- Layout ---------------------------------------------------------------------

void frmMedia::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    // The menu bar and client are placed in pixels first, because Form_Resize reads the client's
    // size.
    const int menu = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menu);
    client->setGeometry(0, menu, width(), qMax(0, height() - menu));
    const int status = twips(kStatusHeight);
    StatusBar1->setGeometry(0, client->height() - status, client->width(), status);
    // Form_Resize runs under guard with its name.
    guard("Form_Resize", [this] { Form_Resize(); });
}

void frmMedia::Form_Resize()
{
    // At the design size W is 6210 + 120 = 6330 twips, so List1 goes to 6330 - 2850 = 3480, its
    // designed left edge; the other offsets keep their widgets' distances from the right and
    // bottom edges in the same way.
    const int W = pixelsToTwips(client->width()) + kFrameWidth;
    const int H = pixelsToTwips(client->height()) + kFrameHeight;
    QWidget* video = WMP->display();
    // Only the list's left edge follows the window; its top stays where the design put it.
    List1->move(twips(W - 2850), List1->y());
    setHeight(List1, H - 1800);
    if (video)
        setWidth(video, W - 3100);
    setWidth(Picture2, W - 3100);
    if (video)
        setHeight(video, H - 1850);
    setHeight(Picture2, H - 1850);
    setWidth(CurrentTitle, W - 450);
    setWidth(Picture1, W - 380);
    // Runs last, after the status bar has its new width, so the progress bar follows its panel.
    AcomodarProgress();
}

void frmMedia::AcomodarProgress()
{
    const QRect p = StatusBar1->panelRect(2);
    // Inset one border from each side of the panel, three borders down from the top, and four
    // borders shorter than the bar, which leaves one border below it.
    Progreso->setGeometry(twipsRect(pixelsToTwips(p.left()) + BordeX, 3 * BordeY,
                                    pixelsToTwips(p.width()) - 2 * BordeX,
                                    pixelsToTwips(StatusBar1->height()) - 4 * BordeY));
}

// --- The playlist -------------------------------------------------------------------

QString frmMedia::Entry(const QString& title, const QString& target)
{
    // Entry("a", "b") gives "{a", then "}", 116 blanks, "[", then "b]".
    return u'{' + title + kRun + target + u']';
}

QString frmMedia::EntryTarget(const QString& entry)
{
    const int run = int(entry.indexOf(kRun));
    // Without the run, the target starts after the first '['; with no '[' either, indexOf's -1
    // makes the start 0.
    const int start = run >= 0 ? run + int(kRun.size()) : int(entry.indexOf(u'[')) + 1;
    const int end = int(entry.lastIndexOf(u']'));
    // The target ends at the last ']'; a target shorter than one character, or with no closing
    // bracket, gives an empty string, which List1_Click ignores.
    return end - start >= 1 ? entry.mid(start, end - start) : QString();
}

QString frmMedia::UrlTitle(const QString& url)
{
    const qsizetype at = url.indexOf(QLatin1String("8000/"));
    return at < 0 ? QString() : RTrim(url.mid(at + 5));
}

QString frmMedia::GetFileName(const QString& path)
{
    // Handles both separators; with neither, -1 + 1 is 0 and the whole path comes back.
    return path.mid(qMax(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1);
}

QString frmMedia::configvol(QString& Porcento)
{
    // Changes the caller's string in place and returns the same text.
    Porcento.remove(u'%');
    return Porcento;
}

void frmMedia::LoadList(ListBox* lst)
{
    // Lines are added after any items already in the list; a missing file shows a message and adds
    // nothing.
    const auto lines = readUtf8Lines(playListPath());
    if (!lines) {
        MsgBox(QStringLiteral("File Not Found"), vbOKOnly, QStringLiteral("Error"));
        return;
    }
    for (const QString& line : *lines)
        lst->addItem(line);
}

void frmMedia::SaveList(ListBox* lst)
{
    QStringList lines;
    // Every item is written back in order, so the file always mirrors the whole list.
    for (int i = 0; i < lst->count(); ++i)
        lines << lst->item(i);
    if (!writeUtf8Lines(playListPath(), lines))
        MsgBox(QStringLiteral("There has been a error!"), vbOKOnly, QStringLiteral("Error"));
}

// --- Selection ------------------------------------------------------------------------

void frmMedia::selectEntry(int index)
{
    // Setting the index it already has would change no selection and fire no handler, so the entry
    // is played directly.
    if (index == List1->listIndex())
        List1_Click();
    else
        List1->setListIndex(index);  // its selection handler plays it
}

void frmMedia::selectNext()
{
    // An emptied list has no next entry.
    if (List1->count() == 0)
        return;
    const int i = List1->listIndex();
    // Wraps from the last entry to the first; with nothing selected, -1 + 1 gives the first entry.
    selectEntry(i < List1->count() - 1 ? i + 1 : 0);
}

void frmMedia::List1_Click()
{
    const QString target = EntryTarget(List1->selectedText());
    if (target.isEmpty())
        return;
    WMP->setURL(target);
    // TituloActual gets blanks on both sides, as its starting text has.
    TituloActual = u' ' + GetFileName(target) + u' ';
    // The index of the entry played is kept apart from the selection; removeRemembered uses it.
    IndiceActual = CInt(List1->listIndex());
}

bool frmMedia::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1->viewport()) {
        const auto type = event->type();
        // Presses and double-clicks of the right button are swallowed; their release still reaches
        // List1_MouseUp.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            // The right button pops the menu up without moving the
            // selection: a move would play the entry under the mouse.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
                return true;
        } else if (type == QEvent::MouseButtonRelease) {
            const auto* e = static_cast<QMouseEvent*>(event);
            // Left is 1, right is 2 and any other button 4; Shift, Ctrl and Alt add 1, 2 and 4.
            const int button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
            const int shift = (e->modifiers() & Qt::ShiftModifier ? 1 : 0) |
                              (e->modifiers() & Qt::ControlModifier ? 2 : 0) |
                              (e->modifiers() & Qt::AltModifier ? 4 : 0);
            const QPoint at = e->position().toPoint();
            guard("List1_MouseUp", [&] {
                // Positions go to twips here, and List1_MouseUp turns them back into pixels for
                // the pop-up.
                List1_MouseUp(button, shift, float(pixelsToTwips(at.x())), float(pixelsToTwips(at.y())));
            });
        }
    }
    // Every event not swallowed above goes on to the base filter, releases included.
    return Form::eventFilter(watched, event);
}

void frmMedia::List1_MouseUp(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    if (Button == 2)
        mpop->popup(List1->viewport()->mapToGlobal(QPoint(twips(int(X)), twips(int(Y)))));
}

// --- Menu commands ------------------------------------------------------------------

void frmMedia::mopen_Click()
{
    const QString file = dialogs().openFileName(QString());
    // A cancelled dialog returns an empty name and adds nothing.
    if (file.isEmpty())
        return;
    addEntry(GetFileName(file), file);
}

void frmMedia::ourl_Click()
{
    const QString s = InputBox(QStringLiteral("Introduce La Url que deseas reproducir."));
    if (s.isEmpty())
        return;
    addEntry(UrlTitle(s), s);
}

void frmMedia::addEntry(const QString& title, const QString& target)
{
    // The entry is saved before it is selected, and selecting it plays it.
    List1->addItem(Entry(title, target));
    SaveList(List1);
    selectEntry(List1->count() - 1);
}

void frmMedia::removeRemembered()
{
    // Nothing may be remembered yet, or the remembered entry may be gone
    // (an emptied list, earlier removals).
    if (IndiceActual < 0 || IndiceActual >= List1->count())
        return;
    // Removes the entry last played, which need not be the one now selected.
    List1->removeItem(IndiceActual);
    SaveList(List1);
}

void frmMedia::mremove_Click() { removeRemembered(); }

// The pop-up's Remover does the same as the File menu's.
void frmMedia::mdelet_Click() { removeRemembered(); }

void frmMedia::mclean_Click()
{
    // Saving the cleared list leaves the file with no lines.
    List1->clear();
    SaveList(List1);
}

void frmMedia::mclose_Click() { Unload(); }

void frmMedia::mplay_Click() { WMP->play(); }

void frmMedia::mpause_Click() { WMP->pause(); }

void frmMedia::mstop_Click()
{
    WMP->stop();
    // sendClearRecord is sent only while MostrarMSN is on.
    if (MostrarMSN)
        sendClearRecord();
}

void frmMedia::mnext_Click() { selectNext(); }

void frmMedia::mbefore_Click()
{
    if (List1->count() == 0)
        return;
    const int i = List1->listIndex();
    // Wraps from the first entry to the last; with nothing selected, -1 is not above 0, so the
    // last entry plays.
    selectEntry(i > 0 ? i - 1 : List1->count() - 1);
}

void frmMedia::mvolumen_Click(qint16 Index)
{
    for (int i = 0; i <= 10; ++i) {
        // Acts as a radio group: only the clicked item keeps its check, and index 7 sets the
        // volume to 70.
        mvolumen[i]->setChecked(i == Index);
        if (i == Index)
            WMP->setVolume(i * 10);
    }
}
