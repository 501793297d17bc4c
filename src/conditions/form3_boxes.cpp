// The input boxes of the design-conditions screen: their table, and what a box does of its own.
#include "conditions/form3.h"
#include "platform/box_number.h"
#include "platform/input.h"
#include "platform/text_behaviour.h"
#include "workspace/workspace.h"

namespace conditions {

// A click selects the text, then the box withdraws what its value feeds; so does every key. The site
// name is long: a double click keeps more of its head.
platform::BoxRules Form3::boxTable() {
    using platform::ImeMode;
    using platform::kFrictionAngle;
    using platform::kNotNegative;
    const platform::Handler reset = [this] { fullReset(); };
    const platform::Handler kaAndReset = [this] {
        kaReset();
        fullReset();
    };
    // The short-term ft is asked for only in the seismic case, where its box is shown; its range
    // counts then only (see the checks).
    const auto shortTermOrBearing = [this]() -> platform::Control& {
        return Text13.visible() ? Text13 : text4;
    };
    return {{
        // box  caret  Enter moves to  withdraws  input mode  range
        {Text1, 30, opt_T, {}, ImeMode::hiragana},
        {Text2, 10, text3, reset, ImeMode::off, kNotNegative},
        {text3, 10, shortTermOrBearing, reset, ImeMode::off, kNotNegative},
        {Text13, 10, text4, reset, ImeMode::off},
        {text4, 10, Text5, reset, ImeMode::off, kNotNegative},
        {Text5, 10, Text6, reset, ImeMode::off, kNotNegative},
        {Text6, 10, cbo1, reset, ImeMode::off, kNotNegative},
        {Text7, 10, Text8, kaAndReset, ImeMode::off, platform::kSlopeAngle},
        {Text8, 10, Text10, kaAndReset, ImeMode::off, kFrictionAngle},
        {Text10, 10, Text12, reset, ImeMode::off, kFrictionAngle},
        // Only the section design uses this δ.
        {Text12, 10, cbo2, [this] { app_.withdrawSection(); }, ImeMode::off, kFrictionAngle},
        {Text14, 10, Text11, reset, ImeMode::off, kNotNegative},
        {Text11, 10, {}, reset, ImeMode::off, kFrictionAngle},
        {Text9, 10, {}, reset, ImeMode::off, kNotNegative},
        // Every soil presses: a KA of 0 would pass every check.
        {Text15, 10, cmd3, reset, ImeMode::off, platform::kPositive},
    }};
}

// ---- Clicks: each runs before its row selects the text and withdraws what the box feeds.

void Form3::Text14_Click() { Text14.setBorderStyle(platform::BorderStyle::fixedSingle); }

// φB taken over: a μ derived from it goes, and KA becomes the typed one.
void Form3::Text11_Click() {
    if (opt6.value()) {
        Text9.setText("");
        opt6.setValue(false);
    }
    opt1.setValue(true);
}

// μ taken over: it becomes the typed one, and KA computed with the old one goes.
void Form3::Text9_Click() {
    Text9.setBorderStyle(platform::BorderStyle::fixedSingle);
    opt5.setValue(true);
    kaReset();
}

// KA taken over: it becomes the typed one, also while the slope keeps "直接入力" disabled.
void Form3::Text15_Click() {
    Text15.setBorderStyle(platform::BorderStyle::fixedSingle);
    opt1.setValue(true);
}

// The engineer takes δ over: it is no longer the computed one.
void Form3::Text10_Click() {
    kaReset();
    app_.design.deltaDerivedFlag = 0;
}

// ---- Key presses: each runs before its row moves on with Enter and withdraws what the box feeds.

void Form3::Text10_KeyPress(int& keyAscii) {
    if (keyAscii == platform::input::kEnter) kaReset();
}

void Form3::Text11_KeyPress(int& keyAscii) {
    const bool toMu = opt1.value();
    if (platform::enterMovesTo(keyAscii, toMu ? static_cast<platform::Control&>(Text9) : opt5) && toMu) {
        Text9.setBorderStyle(platform::BorderStyle::fixedSingle);
    }
}

void Form3::Text9_KeyPress(int& keyAscii) {
    const bool toKa = opt1.value();
    if (platform::enterMovesTo(keyAscii, toKa ? static_cast<platform::Control&>(Text15) : cmd1) && toKa) {
        Text15.setBorderStyle(platform::BorderStyle::fixedSingle);
    }
}

// Any edit of the text: the program's own writes (the δ button, the case buttons, the project reader)
// set the flag themselves after writing.
void Form3::Text10_Change() { app_.design.deltaDerivedFlag = 0; }

// Only the engineer's edits count: the program writes μ while the focus is elsewhere. Otherwise a μ
// typed beside "tanφ" would be saved as tan φB's and computed over when the project is opened.
void Form3::Text9_Change() {
    if (!Text9.hasFocus() || opt5.value()) return;
    // The typing goes on where it was: the option's click selects the whole text.
    const int start = Text9.selStart(), length = Text9.selLength();
    Text9.setBorderStyle(platform::BorderStyle::fixedSingle);
    opt5.setValue(true);
    Text9.setSelStart(start);
    Text9.setSelLength(length);
}

void Form3::Text11_Change() {
    if (!Text11.hasFocus() || !opt6.value()) return;
    Text9.setText("");
    opt6.setValue(false);
}

// β is stored at once, so that what runs before the next full read sees it. A sloping backfill
// takes the typed KA away: KA is then computed.
void Form3::Text7_LostFocus() {
    auto& d = app_.design;
    d.backSlopeAngle = platform::readSingle(Text7, "地平面と水平面とのなす角度");
    const bool level = d.backSlopeAngle == 0;
    if (!level) {
        opt1.setValue(false);
        Text15.setText("");
    }
    cmd5.setEnabled(level);
    opt1.setEnabled(level);
}

}  // namespace conditions
