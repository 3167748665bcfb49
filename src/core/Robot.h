#pragma once
// The robot: the entries of a text file posted into the main room one a
// second, as if the user had typed them. Its box holds the entries and the
// buttons that open a file, empty the list, start and stop it. The main
// window is a Robot: the box and its controls are the window's own, reached
// under their own names.
#include <QString>
#include <functional>

class QGroupBox;
class QObject;
class QPushButton;
class QTimer;

namespace platform {
class ListBox;
class ToggleButton;
}  // namespace platform

namespace chat {

class Robot {
public:
    // Makes the box; its handlers run for context (the window). post puts
    // an entry into the main room, as the chat box posts a line.
    Robot(QObject* context, std::function<void(QString&)> post);

    QGroupBox* Frame5;
    platform::ListBox* List1;  // its entries; the selection is the one posted last
    QPushButton* Command22;    // Abrir
    QPushButton* Command23;    // Limpiar
    platform::ToggleButton* Command24;  // Iniciar
    QPushButton* Command25;    // Detener
    QTimer* Timer2;

    void Command22_Click();
    void Command23_Click();
    void Command24_Click();
    void Command25_Click();
    void Timer2_Timer();

private:
    // The next start begins again with the first entry.
    void stopRobot();

    std::function<void(QString&)> robotPost_;
    // The last file opened: the chat's "Guardar" keeps one of its own.
    QString robotFile_;
    // A step waits in a box, or a file is being loaded: ticks meanwhile do nothing.
    bool robotBusy_ = false;
};

}  // namespace chat
