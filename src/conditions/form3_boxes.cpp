// The input boxes of the design-conditions screen: selection, the Enter chain, and which results
// each box withdraws when it is clicked or typed into.
#include "app/application.h"
#include "conditions/form3.h"
#include "platform/checked.h"
#include "platform/number_text.h"
#include "platform/text_behaviour.h"

namespace conditions {

void Form3::connectBoxes() {
    // The site name is long: a double click keeps more of its head.
    platform::connectSelection(Text1, 30);
    for (platform::TextBox* box : {&Text2, &text3, &Text13, &text4, &Text5, &Text6, &Text7, &Text8, &Text10,
                                   &Text12, &Text14, &Text11, &Text9, &Text15}) {
        platform::connectSelection(*box, 10);
    }
    Text1.onClick = [this] { Text1_Click(); };
    Text2.onClick = [this] { Text2_Click(); };
    text3.onClick = [this] { text3_Click(); };
    Text13.onClick = [this] { Text13_Click(); };
    text4.onClick = [this] { text4_Click(); };
    Text5.onClick = [this] { Text5_Click(); };
    Text6.onClick = [this] { Text6_Click(); };
    Text7.onClick = [this] { Text7_Click(); };
    Text8.onClick = [this] { Text8_Click(); };
    Text10.onClick = [this] { Text10_Click(); };
    Text12.onClick = [this] { Text12_Click(); };
    Text14.onClick = [this] { Text14_Click(); };
    Text11.onClick = [this] { Text11_Click(); };
    Text9.onClick = [this] { Text9_Click(); };
    Text15.onClick = [this] { Text15_Click(); };

    Text1.onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    Text2.onKeyPress = [this](int& k) { Text2_KeyPress(k); };
    text3.onKeyPress = [this](int& k) { text3_KeyPress(k); };
    Text13.onKeyPress = [this](int& k) { Text13_KeyPress(k); };
    text4.onKeyPress = [this](int& k) { text4_KeyPress(k); };
    Text5.onKeyPress = [this](int& k) { Text5_KeyPress(k); };
    Text6.onKeyPress = [this](int& k) { Text6_KeyPress(k); };
    Text7.onKeyPress = [this](int& k) { Text7_KeyPress(k); };
    Text8.onKeyPress = [this](int& k) { Text8_KeyPress(k); };
    Text10.onKeyPress = [this](int& k) { Text10_KeyPress(k); };
    Text12.onKeyPress = [this](int& k) { Text12_KeyPress(k); };
    Text14.onKeyPress = [this](int& k) { Text14_KeyPress(k); };
    Text11.onKeyPress = [this](int& k) { Text11_KeyPress(k); };
    Text9.onKeyPress = [this](int& k) { Text9_KeyPress(k); };
    Text15.onKeyPress = [this](int& k) { Text15_KeyPress(k); };

    Text10.onChange = [this] { Text10_Change(); };
    Text7.onLostFocus = [this] { Text7_LostFocus(); };
}

// ---- Clicks: the whole text selected, then what the box's value feeds withdrawn.

// The site feeds no result.
void Form3::Text1_Click() { platform::selectAllText(Text1); }

void Form3::Text2_Click() {
    platform::selectAllText(Text2);
    fullReset();
}

void Form3::text3_Click() {
    platform::selectAllText(text3);
    fullReset();
}

void Form3::Text13_Click() {
    platform::selectAllText(Text13);
    fullReset();
}

void Form3::text4_Click() {
    platform::selectAllText(text4);
    fullReset();
}

void Form3::Text5_Click() {
    platform::selectAllText(Text5);
    fullReset();
}

void Form3::Text6_Click() {
    platform::selectAllText(Text6);
    fullReset();
}

void Form3::Text7_Click() {
    platform::selectAllText(Text7);
    kaReset();
    fullReset();
}

void Form3::Text8_Click() {
    platform::selectAllText(Text8);
    kaReset();
    fullReset();
}

// The engineer takes δ over: it is no longer the computed one.
void Form3::Text10_Click() {
    platform::selectAllText(Text10);
    kaReset();
    fullReset();
    app_.design.deltaDerivedFlag = 0;
}

// Only the section design uses this δ.
void Form3::Text12_Click() {
    platform::selectAllText(Text12);
    sectionReset();
}

void Form3::Text14_Click() {
    Text14.setBorderStyle(platform::BorderStyle::FixedSingle);
    platform::selectAllText(Text14);
    fullReset();
}

// φB taken over: a μ derived from it goes, and KA becomes the typed one.
void Form3::Text11_Click() {
    platform::selectAllText(Text11);
    if (opt6.value()) {
        Text9.setText("");
        opt6.setValue(false);
    }
    opt1.setValue(true);
    fullReset();
}

// μ taken over: it becomes the typed one.
void Form3::Text9_Click() {
    Text9.setBorderStyle(platform::BorderStyle::FixedSingle);
    opt5.setValue(true);
    platform::selectAllText(Text9);
    kaReset();
    fullReset();
}

// KA taken over: it becomes the typed one, also while the slope keeps "直接入力" disabled.
void Form3::Text15_Click() {
    Text15.setBorderStyle(platform::BorderStyle::FixedSingle);
    opt1.setValue(true);
    platform::selectAllText(Text15);
    fullReset();
}

// ---- Key presses: Enter moves along the chain; every key withdraws what the box feeds.

void Form3::Text1_KeyPress(int& keyAscii) { platform::enterMovesTo(keyAscii, opt_T); }

void Form3::Text2_KeyPress(int& keyAscii) {
    platform::enterMovesTo(keyAscii, text3);
    fullReset();
}

void Form3::text3_KeyPress(int& keyAscii) {
    // The short-term ft is asked for only in the seismic case, where its box is shown.
    platform::enterMovesTo(keyAscii, Text13.visible() ? static_cast<platform::Control&>(Text13) : text4);
    fullReset();
}

void Form3::Text13_KeyPress(int& keyAscii) {
    platform::enterMovesTo(keyAscii, text4);
    fullReset();
}

void Form3::text4_KeyPress(int& keyAscii) {
    platform::enterMovesTo(keyAscii, Text5);
    fullReset();
}

void Form3::Text5_KeyPress(int& keyAscii) {
    platform::enterMovesTo(keyAscii, Text6);
    fullReset();
}

void Form3::Text6_KeyPress(int& keyAscii) {
    platform::enterMovesTo(keyAscii, cbo1);
    fullReset();
}

void Form3::Text7_KeyPress(int& keyAscii) {
    platform::enterMovesTo(keyAscii, Text8);
    kaReset();
    fullReset();
}

void Form3::Text8_KeyPress(int& keyAscii) {
    platform::enterMovesTo(keyAscii, Text10);
    kaReset();
    fullReset();
}

void Form3::Text10_KeyPress(int& keyAscii) {
    if (platform::enterMovesTo(keyAscii, Text12)) kaReset();
    fullReset();
}

void Form3::Text12_KeyPress(int& keyAscii) {
    platform::enterMovesTo(keyAscii, cbo2);
    sectionReset();
}

void Form3::Text14_KeyPress(int& keyAscii) {
    platform::enterMovesTo(keyAscii, Text11);
    fullReset();
}

// With KA typed the chain goes on to μ, which is then typed too.
void Form3::Text11_KeyPress(int& keyAscii) {
    const bool toMu = opt1.value();
    if (platform::enterMovesTo(keyAscii, toMu ? static_cast<platform::Control&>(Text9) : opt5) && toMu) {
        Text9.setBorderStyle(platform::BorderStyle::FixedSingle);
    }
    fullReset();
}

// With KA typed the chain goes on to KA, which is then typed too.
void Form3::Text9_KeyPress(int& keyAscii) {
    const bool toKa = opt1.value();
    if (platform::enterMovesTo(keyAscii, toKa ? static_cast<platform::Control&>(Text15) : cmd1) && toKa) {
        Text15.setBorderStyle(platform::BorderStyle::FixedSingle);
    }
    fullReset();
}

void Form3::Text15_KeyPress(int& keyAscii) {
    platform::enterMovesTo(keyAscii, cmd3);
    fullReset();
}

// Any edit of the text: the program's own writes (the δ button, the case buttons, the project reader)
// set the flag themselves after writing.
void Form3::Text10_Change() { app_.design.deltaDerivedFlag = 0; }

// β is stored at once, so that what runs before the next full read sees it. A sloping backfill
// takes the typed KA away: KA is then computed.
void Form3::Text7_LostFocus() {
    auto& d = app_.design;
    d.backSlopeAngle = platform::toSingle(platform::readNumber(Text7.text()));
    const bool level = d.backSlopeAngle == 0;
    if (!level) {
        opt1.setValue(false);
        Text15.setText("");
    }
    cmd5.setEnabled(level);
    opt1.setEnabled(level);
}

}  // namespace conditions
