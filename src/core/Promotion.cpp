#include "core/Promotion.h"

#include "core/Function.h"
#include "core/Hosts.h"
#include "platform/Errors.h"
#include "platform/EventPump.h"
#include "platform/Form.h"
#include "platform/Handlers.h"
#include "platform/TcpClient.h"
#include "platform/Text.h"
#include "platform/WireText.h"

#include <QPointer>
#include <array>
#include <optional>

using namespace platform;
using namespace Function;

namespace chat {

Promotion::Promotion(Form* window)
    : Winsock1(new TcpClient(window)), ServidorPromo(hosts::kPromotion), promoWindow_(window)
{
    on(Winsock1, &TcpClient::Connected, window, "Winsock1_Connect", [this] { Winsock1_Connect(); });
    on(Winsock1, &TcpClient::DataArrival, window, "Winsock1_DataArrival", [this] { Winsock1_DataArrival(); });
}

void Promotion::Actualizaciones(qint16 esperemos)
{
    promoWindow_->Show();
    // The wait goes on beside start-up rather than inside it: the program
    // runs normally meanwhile, as it would inside a timed wait.
    RunAfter(qMax(0, int(esperemos)) * 1000, promoWindow_, [this] {
        guard("Actualizaciones", [this] {
            Winsock1->Close();
            Winsock1->Connect(ServidorPromo, PuertoPromo);
        });
    });
}

void Promotion::Winsock1_Connect()
{
    BufferWeb.clear();
    promoRead_ = false;
    Winsock1->SendData(QByteArrayLiteral("GET /ClientePictures/PublicidadIRC.txt HTTP/1.1\r\n"
                                         "Accept: */*\r\n"
                                         "Accept: text/html\r\n"
                                         "Host: ") +
                       hosts::kPromotion.toLatin1() + "\r\n\r\n");
}

void Promotion::Winsock1_DataArrival()
{
    // Only the first delivery counts. Data that comes while its notice is
    // on screen must not raise a second one.
    if (promoRead_)
        return;
    promoRead_ = true;
    // The socket closes once the notice has gone.
    const auto close = [socket = QPointer<TcpClient>(Winsock1)] {
        if (socket)
            socket->Close();
    };
    try {
        const QString text = Winsock1->State() == TcpClient::sckConnected ? decodeLine(Winsock1->GetData()) : QString();
        BufferWeb += text;
        Verificacion(BufferWeb, close);
    } catch (const RuntimeError&) {
        close();
    }
}

namespace {

// The notice a reply holds: title, message and link, each the text between
// the first opening tag and the first closing tag after it; none without
// the status, with an empty or unclosed value, or without a title.
std::optional<std::array<QString, 3>> promotionNotice(const QString& reply)
{
    if (!reply.contains(QStringLiteral("HTTP/1.1 200 OK")))
        return std::nullopt;
    const std::array<std::pair<QString, QString>, 3> tags = {{
        {QStringLiteral("<promo>"), QStringLiteral("</promo>")},
        {QStringLiteral("<msg>"), QStringLiteral("</msg>")},
        {QStringLiteral("<url>"), QStringLiteral("</url>")},
    }};
    std::array<QString, 3> values;
    for (size_t i = 0; i < tags.size(); ++i) {
        const int open = InStr(reply, tags[i].first);
        if (open == 0)
            continue;
        const int start = open + int(tags[i].first.size());
        const int length = InStr(start, reply, tags[i].second) - start;
        if (length < 1)
            return std::nullopt;
        values[i] = Mid(reply, start, length);
    }
    if (values[0].isEmpty())
        return std::nullopt;
    return values;
}

}  // namespace

void Promotion::Verificacion(const QString& thebuffer, std::function<void()> then)
{
    if (const auto notice = promotionNotice(thebuffer))
        MuestraAlerta((*notice)[1], (*notice)[0], (*notice)[2], std::move(then));
    else if (then)
        then();
}

}  // namespace chat
