// The input boxes of the dimensions screen: their table, and what a box does of its own.
#include "platform/input.h"
#include "platform/text_behaviour.h"
#include "stability/form4.h"
#include "workspace/workspace.h"

namespace stability {

// The chapter number and the wall symbol feed no result; every other box withdraws them all.
platform::BoxRules Form4::boxTable() {
    using platform::kNotNegative;
    using platform::kPositive;
    WallGeometry& g = app_.geometry;
    const platform::Handler withdraw = [this] { withdrawResults(); };
    // A number of the wall, typed with the input method off.
    const auto wall = [&](platform::TextBox& box, platform::NextInput next, const char* quantity,
                          const char* missing, platform::Range range, float& field, int fileLine) {
        return platform::BoxRule{.box = box,
                                 .caret = 10,
                                 .next = std::move(next),
                                 .withdraw = withdraw,
                                 .ime = platform::ImeMode::off,
                                 .range = range,
                                 .quantity = quantity,
                                 .missing = missing,
                                 .field = &field,
                                 .fileLine = fileLine};
    };
    // The fence height is asked for only while the fence is ticked.
    const auto fenceOrSurcharge = [this]() -> platform::Control& {
        return Text15.visible() ? Text15 : Text18;
    };
    // Enter past the toe length and the back surcharge: their boxes' own handlers. Missing: none for
    // the toe end and the front surcharge, asked for only with a toe.
    return {{
        {.box = Text1,
         .caret = 10,
         .next = Text2,
         .ime = platform::ImeMode::alphaFull,
         .missing = "§番号を入力してください。",
         .field = &g.chapterNumber,
         .fileLine = 0},
        {.box = Text2,
         .caret = 10,
         .next = text3,
         .ime = platform::ImeMode::alphaFull,
         .missing = "擁壁の記号を入力してください。",
         .field = &g.wallSymbol,
         .fileLine = 1},
        // box  Enter moves to  quantity  missing  range  field  file line
        wall(text3, text4, "背面と前面の地盤面の高低差", kDimensionMissing, kNotNegative, g.exposedHeight, 2),
        wall(text4, Text5, "根入れ深さ", kDimensionMissing, kNotNegative, g.embedmentDepth, 3),
        wall(Text5, Text10, "背面地盤面から天端までの高さ", kDimensionMissing, kNotNegative,
             g.stemTopAboveGround, 4),
        wall(Text10, Text14, "たて壁の天端の幅", kDimensionMissing, kPositive, g.stemTopWidth, 8),
        wall(Text14, Text11, "たて壁の前面の勾配", kDimensionMissing, kNotNegative, g.frontBatter, 12),
        wall(Text11, Text12, "たて壁の下端の幅", kDimensionMissing, kPositive, g.stemBottomWidth, 9),
        wall(Text12, Text6, "かかと版の長さ", kDimensionMissing, kNotNegative, g.heelLength, 10),
        wall(Text6, Text7, "底版の厚さ", kDimensionMissing, kPositive, g.slabThicknessAtStem, 5),
        wall(Text7, Text13, "かかと版の先端の厚さ", kDimensionMissing, kNotNegative, g.heelEndThickness, 6),
        wall(Text13, {}, "つま先版の長さ", kDimensionMissing, kNotNegative, g.toeLength, 11),
        wall(Text9, Text16, "つま先版の先端の厚さ", nullptr, kNotNegative, g.toeEndThickness, 7),
        wall(Text16, Text17, "ハンチの幅", kDimensionMissing, kNotNegative, g.haunchWidth, 14),
        wall(Text17, fenceOrSurcharge, "ハンチの高さ", kDimensionMissing, kNotNegative, g.haunchHeight, 15),
        // Checked only while the fence is ticked; Tab reaches it after the commands, by the fence.
        {.box = Text15,
         .caret = 10,
         .next = Text18,
         .withdraw = withdraw,
         .quantity = "フェンスの高さ",
         .field = &g.fenceHeight,
         .fileLine = 13,
         .inTabChain = false},
        wall(Text18, {}, "背面上載荷重", kSurchargeMissing, kNotNegative, g.backSurcharge, 16),
        wall(Text19, cmd4, "前面上載荷重", nullptr, kNotNegative, g.frontSurcharge, 17),
    }};
}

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
