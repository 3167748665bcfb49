#pragma once
// The text style of the chat box: bold and underline, the font and
// background swatches, mix colour, the colour palette that inserts a colour
// code, the rainbow switch, and ReConfigura, which brings the saved style
// back. Each choice goes into the codes wrapped around every line sent
// (FormatoTexto), into the chat box's look and into the settings file. The
// main window is a TextStyle: the controls are the window's own, reached
// under their own names.
#include <QString>
#include <Qt>
#include <array>

class QAction;
class QMenu;
class QPlainTextEdit;
class QTimer;
class QWidget;

namespace platform {
class ColorSwatch;
class PictureBox;
class Shape;
class ToggleButton;
}  // namespace platform

namespace chat {

class TextStyle {
public:
    // Makes the controls for chatBox; their handlers run for window, which
    // owns the pop-up menu. Returns the row that holds them.
    QWidget* buildStyle(QPlainTextEdit* chatBox, QWidget* window);

    platform::ToggleButton* Command2 = nullptr;   // Negrita
    platform::ToggleButton* Command3 = nullptr;   // Subrayada
    platform::ToggleButton* Command29 = nullptr;  // Mix color
    std::array<platform::ColorSwatch*, 17> Option1{};  // font colour swatches
    std::array<platform::ColorSwatch*, 17> Option2{};  // background swatches
    platform::PictureBox* Picture1 = nullptr;  // colour palette
    platform::Shape* Shape1 = nullptr;         // frame of the palette cell under the mouse
    QMenu* mcolor = nullptr;                   // "Colores", the chat button's pop-up menu
    QAction* minsert = nullptr;
    QAction* mcolors = nullptr;
    QTimer* Timer3 = nullptr;                  // mix colour's step

    qint32 ColumnaPaleta = 0;  // column of the palette cell under the mouse
    qint32 FilaPaleta = 0;     // its row times 4
    qint16 MixColor = 0;       // 0: mix colour off; else the next font swatch + 1

    void Command2_Click();
    void Command3_Click();
    void Command29_Click();
    void Option1_Click(int Index);
    void Option2_Click(int Index);
    void Picture1_MouseMove(int X, int Y);
    void Picture1_Click();
    void minsert_Click();
    void mcolors_Click();
    void Timer3_Timer();
    void cmdChat_MouseUp(Qt::MouseButton Button);
    void ReConfigura();

private:
    // Bold and underline: each click switches its code in and out.
    void toggleCode(platform::ToggleButton* button, const QString& code, int slot, void (*show)(QWidget*, bool),
                    QString& saved);

    QPlainTextEdit* styleChatBox_ = nullptr;
};

}  // namespace chat
