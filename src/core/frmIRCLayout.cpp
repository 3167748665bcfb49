// The main window's controls and their layout, and where each control's
// events go.
#include "core/frmIRC.h"

#include "core/Buttons.h"
#include "core/Function.h"
#include "core/Hosts.h"
#include "core/UserList.h"
#include "platform/ClickLabel.h"
#include "platform/ColumnScrollArea.h"
#include "platform/DefaultButtons.h"
#include "platform/FlowLayout.h"
#include "platform/Handlers.h"
#include "platform/HtmlView.h"
#include "platform/ListView.h"
#include "platform/LogBox.h"
#include "platform/OverflowRow.h"
#include "platform/ToggleButton.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace platform;
using namespace Function;
using chat::button;
using chat::toggle;

// Each entry pairs a toggle button with the member flag it switches and the handler name under
// which connectHandlers wires it. The pointers are into this window, so they stay valid while it
// lives.
std::array<frmIRC::OptionFlag, 7> frmIRC::optionFlags() const
{
    return {{
        {Command18, &PublicarPrivados, "Command18_Click"},
        {Command19, &AntiFlood, "Command19_Click"},
        {Command20, &PrivadosEnChat, "Command20_Click"},
        {Command21, &PrivadosEnVentanas, "Command21_Click"},
        {Command5, &Invitaciones, "Command5_Click"},
        {Command26, &VerMovimiento, "Command26_Click"},
        {Command27, &AutoScroll, "Command27_Click"},
    }};
}

namespace {

// The height of a row of the list: its icons' or its text's.
int rowHeight(const ListView* list)
{
    // The +2 gives each row a pixel of room above and below the taller of its icon and its text.
    return std::max(list->iconSize().height(), list->fontMetrics().height()) + 2;
}

// The first column takes what the second leaves of the list's width: no
// scroll bar across, the names where there is room for them.
void fitColumns(ListView* list, int second)
{
    list->header()->setStretchLastSection(false);
    // Turning off the last-section stretch keeps the second column at its fixed width; without
    // that, the header would stretch it instead of the first.
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    // This width replaces the one passed to setColumns. For example, ListView1's 90 becomes 76.
    list->setColumnWidth(1, second);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QLineEdit* lineBox(const char* name)
{
    auto* box = new QLineEdit;
    // The object name is set so the box can be found by that name, just as the form's other
    // controls are.
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

// --- Layout --------------------------------------------------------------------

void frmIRC::buildWindow()
{
    setObjectName(QStringLiteral("frmIRC"));
    // The caption is padded with runs of 52 and 57 blanks between its three parts.
    setCaption(QStringLiteral("Vexlo-iRc-Trovelin-2. 010") + QString(52, u' ') + QStringLiteral("Vexlo-TeaM") +
               QString(57, u' ') + hosts::siteAddress());
    // This is the starting size. The minimum on the next line is what the layout may shrink to.
    resize(1220, 760);
    // Smaller, the panels would leave the conversation too little room.
    setMinimumSize(800, 600);

    // The conversation, the toolbar above it and what is typed below it
    // take all the room the column beside them leaves; the column, with the
    // user list, takes the window's whole height.
    DHTMLEdit1 = new HtmlView;
    DHTMLEdit1->setObjectName(QStringLiteral("DHTMLEdit1"));
    // The "role" property lets a style sheet match the view; txtStatus and the toolbar set it as
    // well.
    DHTMLEdit1->setProperty("role", QStringLiteral("view"));
    auto* talk = new QVBoxLayout;
    talk->setSpacing(4);
    talk->addWidget(buildToolbar());
    // Stretch 1 gives the conversation all the height that the toolbar and the compose row leave.
    talk->addWidget(DHTMLEdit1, 1);
    talk->addWidget(buildCompose());

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    root->setSpacing(6);
    // Only the conversation column stretches. The side panel is fixed across (see its scroll
    // area), so it keeps its width as the window grows.
    root->addLayout(talk, 1);
    root->addWidget(buildSidePanel());
}

QFrame* frmIRC::buildToolbar()
{
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setProperty("role", QStringLiteral("toolbar"));
    auto* frame = new QVBoxLayout(bar);
    frame->setContentsMargins(3, 3, 3, 3);

    Command11 = button(QStringLiteral("Conexion"), QStringLiteral("Muestra la conexion/Show the conection"), "Command11");
    Command1 = button(QStringLiteral("Iconos"), QStringLiteral("Iconos/Smileys"), "Command1");
    Command36 = button(QStringLiteral("Adornos"), QStringLiteral("Adornos de escritura/Writing ornaments"), "Command36");
    Command14 = button(QStringLiteral("Registro"), QStringLiteral("Registro/Register"), "Command14");
    Command16 = button(QStringLiteral("Operador"), QStringLiteral("Opciones Operador/Operator Option"), "Command16");
    Command17 = button(QStringLiteral("Multi-Privados"), QStringLiteral("Multi privados / Multi privates"), "Command17");
    Command28 = button(QStringLiteral("Servidor"), QStringLiteral("Servidor/Server"), "Command28");
    Command33 = button(QStringLiteral("Favoritos"), QStringLiteral("Favoritos/Favorites"), "Command33");
    Command35 = button(QStringLiteral("Vexlo Sala"), QStringLiteral("Sala Vexlo Team/Vexlo Team Room"), "Command35");
    Command6 = button(QStringLiteral("Contestadora"), QStringLiteral("Contestador/Answering"), "Command6");
    Command15 = button(QStringLiteral("Media Player"), QStringLiteral("Repreductor de Media/ Media player"), "Command15");
    Command34 = button(QStringLiteral("Juego"), QStringLiteral("Juego/Game"), "Command34");
    Command32 = button(QStringLiteral("Team-Vexlo"), QStringLiteral("Miembros  Vexlo Team/ Vexlo Team Members"), "Command32");
    Command30 = button(QStringLiteral("Web"), QStringLiteral("Pagina Web Vexlo Team/ Vexlo Team Web Site"), "Command30");
    Command31 = button(QStringLiteral("Vexlo Foro"), QStringLiteral("Foro Vexlo Team/Vexlo Team forum"), "Command31");
    Command7 = button(QStringLiteral("Limpiar"), QStringLiteral("Limpiar  Ventana /Cleaning Chat"), "Command7");
    Command8 = button(QStringLiteral("Guardar"), QStringLiteral("Guardar Chat/Save Chat"), "Command8");
    // Close has no tip.
    Command10 = button(QStringLiteral("Cerrar"), QString(), "Command10");

    // Each caption names what the next click does; the tip names the option.
    Command18 = toggle(QStringLiteral("Publicador On"), QStringLiteral("Publicador Off"),
                       QStringLiteral("Publicar en la sala los privados que recibes"), "Command18");
    Command19 = toggle(QStringLiteral("Antiflood On"), QStringLiteral("Antiflood Off"),
                       QStringLiteral("Control de flood en la sala"), "Command19");
    Command20 = toggle(QStringLiteral("Privados en ventana"), QStringLiteral("Privados normales"),
                       QStringLiteral("Privados también en la conversación"), "Command20");
    Command21 = toggle(QStringLiteral("Ventanas privadas On"), QStringLiteral("Ventanas privadas Off"),
                       QStringLiteral("Privados en ventanas propias"), "Command21");
    Command5 = toggle(QStringLiteral("Invitacion On"), QStringLiteral("Invitacion Off"),
                      QStringLiteral("Aceptar invitaciones a otras salas"), "Command5");
    Command26 = toggle(QStringLiteral("Ver movimiento de usuarios"), QStringLiteral("No ver movimiento de usuarios"),
                       QStringLiteral("Ver entradas, salidas y cambios de nick"), "Command26");
    Command27 = toggle(QStringLiteral("Scroll on"), QStringLiteral("Scroll off"),
                       QStringLiteral("Llevar la conversación a su última línea"), "Command27");

    // One row, so the conversation keeps its height: the windows, then the
    // options; what does not fit is under the row's "»".
    toolbarRow = new OverflowRow;
    // These are the buttons that open windows, in the order the row shows them.
    for (QPushButton* b : {Command11, Command1, Command36, Command14, Command16, Command17, Command28, Command33,
                           Command35, Command6, Command15, Command34, Command32, Command30, Command31})
        toolbarRow->addButton(b);
    // The gap splits the window buttons from the options that follow.
    toolbarRow->addGap();
    for (QPushButton* b : std::initializer_list<QPushButton*>{Command21, Command20, Command18, Command19, Command5,
                                                              Command26, Command27, Command7, Command8, Command10})
        toolbarRow->addButton(b);
    // The row is the toolbar frame's only child, inside 3-pixel margins.
    frame->addWidget(toolbarRow);
    return bar;
}

QWidget* frmIRC::buildCompose()
{
    txtChatMsg = new QPlainTextEdit;
    txtChatMsg->setObjectName(QStringLiteral("txtChatMsg"));
    txtChatMsg->setToolTip(QStringLiteral("Escribe tu mensaje/Write your message"));
    txtChatMsg->setPlaceholderText(QStringLiteral("Escribe tu mensaje…"));
    // This is the same 46-pixel height as cmdChat below, so the box and the button line up.
    txtChatMsg->setFixedHeight(46);
    // Tab moves the focus on instead of typing a tab into the message.
    txtChatMsg->setTabChangesFocus(true);
    cmdChat = button(QStringLiteral("Enviar"), QStringLiteral("Envia mensaje/Send message"), "cmdChat");
    cmdChat->setFixedSize(90, 46);
    cmdChat->setProperty("primary", true);
    auto* chat = new QWidget;
    auto* cl = new QHBoxLayout(chat);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(6);
    cl->addWidget(txtChatMsg, 1);
    cl->addWidget(cmdChat);
    // The row grows across but never in height, so the conversation keeps the height the row
    // leaves.
    chat->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    chat->setMinimumWidth(320);

    // The style beside the chat box, or above it when the window is narrow.
    auto* compose = new QWidget;
    auto* flow = new FlowLayout(compose);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpacing(8);
    // The style widget comes first, so when the flow wraps it lands above the chat box.
    flow->addWidget(buildStyle(txtChatMsg, this));
    flow->addWidget(chat);
    return compose;
}

QWidget* frmIRC::buildSidePanel()
{
    auto* side = new QWidget;
    auto* sl = new QVBoxLayout(side);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(6);

    // The marquee strip: the room and the welcome banner.
    auto* marquee = new QFrame;
    marquee->setObjectName(QStringLiteral("marquee"));
    marquee->setProperty("role", QStringLiteral("marquee"));
    auto* ml = new QHBoxLayout(marquee);
    ml->setContentsMargins(4, 1, 4, 1);
    txtSala = lineBox("txtSala");
    Text1 = lineBox("Text1");
    // The two marquee boxes only show text: they are read-only, take no focus and have no frame.
    for (QLineEdit* box : {txtSala, Text1}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFrame(false);
        box->setMinimumWidth(60);
    }
    // The room box and the banner share the strip 2 to 3.
    ml->addWidget(txtSala, 2);
    ml->addWidget(Text1, 3);
    sl->addWidget(marquee);

    auto* switcher = new QHBoxLayout;
    switcher->setSpacing(4);
    Command13 = button(QStringLiteral("Usuarios"), QStringLiteral("Usuarios/Users"), "Command13");
    Command12 = button(QStringLiteral("Salas"), QStringLiteral("Salas en Servidor/Server Rooms "), "Command12");
    auto* countLabel = new QLabel(QStringLiteral("En la sala:"));
    // A label: it changes with every join and part, and a label lays its
    // text out only when it is drawn.
    TxtUsala = new QLabel;
    TxtUsala->setObjectName(QStringLiteral("TxtUsala"));
    TxtUsala->setProperty("role", QStringLiteral("count"));
    // The fixed width keeps the switcher row from moving as the count changes between one and
    // three digits.
    TxtUsala->setFixedWidth(36);
    TxtUsala->setAlignment(Qt::AlignCenter);
    switcher->addWidget(Command13);
    switcher->addWidget(Command12);
    switcher->addStretch(1);
    switcher->addWidget(countLabel);
    switcher->addWidget(TxtUsala);
    sl->addLayout(switcher);

    Picture5 = new QFrame;
    Picture5->setObjectName(QStringLiteral("Picture5"));
    auto* p5 = new QVBoxLayout(Picture5);
    p5->setContentsMargins(0, 0, 0, 0);
    ListView1 = new ListView;
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // These names get faces from userFaces(). The 90 given here is replaced by fitColumns just
    // below.
    ListView1->setColumns({QStringLiteral("Usuarios"), QStringLiteral("Ip Virtual")}, {140, 90});
    ListView1->setImageList(userFaces());
    fitColumns(ListView1, 76);
    p5->addWidget(ListView1);

    Picture6 = new QFrame;
    Picture6->setObjectName(QStringLiteral("Picture6"));
    auto* p6 = new QVBoxLayout(Picture6);
    p6->setContentsMargins(0, 0, 0, 0);
    ListView2 = new ListView;
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setToolTip(QStringLiteral("Todas las salas del servidor/All server rooms"));
    ListView2->setColumns({QStringLiteral("Canal"), QStringLiteral("Usuarios")}, {150, 60});
    fitColumns(ListView2, 64);
    p6->addWidget(ListView2);
    // The rooms list starts hidden; the users list is shown first in the same place.
    Picture6->hide();
    // The menu holds three room actions, which connectHandlers wires to mproom_Click, msroom_Click
    // and mnsala_Click.
    msalas = new QMenu(QStringLiteral("Sala"), this);
    mproom = msalas->addAction(QStringLiteral("Sala Principal"));
    msroom = msalas->addAction(QStringLiteral("Sala Secundaria"));
    mnsala = msalas->addAction(QStringLiteral("Introduce Nombre De Sala"));

    // The lists take most of what the boxes below them leave, never less
    // than a header and eight names.
    for (QFrame* panel : {Picture5, Picture6}) {
        // Ignored drops the list's own height request, so the panel gets only its stretch share
        // and its minimum, which is a header, eight rows of ListView1 and both frame edges.
        panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        panel->setMinimumHeight(ListView1->header()->sizeHint().height() + 8 * rowHeight(ListView1) +
                                2 * ListView1->frameWidth());
        // Stretch 3 against txtStatus's 1 gives the lists three quarters of the height the column
        // has to spare.
        sl->addWidget(panel, 3);
    }

    Frame1 = new QGroupBox(QStringLiteral("Mensaje Privado"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(Frame1);
    f1->setContentsMargins(6, 4, 6, 6);
    f1->setSpacing(4);
    lstUsers = new ListBox;
    lstUsers->setObjectName(QStringLiteral("lstUsers"));
    lstUsers->setToolTip(QStringLiteral("Selecione Usuarios/Choose User"));
    lstUsers->setMinimumHeight(40);
    // The same minimum and maximum hold the list at exactly 40 pixels.
    lstUsers->setMaximumHeight(40);
    txtPrivMsg = new QPlainTextEdit;
    txtPrivMsg->setObjectName(QStringLiteral("txtPrivMsg"));
    txtPrivMsg->setToolTip(QStringLiteral("Escriba Mensaje Privado/ write you private message"));
    // The private box is a fixed 38 pixels high, and Tab moves the focus on, as in the chat box.
    txtPrivMsg->setFixedHeight(38);
    txtPrivMsg->setTabChangesFocus(true);
    cmdPriv = button(QStringLiteral("Enviar privado"), QStringLiteral("Enviar Mensaje Privado/Send private message"), "cmdPriv");
    f1->addWidget(lstUsers);
    f1->addWidget(txtPrivMsg);
    f1->addWidget(cmdPriv, 0, Qt::AlignRight);
    // The private line and the robot take turns in one place: the column
    // has no room for both at the window's smallest size.
    auto* tabs = new QTabWidget;
    // Maximum keeps the tabs at their own height, so the spare height goes to the lists and the
    // log.
    tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Frame5 has to exist before this runs, since the loop reads its title.
    for (QGroupBox* page : {Frame1, Frame5}) {
        tabs->addTab(page, page->title());
        // Each tab takes its box's title, and the box then loses it, so the title is not shown
        // twice. Flat drops the group frame inside the tab.
        page->setTitle(QString());
        page->setFlat(true);
    }
    sl->addWidget(tabs);

    // Server replies come in bursts (a message of the day, a names list):
    // the log box takes a line at constant cost.
    txtStatus = new LogBox;
    txtStatus->setObjectName(QStringLiteral("txtStatus"));
    txtStatus->setProperty("role", QStringLiteral("view"));
    // This sets the log's two colours, in the order setColors takes them.
    txtStatus->setColors(QColor(0xfb, 0xfc, 0xfe), QColor(0x2a, 0x3a, 0x50));
    // Three lines at the least; taller with the window, after the lists.
    txtStatus->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // This gives three line spacings, both frame edges and 8 pixels of room.
    txtStatus->setMinimumHeight(3 * txtStatus->fontMetrics().lineSpacing() + 2 * txtStatus->frameWidth() + 8);
    // The link under the log is a ClickLabel. Its click goes to Label3_Click.
    Label3 = new ClickLabel(QStringLiteral("Copy"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setProperty("role", QStringLiteral("link"));
    sl->addWidget(txtStatus, 1);
    sl->addWidget(Label3, 0, Qt::AlignRight);

    auto* nickFrame = new QGroupBox(QStringLiteral("Cambiar Nick"));
    auto* nf = new QGridLayout(nickFrame);
    nf->setContentsMargins(6, 4, 6, 6);
    nf->setSpacing(4);
    txtNick = lineBox("txtNick");
    TxtPass = lineBox("TxtPass");
    // The password box shows only masked characters.
    TxtPass->setEchoMode(QLineEdit::Password);
    cmdNick = button(QStringLiteral("Cambiar"), QString(), "cmdNick");
    txtChannel = lineBox("txtChannel");
    cmdDisconnect = button(QStringLiteral("Desconectar"), QString(), "cmdDisconnect");
    for (QLineEdit* box : {txtNick, TxtPass, txtChannel})
        box->setMinimumWidth(60);
    // Row 0 holds the nick with its button, row 1 the password, and row 2 the room with the
    // disconnect button.
    nf->addWidget(new QLabel(QStringLiteral("Nick:")), 0, 0);
    nf->addWidget(txtNick, 0, 1);
    nf->addWidget(new QLabel(QStringLiteral("Clave:")), 1, 0);
    nf->addWidget(TxtPass, 1, 1);
    nf->addWidget(cmdNick, 0, 2);
    nf->addWidget(new QLabel(QStringLiteral("Sala:")), 2, 0);
    nf->addWidget(txtChannel, 2, 1);
    nf->addWidget(cmdDisconnect, 2, 2);
    sl->addWidget(nickFrame);

    // On a short screen the column scrolls rather than squeezing its boxes
    // into one another.
    auto* scroll = new ColumnScrollArea(side);
    scroll->setProperty("role", QStringLiteral("panel"));
    // Fixed across, so the column keeps its width as the window grows. Expanding down, so it takes
    // the window's whole height.
    scroll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return scroll;
}

// --- Handlers --------------------------------------------------------------------

void frmIRC::connectHandlers()
{
    // Each handler is passed to `on` with its name as well as the lambda that calls it.
    on(cmdDisconnect, &QPushButton::clicked, this, "cmdDisconnect_Click", [this] { cmdDisconnect_Click(); });
    on(cmdNick, &QPushButton::clicked, this, "cmdNick_Click", [this] { cmdNick_Click(); });
    on(cmdChat, &QPushButton::clicked, this, "cmdChat_Click", [this] { cmdChat_Click(); });
    on(cmdPriv, &QPushButton::clicked, this, "cmdPriv_Click", [this] { cmdPriv_Click(); });
    on(txtNick, &QLineEdit::textChanged, this, "txtNick_Change", [this] { txtNick_Change(); });

    on(Command1, &QPushButton::clicked, this, "Command1_Click", [this] { Command1_Click(); });
    on(Command36, &QPushButton::clicked, this, "Command36_Click", [this] { Command36_Click(); });
    on(Command11, &QPushButton::clicked, this, "Command11_Click", [this] { Command11_Click(); });
    on(Command14, &QPushButton::clicked, this, "Command14_Click", [this] { Command14_Click(); });
    on(Command15, &QPushButton::clicked, this, "Command15_Click", [this] { Command15_Click(); });
    on(Command16, &QPushButton::clicked, this, "Command16_Click", [this] { Command16_Click(); });
    on(Command28, &QPushButton::clicked, this, "Command28_Click", [this] { Command28_Click(); });
    on(Command6, &QPushButton::clicked, this, "Command6_Click", [this] { Command6_Click(); });
    on(Command17, &QPushButton::clicked, this, "Command17_Click", [this] { Command17_Click(); });
    on(Command30, &QPushButton::clicked, this, "Command30_Click", [this] { Command30_Click(); });
    on(Command31, &QPushButton::clicked, this, "Command31_Click", [this] { Command31_Click(); });
    on(Command32, &QPushButton::clicked, this, "Command32_Click", [this] { Command32_Click(); });
    on(Command34, &QPushButton::clicked, this, "Command34_Click", [this] { Command34_Click(); });
    on(Command7, &QPushButton::clicked, this, "Command7_Click", [this] { Command7_Click(); });
    on(Command8, &QPushButton::clicked, this, "Command8_Click", [this] { Command8_Click(); });
    on(Command10, &QPushButton::clicked, this, "Command10_Click", [this] { Command10_Click(); });
    on(Command12, &QPushButton::clicked, this, "Command12_Click", [this] { Command12_Click(); });
    on(Command13, &QPushButton::clicked, this, "Command13_Click", [this] { Command13_Click(); });
    on(Command33, &QPushButton::clicked, this, "Command33_Click", [this] { Command33_Click(); });
    on(Command35, &QPushButton::clicked, this, "Command35_Click", [this] { Command35_Click(); });
    // The mouse-up handler gets the button and the point, and passes both on to ListView2_MouseUp.
    on(ListView2, &ListView::mouseUp, this, "ListView2_MouseUp",
       [this](Qt::MouseButton button, const QPoint& at) { ListView2_MouseUp(button, at); });
    on(ListView2, &ListView::itemDoubleClicked, this, "ListView2_DblClick", [this] { ListView2_DblClick(); });
    on(mproom, &QAction::triggered, this, "mproom_Click", [this] { mproom_Click(); });
    on(msroom, &QAction::triggered, this, "msroom_Click", [this] { msroom_Click(); });
    on(mnsala, &QAction::triggered, this, "mnsala_Click", [this] { mnsala_Click(); });
    on(Label3, &ClickLabel::clicked, this, "Label3_Click", [this] { Label3_Click(); });
    on(txtStatus, &LogBox::doubleClicked, this, "txtStatus_DblClick", [this] { txtStatus_DblClick(); });

    // The option flags: a click switches the flag, and its button shows it.
    for (const OptionFlag& o : optionFlags())
        on(o.button, &QPushButton::clicked, this, o.handler, [o] {
            *o.flag = !*o.flag;
            // setOn brings the button's caption in line with the new value of the flag.
            o.button->setOn(*o.flag);
        });

    Marquesina = new QTimer(this);
    // The marquee timer gets its 300 ms tick here but is not started; Marquesina_Timer runs once
    // it is.
    Marquesina->setInterval(300);
    on(Marquesina, &QTimer::timeout, this, "Marquesina_Timer", [this] { Marquesina_Timer(); });
    // The time-out's ticks would do nothing: it stays idle.
    timTimeout = new QTimer(this);
    // No handler is connected, so a tick from this timer would reach no code.
    timTimeout->setInterval(15000);

    // Enter in the chat box sends the line once and never adds a line break.
    defaultButtons->bind(txtChatMsg, cmdChat, "txtChatMsg_KeyPress", [this] { cmdChat_Click(); });
    // In the private box and the nick box, Enter presses that box's button.
    defaultButtons->bind(txtPrivMsg, cmdPriv);
    defaultButtons->bind(txtNick, cmdNick);
    // The filter gives eventFilter the chat button's mouse releases.
    cmdChat->installEventFilter(this);
}

bool frmIRC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmdChat && event->type() == QEvent::MouseButtonRelease) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        // The button that was released goes to cmdChat_MouseUp, and the call runs under guard with
        // its handler name.
        guard("cmdChat_MouseUp", [this, button] { cmdChat_MouseUp(button); });
    }
    // The event is passed on to the base class after the handler, so the button still handles its
    // own click.
    return Form::eventFilter(watched, event);
}
