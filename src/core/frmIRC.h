#pragma once
// The main window: the main room's view and user list, the chat and private
// boxes, the toolbar with the option flags, start-up and shutdown. It owns
// the session (the one connection to the chat server and the dispatcher of
// received lines) and answers for the windows what the session asks.
#include "core/Dispatcher.h"
#include "core/Promotion.h"
#include "core/Robot.h"
#include "core/SessionWindows.h"
#include "core/TextStyle.h"
#include "platform/Form.h"

#include <QString>
#include <array>
#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class frmRoom;

namespace platform {
class ClickLabel;
class DefaultButtons;
class HtmlView;
class ListBox;
class ListView;
class LogBox;
class OverflowRow;
class TcpClient;
class ToggleButton;
}  // namespace platform

namespace chat {
class MainRoom;
class Session;
}  // namespace chat

// The text style, the robot and the promotion fetch are the window's own:
// their controls, values and procedures are reached on the window under
// their names (Command2, Option1, MixColor, ReConfigura; List1, Timer2,
// Timer2_Timer; Winsock1, BufferWeb, Actualizaciones, ...).
class frmIRC : public platform::FormOf<frmIRC>,
               public chat::TextStyle,
               public chat::Robot,
               public chat::Promotion,
               private chat::SessionWindows {
    Q_OBJECT
    // First: the form variables BufferIRC, Whois, NickServidor and
    // NickFallido are the session's.
    std::unique_ptr<chat::Session> session_;

public:
    frmIRC();
    ~frmIRC() override;

    // --- Connection ---------------------------------------------------------
    void ConnectarChat();
    void send(const QString& msg);

    // --- Received lines -------------------------------------------------------
    // The line in BufferIRC, to the session's dispatcher.
    void processCommand();
    // The line parsers (core/ReceivedLine.h).
    static QString processParam(QString& msg);
    static QString firstParam(const QString& msg);
    static QString processRest(const QString& msg);
    static QString IdentificaChannel(QString nDatos);
    static QString QuikChannel(QString nDatos);
    void CleanWhois();

    // --- Views ----------------------------------------------------------------
    void New_msg(QString tmstr) override;
    void display(const QString& msg) override;

    // --- Sending chat and private lines ----------------------------------------
    void RoomMsg(QString& text, const QString& room = QString()) override;
    void SendMsg(const QString& text, const QString& nick);
    // "Vexlo-iRc-Trovelin [<site> Bye :D ]": the farewell of QUIT and of a
    // room window's PART.
    static QString farewellText();

    // --- The network's service bots ---------------------------------------------
    // Each hands one line to send, its arguments unchecked: the nick bot
    // takes a mail address, a confirmation code or a new password; the room
    // bot takes the room (without "#") after its password.
    void RegistraUsers(const QString& ResgisterMeta);
    void ConfirmaUsers(const QString& ConfirmaMeta);
    void CambiaPass(const QString& PassMeta);
    void RegistraSala(const QString& PassMeta, const QString& SalaMeta, const QString& SessionMeta,
                      const QString& DescripcionMeta);

    // --- Windows of further rooms and private conversations ---------------------
    // A room line, names list or private line for those windows.
    void MsgComming(const QString& EntraA, const QString& Mensajero, const QString& iMensaje) override;
    void NickComming(const QString& EntraA, QString& Entrantes) override;
    QString nickclean(QString msg);
    // iMensaje as the sender wrote it (not escaped). A new partner's window
    // opens minimised and shows once its alert has gone.
    void MsgPrvComming(const QString& Mensajero, const QString& iMensaje) override;
    // Shows the private window of Whoto, made when there is none.
    void Abre_Privado(const QString& Whoto);

    // --- The room list and moving between rooms ------------------------------------
    void MuestrasRooms();
    // Leaves the main room and joins the room in txtChannel.
    void ChannelChange();
    // Leaves the server and connects to nuevo_server for nueva_sala, which is
    // joined at the end of the message of the day.
    void Nuevo_Canal(const QString& nueva_sala, const QString& nuevo_server, quint16 nuevo_puerto);
    // Shows the user list, emptied.
    void Desaparece();
    // The room of a room-list row as the server named it, with its "#": what
    // every join and invitation takes, never the text the row shows.
    QString listedRoom(int position) const;

    // --- The user list's menu --------------------------------------------------------
    // Kicks kicknick from kickchannel. A channel named after a country of
    // two words keeps its first word only, in the caller's variable too, so
    // the ban that follows names the channel the kick named.
    void Expulsa(QString& kickchannel, const QString& kicknick);

    // --- Scrambled list files ------------------------------------------------------
    // Patch is the file beside the program in the original's form
    // ("\Files\Adornos.ini"). SaveList replaces the file with every item of
    // lst; LoadList appends the file's items to lst. Each shows its error box.
    void SaveList(platform::ListBox& lst, const QString& Patch);
    void LoadList(platform::ListBox& lst, const QString& Patch);

    // --- Form variables -------------------------------------------------------
    QString& BufferIRC;     // the received line being handled
    QString& NickServidor;  // the own nick as the server knows it
    QString& NickFallido;   // the nick the server refused last
    DatosWhois& Whois;      // the pending whois reply
    bool PrefijoNames = false;
    bool PrefijoNick = false;  // nickclean removed a leading "@" or "+"
    QString TextoBienvenida;

    // --- Controls -----------------------------------------------------------------
    platform::TcpClient* sockIRC;  // the session's
    platform::HtmlView* DHTMLEdit1;
    platform::LogBox* txtStatus;  // the status box: it takes no typing
    platform::ClickLabel* Label3;  // "Copy"
    QLineEdit* txtNick;
    QLineEdit* TxtPass;
    QPushButton* cmdNick;
    QLineEdit* txtChannel;
    QLabel* TxtUsala;    // the user count
    QLineEdit* txtSala;  // marquee of the room
    QLineEdit* Text1;    // marquee of the welcome banner
    QFrame* Picture5;    // user list panel
    QFrame* Picture6;    // room list panel
    platform::ListView* ListView1;
    platform::ListView* ListView2;
    QPushButton* Command12;  // "Salas"
    QPushButton* Command13;  // "Usuarios"
    QMenu* msalas;           // "Sala", the room list's pop-up menu
    QAction* mproom;         // "Sala Principal"
    QAction* msroom;         // "Sala Secundaria"
    QAction* mnsala;         // "Introduce Nombre De Sala"
    QPlainTextEdit* txtChatMsg;
    QPushButton* cmdChat;
    QGroupBox* Frame1;  // "Mensaje Privado"
    // The user list's pop-up menu, which acts on NickSeleccionado.
    QMenu* mpop;
    QAction* mncopy;
    QAction* mmenci;
    QAction* mignore;
    QAction* mKick;  // shown once an operator opens the menu
    QAction* mwhois;
    QAction* mfreeprv;
    platform::ListBox* lstUsers;
    QPlainTextEdit* txtPrivMsg;
    QPushButton* cmdPriv;
    QPushButton* cmdDisconnect;

    // Toolbar: windows and actions.
    QPushButton* Command11;  // Conexion
    QPushButton* Command1;   // Iconos
    QPushButton* Command14;  // Registro
    QPushButton* Command15;  // Media Player
    QPushButton* Command16;  // Operador
    QPushButton* Command17;  // Multi-Privados
    QPushButton* Command28;  // Servidor
    QPushButton* Command32;  // Team-Vexlo
    QPushButton* Command33;  // Favoritos
    QPushButton* Command35;  // Vexlo Sala
    QPushButton* Command34;  // Juego
    QPushButton* Command36;  // Adornos
    QPushButton* Command6;   // Contestadora
    QPushButton* Command30;  // Web
    QPushButton* Command31;  // Vexlo Foro
    QPushButton* Command7;   // Limpiar
    QPushButton* Command8;   // Guardar
    QPushButton* Command10;  // Cerrar
    // The row that holds the toolbar's buttons, those that do not fit under
    // its "»".
    platform::OverflowRow* toolbarRow;
    // Toolbar: the option flags.
    platform::ToggleButton* Command18;  // PublicarPrivados
    platform::ToggleButton* Command19;  // AntiFlood
    platform::ToggleButton* Command20;  // PrivadosEnChat
    platform::ToggleButton* Command21;  // PrivadosEnVentanas
    platform::ToggleButton* Command5;  // Invitaciones
    platform::ToggleButton* Command26;  // VerMovimiento
    platform::ToggleButton* Command27;  // AutoScroll

    QTimer* Marquesina;
    QTimer* timTimeout;

    platform::DefaultButtons* defaultButtons;

    // --- Event handlers -------------------------------------------------------
    void sockIRC_Connect();
    void sockIRC_LineArrival(const QByteArray& line);
    void sockIRC_Close();
    void sockIRC_Error();
    void cmdDisconnect_Click();
    void cmdNick_Click() override;
    void cmdChat_Click();
    void cmdPriv_Click();
    void txtNick_Change();
    void Command1_Click();
    void Command36_Click();
    void Command11_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command28_Click();
    void Command6_Click();
    void Command17_Click();
    void Command30_Click();
    void Command31_Click();
    void Command32_Click();
    void Command34_Click();
    void Command7_Click();
    void Command8_Click();
    void Command10_Click();
    void Command12_Click();
    void Command13_Click();
    void Command33_Click();
    void Command35_Click();
    void ListView2_MouseUp(Qt::MouseButton Button, const QPoint& at);
    void ListView2_DblClick();
    void mproom_Click();
    void msroom_Click();
    void mnsala_Click();
    void Label3_Click();
    void Marquesina_Timer();
    void ListView1_Click();
    void ListView1_DblClick();
    void ListView1_MouseUp(Qt::MouseButton Button, const QPoint& at);
    void mncopy_Click();
    void mmenci_Click();
    void mignore_Click();
    void mKick_Click();
    void mwhois_Click();
    void mfreeprv_Click();
    // The raw command entry.
    void txtStatus_DblClick();

protected:
    void Form_Load() override;
    void Form_Unload(qint16& Cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the session asks of the windows, beside the procedures above.
    void logEntry(QStringView time, QStringView line) override;
    chat::MainRoomEvents& mainRoom() override;
    void roomJoin(const QString& room, const QString& nick, const QString& hostKey) override;
    void roomKick(const QString& room, const QString& kicker, const QString& kicked) override;
    void roomPart(const QString& room, const QString& nick, const QString& roomName) override;
    void roomsQuit(const QString& nick, const QString& quitText) override;
    void roomsNickChange(const QString& old, const QString& nick, const QString& serverNick,
                         const QString& hostKey) override;
    void autoAnswer(const QString& nick, const QString& text) override;
    void setNickBox(const QString& nick) override;
    void ownNickChanged(const QString& nick) override;
    void setChatBox(const QString& text) override;
    void invited(const QString& room) override;
    void showWhois(const DatosWhois& whois) override;

    void buildWindow();
    void connectHandlers();
    QFrame* buildToolbar();
    QWidget* buildSidePanel();
    QWidget* buildCompose();
    void buildUserMenu();
    // The option flags and the buttons that switch and show them.
    struct OptionFlag {
        platform::ToggleButton* button;
        bool* flag;
        const char* handler;
    };
    std::array<OptionFlag, 7> optionFlags() const;
    // Makes the listed room the main room, as the room list's double click
    // and "Sala Principal" do.
    void makeMainRoom(const QString& room);
    // Empties the view and the user list, closes a live connection and
    // connects again for room (txtChannel shows roomBox until connected).
    void reconnect(const QString& room, const QString& roomBox, const QString& server, quint16 port);
    // The window of a room that has none yet: found from now on, and shown
    // once a burst of lines has had its turn.
    frmRoom* newRoomWindow(const QString& room);
    // "Web" and "Vexlo Foro": a box says so when no browser opens it.
    void openInBrowser(const QString& address);
    // Empties the user list, its twin and the count box together.
    void clearUsers();

    std::unique_ptr<chat::MainRoom> mainRoom_;  // the users of ListView1 and what moves them
    QString chatFile_;  // the last file of the chat's "Guardar"
};
