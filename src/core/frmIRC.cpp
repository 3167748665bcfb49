// The main window's life: start-up, the toolbar's windows and actions, the
// marquee, and shutdown.
#include "core/frmIRC.h"

#include "core/Function.h"
#include "core/Hosts.h"
#include "core/MainRoom.h"
#include "core/Session.h"
#include "core/frmDialog.h"
#include "media/frmMedia.h"
#include "media/frmPlay.h"
#include "media/frmVexlo.h"
#include "platform/AppFiles.h"
#include "platform/DefaultButtons.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/HtmlView.h"
#include "platform/ListView.h"
#include "platform/LogBox.h"
#include "platform/Skin.h"
#include "platform/TcpClient.h"
#include "platform/ToggleButton.h"
#include "platform/Text.h"
#include "windows/frmAdornos.h"
#include "windows/frmContestador.h"
#include "windows/frmFavoritos.h"
#include "windows/frmMultiPrivados.h"
#include "windows/frmOperador.h"
#include "windows/frmRegistrador.h"
#include "windows/frmServer.h"
#include "windows/frmicon.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QTimer>

using namespace platform;
using namespace Function;

namespace {

// Form_Load points the promotion host's addresses at the local Pictures folder before the view
// loads this address.
const QString kWelcomePicture =
    QStringLiteral("http://") + hosts::kPromotion + QStringLiteral("/ClientePictures/Parlowen(2).gif");

}  // namespace

// The Robot's callback sends its text to the room in CanalActual. The reference members bind to
// fields inside the session, so they depend on session_ having been built before them.
frmIRC::frmIRC()
    : Robot(this, [this](QString& text) { RoomMsg(text, CanalActual); }),
      Promotion(this),
      session_(std::make_unique<chat::Session>(static_cast<chat::SessionWindows&>(*this))),
      BufferIRC(session_->BufferIRC),
      NickServidor(session_->dispatcher.NickServidor),
      NickFallido(session_->dispatcher.NickFallido),
      Whois(session_->dispatcher.Whois)
{
    setMainWindow(this);
    // sockIRC only points at the session's socket.
    sockIRC = session_->socket();
    defaultButtons = new DefaultButtons(this);
    buildWindow();
    mainRoom_ = std::make_unique<chat::MainRoom>(*this);
    connectHandlers();
    buildUserMenu();
    // Boxes that received lines would stack while one of theirs is open.
    setDivertedBoxSink([this](const QString& line) { display(line); });
    setBoxOwner(this);
}

// The sink captures this, so it is reset before the window is destroyed, leaving no callback to a
// dead window.
frmIRC::~frmIRC() { setDivertedBoxSink({}); }

// --- Start-up and shutdown ------------------------------------------------------------

void frmIRC::Form_Load()
{
    // LeeDatos runs before the adornment texts and ReConfigura read AdornoIzquierdo, AdornoDerecho
    // and the style values.
    LeeDatos();
    frmAdornos* adornos = frmAdornos::instance();
    adornos->AdornoI->setText(AdornoIzquierdo);
    adornos->AdornoD->setText(AdornoDerecho);
    ReConfigura();
    // These three flags are turned on at every start. Each of the seven option buttons is then set
    // from its flag, so the buttons show the flags' values.
    VerMovimiento = true;
    AutoScroll = true;
    AlertaPrivados = true;
    for (const OptionFlag& o : optionFlags())
        o.button->setOn(*o.flag);

    // Both picture hosts are served from the same local Pictures folder.
    HtmlView::servePictures(QStringLiteral("http://") + hosts::kPictures + u'/', FilesPath(QStringLiteral("Pictures")));
    HtmlView::servePictures(QStringLiteral("http://") + hosts::kPromotion + u'/', FilesPath(QStringLiteral("Pictures")));
    DHTMLEdit1->setDocumentHTML(QStringLiteral("<body bgcolor='black'><center><img src='") + kWelcomePicture +
                                QStringLiteral("', width=470; height=400; top=0; left=0>"));
    QApplication::setWindowIcon(QIcon(FilesPath(QStringLiteral("Pictures/ui/trovelin.png"))));
    applySkin(this);

    TextoBienvenida = QStringLiteral(
        " Bienvenidos a esta nueva version del Vexlo-Trovelin   atento a las actualizaciones del Trovelin con "
        "nuestras alertas   y no dejes de visitar nuestro foro y nuestra pagina web.");
    TextoMarquesina = Mid(CanalActual, 2) + QStringLiteral(" ...Vexlo-TeaM iRc 2010 ");
    txtSala->setText(TextoMarquesina);
    Text1->setText(TextoBienvenida);
    // The marquee starts only after both texts are set, because each tick rotates them.
    Marquesina->start();
}

void frmIRC::Form_Unload(qint16& Cancel)
{
    // Cancel is set after either answer. A yes leaves through End; a no keeps the window open.
    if (!Conectado) {
        if (MsgBox(QStringLiteral("¿Desea terminar la aplicacion?"), vbYesNoQuestion,
                   QStringLiteral("Confirme por favor")) == vbYes)
            End();
        Cancel = 1;
        return;
    }
    if (MsgBox(QStringLiteral("Deseas Desconectar y Salir?"), vbYesNoQuestion, QStringLiteral("Confirma Por Favor")) !=
        vbYes) {
        Cancel = 1;
        return;
    }
    // The farewell line goes out only on a connected socket. The lists are emptied and the notice
    // is shown in either case, followed by a half-second Espera and then End.
    if (sockIRC->State() == TcpClient::sckConnected)
        send(chat::Session::farewellLine());
    lstUsers->clear();
    ListView1->clear();
    New_msg(chat::Session::disconnectedNotice());
    Espera(0.5f);
    End();
}

// --- Toolbar -----------------------------------------------------------------------------

void frmIRC::Command11_Click()
{
    frmDialog::instance()->Show();
    // Only lstUsers is emptied here; ListView1 keeps its entries.
    lstUsers->clear();
}

void frmIRC::Command1_Click() { frmicon::instance()->Show(); }

void frmIRC::Command36_Click() { frmAdornos::instance()->Show(); }

void frmIRC::Command14_Click() { frmRegistrador::instance()->Show(); }

void frmIRC::Command15_Click() { frmMedia::instance()->Show(); }

void frmIRC::Command16_Click()
{
    // The operator window opens only when EsOperador is set; otherwise a box explains why.
    if (EsOperador)
        frmOperador::instance()->Show();
    else
        MsgBox(QStringLiteral("No puedes ejecutar comandos de Operador, no tienes o no estas autorizado a ese nivel."),
               vbInformation, QStringLiteral("Mensaje de Cliente"));
}

void frmIRC::Command28_Click() { frmServer::instance()->Show(); }

void frmIRC::Command6_Click() { frmContestador::instance()->Show(); }

void frmIRC::Command17_Click() { frmMultiPrivados::instance()->Show(); }

void frmIRC::Command33_Click() { frmFavoritos::instance()->Show(); }

void frmIRC::Command30_Click() { openInBrowser(hosts::siteAddress()); }

void frmIRC::Command31_Click() { openInBrowser(hosts::siteAddress() + QStringLiteral("/Vexlo-Foro/index.php")); }

void frmIRC::openInBrowser(const QString& address)
{
    // Without a browser the desktop only says so on the terminal.
    if (!OpenWebAddress(address))
        MsgBox(QStringLiteral("No se pudo abrir ") + address +
                   QStringLiteral(" : este equipo no tiene un navegador con el que abrir direcciones web."),
               vbInformation, QStringLiteral("Web"));
}

void frmIRC::Command32_Click() { frmVexlo::instance()->Show(); }

void frmIRC::Command34_Click() { frmPlay::instance()->Show(); }

void frmIRC::Command7_Click() { DHTMLEdit1->setDocumentHTML(QString()); }

void frmIRC::Command8_Click()
{
    // chatFile_ gives the dialog the last name used. An empty name ends the save and leaves
    // chatFile_ as it was.
    const QString file =
        dialogs().saveFileName(QStringLiteral("archivos HTML (*.HTML *.HTM)"), QStringLiteral("HTM"), chatFile_);
    if (file.isEmpty())
        return;
    // The name is remembered before writing, so it is kept even when the write fails.
    chatFile_ = file;
    // The page's HTML is written as UTF-8 and ends with CR LF.
    if (!writeFileWhole(file, (DHTMLEdit1->documentHTML() + QStringLiteral("\r\n")).toUtf8()))
        MsgBox(QStringLiteral("No se pudo guardar el archivo ") + file, vbCritical, QStringLiteral("Error"));
}

void frmIRC::Command10_Click()
{
    // When not connected, the && skips the question, so "Cerrar" does nothing.
    if (Conectado && MsgBox(QStringLiteral("Deseas Desconectar y Cerrar?"), vbYesNoQuestion,
                            QStringLiteral("Confirma Por Favor")) == vbYes)
        End();
}

void frmIRC::Label3_Click()
{
    // The clipboard is emptied first and then given the status box's text.
    desktop().setClipboardText(QString());
    desktop().setClipboardText(txtStatus->text());
}

void frmIRC::Marquesina_Timer()
{
    // Each tick moves the first character to the end.
    auto turn = [](QString& s) {
        // For example, "abc" becomes "bca". An empty string is left as it is, since it has no
        // at(0).
        if (!s.isEmpty())
            s = s.mid(1) + s.at(0);
    };
    turn(TextoMarquesina);
    txtSala->setText(TextoMarquesina);
    turn(TextoBienvenida);
    Text1->setText(TextoBienvenida);
}
