// "寸法の入力 >": the design conditions read afresh, checked in a fixed order, and handed over to the
// dimensions screen.
#include "conditions/form3.h"
#include "workspace/workspace.h"

namespace conditions {
namespace {

constexpr const char* kWallFrictionMissing = "壁背面と土との間の壁面摩擦角を入力してください。";
constexpr const char* kSoilKindMissing = "土質を入力してください。";

}  // namespace

void Form3::cmd3_Click() {
    HENSUU();
    if (const auto refusal = handOverRefusal()) return platform::present(app_.ui(), *refusal);
    app_.handOverToDimensions();
}

// Each box is asked for where the table of the screen asks for it, and must then hold a number;
// only σck has a bound of its own there. The signs and ranges come after every input is there.
std::optional<platform::Refusal> Form3::handOverRefusal() {
    using platform::inputError;
    using platform::requireNumber;
    const auto kaTyped = [this](platform::Refusal r) {
        r.then = [this] { opt1.setValue(true); };
        return r;
    };
    if (Text1.text().empty()) return inputError("築造地を入力してください。", &Text1);
    if (!opt_T.value() && !opt_D.value())
        return inputError("材料の許容応力度の計算方法を選択してください。", &opt_T);
    if (auto r = requireNumber(Text2, "コンクリートの設計基準強度を入力してください。")) return r;
    if (opt_D.value() && platform::typedValue(Text2) < 21)
        return inputError("コンクリートの設計基準強度を21N/mm2以上にしてください。", &Text2);
    platform::Refusal kaMissing = inputError("主働土圧係数を入力又は計算してください。", &Text15);
    kaMissing.caret = platform::Caret::wholeText;
    kaMissing.then = [this] {
        Text15.setBorderStyle(platform::BorderStyle::fixedSingle);
        opt1.setValue(true);
    };
    if (auto r = platform::firstMissing({
            {text3, "鉄筋の許容引張応力度を入力してください。"},
            {text4, "許容地耐力度を入力してください。"},
            {Text5, "土の単位体積重量を入力してください。"},
            {Text6, "鉄筋コンクリートの単位体積重量を入力してください。"},
            {cbo1, kSoilKindMissing},
            {Text7, "地平面と水平面とのなす角度を入力してください。"},
            {Text8, frictionAngleMessage()},
            {Text10, kWallFrictionMissing},
            {Text12, kWallFrictionMissing},
            {cbo2, kSoilKindMissing},
            // A missing C or φB sends KA to the typed mode, whichever mode was chosen.
            {Text14, kaTyped(inputError("土の粘着力を入力してください。", &Text14))},
            {Text11, kaTyped(inputError(frictionAngleMessage(), &Text11))},
            {Text9, inputError("底面の摩擦係数を入力又は計算してください。",
                               opt5.value() ? static_cast<platform::Control*>(&Text9) : &opt5)},
            {Text15, kaMissing},
        }))
        return r;
    // The short-term steel stress counts in the seismic case only (the normal case hides its box).
    const bool seismic = opt4.value();
    if (seismic) {
        if (auto r = requireNumber(Text13, "短期の鉄筋の許容引張応力度を入力してください。")) return r;
        // The dialog opens as it was last configured; the next press checks again.
        if (auto r = loadMethodRefusal()) return r;
    }
    if (auto r = platform::firstOutside(boxRules_.ranges())) return r;
    if (seismic) return platform::refuseOutside(Text13, platform::kNotNegative);
    return std::nullopt;
}

}  // namespace conditions
