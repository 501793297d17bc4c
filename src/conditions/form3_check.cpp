// "寸法の入力 >": the design conditions read afresh, checked in a fixed order, and handed over to the
// dimensions screen.
#include "conditions/form3.h"
#include "workspace/workspace.h"

namespace conditions {
namespace {

constexpr const char* kSoilKindMissing = "土質を入力してください。";

}  // namespace

void Form3::cmd3_Click() {
    HENSUU();
    if (const auto refusal = handOverRefusal()) return platform::present(app_.ui(), *refusal);
    app_.handOverToDimensions();
}

// Each box is asked for where the table of the screen asks for it, and must then hold a number; the
// standard, σck's bound of its own and the soil lists are asked for between the boxes (see
// refusalAfter). The signs and ranges come after every input is there.
std::optional<platform::Refusal> Form3::handOverRefusal() {
    for (const platform::BoxRule* row : boxRules_.requiredRows()) {
        if (auto r = row->refusal()) return r;
        if (auto r = refusalAfter(row->box)) return r;
    }
    // The short-term steel stress counts in the seismic case only (the normal case hides its box).
    const bool seismic = opt4.value();
    if (seismic) {
        if (auto r = platform::requireNumber(Text13, "短期の鉄筋の許容引張応力度を入力してください。"))
            return r;
        // The dialog opens as it was last configured; the next press checks again.
        if (auto r = loadMethodRefusal()) return r;
    }
    if (auto r = boxRules_.firstOutside()) return r;
    if (seismic) return platform::refuseOutside(Text13, platform::kNotNegative);
    return std::nullopt;
}

std::optional<platform::Refusal> Form3::refusalAfter(const platform::TextBox& box) {
    using platform::inputError;
    if (&box == &Text1 && !designStandard())
        return inputError("材料の許容応力度の計算方法を選択してください。", &opt_T);
    if (&box == &Text2 && opt_D.value() && platform::typedValue(Text2) < 21)
        return inputError("コンクリートの設計基準強度を21N/mm2以上にしてください。", &Text2);
    if (&box == &Text6) return platform::Required(cbo1, kSoilKindMissing).refusal();
    if (&box == &Text12) return platform::Required(cbo2, kSoilKindMissing).refusal();
    return std::nullopt;
}

}  // namespace conditions
