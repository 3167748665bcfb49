#pragma once
// The passes of FormatoHTML over the IRC codes: colour, bold, underline, plain.
#include <QString>

namespace Function {

struct ColourState {
    qint16 foreground = 0;
    qint16 background = 0;
    bool open = false;  // a colour tag is open
};

// Turns the colour codes of text into font tags, exactly as the pass that
// looks for each Chr(3) one place after the last one handled and replaces
// its code where it first occurs in the whole text. Costs n log n, also for
// texts full of stray Chr(3), where the code replaced is an earlier one.
void replaceColourCodes(QString& text, ColourState& state);

// The colour pass, then the bold, underline and plain passes, in one walk
// along the text: what the four passes give whenever each colour code is
// replaced where it stands, that is unless a Chr(3) is passed over (a
// removed Chr(3) directly followed by another). Returns false then, and
// changes nothing.
bool replaceCodesInOnePass(QString& text, ColourState& colour, bool& bold, bool& underline);

}  // namespace Function
