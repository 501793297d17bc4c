/*
 * Drives the dimensions screen of the stability check. It draws the wall sketch, stores the
 * dimension boxes and reads the options, the criteria of the two check-method dialogs and the key
 * dialog of the chosen standard, then hands them all to computeStability. A dialog is read only if
 * it is already loaded, so one never opened counts as nothing chosen. Input changes withdraw
 * results through Hihyouji_1, withdrawResults or withdrawForKeyChoice, each reaching a different
 * set of results. The calculation case from the conditions screen decides which dialog cmd4 opens
 * and whether the fence box is offered.
 */
#include "stability/form4.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/earth_pressure.h"
#include "calc/section_engine.h"
#include "calc/stability_engine.h"
#include "conditions/form3.h"
#include "platform/box_number.h"
#include "report/stability/check_page.h"
#include "stability/check_method.h"
#include "stability/form14.h"
#include "stability/form19.h"
#include "stability/form21.h"
#include "stability/form23.h"
#include "stability/form26.h"
#include "stability/key_dialog.h"
#include "workspace/input_screen.h"
#include "workspace/option_choice.h"
#include "workspace/workspace.h"

namespace stability {
namespace {

constexpr platform::Color kGreen{0, 128, 0};
constexpr platform::Color kToeColor{0, 255, 255};
constexpr platform::Color kHeelColor{255, 255, 192};

// A dialog read while it is not loaded is one with nothing chosen and empty boxes, as a newly
// created one would be; reading it does not create it. Boxes that its "計算" would refuse are no
// key either: the verdicts ask for the key again.
template <class F>
void readKeyDialog(app::Workspace& app, WallGeometry& g) {
    // loaded<F> gives null for a dialog never opened, so key is false and all three lengths become
    // zero.
    F* dialog = app.loaded<F>();
    const bool key = dialog && !keyDialogRefusal(keyBoxesOf(*dialog), g.baseWidth);
    // All three lengths are written in one writeLengths call, either all from the boxes or all
    // zero, so no mix of old and new key values is left.
    section::writeLengths(g, [&] {
        g.keyHeight = key ? platform::readSingle(dialog->txt1, "突起の高さ") : 0;
        g.keyPosition = key ? platform::readSingle(dialog->txt2, "突起の位置") : 0;
        g.keyWidth = key ? platform::readSingle(dialog->txt3, "突起の巾") : 0;
    });
}

}  // namespace

// boxRules_ is built from boxTable() before the body runs, so its tab chain is ready when
// setDesignTimeState reads it.
Form4::Form4(app::Workspace& app)
    : platform::Form(app, "Form4", 10920, 6945), app_(app), boxRules_(boxTable()) {
    app::frameInputScreen(*this);
    setDesignTimeState();
}

void Form4::setDesignTimeState() {
    Label1.setFont(platform::fontOf("ＭＳ ゴシック", 11.25));
    Label1.setForeColor(kGreen);
    Label2.setFont(platform::fontOf("ＭＳ Ｐゴシック", 11.25));
    Label2.setForeColor(kGreen);
    lblShapeNote.setForeColor({0, 0, 128});

    Text6.setFont(platform::fontOf("ＭＳ 明朝", 9));

    // The wall outline and ground lines are drawn two units thick.
    for (platform::Line* line :
         {&linStemTop, &linStemFront, &linStemBack, &linHaunch, &linHeelTop, &linHeelEnd, &linBaseBottom,
          &linToeEnd, &linToeTop, &linFrontGround, &Line36, &linBackGround}) {
        line->setBorderWidth(2);
    }
    linResultant.setLineStyle(2);

    // The toe and the front side in light cyan, the heel in light yellow.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Text9, &lblUnit9, &Text13, &lblUnit13, &Text19, &lblUnit19, &lblFrontLoad, &lblFrontSoil,
             &Frame2, &opt3, &opt4}) {
        c->setBackColor(kToeColor);
    }
    for (platform::Control* c :
         std::initializer_list<platform::Control*>{&Text7, &lblUnit7, &Text12, &lblUnit12}) {
        c->setBackColor(kHeelColor);
    }
    lblUnit16.setBackColor(platform::kWhite);
    lblUnit17.setBackColor(platform::kWhite);

    // The fence sketch waits for the fence box.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Text15, &Label53, &Line36, &Line42, &Line46, &Line51, &Line52, &Label54}) {
        c->setVisible(false);
    }
    chk1.setForeColor({0, 64, 0});
    // No key is the starting choice, so the key button stays hidden until opt6 is clicked.
    opt5.setValue(true);

    Label24.setForeColor(kGreen);
    Label24.setAlignment(platform::Alignment::center);
    for (platform::Label* heading : {&Label24, &Label25, &Label29, &Label37}) heading->setFontSize(9.75);
    for (platform::Line* line : {&linPanelTop, &linPanelLeft, &linPanelRight, &linPanelBottom})
        line->setBorderWidth(2);
    linPanel2040.setBorderColor({0, 192, 192});
    linPanel3000.setBorderColor({0, 192, 192});
    for (platform::Label* value :
         {&Label26, &Label27, &Label28, &Label50, &Label51, &Label52, &Label30, &Label31, &Label32, &Label33,
          &Label34, &Label35, &Label36, &Label38, &Label39, &Label40, &Label46, &Label47, &Label48}) {
        value->setFontSize(11.25);
    }
    Label49.setFontSize(8.25);
    for (platform::Label* right : {&Label26, &Label50, &Label38, &Label46})
        right->setAlignment(platform::Alignment::right);
    for (platform::Label* centred :
         {&Label27, &Label51, &Label31, &Label32, &Label34, &Label35, &Label39, &Label47}) {
        centred->setAlignment(platform::Alignment::center);
    }

    // The dimension boxes come first in the tab order, in the rule table's order, followed by the
    // buttons and options.
    std::vector<platform::Control*> tabOrder = boxRules_.tabChain();
    tabOrder.insert(tabOrder.end(), {&cmd4, &cmd3, &cmd1, &cmd2, &Text15, &chk_F, &opt3, &opt4, &opt5, &opt6,
                                     &cmd5, &cmd6, &chk1, &opt1, &opt2});
    platform::setTabOrder(tabOrder);
}

// Both loading and activation mark this screen current, so whichever of the two runs leaves the
// state right.
void Form4::Form_Load() { app_.state.currentScreen = app::kDimensionsScreen; }

void Form4::Form_Activate() {
    app_.state.currentScreen = app::kDimensionsScreen;
    // Redrawn on every activation, so a back slope changed on the conditions screen shows on
    // return.
    drawBackGround();
    // Read without creating the conditions screen, whose creation would make it the current one.
    const auto calculationCase = app_.calculationCase();
    // A case that is neither normal nor seismic leaves the fence box as it was.
    if (calculationCase == conditions::CalculationCase::normal) {
        // A fence can be entered again after a visit in the seismic case hid the box.
        chk_F.setEnabled(true);
        chk_F.setVisible(true);
    }
    if (calculationCase == conditions::CalculationCase::seismic) {
        // The fence load counts in the normal case only.
        chk_F.setValue(0);
        chk_F.setVisible(false);
        Text15.clearText();
        showFence(false);
    }
}

// The back ground rises with the backfill's slope from the stem's back edge; the surcharge symbol
// stands on it.
void Form4::drawBackGround() {
    // Screen y grows downward. With a 30° slope t is about 0.577, so the ground line ends 2000 ×
    // 0.577 ≈ 1155 units above 2470, at y ≈ 1315.
    const double t = std::tan(conditions::toRadians(app_.design.backSlopeAngle));
    // Kept on a drawable range: a slope near vertical would send the line off to infinity.
    auto y = [](double v) { return static_cast<int>(std::lround(std::clamp(v, -1.0e6, 1.0e6))); };
    linBackGround.setPoints(4210, 2470, 6200, y(2470 - 2000 * t));
    // The top line starts 240 above the ground at x 4210. 1560 is 13 × 120, the offset of the last
    // vertical, so the line's height follows that vertical's top.
    linBackLoadTop.setPoints(4210, 2230, 5790, y(2470 - (1560 * t + 240)));
    const std::array<platform::Line*, 14> verticals = {
        &linBackLoad0,  &linBackLoad1,  &linBackLoad2,  &linBackLoad3, &linBackLoad4,
        &linBackLoad5,  &linBackLoad6,  &linBackLoad7,  &linBackLoad8, &linBackLoad9,
        &linBackLoad10, &linBackLoad11, &linBackLoad12, &linBackLoad13};
    // Fourteen verticals 120 units apart cover x 4210 to 5770. Each is 240 units tall and stands
    // on the ground line at its own x.
    for (int i = 0; i < 14; ++i) {
        const double ground = 2470 - 120.0 * i * t;
        verticals[i]->setPoints(4210 + 120 * i, y(ground), 4210 + 120 * i, y(ground - 240));
    }
}

void Form4::showFence(bool on) {
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Text15, &Label53, &Line36, &Line42, &Line46, &Line51, &Line52, &Label54}) {
        c->setVisible(on);
    }
}

// ---- navigation and dialogs

void Form4::cmd2_Click() {
    // This screen is only hidden. The conditions screen is shown at the top-left corner with the
    // focus in its first box.
    hide();
    auto& form3 = app_.form<conditions::Form3>();
    form3.show();
    form3.setTop(0);
    form3.setLeft(0);
    form3.Text1.setFocus();
}

// Prepares the check-method dialog of the case: the effective-width options only where the ground
// has cohesion, the surcharge inertia only with a load method of inertia forces.
void Form4::cmd4_Click() {
    // Only whether cohesion is nonzero reaches the dialog, which decides if the effective-width
    // options are offered.
    const bool cohesion = app_.design.foundationCohesion != 0;
    const auto calculationCase = app_.calculationCase();
    // Only the dialog of the current case opens. A case that is neither normal nor seismic opens
    // none.
    if (calculationCase == conditions::CalculationCase::normal) {
        auto& form14 = app_.form<Form14>();
        offerEffectiveWidth(form14.lbl1, form14.opt4, form14.opt5, cohesion);
        form14.showModal();
    }
    if (calculationCase == conditions::CalculationCase::seismic) {
        auto& form21 = app_.form<Form21>();
        offerEffectiveWidth(form21.lbl1, form21.opt7, form21.opt8, cohesion);
        const auto method = app_.seismicLoadMethod();
        // The inertia methods only enable the tick and keep its value. The seismic-earth-pressure
        // method clears and disables it. Any other method leaves it unchanged.
        if (method == conditions::SeismicLoadMethod::inertiaPlusNormalPressure ||
            method == conditions::SeismicLoadMethod::inertiaPlusSeismicPressure) {
            form21.chk1.setEnabled(true);
        } else if (method == conditions::SeismicLoadMethod::seismicEarthPressure) {
            form21.chk1.setValue(0);
            form21.chk1.setEnabled(false);
        }
        form21.showModal();
    }
}

void Form4::cmd6_Click() { app_.form<Form23>().showModal(); }

// ---- fence, surcharge deduction and options

void Form4::chk_F_Click() {
    if (chk_F.value() == 1) {
        // Only the fence height, once typed, changes a result.
        showFence(true);
        Label54.setCaption("1kN/m");
        return;
    }
    // Unticking empties the height and withdraws every result, since a fence load may have counted
    // in them.
    Text15.clearText();
    showFence(false);
    withdrawResults();
}

void Form4::chk1_Click() { withdrawResults(); }

void Form4::opt_Click() { withdrawResults(); }

// No key: the residential key data goes with its dialog; the check without key stays done.
void Form4::opt5_Click() {
    // Only the key height is zeroed, and the geometry's positions are recorded again from it.
    // Unloading Form19 means a later read finds no residential dialog and takes zeros.
    app_.unload<Form19>();
    app_.geometry.keyHeight = 0;
    section::recordPositions(app_.geometry);
    cmd5.setVisible(false);
    // The shown verdicts, the results that follow them and the section design are withdrawn. The
    // stability record itself is not touched here.
    withdrawForKeyChoice();
}

void Form4::opt6_Click() {
    // Choosing a key shows the key button. The lengths are read from its dialog at the next run.
    cmd5.setVisible(true);
    withdrawForKeyChoice();
}

// A typed KA enables the surcharge-deduction tick. A computed KA clears and disables it. When
// neither is set, the tick is left alone.
void Form4::deductionFollowsKa(bool kaTyped, bool kaComputed) {
    if (kaTyped) {
        chk1.setEnabled(true);
    } else if (kaComputed) {
        chk1.setValue(0);
        chk1.setEnabled(false);
    }
}

void Form4::withdrawResults() { app_.withdrawEveryResult(); }

void Form4::withdrawForKeyChoice() {
    Hihyouji_3();
    Hihyouji_2();
    app_.withdrawSectionDesign();
}

// ---- stability calculation

void Form4::DANMEM_1() { runStability(readCheckMethods(), CheckedDimensions::read); }

// The boxes are stored and the geometry derived before the choices are read. The key boxes are
// read only when a key is chosen, after the base width of this run is in the geometry, which their
// refusal check uses.
void Form4::runStability(const CheckMethods& methods, CheckedDimensions dimensions) {
    try {
        readBoxes(dimensions);
        deriveGeometry(app_.geometry, app_.design);
        const EngineChoices choices = readChoices(methods);
        if (choices.keyPresent) readKeyBoxes();
        // A failure anywhere above re-records the positions and withdraws the check before
        // rethrowing, so the caller still receives the exception.
        computeStability(app_.geometry, app_.design, choices, app_.stability);
    } catch (...) {
        // A box read before the failure may have changed a length.
        section::recordPositions(app_.geometry);
        // A half-finished run is no stability check.
        withdrawCheck(app_.stability);
        throw;
    }
}

float Form4::readDimension(const platform::TextBox& box) const { return boxRules_.of(box).number(); }

// With CheckedDimensions::read every box is stored. Otherwise the boxes listed by
// checkedDimensions() are skipped and keep the values already stored.
void Form4::readBoxes(CheckedDimensions dimensions) {
    const auto checked = checkedDimensions();
    for (const platform::BoxRule* row : boxRules_.inFieldOrder()) {
        const bool stored = std::ranges::find(checked, &row->box) != checked.end();
        if (dimensions == CheckedDimensions::read || !stored) row->store();
    }
}

// From the dialog of the chosen standard; with neither standard the key keeps its values.
void Form4::readKeyBoxes() {
    // withKeyDialog maps the standard to a dialog type, and the generic lambda runs readKeyDialog
    // for that type.
    withKeyDialog(app_.designStandard(),
                  [&]<class F>(std::type_identity<F>) { readKeyDialog<F>(app_, app_.geometry); });
}

void Form4::KENTOU(platform::ReportTarget& target) {
    // The criteria and key choice are read when the page prints, so the page shows the dialogs and
    // options as they are then.
    const CheckMethods methods = readCheckMethods();
    CheckPageChoices c;
    c.standard = app_.designStandard();
    c.calculationCase = app_.calculationCase();
    c.normalOverturning = methods.normalOverturning;
    c.seismicOverturning = methods.seismicOverturning;
    c.seismicSliding = methods.seismicSliding;
    c.effectiveWidth = methods.effectiveWidth();
    c.noKey = opt5.value();
    c.key = opt6.value();
    printCheckPage(target, app_.design, app_.geometry, app_.stability, c);
}

CheckMethods Form4::readCheckMethods() const {
    const auto effectiveWidth = [](const platform::OptionButton& deduction,
                                   const platform::OptionButton& noDeduction) {
        // No-deduction is tested first, so it wins if both buttons read as set. Neither set gives
        // none.
        if (noDeduction.value()) return EffectiveWidth::noDeduction;
        return deduction.value() ? EffectiveWidth::deduction : EffectiveWidth::none;
    };
    CheckMethods m;
    // Within each dialog a later option overwrites an earlier one, so with several set the last in
    // this order wins. An unloaded dialog leaves the optionals empty and the widths none.
    if (const auto* form14 = app_.loaded<Form14>()) {
        if (form14->opt1.value()) m.normalOverturning = NormalOverturning::safety15;
        if (form14->opt2.value()) m.normalOverturning = NormalOverturning::resultantB3;
        if (form14->opt3.value()) m.normalOverturning = NormalOverturning::eccentricityB6;
        if (form14->opt6.value()) m.normalOverturning = NormalOverturning::safety15AndEccentricityB6;
        m.normalEffectiveWidth = effectiveWidth(form14->opt4, form14->opt5);
    }
    if (const auto* form21 = app_.loaded<Form21>()) {
        if (form21->opt1.value()) m.seismicOverturning = SeismicOverturning::safety10;
        if (form21->opt2.value()) m.seismicOverturning = SeismicOverturning::safety12;
        if (form21->opt3.value()) m.seismicOverturning = SeismicOverturning::eccentricityB2;
        if (form21->opt4.value()) m.seismicOverturning = SeismicOverturning::eccentricityB3;
        if (form21->opt9.value()) m.seismicOverturning = SeismicOverturning::safety10AndEccentricityB2;
        if (form21->opt10.value()) m.seismicOverturning = SeismicOverturning::safety12AndEccentricityB3;
        if (form21->opt5.value()) m.seismicSliding = SeismicSliding::safety10;
        if (form21->opt6.value()) m.seismicSliding = SeismicSliding::safety12;
        m.seismicEffectiveWidth = effectiveWidth(form21->opt7, form21->opt8);
        // Read only from a loaded Form21, so the inertia counts only after that dialog has been
        // opened.
        m.includeSurchargeInertia = form21->chk1.value() == 1;
    }
    return m;
}

// Front soil comes from the opt3/opt4 choice, the 5-deduction from chk1 and the fence from chk_F.
WallOptions Form4::wallOptions() const { return {choice(opt3, opt4), chk1.value() == 1, chk_F.value() == 1}; }

EngineChoices Form4::readChoices(const CheckMethods& methods) const {
    EngineChoices c;
    c.standard = app_.designStandard();
    c.calculationCase = app_.calculationCase();
    c.seismicLoadMethod = app_.seismicLoadMethod();
    c.keyPresent = opt6.value();
    c.verticalComponentIncluded = choice(opt1, opt2);
    const WallOptions wall = wallOptions();
    c.frontSoilIncluded = wall.frontSoilIncluded;
    c.reduceBackSurchargeBy5 = wall.reduceBackSurchargeBy5;
    c.fencePresent = wall.fencePresent;
    // Combines both dialogs' effective-width choices, with no-deduction taking priority.
    c.effectiveWidth = methods.effectiveWidth();
    c.includeSurchargeInertia = methods.includeSurchargeInertia;
    c.normalOverturning = methods.normalOverturning;
    c.seismicOverturning = methods.seismicOverturning;
    c.seismicSliding = methods.seismicSliding;
    return c;
}

// ---- result invalidation

void Form4::Hihyouji_1() {
    // The verdict labels are hidden first, then the stability record is withdrawn. Both
    // check-method dialogs call this on any criterion change.
    Hihyouji_3();
    withdrawCheck(app_.stability);
}

void Form4::Hihyouji_2() { app_.followResults(); }

void Form4::Hihyouji_3() {
    // These labels hold the verdicts of the last run and are hidden until the next run shows them.
    for (platform::Label* label :
         {&Label26, &Label27, &Label28, &Label30, &Label31, &Label32, &Label33, &Label34, &Label35, &Label36,
          &Label38, &Label39, &Label40, &Label46, &Label47, &Label48, &Label49}) {
        label->setVisible(false);
    }
    // Shown again after every run whether or not a combined criterion writes it: so emptied here.
    for (platform::Label* label : {&Label50, &Label51, &Label52}) label->clearCaption();
    for (platform::Label* label : {&Label50, &Label51, &Label52}) label->setVisible(false);
}

}  // namespace stability
