#pragma once
// The promotion notice: fetched from the network's web server some time
// after start-up, and shown as a pop-up alert when the server offers one.
// The main window is a Promotion: its procedures and values are the
// window's own.
#include <QString>
#include <functional>

namespace platform {
class Form;
class TcpClient;
}  // namespace platform

namespace chat {

class Promotion {
public:
    // The fetch of window, whose socket's events run for it.
    explicit Promotion(platform::Form* window);

    // Shows the window and, esperemos seconds later, asks the web server
    // for the notice.
    void Actualizaciones(qint16 esperemos);
    // Shows the notice that a reply of the web server holds, if any; then
    // runs once it has gone (at once when there is none).
    static void Verificacion(const QString& thebuffer, std::function<void()> then = {});
    void Winsock1_Connect();
    void Winsock1_DataArrival();

    platform::TcpClient* Winsock1;
    QString BufferWeb;
    // Where the fetch connects: the promotion server, unless a test points
    // it at a server of its own.
    QString ServidorPromo;
    int PuertoPromo = 80;

private:
    platform::Form* promoWindow_;
    bool promoRead_ = false;  // the reply's first delivery has been handled
};

}  // namespace chat
