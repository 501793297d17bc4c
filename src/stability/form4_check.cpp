// The stability check of the dimensions screen: the inputs it requires, the run, the verdicts on
// the panel, and the key dialogs with their guide values and reaction schematics.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

#include "calc/section_engine.h"
#include "calc/stability_engine.h"
#include "platform/box_number.h"
#include "platform/checked.h"
#include "platform/input_check.h"
#include "platform/number_text.h"
#include "stability/check_method.h"
#include "stability/form14.h"
#include "stability/form19.h"
#include "stability/form21.h"
#include "stability/form26.h"
#include "stability/form4.h"
#include "stability/key_dialog.h"
#include "stability/key_schematic.h"
#include "workspace/option_choice.h"
#include "workspace/workspace.h"

namespace stability {
namespace {

constexpr platform::Color kPass = platform::qbColor(0);
constexpr platform::Color kFail = platform::qbColor(13);

// One verdict row: colour, name, value, then the pass text, or the fail text and a beep.
struct Row {
    platform::Label& name;
    platform::Label& value;
    platform::Label& verdict;
};

struct Verdict {
    const char* name;
    float value;
    bool pass;
    std::string passText;
    std::string failText;
    bool writeFailText = true;
    bool beepOnFail = true;
};

void writeRow(platform::Ui& ui, const Row& row, const Verdict& v) {
    const platform::Color colour = v.pass ? kPass : kFail;
    for (platform::Label* label : {&row.name, &row.value, &row.verdict}) label->setForeColor(colour);
    row.name.setCaption(v.name);
    row.value.setCaption(platform::formatNumber(v.value, "0.000"));
    if (v.pass) {
        row.verdict.setCaption(v.passText);
    } else if (v.writeFailText) {
        row.verdict.setCaption(v.failText);
        if (v.beepOnFail) ui.beep();
    }
}

// A safety factor against its limit, as the run judged it: "> 1.5∴O.K" or "< 1.5∴NG".
Verdict factor(float f, const LimitCheck& check) {
    const std::string k = platform::formatNumber(check.limit, "0.0");
    return {"F =", f, check.passes, "> " + k + "∴O.K", "< " + k + "∴NG"};
}

// |e| against B/n: "< B/6∴O.K" or "> B/6∴NG".
Verdict eccentricity(float e, int n, const LimitCheck& check) {
    const std::string limit = "B/" + std::to_string(n);
    return {"e(m)=", std::fabs(e), check.passes, "< " + limit + "∴O.K", "> " + limit + "∴NG"};
}

}  // namespace

// ---- "安定性の検討"

void Form4::storeCheckedDimensions() {
    section::writeLengths(app_.geometry, [this] {
        for (const platform::TextBox* box : checkedDimensions()) boxRules_.of(*box).store();
    });
}

float Form4::baseWidthOfBoxes() const {
    return baseWidthOf(readDimension(Text11), readDimension(Text13), readDimension(Text12), "擁壁の寸法");
}

void Form4::cmd3_Click() {
    storeCheckedDimensions();
    const CheckMethods methods = readCheckMethods();
    if (const auto refusal = stabilityCheckRefusal(methods)) return platform::present(app_.ui(), *refusal);
    GamenHyouji(methods, CheckedDimensions::stored);
    cmd1.setFocus();
}

std::optional<platform::Refusal> Form4::stabilityCheckRefusal() {
    return stabilityCheckRefusal(readCheckMethods());
}

// The boxes are asked for in the order of their rows, each then a number; the boxes the run reads
// without always asking for them (the toe end, the front surcharge) must be numbers before the
// conditions that read them; signs and ranges come last.
std::optional<platform::Refusal> Form4::stabilityCheckRefusal(const CheckMethods& methods) {
    using platform::inputError;
    using platform::requireNumber;
    if (auto r = boxRules_.firstMissing()) return r;
    if (auto r = platform::firstNonNumber(boxRules_.unrequiredNumbers())) return r;
    // As the stored fields compare them.
    const bool heel = platform::typedValue(Text12) != 0 || platform::typedValue(Text7) != 0;
    if (heel && emptyOrZero(Text7)) return inputError(kDimensionMissing, &Text7);
    if (heel && emptyOrZero(Text12)) return inputError(kDimensionMissing, &Text12);
    const bool toe = platform::typedValue(Text13) != 0 || platform::typedValue(Text9) != 0;
    if (toe && emptyOrZero(Text9)) return inputError(kDimensionMissing, &Text9);
    if (toe && emptyOrZero(Text13)) return inputError(kDimensionMissing, &Text13);
    if (toe && Text19.text().empty()) return inputError(kSurchargeMissing, &Text19);
    if (chk1.value() == 1 && platform::typedValue(Text18) < 5) {
        return inputError(
            "上載荷重から５kN/m2を差し引いて算定する場合は、背面上載荷重を５kN/m2以上にしてください。",
            &Text18);
    }
    if (Frame2.visible() && !opt3.value() && !opt4.value())
        return inputError("前面土荷重の計算の有無を選択してください。");
    if (auto r = checkMethodRefusal(methods)) return r;
    if (chk_F.value() == 1) {
        if (auto r = requireNumber(Text15, "フェンスの高さを入力してください。")) return r;
    }
    if (!opt1.value() && !opt2.value()) {
        platform::Refusal r = inputError("土圧の鉛直成分の参入の有無を選択してください。");
        // Chosen for the engineer, who presses the button again.
        r.then = [this] { opt1.setValue(true); };
        return r;
    }
    return rangesRefusal();
}

// The criteria of the dialog of the case; a dialog that is not loaded has nothing chosen. The
// refusal opens the dialog, with the effective-width choice enabled when that is what is missing.
std::optional<platform::Refusal> Form4::checkMethodRefusal(const CheckMethods& methods) {
    constexpr const char* kOverturning = "転倒に対する検討方法を選択してください。";
    constexpr const char* kEffectiveArea = "底版の有効載荷面積に対する検討方法を選択してください。";
    const auto opening = [](const char* message, std::function<void()> open) {
        platform::Refusal r = platform::inputError(message);
        r.then = std::move(open);
        return r;
    };
    const bool cohesion = app_.design.foundationCohesion != 0;
    const auto calculationCase = app_.calculationCase();
    if (calculationCase == conditions::CalculationCase::normal) {
        const auto open = [this] { app_.form<Form14>().showModal(); };
        if (!methods.normalOverturning) return opening(kOverturning, open);
        if (cohesion && methods.normalEffectiveWidth == EffectiveWidth::none) {
            return opening(kEffectiveArea, [this, open] {
                auto& form14 = app_.form<Form14>();
                offerEffectiveWidth(form14.lbl1, form14.opt4, form14.opt5, true);
                open();
            });
        }
    }
    if (calculationCase == conditions::CalculationCase::seismic) {
        const auto open = [this] { app_.form<Form21>().showModal(); };
        if (!methods.seismicOverturning) return opening(kOverturning, open);
        if (!methods.seismicSliding) return opening("滑動に対する検討方法を選択してください。", open);
        if (cohesion && methods.seismicEffectiveWidth == EffectiveWidth::none) {
            return opening(kEffectiveArea, [this, open] {
                auto& form21 = app_.form<Form21>();
                offerEffectiveWidth(form21.lbl1, form21.opt7, form21.opt8, true);
                open();
            });
        }
    }
    return std::nullopt;
}

// The ranges of the rows: no wall has a negative length, thickness, height or surcharge, nor a stem or
// a slab at the stem without thickness. The fence height counts only while the fence is ticked (its
// box is hidden otherwise).
std::optional<platform::Refusal> Form4::rangesRefusal() {
    if (auto r = boxRules_.firstOutside()) return r;
    if (chk_F.value() == 1) return platform::refuseOutside(Text15, platform::kNotNegative);
    return std::nullopt;
}

// "突起の計算" asks for nothing, but every box its run reads must hold a number that a wall can have.
std::optional<platform::Refusal> Form4::keyCalculationRefusal() {
    if (auto r = platform::firstNonNumber(boxRules_.requiredNumbers())) return r;
    if (auto r = platform::firstNonNumber(boxRules_.unrequiredNumbers())) return r;
    if (chk_F.value() == 1) {
        if (auto r = platform::refuseNonNumber(Text15)) return r;
    }
    return rangesRefusal();
}

// ---- verdicts

void Form4::GamenHyouji() { GamenHyouji(readCheckMethods(), CheckedDimensions::read); }

void Form4::GamenHyouji(const CheckMethods& methods, CheckedDimensions dimensions) {
    try {
        runStability(methods, dimensions);
    } catch (...) {
        // A run that ended on a calculation message has no results to show, save or print.
        Hihyouji_1();
        Hihyouji_2();
        throw;
    }
    app_.followResults();

    writeVerdicts(methods);
}

void Form4::writeVerdicts(const CheckMethods& methods) {
    writeOverturning();
    writeBearing();
    writeSliding(methods);
    if (opt6.value()) {
        if (askForKey()) return;
        writeKeySliding();
    }
    for (platform::Label* label :
         {&Label26, &Label27, &Label28, &Label30, &Label31, &Label32, &Label33, &Label34, &Label35, &Label36,
          &Label38, &Label39, &Label40, &Label50, &Label51, &Label52}) {
        label->setVisible(true);
    }
}

void Form4::writeOverturning() {
    platform::Ui& ui = app_.ui();
    const StabilityResults& r = app_.stability;
    const StabilityDecisions& decided = r.decisions;
    const Row overturning{Label26, Label27, Label28};
    if (decided.overturningSafety)
        writeRow(ui, overturning, factor(r.overturningSafety, *decided.overturningSafety));
    if (decided.resultant) {
        writeRow(ui, overturning,
                 {"d(m)=", r.resultantPosition, decided.resultant->passes, "> B/3∴O.K", "< B/3∴NG"});
    }
    // With a safety factor as well, e has a row of its own.
    if (decided.eccentricity) {
        writeRow(ui, decided.overturningSafety ? Row{Label50, Label51, Label52} : overturning,
                 eccentricity(r.eccentricity, decided.overturningLimits->eccentricityDivisor,
                              *decided.eccentricity));
    }
}

// Seven labels, never a beep.
void Form4::writeBearing() {
    const StabilityResults& r = app_.stability;
    const bool bearing = r.decisions.bearing == BearingVerdict::passes;
    for (platform::Label* label : {&Label30, &Label31, &Label32, &Label33, &Label34, &Label35, &Label36})
        label->setForeColor(bearing ? kPass : kFail);
    Label30.setCaption("σmax=");
    Label31.setCaption(platform::formatNumber(r.maxGroundReaction, "0.000"));
    Label32.setCaption("kN/m2");
    Label33.setCaption(bearing ? "<" : ">");
    Label34.setCaption(platform::formatNumber(app_.design.allowableBearing, "0.0"));
    Label35.setCaption("kN/m2");
    Label36.setCaption(bearing ? "∴O.K" : "∴NG");
}

void Form4::writeSliding(const CheckMethods& methods) {
    const StabilityResults& r = app_.stability;
    const StabilityDecisions& decided = r.decisions;
    if (!decided.sliding) return;
    const auto calculationCase = app_.calculationCase();
    Verdict v = factor(r.slidingSafety, *decided.sliding);
    // With a key the row is judged again below; a failure without it is no verdict yet.
    if (calculationCase == conditions::CalculationCase::normal) v.writeFailText = opt5.value();
    if (calculationCase == conditions::CalculationCase::seismic &&
        methods.seismicSliding == SeismicSliding::safety12)
        v.beepOnFail = app_.geometry.keyHeight == 0 && decided.slidingBeforeKey.passes;
    writeRow(app_.ui(), Row{Label38, Label39, Label40}, v);
}

// A key is asked for until its dialog holds what its "計算" takes: a text there that is no number, or
// a number no key has, gives no verdict.
bool Form4::askForKey() {
    const auto asked = [this](const KeyBoxes& key) {
        return key.height.text().empty() || keyDialogRefusal(key, app_.geometry.baseWidth).has_value();
    };
    bool askForKey = false;
    withKeyDialog(app_.designStandard(),
                  [&]<class F>(std::type_identity<F>) { askForKey = asked(keyBoxesOf(app_.form<F>())); });
    if (!askForKey) return false;
    app_.ui().messageBox("突起の計算をしてください。",
                         platform::msg::kOkOnly | platform::msg::kDefaultButton2, std::string());
    deriveBaseWidth(app_.geometry);
    showKeyDialog();
    return true;
}

// The residential standard shows the sliding without the key as well.
void Form4::writeKeySliding() {
    platform::Ui& ui = app_.ui();
    const StabilityResults& r = app_.stability;
    const StabilityDecisions& decided = r.decisions;
    if (app_.designStandard() == conditions::DesignStandard::residentialLand) {
        writeRow(ui, Row{Label46, Label47, Label48}, factor(r.slidingSafety, decided.slidingBeforeKey));
        for (platform::Label* label : {&Label46, &Label47, &Label48, &Label49}) label->setVisible(true);
    }
    if (decided.keySliding)
        writeRow(ui, Row{Label38, Label39, Label40}, factor(r.keySlidingSafety, *decided.keySliding));
}

// ---- shear key

void Form4::cmd5_Click() {
    if (const auto refusal = keyCalculationRefusal()) return platform::present(app_.ui(), *refusal);
    try {
        DANMEM_1();
    } catch (...) {
        Hihyouji_1();
        Hihyouji_2();
        throw;
    }
    showKeyDialog();
}

void Form4::showKeyDialog() {
    const KeyGuides& guides = app_.geometry.keyGuides;
    auto fillGuides = [&](auto& dialog) {
        dialog.lbl1.setCaption(platform::formatNumber(app_.geometry.baseWidth, "0.000"));
        dialog.lbl2.setCaption(platform::formatNumber(guides.lowestHeight, "0.000"));
        dialog.lbl3.setCaption(platform::formatNumber(guides.highestHeight, "0.000"));
        dialog.lbl4.setCaption(platform::formatNumber(guides.nearestPosition, "0.000"));
        dialog.lbl5.setCaption(platform::formatNumber(guides.farthestPosition, "0.000"));
        dialog.surface.clear();
    };
    withKeyDialog(app_.designStandard(), [&]<class F>(std::type_identity<F>) {
        auto& dialog = app_.form<F>();
        fillGuides(dialog);
        // Each dialog has its own schematic.
        if constexpr (std::is_same_v<F, Form19>) {
            Ouryoku_T();
        } else {
            Ouryoku_D();
        }
        dialog.showModal();
    });
}

void Form4::Ouryoku_T() {
    drawReactionSchematic(app_.form<Form19>().surface, KeyDialogKind::residentialLand, app_.stability);
}

void Form4::Ouryoku_D() {
    drawReactionSchematic(app_.form<Form26>().surface, KeyDialogKind::roadEarthwork, app_.stability);
}

}  // namespace stability
