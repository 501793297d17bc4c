// What the input boxes of the dimensions screen do of their own; the selection, the Enter chain and
// the withdrawals are their rows in the screen's box rules.
#include "platform/input.h"
#include "platform/text_behaviour.h"
#include "stability/form4.h"

namespace stability {

void Form4::toeFrameRule(const platform::TextBox& box, bool clearChoice) {
    if (!emptyOrZero(box)) {
        Frame2.setVisible(true);
        return;
    }
    Frame2.setVisible(false);
    if (clearChoice) {
        opt3.setValue(false);
        opt4.setValue(false);
    }
}

void Form4::Text13_Click() { toeFrameRule(Text13, true); }

// Enter moves to `next`, then, for a wall without toe, on to `withoutToe`: the box between gains
// and loses the focus on the way.
void Form4::enterPastToe(int& keyAscii, platform::Control& next, platform::Control& withoutToe) {
    if (!platform::enterMovesTo(keyAscii, next)) return;
    if (!emptyOrZero(Text13)) return;
    int enter = platform::input::kEnter;
    platform::enterMovesTo(enter, withoutToe);
}

// The end thickness first, as for any wall; a wall without toe goes on to the haunch.
void Form4::Text13_KeyPress(int& keyAscii) { enterPastToe(keyAscii, Text9, Text16); }

void Form4::Text18_KeyPress(int& keyAscii) { enterPastToe(keyAscii, Text19, cmd4); }

void Form4::Text12_LostFocus() {
    if (emptyOrZero(Text12)) Text7.setText("0");
}

void Form4::Text7_LostFocus() {
    if (emptyOrZero(Text7)) Text12.setText("0");
}

// An empty haunch leg is not yet typed; only a "0" does away with the haunch.
void Form4::Text16_LostFocus() {
    if (Text16.text() == "0") Text17.setText("0");
}

void Form4::Text17_LostFocus() {
    if (Text17.text() == "0") Text16.setText("0");
}

void Form4::Text13_LostFocus() {
    toeFrameRule(Text13, false);
    if (emptyOrZero(Text13)) Text9.setText("0");
}

void Form4::Text9_LostFocus() {
    toeFrameRule(Text9, false);
    if (emptyOrZero(Text9)) Text13.setText("0");
}

}  // namespace stability
