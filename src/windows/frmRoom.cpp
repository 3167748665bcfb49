// The room window as the user handles it: its controls and how they follow
// the window's size, the input line, the list's pop-up menu and double
// click, and closing.
#include "windows/frmRoom.h"

#include "core/Function.h"
#include "core/UserList.h"
#include "core/frmIRC.h"
#include "platform/DefaultButtons.h"
#include "platform/Geometry.h"
#include "platform/Handlers.h"
#include "platform/HtmlView.h"
#include "platform/ListView.h"
#include "platform/TcpClient.h"
#include "platform/Text.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <optional>

using namespace platform;
using namespace Function;

namespace {

// The design: the client area, and the places that the resize rule leaves.
constexpr int kClientWidth = 8310, kClientHeight = 4740;
// Twip places that no resize step moves: the left column, the list's top, the view's corner and
// the input line and button sizes.
constexpr int kLeft = 120, kListTop = 480, kSideWidth = 2055;
constexpr int kViewLeft = 2280, kViewTop = 120;
constexpr int kLineHeight = 285, kButtonWidth = 1095, kButtonHeight = 255;
// The starting layout, in RoomLayout's field order. roomLayout keeps any field whose new size
// would be negative, so it needs a real base to start from.
constexpr RoomLayout kDesign{3735, 4320, 6855, 4320, 7080, 5895, 4065};

// Layout values are floats; each is rounded to whole twips before it becomes a rectangle.
QRect placed(float left, float top, float width, float height)
{
    return twipsRect(qRound(left), qRound(top), qRound(width), qRound(height));
}

// The room's users in its list, which is made with the first of them: a
// list not made yet holds nobody, and asking it (a QUIT asks every room)
// does not make it.
class LazyListMembers final : public chat::RoomMembers {
public:
    // It holds a reference to the window's Lazy list. room_ is declared after ListView1, so it is
    // destroyed first and the reference outlives every use.
    explicit LazyListMembers(const Lazy<ListView>& list) : list_(list) {}
    // The read queries answer 0, -1 or an empty list while the list is unmade, so asking never
    // creates it.
    int count() const override { return list_.isMade() ? members().count() : 0; }
    QString nick(int position) const override { return members().nick(position); }
    int find(const QString& nick) const override { return list_.isMade() ? members().find(nick) : -1; }
    QList<int> findAll(const QString& nick) const override
    {
        return list_.isMade() ? members().findAll(nick) : QList<int>();
    }
    QList<int> withHostKey(const QString& hostKey, int limit) const override
    {
        return list_.isMade() ? members().withHostKey(hostKey, limit) : QList<int>();
    }
    // Writes go through members(), and dereferencing the Lazy there makes the list. The first user
    // added is what brings it into being.
    int add(const QString& nick, int face, const QString& hostKey) override
    {
        return members().add(nick, face, hostKey);
    }
    int addUnlisted(QStringView nick, int face, const QString& hostKey) override
    {
        return members().addUnlisted(nick, face, hostKey);
    }
    void remove(int position) override { members().remove(position); }
    void showAsOwn(int position) override { members().showAsOwn(position); }

private:
    // The UserListMembers wrapper is built once, on first use, around the made list. It is mutable
    // so that the const queries can reach it.
    chat::UserListMembers& members() const
    {
        if (!members_)
            members_.emplace(*list_);
        return *members_;
    }
    const Lazy<ListView>& list_;
    mutable std::optional<chat::UserListMembers> members_;
};

}  // namespace

// Example: W=8400, H=5000 gives listHeight 3500, inputTop 4100, inputWidth 6900, buttonTop 4100,
// buttonLeft 7100, viewWidth 5900 and viewHeight 3800. With W=1000, W-1500 is negative, so
// inputWidth keeps its current value and buttonLeft is that value plus 200.
RoomLayout roomLayout(float W, float H, const RoomLayout& current)
{
    RoomLayout l = current;
    auto size = [](float& field, float value) {
        if (value >= 0)
            field = value;
    };
    size(l.listHeight, H - 1500);
    // Tops are not guarded: the input line and button always move to H-900, even when that value
    // is negative.
    l.inputTop = H - 900;
    size(l.inputWidth, W - 1500);
    l.buttonTop = l.inputTop;
    l.buttonLeft = l.inputWidth + 200;
    size(l.viewWidth, W - 2500);
    size(l.viewHeight, H - 1200);
    return l;
}

// layout_ gets kDesign before the body runs, because buildWindow's Form_Resize reads it.
frmRoom::frmRoom() : layout_(kDesign)
{
    buildWindow();
    // room_ must exist before any count box is made, since makeCountBox reads room_->count().
    room_ = std::make_unique<chat::Room>(std::make_unique<LazyListMembers>(ListView1));
    setPlacement(Placement::Cascading);
    connectHandlers();
}

// The menu's parent is the main window, so it would outlive this window. The QPointer is null if
// the menu is already gone, and deleting null does nothing.
frmRoom::~frmRoom() { delete mpop; }

QString frmRoom::captionFor(const QString& room) { return QStringLiteral("Canal ") + room; }

// "Canal " is six characters, so Mid from the 7th gives the room: "Canal foo" yields "foo".
QString frmRoom::roomName() const { return Mid(Caption(), 7); }

void frmRoom::buildWindow()
{
    setObjectName(QStringLiteral("frmRoom"));
    resize(twips(kClientWidth), twips(kClientHeight));
    setProperty("fixed", true);  // the skin's compact look for controls placed by hand

    mcopia = new QAction(QStringLiteral("Copiar Nick"), this);
    mmencione = new QAction(QStringLiteral("Mencionar"), this);
    mignore = new QAction(QStringLiteral("Ignorar a: "), this);
    mwhois = new QAction(QStringLiteral("Quien es:"), this);
    Freeprvd = new QAction(QStringLiteral("Privado Libre"), this);

    defaultButtons = new DefaultButtons(this);
    // This places the layout for the window's current size; controls made later take their places
    // from it.
    Form_Resize();
}

void frmRoom::showIfShown(QWidget* control) const
{
    if (isVisible())
        control->show();
}

// The count comes from room_ when the box is made, so it is right even if users arrived earlier.
QLineEdit* frmRoom::makeCountBox()
{
    auto* count = new QLineEdit(this);
    count->setObjectName(QStringLiteral("Text1"));
    count->setReadOnly(true);
    count->setFocusPolicy(Qt::NoFocus);
    count->setToolTip(QStringLiteral("Usuarios en el canal/ Users in the channels"));
    count->setProperty("role", QStringLiteral("count"));
    count->setGeometry(twipsRect(kLeft, 120, kSideWidth, kLineHeight));
    count->setText(QString::number(room_->count()));
    showIfShown(count);
    return count;
}

// Text2 and Command1 both come from here, so whichever is asked for first makes the pair, and the
// second call returns the same pair.
std::pair<QLineEdit*, QPushButton*> frmRoom::makeInput()
{
    if (input_.first)
        return input_;
    auto* line = new QLineEdit(this);
    line->setObjectName(QStringLiteral("Text2"));
    line->setToolTip(QStringLiteral("Escribe tu mensaje/Write your message"));
    line->setGeometry(inputPlace());
    auto* button = new QPushButton(QStringLiteral("Enviar"), this);
    button->setObjectName(QStringLiteral("Command1"));
    button->setToolTip(QStringLiteral("Envia mensaje/Send message"));
    button->setAutoDefault(false);
    button->setProperty("primary", true);
    button->setGeometry(buttonPlace());
    on(button, &QPushButton::clicked, this, "frmRoom.Command1_Click", [this] { Command1_Click(); });
    // Enter is the input line's own: it sends and empties the line, where
    // a click on "Enviar" leaves it.
    defaultButtons->bind(line, button, "frmRoom.Text2_KeyPress", [this] { Text2_KeyPress(); });
    showIfShown(line);
    showIfShown(button);
    input_ = {line, button};
    return input_;
}

ListView* frmRoom::makeList()
{
    auto* list = new ListView(this);
    list->setObjectName(QStringLiteral("ListView1"));
    list->setToolTip(QStringLiteral("Lista de Usuarios/User List"));
    list->setColumns({QStringLiteral("Usuarios"), QStringLiteral("ipvirtual")}, {86, 30});
    list->setImageList(userFaces());
    on(list, &ListView::itemDoubleClicked, this, "frmRoom.ListView1_DblClick", [this] { ListView1_DblClick(); });
    on(list, &ListView::mouseUp, this, "frmRoom.ListView1_MouseUp",
       [this](Qt::MouseButton button, const QPoint& at) { ListView1_MouseUp(button, at); });
    list->setGeometry(listPlace());
    showIfShown(list);
    return list;
}

HtmlView* frmRoom::makeView()
{
    auto* view = new HtmlView(this);
    view->setObjectName(QStringLiteral("DHTMLEdit1"));
    view->setProperty("role", QStringLiteral("view"));
    view->setGeometry(viewPlace());
    showIfShown(view);
    return view;
}

void frmRoom::connectHandlers()
{
    on(mcopia, &QAction::triggered, this, "frmRoom.mcopia_Click", [this] { mcopia_Click(); });
    on(mmencione, &QAction::triggered, this, "frmRoom.mmencione_Click", [this] { mmencione_Click(); });
    on(mignore, &QAction::triggered, this, "frmRoom.mignore_Click", [this] { mignore_Click(); });
    on(mwhois, &QAction::triggered, this, "frmRoom.mwhois_Click", [this] { mwhois_Click(); });
    on(Freeprvd, &QAction::triggered, this, "frmRoom.Freeprvd_Click", [this] { Freeprvd_Click(); });
}

void frmRoom::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    guard("frmRoom.Form_Resize", [this] { Form_Resize(); });
}

// Showing makes every lazy control, so a visible room always has its count, list, view and input.
void frmRoom::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    guard("frmRoom.showEvent", [this] {
        Text1.get();
        ListView1.get();
        DHTMLEdit1.get();
        makeInput();
    });
}

QRect frmRoom::listPlace() const { return placed(kLeft, kListTop, kSideWidth, layout_.listHeight); }
QRect frmRoom::viewPlace() const { return placed(kViewLeft, kViewTop, layout_.viewWidth, layout_.viewHeight); }
QRect frmRoom::inputPlace() const { return placed(kLeft, layout_.inputTop, layout_.inputWidth, kLineHeight); }
QRect frmRoom::buttonPlace() const
{
    return placed(layout_.buttonLeft, layout_.buttonTop, kButtonWidth, kButtonHeight);
}

// A list not made yet holds nobody, so the result is -1 without making it.
int frmRoom::findUser(const QString& nick) const { return ListView1.isMade() ? ListView1->find(nick) : -1; }

// --- Handlers ----------------------------------------------------------------------

void frmRoom::Form_Resize()
{
    // layout_ follows every resize even while controls are unmade, so they appear in the right
    // place when they are made.
    const QSizeF outer = outerSizeTwips(this);
    layout_ = roomLayout(float(outer.width()), float(outer.height()), layout_);
    if (ListView1.isMade())
        ListView1->setGeometry(listPlace());
    if (input_.first) {
        input_.first->setGeometry(inputPlace());
        input_.second->setGeometry(buttonPlace());
    }
    if (DHTMLEdit1.isMade())
        DHTMLEdit1->setGeometry(viewPlace());
}

// The line is not cleared here; only the Enter path empties it after sending.
void frmRoom::Command1_Click()
{
    QString text = Text2->text();
    frmIRC::instance()->RoomMsg(text, u'#' + roomName());
}

void frmRoom::Text2_KeyPress()
{
    Command1_Click();
    Text2->clear();
}

void frmRoom::Form_Unload(qint16& Cancel)
{
    Q_UNUSED(Cancel);  // the window always closes
    frmIRC* irc = frmIRC::loadedInstance();
    // PART goes out only with a loaded main window, a connected socket and Conectado set.
    // Otherwise the window closes quietly.
    if (irc && irc->sockIRC->State() == TcpClient::sckConnected && Conectado)
        irc->send(QStringLiteral("PART #") + roomName() + QStringLiteral(" :") + frmIRC::farewellText());
}

void frmRoom::ListView1_MouseUp(Qt::MouseButton Button, const QPoint& at)
{
    // If chooseNick returns false, there is no chosen nick and no menu appears.
    if (!chooseNick(*ListView1, Button))
        return;
    mignore->setText(ignoreCaption(NickSeleccionado));
    mwhois->setText(QStringLiteral("Quien es: ") + NickSeleccionado);
    // The menu is built on first use and then reused, its item captions renamed for each chosen
    // nick.
    if (!mpop) {
        mpop = new QMenu(QStringLiteral("Pop"), frmIRC::instance());
        mpop->addActions({mcopia, mmencione, mignore, mwhois, Freeprvd});
    }
    mpop->popup(ListView1->viewport()->mapToGlobal(at));
}

void frmRoom::ListView1_DblClick()
{
    // With nothing selected, -1 opens no private window.
    const int selected = ListView1->selectedPosition();
    if (selected >= 0)
        frmIRC::instance()->Abre_Privado(ListView1->text(selected));
}

void frmRoom::mcopia_Click() { copyChosenNick(); }

// The mention is appended to whatever is already typed, not put in its place.
void frmRoom::mmencione_Click() { Text2->setText(Text2->text() + mentionOf(NickSeleccionado)); }

void frmRoom::mignore_Click() { ignoreItemClicked(*mignore); }

void frmRoom::mwhois_Click() { frmIRC::instance()->send(QStringLiteral("WHOIS ") + NickSeleccionado); }

void frmRoom::Freeprvd_Click() { privateWithTypedNick(); }
