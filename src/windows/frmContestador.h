#pragma once
// The auto-answer: while its box is ticked, a private line that reaches the
// end of the dispatcher's private branch is answered with the text below,
// "(USUARIO)" standing for the sender and "(HORA)" for the time of day.
#include "platform/Form.h"

#include <QHash>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace platform {
class TextBox;
}

class frmContestador : public platform::FormOf<frmContestador> {
    Q_OBJECT
public:
    frmContestador();

    // Answers Nicks, who sent text. Nobody is answered twice within kPausa:
    // two clients that answer each other would talk until the server
    // dropped them. And nobody at all within kPasoGlobal of the last answer:
    // a burst of senders would have the server drop the user for flooding.
    // A sender due an answer meanwhile gets none, not a late one.
    static constexpr qint64 kPausa = 60000;      // ms
    static constexpr qint64 kPasoGlobal = 2000;  // ms
    void contesta(const QString& Nicks, const QString& text);

    // When each sender (in lower case) was last answered, and when anyone
    // was, in ms of Reloj: a steady clock, unless a test sets its own.
    QHash<QString, qint64> Respondidos;
    std::optional<qint64> UltimaRespuesta;
    static qint64 steadyMs();
    static inline std::function<qint64()> Reloj = steadyMs;

    std::array<QLabel*, 2> SkinLabel1;
    platform::TextBox* Text1;  // the answer text, line ends as stored
    QCheckBox* Check1;      // on while ticked
    QPushButton* Command1;  // "Aceptar"

    void Check1_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
};
