// The input boxes of the design-conditions screen: their table, and what a box does of its own.
#include <optional>
#include <string>

#include "conditions/form3.h"
#include "platform/input.h"
#include "platform/text_behaviour.h"
#include "workspace/workspace.h"

namespace conditions {
namespace {

constexpr const char* kWallFrictionMissing = "壁背面と土との間の壁面摩擦角を入力してください。";

}  // namespace

// A click selects the text, then the box withdraws what its value feeds; so does every key. The site
// name is long: a double click keeps more of its head. A row's file line counts from the group's
// first line: the two standard options come before the site, the two soil lists after the strength.
platform::BoxRules Form3::boxTable() {
    using platform::ImeMode;
    using platform::kFrictionAngle;
    using platform::kNotNegative;
    auto& d = app_.design;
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
    // φ is named as the standard names it; no message without a standard.
    const auto road = [this] { return designStandard() == DesignStandard::roadEarthwork; };
    const auto phi = [road] { return std::string(road() ? "せん断抵抗角" : "内部摩擦角"); };
    const auto phiMissing = [this, phi]() -> std::string {
        return designStandard() ? phi() + "を入力してください。" : std::string();
    };
    // A missing C or φB sends KA to the typed mode, whichever mode was chosen.
    const auto kaTyped = [this](platform::Refusal& r) { r.then = [this] { opt1.setValue(true); }; };
    // A number of the conditions, typed with the input method off.
    const auto number = [&](platform::TextBox& box, platform::NextInput next, platform::Handler withdraw,
                            std::optional<platform::Range> range, platform::Wording quantity,
                            platform::Wording missing, float& field, int fileLine) {
        return platform::BoxRule{.box = box,
                                 .caret = 10,
                                 .next = std::move(next),
                                 .withdraw = std::move(withdraw),
                                 .ime = ImeMode::off,
                                 .range = range,
                                 .quantity = std::move(quantity),
                                 .missing = std::move(missing),
                                 .field = &field,
                                 .fileLine = fileLine};
    };
    platform::BoxRule cohesion = number(Text14, Text11, reset, kNotNegative, "基礎地盤の土の粘着力",
                                        "土の粘着力を入力してください。", d.foundationCohesion, 17);
    cohesion.whenMissing = kaTyped;
    platform::BoxRule baseAngle = number(
        Text11, {}, reset, kFrictionAngle, [phi] { return "基礎地盤の" + phi(); }, phiMissing,
        d.foundationFrictionAngle, 14);
    baseAngle.whenMissing = kaTyped;
    platform::BoxRule mu =
        number(Text9, {}, reset, kNotNegative, "底面の摩擦係数", "底面の摩擦係数を入力又は計算してください。",
               d.baseFrictionCoefficient, 12);
    // Unless μ is typed, the engineer chooses how to have it.
    mu.whenMissing = [this](platform::Refusal& r) {
        if (!opt5.value()) r.focus = &opt5;
    };
    // Every soil presses: a KA of 0 would pass every check.
    platform::BoxRule ka =
        number(Text15, cmd3, reset, platform::kPositive, "主働土圧係数",
               "主働土圧係数を入力又は計算してください。", d.activePressureCoefficient, 18);
    ka.whenMissing = [this](platform::Refusal& r) {
        r.caret = platform::Caret::wholeText;
        r.then = [this] {
            Text15.setBorderStyle(platform::BorderStyle::fixedSingle);
            opt1.setValue(true);
        };
    };
    return {{
        {.box = Text1,
         .caret = 30,
         .next = opt_T,
         .ime = ImeMode::hiragana,
         .missing = "築造地を入力してください。",
         .field = &d.constructionSite,
         .fileLine = 2},
        // box  Enter moves to  withdraws  range  quantity  missing  field  file line
        number(Text2, text3, reset, kNotNegative, "コンクリートの設計基準強度",
               "コンクリートの設計基準強度を入力してください。", d.concreteDesignStrength, 3),
        number(text3, shortTermOrBearing, reset, kNotNegative, "鉄筋の許容引張応力度（長期）",
               "鉄筋の許容引張応力度を入力してください。", d.allowableSteelStressLong, 6),
        // Asked for and held to its range in the seismic case only, after every other box (see the
        // checks).
        number(Text13, text4, reset, std::nullopt, "鉄筋の許容引張応力度（短期）", {},
               d.allowableSteelStressShort, 16),
        number(
            text4, Text5, reset, kNotNegative,
            [road] { return road() ? "地盤の許容支持力度（長期）" : "許容地耐力度（長期）"; },
            "許容地耐力度を入力してください。", d.allowableBearingLong, 7),
        number(Text5, Text6, reset, kNotNegative, "土の単位体積重量", "土の単位体積重量を入力してください。",
               d.soilUnitWeight, 8),
        number(Text6, cbo1, reset, kNotNegative, "鉄筋コンクリートの単位体積重量",
               "鉄筋コンクリートの単位体積重量を入力してください。", d.concreteUnitWeight, 9),
        number(Text7, Text8, kaAndReset, platform::kSlopeAngle, "地平面と水平面とのなす角度",
               "地平面と水平面とのなす角度を入力してください。", d.backSlopeAngle, 10),
        number(
            Text8, Text10, kaAndReset, kFrictionAngle, [phi] { return "背面土の" + phi(); }, phiMissing,
            d.backfillFrictionAngle, 11),
        number(Text10, Text12, reset, kFrictionAngle, "安定計算時の壁面摩擦角", kWallFrictionMissing,
               d.stabilityWallFrictionAngle, 13),
        // Only the section design uses this δ.
        number(
            Text12, cbo2, [this] { app_.withdrawSection(); }, kFrictionAngle, "断面計算時の壁面摩擦角",
            kWallFrictionMissing, d.sectionWallFrictionAngle, 15),
        cohesion,
        baseAngle,
        mu,
        ka,
    }};
}

// ---- Clicks: each runs before its row selects the text and withdraws what the box feeds.

void Form3::Text14_Click() { Text14.setBorderStyle(platform::BorderStyle::fixedSingle); }

// φB taken over: a μ derived from it goes, and KA becomes the typed one.
void Form3::Text11_Click() {
    if (opt6.value()) {
        Text9.clearText();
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
    Text9.clearText();
    opt6.setValue(false);
}

// β is stored at once, so that what runs before the next full read sees it. A sloping backfill
// takes the typed KA away: KA is then computed.
void Form3::Text7_LostFocus() {
    boxRules_.of(Text7).store();
    const bool level = app_.design.backSlopeAngle == 0;
    if (!level) {
        opt1.setValue(false);
        Text15.clearText();
    }
    cmd5.setEnabled(level);
    opt1.setEnabled(level);
}

}  // namespace conditions
