#include "conditions/form3.h"

#include "calc/allowable_stresses.h"
#include "calc/earth_pressure.h"
#include "conditions/form25.h"
#include "platform/box_number.h"
#include "platform/calc_error.h"
#include "platform/checked.h"
#include "platform/input_check.h"
#include "platform/number_text.h"
#include "platform/text_behaviour.h"
#include "report/conditions/chapter1.h"
#include "workspace/input_screen.h"
#include "workspace/workspace.h"

namespace conditions {
namespace {

constexpr const char* kChooseLoadMethod = "地震時水平荷重の計算方法を選択してください。";

const char* const kResidentialSoils[] = {"岩", "砂利", "砂質土", "シルト", "粘土", "関東ローム", "改良地盤"};
const char* const kRoadSoils[] = {"岩盤", "礫質土", "砂質土", "粘性土", "関東ローム", "改良地盤"};

void focusWithTextSelected(platform::TextBox& box) {
    box.setFocus();
    platform::selectAllText(box);
}

}  // namespace

Form3::Form3(app::Workspace& app)
    : platform::Form(app, "Form3", 10920, 6945), app_(app), boxRules_(boxTable()) {
    app::frameInputScreen(*this);
    cmd4.setEnabled(false);
    // The case and KA buttons are the captions of their options.
    for (platform::CommandButton* caption : {&cmd1, &cmd2, &cmd5, &cmd6}) caption->setStandsForOption(true);

    Label1.setFont({"ＭＳ ゴシック", 14, true});
    for (platform::Label* heading : {&Label2, &Label3, &Label4, &Label5, &Label10, &Label17, &Label34}) {
        heading->setForeColor(platform::qbColor(1));
    }
    opt_T.setForeColor(platform::qbColor(2));
    opt_D.setForeColor(platform::qbColor(2));
    for (platform::Label* sketchLabel : {&Label43, &Label44, &Label45, &Label47, &Label48, &Label49, &Label51,
                                         &Label52, &Label53, &Label55, &Label57}) {
        sketchLabel->setTransparent(true);
    }
    Line10.setLineStyle(3);
    Line11.setLineStyle(2);

    cbo1.setImeMode(platform::ImeMode::hiragana);
    cbo2.setImeMode(platform::ImeMode::hiragana);

    // Design-time values: nothing reacts to them.
    opt3.setValue(true);
    opt8.setValue(true);
    Text14.setText("0");
    // A value the program fills in shows no border.
    Text9.setBorderStyle(platform::BorderStyle::none);
    Text14.setBorderStyle(platform::BorderStyle::none);
    Text15.setBorderStyle(platform::BorderStyle::none);
}

void Form3::Form_Load() {
    app_.state.currentScreen = app::kConditionsScreen;
    fillSoilLists(kResidentialSoils);
}

void Form3::Form_Activate() {
    app_.hideDimensionsAndSection();
    app_.state.currentScreen = app::kConditionsScreen;
}

void Form3::fillSoilLists(std::span<const char* const> soils) {
    for (platform::ComboBox* combo : {&cbo1, &cbo2}) {
        combo->clear();
        for (const char* soil : soils) combo->addItem(soil);
    }
}

std::optional<DesignStandard> Form3::designStandard() const {
    if (opt_T.value()) return DesignStandard::residentialLand;
    if (opt_D.value()) return DesignStandard::roadEarthwork;
    return std::nullopt;
}

std::optional<CalculationCase> Form3::calculationCase() const {
    if (opt3.value()) return CalculationCase::normal;
    if (opt4.value()) return CalculationCase::seismic;
    return std::nullopt;
}

std::optional<KaMode> Form3::kaMode() const {
    if (opt1.value()) return KaMode::typed;
    if (opt2.value()) return KaMode::computed;
    return std::nullopt;
}

// The boxes are read in the order of their fields, the soil lists' between the unit weights' and β's:
// a box that cannot be stored leaves the fields after its own as they were.
void Form3::HENSUU() {
    auto& d = app_.design;
    for (const platform::BoxRule* row : boxRules_.inFieldOrder()) {
        if (&row->box == &Text7) {
            d.backfillSoilKind = cbo1.text();
            d.foundationSoilKind = cbo2.text();
        }
        row->store();
    }
    deriveAllowableStresses(d, designStandard(), calculationCase());
}

void Form3::KEISAN() {
    HENSUU();
    // Worked on a copy: a KA that cannot be had leaves θ as it was too.
    DesignConditions d = app_.design;
    const std::optional<SeismicLoadMethod> method = app_.form<Form25>().loadMethod();
    const bool inertiaPlusNormalPressure = method == SeismicLoadMethod::inertiaPlusNormalPressure;
    if (opt3.value() || inertiaPlusNormalPressure) {
        if (inertiaPlusNormalPressure) computeCompositeAngle(d);
        computeCoulombKA(d);
    } else if (method) {
        computeCompositeAngle(d);
        computeMononobeOkabeKA(d);
    }
    app_.design = d;
}

void Form3::Masatu() {
    auto& d = app_.design;
    boxRules_.of(Text11).store();
    d.baseFrictionCoefficient = baseFrictionFromAngle(d.foundationFrictionAngle);
}

void Form3::jDERUTA() { computeVirtualBackFriction(app_.design); }

void Form3::Ippan(platform::ReportTarget& target) {
    Chapter1Choices choices;
    choices.standard = designStandard();
    choices.calculationCase = calculationCase();
    choices.kaTyped = opt1.value();
    choices.kaComputed = opt2.value();
    choices.muTyped = opt5.value();
    choices.muTanPhi = opt6.value();
    if (choices.calculationCase == CalculationCase::seismic)
        choices.loadMethod = app_.form<Form25>().loadMethod();
    printChapter1(target, app_.design, choices);
}

// ---- Results withdrawn by the inputs

void Form3::fullReset() {
    app_.withdrawEveryResult();
    app_.hideDimensionsAndSection();
}

void Form3::kaReset() {
    if (!opt1.value()) Text15.clearText();
    opt2.setValue(false);
}

void Form3::withdrawKa() {
    Text15.clearText();
    opt1.setValue(false);
    opt2.setValue(false);
    app_.withdrawSectionKaMode();
}

// ---- Standard

void Form3::opt_T_Click() {
    fillSoilLists(kResidentialSoils);
    Label56.setCaption("コンクリートの設計基準強度：Fc=");
    Label54.setCaption("地盤の許容応力度（長期）：fe=");
    Label46.setCaption("内部摩擦角：φ=");
    Label50.setCaption("内部摩擦角：φ=");
    fullReset();
    focusWithTextSelected(Text2);
}

void Form3::opt_D_Click() {
    fillSoilLists(kRoadSoils);
    Label56.setCaption("コンクリートの設計基準強度：σck=");
    Label54.setCaption("地盤の許容支持力度（長期）：qa=");
    Label46.setCaption("せん断抵抗角：φ=");
    Label50.setCaption("せん断抵抗角：φ=");
    fullReset();
    focusWithTextSelected(Text2);
}

// ---- Case

void Form3::cmd1_Click() {
    opt3.setValue(true);
    cmd5.setEnabled(true);
    opt1.setEnabled(true);
    withdrawKa();
    Label11.setVisible(false);
    Label12.setVisible(false);
    Text13.setVisible(false);
    Text13.clearText();
    app_.design.allowableSteelStressShort = 0;
    cmd7.setEnabled(false);
    Text10.clearText();
    fullReset();
    app_.design.horizontalSeismicCoefficient = 0;
    app_.design.verticalSeismicCoefficient = 0;
    cmd4.setEnabled(false);
    cmd5.setEnabled(true);
    opt1.setEnabled(true);
    app_.design.deltaDerivedFlag = 0;
    // The seismic inputs start empty when the seismic case is chosen again.
    app_.withdrawSeismicCheckMethod();
    app_.unload<Form25>();
}

void Form3::cmd2_Click() {
    opt4.setValue(true);
    withdrawKa();
    Label11.setVisible(true);
    Label12.setVisible(true);
    Text13.setVisible(true);
    cmd7.setEnabled(true);
    Text10.clearText();
    fullReset();
    cmd4.setEnabled(true);
    app_.design.deltaDerivedFlag = 0;
    app_.withdrawNormalCheckMethod();
}

void Form3::opt3_Click() {
    if (opt3.hasFocus()) cmd1_Click();
}

void Form3::opt4_Click() {
    if (opt4.hasFocus()) cmd2_Click();
}

void Form3::cmd4_Click() { app_.form<Form25>().showModal(); }

// ---- KA

void Form3::cmd5_Click() {
    focusWithTextSelected(Text15);
    Text15.setBorderStyle(platform::BorderStyle::fixedSingle);
    opt1.setValue(true);
    app_.withdrawStabilityAndSection();
}

void Form3::cmd6_Click() { computeKA(); }

void Form3::opt1_Click() {
    if (opt1.hasFocus()) cmd5_Click();
}

void Form3::opt2_Click() {
    if (opt2.hasFocus()) opt2_ClickedByPerson();
}

std::optional<platform::Refusal> Form3::anglesRefusal(bool withDelta) {
    if (auto r = boxRules_.of(Text7).refusal()) return r;
    if (auto r = boxRules_.of(Text8).refusal()) return r;
    if (!withDelta) return std::nullopt;
    return boxRules_.of(Text10).refusal();
}

std::optional<platform::Refusal> Form3::loadMethodRefusal() {
    const auto* seismic = app_.loaded<Form25>();
    if (seismic && seismic->loadMethod()) return std::nullopt;
    platform::Refusal r = platform::inputError(kChooseLoadMethod);
    r.then = [this] { app_.form<Form25>().showModal(); };
    return r;
}

std::optional<platform::Refusal> Form3::kaRefusal() {
    if (auto r = anglesRefusal(true)) return r;
    if (opt4.value()) {
        if (auto r = loadMethodRefusal()) return r;
    }
    return platform::firstOutside(boxRules_.ranges({&Text7, &Text8, &Text10}));
}

bool Form3::computeKA() {
    if (const auto refusal = kaRefusal()) {
        platform::present(app_.ui(), *refusal);
        return false;
    }
    // KA is computed before the mode switches to "computed", so a KA that has no value leaves no
    // mode behind that claims one; a computed KA on view no longer matches the inputs and goes.
    try {
        KEISAN();
    } catch (const platform::CalcError&) {
        if (!opt1.value()) Text15.clearText();
        opt2.setValue(false);
        throw;
    }
    opt2.setValue(true);
    app_.withdrawResultCommands();
    showComputedKA();
    app_.withdrawStabilityAndSection();
    cmd3.setFocus();
    return true;
}

void Form3::showComputedKA() {
    Text15.setBorderStyle(platform::BorderStyle::none);
    Text15.setText(platform::formatNumber(app_.design.activePressureCoefficient, "0.00#"));
}

void Form3::writeComputedKA() {
    KEISAN();
    showComputedKA();
}

// The option is on before the button's checks run. When they stop it, or the computation fails, no
// KA comes of the click: KA is withdrawn, and with it the results computed under the one before.
void Form3::opt2_ClickedByPerson() {
    bool computed = false;
    try {
        computed = computeKA();
    } catch (...) {
        withdrawKa();
        fullReset();
        throw;
    }
    if (computed) return;
    withdrawKa();
    fullReset();
}

// ---- μ and cohesion

void Form3::opt5_Click() {
    focusWithTextSelected(Text9);
    Text9.setBorderStyle(platform::BorderStyle::fixedSingle);
    app_.withdrawStabilityAndSection();
}

std::optional<platform::Refusal> Form3::tanPhiRefusal() {
    if (Text11.text().empty()) {
        platform::Refusal r = platform::inputError(boxRules_.of(Text11).missing(), &Text11);
        r.then = [this] { opt2.setValue(false); };
        return r;
    }
    return platform::refuseNonNumberOrOutside(Text11, *boxRules_.of(Text11).range);
}

// Only a person's choice computes μ here: a project's choice is computed once the whole screen is
// read (Open), so that reading it shows no message of its own.
void Form3::opt6_Click() {
    if (!opt6.hasFocus()) return;
    if (const auto refusal = tanPhiRefusal()) return platform::present(app_.ui(), *refusal);
    writeTanPhiMu();
    cmd1.setFocus();
    app_.withdrawEveryResult();
}

void Form3::writeTanPhiMu() {
    Text9.setBorderStyle(platform::BorderStyle::none);
    Text9.clearText();
    Masatu();
    Text9.setText(platform::formatNumber(app_.design.baseFrictionCoefficient, "0.00#"));
}

void Form3::opt7_Click() {
    Text14.setBorderStyle(platform::BorderStyle::fixedSingle);
    focusWithTextSelected(Text14);
    app_.withdrawStabilityAndSection();
}

void Form3::opt8_Click() {
    Text14.setBorderStyle(platform::BorderStyle::none);
    Text14.setText("0");
    app_.withdrawStabilityAndSection();
}

// ---- Soil kinds

void Form3::cbo1_Click() { app_.withdrawStabilityVerdicts(); }

void Form3::cbo2_Click() { app_.withdrawStabilityVerdicts(); }

void Form3::cbo1_KeyPress(int& keyAscii) {
    if (!platform::enterMovesTo(keyAscii, Text7)) return;
    app_.withdrawStabilityAndSection();
}

void Form3::cbo2_KeyPress(int& keyAscii) {
    if (!platform::enterMovesTo(keyAscii, Text14)) return;
    app_.withdrawStabilityAndSection();
}

// ---- δ

std::optional<platform::Refusal> Form3::deltaRefusal() {
    if (auto r = loadMethodRefusal()) return r;
    // δ is derived from β and φ: both are asked for as the KA button asks.
    if (auto r = anglesRefusal(false)) return r;
    return platform::firstOutside(boxRules_.ranges({&Text7, &Text8}));
}

void Form3::cmd7_Click() {
    if (const auto refusal = deltaRefusal()) return platform::present(app_.ui(), *refusal);
    writeDerivedDelta();
}

void Form3::writeDerivedDelta() {
    HENSUU();
    // Worked on a copy: a δ that cannot be had stores no θ either.
    DesignConditions d = app_.design;
    computeCompositeAngle(d);
    // Where the slope and the seismic angle reach φ the derivation has no value: δ is φ.
    if (platform::toSingle(double(d.backSlopeAngle) + d.seismicCompositeAngle) < d.backfillFrictionAngle) {
        computeVirtualBackFriction(d);
    } else {
        requireWallFrictionAngle(d.backfillFrictionAngle);
        d.stabilityWallFrictionAngle = d.backfillFrictionAngle;
    }
    app_.design = d;
    Text10.setText(platform::formatNumber(d.stabilityWallFrictionAngle, "0.00"));
    app_.design.deltaDerivedFlag = 1;
}

}  // namespace conditions
