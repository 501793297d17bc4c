#include "section/form7.h"

#include "calc/bar_table.h"
#include "conditions/form3.h"
#include "platform/box_number.h"
#include "platform/calc_error.h"
#include "platform/checked.h"
#include "platform/number_text.h"
#include "section/form22.h"
#include "stability/form4.h"
#include "workspace/input_screen.h"
#include "workspace/workspace.h"

namespace section {
namespace {

const platform::Color kTitleGreen{0, 128, 0};

platform::Color verdictColor(bool fails) { return fails ? platform::kLightMagenta : platform::kBlack; }

}  // namespace

Form7::Form7(app::Workspace& app) : platform::Form(app, "Form7", 10920, 6945), app_(app) {
    app::frameInputScreen(*this);
    Label72.setFont(platform::fontOf("ＭＳ ゴシック", 11.25));
    Label72.setForeColor(kTitleGreen);
    const platform::Font coefficientFont = platform::fontOf("ＭＳ 明朝", 9.75);
    Frame1.setFont(coefficientFont);
    for (platform::Control* c :
         std::initializer_list<platform::Control*>{&Label10, &Label81, &Text7, &opt1, &cmd4, &opt2, &cmd5}) {
        c->setFont(coefficientFont);
    }
    // The unit heads are wider than their columns and overlap; each lets its neighbour's text show.
    for (platform::Label* unit : {&lblConcreteUnit, &lblSteelUnit, &lblShearUnit}) {
        unit->setFontSize(8.25);
        unit->setTransparent(true);
    }
    for (platform::Label* head : {&lblConcreteHead, &lblConcreteUnit, &lblSteelHead, &lblSteelUnit,
                                  &lblShearHead, &lblShearUnit, &lblVerdictHead}) {
        head->setAlignment(platform::Alignment::center);
    }
    cmd6.setBackColor(platform::kButtonFace);
    // The KA mode buttons are the captions of their options.
    cmd4.setStandsForOption(true);
    cmd5.setStandsForOption(true);
    // The section KA is the program's value until the engineer takes it over.
    Text7.setBorderStyle(platform::BorderStyle::none);
    for (platform::TextBox* box :
         {&Text7, &Text1, &Text2, &text3, &text4, &Text5, &Text6, &Text_t1, &txt_1}) {
        box->setImeMode(platform::ImeMode::off);
    }
    for (int p = 0; p < kPositionCount; ++p) {
        const Row& r = row(static_cast<DesignPosition>(p));
        r.cover->setAlignment(platform::Alignment::center);
        r.computedSpacing->setAlignment(platform::Alignment::center);
        r.computedSpacing->setBackColor(platform::kWhite);
        for (platform::Label* result : r.results) result->setAlignment(platform::Alignment::center);
    }
    int tab = 0;
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Text7,  &Combo1,  &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Text1, &Text2, &text3,
             &text4,  &Text5,   &Text6,  &cmd4,   &cmd5,   &cmd1,   &cmd3,   &cmd2,  &opt2,  &opt1,
             &Combo7, &Text_t1, &cmd6,   &cmd7,   &chk1,   &txt_1,  &chk_1,  &chk_2}) {
        c->setTabIndex(tab++);
    }
}

std::array<platform::ComboBox*, 7> Form7::barCombos() {
    return {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7};
}

std::array<platform::Label*, 7> Form7::computedSpacingLabels() {
    return {&Label28, &Label29, &Label30, &Label31, &Label32, &Label33, &Label34};
}

std::array<platform::Label*, 28> Form7::resultLabels() {
    return {&lbl1,   &lbl2,  &lbl3,  &lbl4,   &lbl5,  &lbl6,  &lbl_t1, &lbl7,  &lbl8,  &lbl9,
            &lbl10,  &lbl11, &lbl12, &lbl_t2, &lbl13, &lbl14, &lbl15,  &lbl16, &lbl17, &lbl18,
            &lbl_t3, &lbl19, &lbl20, &lbl21,  &lbl22, &lbl23, &lbl24,  &lbl_t4};
}

void Form7::Form_Load() {
    app_.state.currentScreen = app::kSectionScreen;
    for (platform::ComboBox* combo : barCombos()) {
        for (const BarKind& kind : kBarTable) combo->addItem(std::string(kind.listText));
    }
}

void Form7::Form_Activate() { app_.state.currentScreen = app::kSectionScreen; }

// ---- the section calculation

SectionChoices Form7::readChoices() {
    SectionChoices c;
    c.standard = app_.designStandard();
    c.calculationCase = app_.calculationCase();
    // A dialog or screen that is not loaded reads as newly created: nothing chosen.
    c.seismicLoadMethod = app_.seismicLoadMethod();
    const stability::WallOptions wall = app_.wallOptions();
    c.frontSoilIncluded = wall.frontSoilIncluded;
    c.reduceBackSurchargeBy5 = wall.reduceBackSurchargeBy5;
    c.fencePresent = wall.fencePresent;
    c.sectionKAText = Text7.text();
    c.surchargeInertiaHeightText = txt_1.text();
    c.stemSurchargeInertia = chk_1.value() == 1;
    c.heelMomentCap = chk_2.value() == 1;
    return c;
}

conditions::DesignCase Form7::designCase() { return {app_.designStandard(), app_.calculationCase()}; }

RowInput Form7::rowInput(DesignPosition p) {
    const Row& r = row(p);
    return {r.bar->listIndex(), r.cover->caption(), r.designSpacing->text()};
}

SectionRecords Form7::records() { return {app_.geometry, app_.stability, app_.design, app_.section}; }

void Form7::TEKKIN() { setUp(readChoices(), records()); }

std::optional<platform::Refusal> Form7::kaNumberRefusal() {
    return platform::refuseNonNumberOrOutside(Text7, platform::kPositive);
}

std::optional<std::string> Form7::barFitProblem(DesignPosition p) { return barFitProblem(p, rowInput(p)); }

std::optional<std::string> Form7::barFitProblem(DesignPosition p, const RowInput& input) {
    const Row& r = row(p);
    try {
        if (section::barFits(p, input, app_.geometry)) return std::nullopt;
    } catch (const platform::CalcError&) {
        return std::nullopt;  // a cover that cannot be read: the run names it
    }
    const std::string_view bar = kBarTable[r.bar->listIndex()].barName;
    const double thickness = 10.0 * platform::toSingle(sectionThickness(p, app_.geometry));
    return "かぶり厚さ " + r.cover->caption() + "mm の " + std::string(bar) + " が部材の厚さ " +
           platform::formatNumber(thickness, "0.#") + "mm に納まりません。";
}

std::optional<platform::Refusal> Form7::barFitRefusal(DesignPosition p, const RowInput& input) {
    const auto problem = barFitProblem(p, input);
    if (!problem) return std::nullopt;
    // The members as the cover dialog names them.
    static constexpr const char* kMember[kPositionCount] = {"たて壁",   "たて壁",   "かかと版", "かかと版",
                                                            "つま先版", "つま先版", "突起"};
    return platform::inputError(row(p).caption->caption() + "：" + *problem + "\n「変更」で" + kMember[p] +
                                    "のかぶり厚さを小さくしてください。",
                                &cmd6);
}

std::optional<platform::Refusal> Form7::memberRunRefusal(DesignPosition p) {
    if (Text7.text().empty()) return platform::inputError("主働土圧係数を入力してください。", &Text7);
    if (auto r = kaNumberRefusal()) return r;
    // Only the stem's runs read the height its surcharge's inertia acts at.
    if (p != kPositionA && p != kPositionB) return std::nullopt;
    return platform::refuseNonNumberOrOutside(txt_1, platform::kNotNegative);
}

bool Form7::memberRun(DesignPosition p) {
    const Row& r = row(p);
    if (const auto refusal = memberRunRefusal(p)) {
        platform::present(app_.ui(), *refusal);
        // A row that was not run has no bar of its own, nor the results of an earlier one.
        r.bar->clearText();
        dropRun(p);
        return false;
    }
    // Whatever the run ends on, the row's earlier spacing and results are no longer the screen's.
    dropRun(p);
    runFailures_[p].reset();
    // The fit check reads the row as the run does, and nothing changes it in between.
    const RowInput input = rowInput(p);
    if (const auto refusal = barFitRefusal(p, input)) {
        platform::present(app_.ui(), *refusal);
        return false;
    }
    // A run that fails stores nothing, and its row shows nothing; its message names the row.
    try {
        section::memberRun(p, input, readChoices(), records());
    } catch (const platform::CalcError& e) {
        const platform::CalcError named(e.what(), r.caption->caption() + "の" + e.quantity(), e.source());
        runFailures_[p] = RunFailure{runInputs(p), platform::calculationFailureMessage(named.quantity())};
        throw named;
    }
    r.computedSpacing->setCaption(computedSpacingCaption(app_.section.computedSpacing[p]));
    completedRuns_[p] = runInputs(p);
    return true;
}

void Form7::dropRun(DesignPosition p) {
    completedRuns_[p].reset();
    row(p).computedSpacing->clearCaption();
    clearResults(p);
    undoCalculation();
}

Form7::RunInputs Form7::runInputs(DesignPosition p) {
    const Row& r = row(p);
    // The key's forces do not use the section KA, and a new KA does not clear its row.
    return {r.bar->listIndex(), r.cover->caption(), p == kPositionG ? std::string() : Text7.text()};
}

bool Form7::runStands(DesignPosition p) { return completedRuns_[p] && *completedRuns_[p] == runInputs(p); }

void Form7::dropRowsThatDoNotStand() {
    bool dropped = false;
    for (int i = 0; i < kPositionCount; ++i) {
        const auto p = static_cast<DesignPosition>(i);
        const Row& r = row(p);
        if (runStands(p)) continue;
        bool shown = !r.computedSpacing->caption().empty();
        for (const platform::Label* result : r.results) shown = shown || !result->caption().empty();
        if (!shown) continue;
        r.computedSpacing->clearCaption();
        clearResults(p);
        dropped = true;
    }
    if (dropped) undoCalculation();
}

void Form7::cmd_r1() { memberRun(kPositionA); }

void Form7::cmd_r2() {
    if (!memberRun(kPositionB)) return;
    // C's moment is capped at B's: a new B takes C along, so C never keeps the cap of an older B.
    if (chk_2.value() == 1 && app_.geometry.hasPosition[kPositionC] && Combo3.listIndex() >= 0 &&
        Combo3.listIndex() < kBarKindCount) {
        cmd_r3();
    }
}

void Form7::cmd_r3() { memberRun(kPositionC); }
void Form7::cmd_r4() { memberRun(kPositionD); }
void Form7::cmd_r5() { memberRun(kPositionE); }
void Form7::cmd_r6() { memberRun(kPositionF); }
void Form7::cmd_r7() { memberRun(kPositionG); }

void Form7::stressCheck(DesignPosition p) {
    const Row& r = row(p);
    StressVerdict v;
    try {
        v = checkStresses(p, rowInput(p), designCase(), records());
    } catch (const platform::CalcError&) {
        for (platform::Label* result : r.results) result->clearCaption();
        throw;
    }
    r.results[0]->setForeColor(verdictColor(v.concreteFails));
    r.results[0]->setCaption(v.concreteCaption);
    r.results[1]->setForeColor(verdictColor(v.steelFails));
    r.results[1]->setCaption(v.steelCaption);
    r.results[2]->setForeColor(verdictColor(v.shearFails));
    r.results[2]->setCaption(v.shearCaption);
    r.results[3]->setForeColor(verdictColor(v.ng()));
    r.results[3]->setCaption(v.ng() ? "NG" : "O.K");
    if (v.ng()) app_.ui().beep();
}

void Form7::Ouryoku_1() { stressCheck(kPositionA); }
void Form7::Ouryoku_2() { stressCheck(kPositionB); }
void Form7::Ouryoku_3() { stressCheck(kPositionC); }
void Form7::Ouryoku_4() { stressCheck(kPositionD); }
void Form7::Ouryoku_5() { stressCheck(kPositionE); }
void Form7::Ouryoku_6() { stressCheck(kPositionF); }
void Form7::Ouryoku_7() { stressCheck(kPositionG); }

void Form7::Doatu() {
    computeSectionKA(readChoices(), app_.design, app_.section);
    Text7.setBorderStyle(platform::BorderStyle::none);
    Text7.setText(platform::formatNumber(app_.section.sectionKA, "0.000"));
}

// ---- clearing

void Form7::clearResults(DesignPosition p) {
    for (platform::Label* result : row(p).results) result->clearCaption();
}

void Form7::clearRow(DesignPosition p) {
    const Row& r = row(p);
    r.bar->clearText();
    r.computedSpacing->clearCaption();
    r.designSpacing->clearText();
    clearResults(p);
}

void Form7::undoCalculation() {
    cmd7.setEnabled(false);
    chk1.setEnabled(false);
    app_.state.sectionCalcDone = 0;
    app_.followResults();
}

void Form7::withdrawKeyRow() {
    clearRow(kPositionG);
    undoCalculation();
}

void Form7::Hihyouji_3() {
    for (platform::ComboBox* bar : barCombos()) bar->clearText();
    for (platform::Label* spacing : computedSpacingLabels()) spacing->clearCaption();
    for (platform::TextBox* box : {&Text1, &Text2, &text3, &text4, &Text5, &Text6, &Text7, &Text_t1}) {
        box->clearText();
    }
    for (platform::Label* result : resultLabels()) result->clearCaption();
    opt1.setValue(false);
    opt2.setValue(false);
    cmd7.setEnabled(false);
    chk1.setEnabled(false);
    app_.state.sectionCalcDone = 0;
}

}  // namespace section

namespace section {

// ---- bar kinds

void Form7::Combo1_Click() { cmd_r1(); }
void Form7::Combo2_Click() { cmd_r2(); }
void Form7::Combo3_Click() { cmd_r3(); }
void Form7::Combo4_Click() { cmd_r4(); }
void Form7::Combo5_Click() { cmd_r5(); }
void Form7::Combo6_Click() { cmd_r6(); }
void Form7::Combo7_Click() { cmd_r7(); }

void Form7::showRowsOfTheWall() {
    const auto show = [this](DesignPosition p, bool on) {
        const Row& r = row(p);
        for (platform::Control* c : std::initializer_list<platform::Control*>{
                 r.caption, r.bar, r.computedSpacing, r.designSpacing, r.cover}) {
            c->setVisible(on);
        }
    };
    for (DesignPosition p : {kPositionE, kPositionF, kPositionC, kPositionD, kPositionG}) {
        const bool exists = app_.geometry.hasPosition[p];
        show(p, exists);
        // A slab's middle that the wall no longer has loses its bar.
        if (!exists && (p == kPositionF || p == kPositionD)) app_.section.barName[p].clear();
    }
}

void Form7::rerunRowsWithBars() {
    // Whatever stops the reruns (or an empty KA that runs none), no row keeps a spacing or results
    // of the covers it had before.
    try {
        rerunRows();
    } catch (...) {
        dropRowsThatDoNotStand();
        throw;
    }
    dropRowsThatDoNotStand();
}

void Form7::rerunRows() {
    if (Text7.text().empty()) return;
    const auto& g = app_.geometry;
    // In position order; a refused run stops the others, which would meet the same refusal. B's
    // cap on C needs no run of its own: C follows B here anyway.
    const auto rerun = [this](DesignPosition p) { return row(p).bar->listIndex() < 0 || memberRun(p); };
    if (!rerun(kPositionA) || !rerun(kPositionB)) return;
    if (g.hasPosition[kPositionC] && (!rerun(kPositionC) || !rerun(kPositionD))) return;
    if (g.hasPosition[kPositionE] && (!rerun(kPositionE) || !rerun(kPositionF))) return;
    if (g.hasPosition[kPositionG]) rerun(kPositionG);
}

// ---- the stress calculation

// Each row's spacing is given, a number, above 0 and not below the bar's diameter, in turn; then
// no spacing is above the computed one.
std::optional<platform::Refusal> Form7::stressRefusal() {
    constexpr const char* kSpacingMissing = "設計上の鉄筋の間隔を入力してください。";
    // The section screen's own messages of its rows have no title.
    const auto untitled = [](const char* message, platform::Control* focus) {
        platform::Refusal r = platform::inputError(message, focus);
        r.title.clear();
        return r;
    };
    if (Text7.text().empty() && Text1.visible()) {
        platform::Refusal r = platform::inputError("主働土圧係数を入力又は計算してください。", &Text7);
        r.caret = platform::Caret::unchanged;
        return r;
    }
    if (auto r = kaNumberRefusal()) return r;
    // A bar whose member run does not stand is no usable bar. Where its run failed, the row's own
    // problem is named again; otherwise (its cover or KA changed since) choosing it again runs it.
    for (int i = 0; i < kPositionCount; ++i) {
        const auto p = static_cast<DesignPosition>(i);
        platform::ComboBox& bar = *row(p).bar;
        if (!bar.visible() || (bar.listIndex() >= 0 && runStands(p))) continue;
        if (bar.listIndex() >= 0) {
            if (auto r = barFitRefusal(p, rowInput(p))) return r;
            if (runFailures_[p] && runFailures_[p]->inputs == runInputs(p))
                return platform::inputError(runFailures_[p]->message, &bar);
        }
        platform::Refusal r = untitled("鉄筋の種類を選択してください。", &bar);
        r.caret = platform::Caret::unchanged;
        return r;
    }
    for (int p = 0; p < kPositionCount; ++p) {
        const Row& r = row(static_cast<DesignPosition>(p));
        platform::TextBox& box = *r.designSpacing;
        if (!box.visible()) continue;
        if (box.text().empty()) return untitled(kSpacingMissing, &box);
        const std::optional<double> spacing = platform::typedNumber(box);
        if (!spacing) return platform::refuseNonNumber(box);
        if (platform::typedValue(*spacing) <= 0) return untitled(kSpacingMissing, &box);
        const platform::Range range{kBarTable[r.bar->listIndex()].diameter()};
        if (!range.holds(*spacing)) return platform::refuseOutside(box, range);
    }
    for (int p = 0; p < kPositionCount; ++p) {
        const Row& r = row(static_cast<DesignPosition>(p));
        if (!r.computedSpacing->caption().empty() &&
            app_.section.computedSpacing[p] < platform::typedValue(*r.designSpacing))
            return untitled("設計の鉄筋の間隔を計算値よりも小さくしてください。", r.designSpacing);
    }
    return std::nullopt;
}

void Form7::storeDesignSpacings() {
    for (int p = 0; p < kPositionCount; ++p) {
        app_.section.designSpacing[p] =
            platform::readSingle(*row(static_cast<DesignPosition>(p)).designSpacing, "設計上の鉄筋の間隔");
    }
}

void Form7::cmd1_Click() {
    storeDesignSpacings();
    if (const auto refusal = stressRefusal()) return platform::present(app_.ui(), *refusal);
    app_.state.sectionCalcDone = 1;
    for (int p = 0; p < kPositionCount; ++p) {
        const auto position = static_cast<DesignPosition>(p);
        if (!app_.geometry.hasPosition[position]) continue;
        try {
            stressCheck(position);
        } catch (const platform::CalcError&) {
            // A calculation that did not finish is not one, and the rows it did not reach show
            // nothing of an earlier one.
            for (int q = p; q < kPositionCount; ++q) clearResults(static_cast<DesignPosition>(q));
            undoCalculation();
            throw;
        }
    }
    app_.followResults();
    cmd7.setEnabled(true);
    chk1.setEnabled(true);
}

bool Form7::calculationComplete() {
    if (app_.state.sectionCalcDone != 1) return false;
    for (int p = 0; p < kPositionCount; ++p) {
        const auto position = static_cast<DesignPosition>(p);
        if (app_.geometry.hasPosition[position] && row(position).results[3]->caption().empty()) return false;
    }
    return true;
}

void Form7::cmd7_Click() { app_.openDrawing(); }

// ---- back buttons: nothing is cleared, checked or recomputed

void Form7::cmd3_Click() {
    hide();
    auto& form4 = app_.form<stability::Form4>();
    form4.setTop(0);
    form4.setLeft(0);
    form4.show();
    form4.Text12.setFocus();
    form4.Text12.selectAll();
}

void Form7::cmd2_Click() {
    hide();
    auto& form3 = app_.form<conditions::Form3>();
    form3.setTop(0);
    form3.setLeft(0);
    form3.show();
    form3.Text1.setFocus();
    form3.Text1.selectAll();
}

// ---- the section KA

// The calculation goes with the rows, and with it the drawing, the single layer, saving, the preview
// and printing, whichever of the KA's triggers took them.
void Form7::kaChanged() {
    for (int p = 0; p < kPositionCount; ++p) clearRow(static_cast<DesignPosition>(p));
    undoCalculation();
}

void Form7::kaEdited() {
    // The key's forces do not depend on the section KA.
    for (DesignPosition p : {kPositionA, kPositionB, kPositionC, kPositionD, kPositionE, kPositionF})
        clearRow(p);
    undoCalculation();
}

void Form7::cmd4_Click() {
    opt1.setValue(true);
    Text7.setFocus();
    Text7.selectAll();
    kaChanged();
}

void Form7::cmd5_Click() {
    Doatu();
    opt2.setValue(true);
    kaChanged();
}

void Form7::opt1_Click() { Text7.setBorderStyle(platform::BorderStyle::fixedSingle); }

void Form7::Text7_Click() {
    opt1.setValue(true);
    kaChanged();
}

void Form7::Text7_KeyPress(int& /*keyAscii*/) { kaEdited(); }

// The program's own writes (the hand-over, "計算する", the clearing) happen while the focus is
// elsewhere; an edit in the focused box without a key (Delete, pasting) withdraws as a key does.
void Form7::Text7_Change() {
    if (Text7.hasFocus()) kaEdited();
}

// ---- design spacings

void Form7::spacingTouched(DesignPosition p) {
    clearResults(p);
    undoCalculation();
}

void Form7::spacingEdited(DesignPosition p) {
    if (row(p).designSpacing->hasFocus()) spacingTouched(p);
}

void Form7::Text1_Change() { spacingEdited(kPositionA); }
void Form7::Text2_Change() { spacingEdited(kPositionB); }
void Form7::text3_Change() { spacingEdited(kPositionC); }
void Form7::text4_Change() { spacingEdited(kPositionD); }
void Form7::Text5_Change() { spacingEdited(kPositionE); }
void Form7::Text6_Change() { spacingEdited(kPositionF); }
void Form7::Text_t1_Change() { spacingEdited(kPositionG); }

platform::Control& Form7::nextAfter(DesignPosition p) {
    for (int q = p + 1; q < kPositionCount; ++q) {
        const auto next = static_cast<DesignPosition>(q);
        if (app_.geometry.hasPosition[next]) return *row(next).designSpacing;
    }
    return cmd1;
}

// ---- options

void Form7::chk_1_Click() {
    const bool on = chk_1.value() == 1;
    if (!on) txt_1.clearText();
    for (platform::Control* c : std::initializer_list<platform::Control*>{&txt_1, &lbl_1, &lbl_2}) {
        c->setEnabled(on);
    }
    clearRow(kPositionA);
    clearRow(kPositionB);
    undoCalculation();
}

void Form7::txt_1_Change() {
    clearRow(kPositionA);
    clearRow(kPositionB);
    undoCalculation();
}

void Form7::chk_2_Click() {
    clearRow(kPositionC);
    undoCalculation();
}

// ---- covers

void Form7::cmd6_Click() {
    auto& dialog = app_.form<Form22>();
    const auto& g = app_.geometry;
    // Every opening follows the wall as it is now, so a member added later gets its box back.
    dialog.showMember(dialog.Label3, dialog.Text2, dialog.Label7, g.hasPosition[kPositionC]);
    dialog.showMember(dialog.Label4, dialog.text3, dialog.Label8, g.hasPosition[kPositionE]);
    dialog.showMember(dialog.Label5, dialog.text4, dialog.Label9, g.hasPosition[kPositionG]);
    dialog.showModal();
}

}  // namespace section
