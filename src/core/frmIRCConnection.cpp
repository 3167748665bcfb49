// The main window's side of the connection: connecting, disconnecting, the
// nick change and the raw command entry. The connection itself, with
// registration, sending and the lines received, is the session's.
#include "core/Function.h"
#include "core/Session.h"
#include "core/frmDialog.h"
#include "core/frmIRC.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/ListView.h"
#include "platform/TcpClient.h"
#include "platform/Text.h"

#include <QLabel>
#include <QLineEdit>

using namespace platform;
using namespace Function;

void frmIRC::ConnectarChat()
{
    try {
        lstUsers->clear();
        sockIRC->Connect(ServidorIRC, PuertoIRC);
    } catch (const RuntimeError&) {
        sockIRC->Close();
        MsgBox(QStringLiteral("Un Error Al Tratar De Conectar Al Server."), vbInformation, QStringLiteral("Error"));
        return;
    }
    txtNick->setText(MiNick);
    txtChannel->setText(CanalActual);
    TxtPass->setText(PassIRC);
    if (frmDialog* dialog = frmDialog::loadedInstance())
        dialog->Unload();
}

void frmIRC::cmdDisconnect_Click()
{
    if (sockIRC->State() == TcpClient::sckConnected)
        send(chat::Session::farewellLine());
}

void frmIRC::cmdNick_Click()
{
    if (!Conectado)
        return;
    NickAnterior = MiNick;
    display(QStringLiteral("<!> Changing nickname to ") + txtNick->text());
    MiNick = txtNick->text();
    // Without a password the nick goes alone: "NICK :nick:" would ask the
    // server for a nick that ends in ":", which it refuses.
    if (TxtPass->text().isEmpty())
        send(QStringLiteral("NICK ") + txtNick->text());
    else
        send(QStringLiteral("NICK :") + txtNick->text() + u':' + TxtPass->text());
    NickServidor = txtNick->text();
}

void frmIRC::txtStatus_DblClick()
{
    const QString c = Trim(InputBox(QStringLiteral("Please enter a command (eg. PRIVMSG Bot :Hello bot)\r\n\r\nCommand:"),
                                    QStringLiteral("Custom command")));
    if (c.isEmpty())
        return;
    // A command is known by its first four letters: "Quitar" is a QUIT.
    const QString word = UCase(Left(c, 4));
    QString rest = processRest(c);
    if (word == u"JOIN") {
        send(QStringLiteral("PART ") + CanalActual);
        clearUsers();
        const QString room = processParam(rest);
        send(QStringLiteral("JOIN ") + room);
        // In lower case, as every other way to a new main room: the
        // dispatcher knows the main room's lines by the lower-cased name.
        CanalActual = LCase(room);
        txtChannel->setText(CanalActual);
    } else if (word == u"PART") {
        clearUsers();
        send(QStringLiteral("PART ") + CanalActual);
        CanalActual.clear();
        txtChannel->clear();
    } else if (word == u"NICK") {
        txtNick->setText(processParam(rest));
        cmdNick_Click();
    } else if (word == u"QUIT") {
        display(QStringLiteral(
            "<!> QUIT message canceled! Please click the X button in the bottom right corner of the window!"));
    } else {
        send(c);
    }
}

void frmIRC::clearUsers()
{
    lstUsers->clear();
    ListView1->clear();
    TxtUsala->clear();  // empty, as a change of room leaves it
}
