// The main window and its session: the procedures other windows call hand
// over to the session, and the main window answers what the session asks
// of the windows (those of further rooms are in frmIRCWindows.cpp).
#include "core/Function.h"
#include "core/MainRoom.h"
#include "core/ReceivedLine.h"
#include "core/Session.h"
#include "core/frmIRC.h"
#include "platform/LogBox.h"
#include "platform/Text.h"
#include "windows/frmContestador.h"
#include "windows/frmInvita.h"
#include "windows/frmServer.h"
#include "windows/frmWhois.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace platform;
using namespace Function;

// --- Handed over to the session --------------------------------------------------------

void frmIRC::send(const QString& msg) { session_->send(msg); }

void frmIRC::processCommand() { session_->processCommand(); }

void frmIRC::CleanWhois() { session_->dispatcher.CleanWhois(); }

QString frmIRC::farewellText() { return chat::Session::farewellText(); }

// Socket events go straight to the session unchanged, and both close and error below end in the
// same ended() call, so the session cannot tell a closed connection from a failed one.
void frmIRC::sockIRC_Connect() { session_->connected(); }

void frmIRC::sockIRC_LineArrival(const QByteArray& line) { session_->lineArrived(line); }

void frmIRC::sockIRC_Close() { session_->ended(); }

void frmIRC::sockIRC_Error() { session_->ended(); }

// These keep frmIRC's names for callers while chat's free functions do the work; processParam
// takes msg by non-const reference, so it may change the caller's string.
QString frmIRC::processParam(QString& msg) { return chat::processParam(msg); }

QString frmIRC::firstParam(const QString& msg) { return chat::firstParam(msg); }

QString frmIRC::processRest(const QString& msg) { return chat::processRest(msg); }

QString frmIRC::IdentificaChannel(QString nDatos) { return chat::IdentificaChannel(std::move(nDatos)); }

QString frmIRC::QuikChannel(QString nDatos) { return chat::QuikChannel(std::move(nDatos)); }

// --- What the session asks of the windows ------------------------------------------------

void frmIRC::logEntry(QStringView time, QStringView line)
{
    // Built once on the first call and reused, so every entry sets the same white colour before
    // its text is appended.
    static const QColor white(Qt::white);
    LogBox* log = frmServer::instance()->RichTextBox1;
    log->setSelColor(white);
    // Each entry is the time, a blank, the line and a trailing blank, appended as a single line of
    // the server window's box.
    log->appendLine({time, u" ", line, u" "});
}

chat::MainRoomEvents& frmIRC::mainRoom() { return *mainRoom_; }

void frmIRC::autoAnswer(const QString& nick, const QString& text)
{
    // Reading the box loads the auto-answer's window, hidden.
    if (frmContestador* answer = frmContestador::instance(); answer->Check1->isChecked())
        answer->contesta(nick, text);
}

void frmIRC::setNickBox(const QString& nick) { txtNick->setText(nick); }

void frmIRC::ownNickChanged(const QString& nick)
{
    // Read before the nick box is overwritten, so the saved nick is the one shown before the
    // change; GuardaDatos runs only after both saved values and the new nick are in place.
    NickGuardado = txtNick->text();
    PassGuardado = TxtPass->text();
    txtNick->setText(nick);
    GuardaDatos();
}

void frmIRC::setChatBox(const QString& text) { txtChatMsg->setPlainText(text); }

void frmIRC::invited(const QString& room)
{
    // The room goes into the invitation window before it shows, so it is never seen empty.
    frmInvita::instance()->Text1->setText(room);
    frmInvita::instance()->Show();
}

void frmIRC::showWhois(const DatosWhois& whois)
{
    frmWhois* w = frmWhois::instance();
    w->Text1->setText(whois.Nombre);
    w->Text2->setText(whois.Canales);
    w->Text3->setText(whois.Servidor);
    // Only the host is trimmed; the other fields go in as received, and the caption names the nick
    // asked about.
    w->Text4->setText(Trim(whois.Host));
    w->setCaption(QStringLiteral("Quien es ") + whois.Nick);
    w->Show();
}
