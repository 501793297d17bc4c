/*
 * Drives a test project through the design-conditions and dimensions screens. Project creates a
 * new file through the MDI form and keeps references to Form3 and Form4. The standard and case are
 * chosen on Form3, the wall is typed into Form4's boxes and the key into the dialog that matches
 * the chosen standard. run executes the dimensions screen's calculation as one dispatched step and
 * judges it by whether any message appeared. The wall builders return typed inputs for fixture
 * walls, and fullSeismicCase sets every choice and condition of the seismic benchmark.
 */
#include "support/stability_wall.h"

#include "app/mdi_form1.h"
#include "platform/input.h"
#include "platform/number_text.h"

namespace stabilitytest {
namespace {

using platform::input::retype;

// Types into a box that is on view; a box the screen keeps hidden (the fence height before the
// fence behaviour exists) gets its text as the project reader would set it.
void enter(platform::TextBox& box, const std::string& text) {
    // A showing box is typed into as a user would type; for an empty text a delete key follows the
    // retype.
    if (box.isShowing()) {
        retype(box, text);
        if (text.empty()) platform::input::deleteKey(box);
    } else {
        box.setText(text);
    }
}

}  // namespace

// The comma expression runs FileNew first, so form3 is bound only after a new project exists;
// form4 comes next because members initialise in declaration order, after ui and app.
Project::Project()
    : form3((app.mdi().FileNew(), app.form<conditions::Form3>())), form4(app.form<stability::Form4>()) {}

// opt_T and opt_D are also what key() reads to choose between Form19 and Form26.
void Project::residentialLand() { form3.opt_T.setValue(true); }

void Project::roadEarthwork() { form3.opt_D.setValue(true); }

// Turns Form3 to the seismic case with opt4, then sets the method's option on Form25 through the
// member pointer, e.g. &Form25::opt_D1.
void Project::seismic(platform::OptionButton conditions::Form25::*method) {
    form3.opt4.setValue(true);
    (app.form<conditions::Form25>().*method).setValue(true);
}

void typeWall(stability::Form4& form4, const WallInput& wall) {
    // The form is shown first so that enter finds its boxes showing; boxes still hidden, such as
    // the fence height, take their text through setText.
    form4.show();
    enter(form4.text3, wall.exposedHeight);
    enter(form4.text4, wall.embedmentDepth);
    enter(form4.Text5, wall.stemTopAboveGround);
    enter(form4.Text10, wall.stemTopWidth);
    enter(form4.Text14, wall.frontBatter);
    enter(form4.Text11, wall.stemBottomWidth);
    enter(form4.Text12, wall.heelLength);
    enter(form4.Text6, wall.slabThicknessAtStem);
    enter(form4.Text7, wall.heelEndThickness);
    enter(form4.Text13, wall.toeLength);
    enter(form4.Text9, wall.toeEndThickness);
    enter(form4.Text16, wall.haunchWidth);
    enter(form4.Text17, wall.haunchHeight);
    enter(form4.Text15, wall.fenceHeight);
    enter(form4.Text18, wall.backSurcharge);
    enter(form4.Text19, wall.frontSurcharge);
}

void Project::type(const WallInput& wall) { typeWall(form4, wall); }

void Project::key(const KeyInput& key) {
    // Each standard's dialog is tested on its own; with neither opt_T nor opt_D set, only opt6
    // changes.
    form4.opt6.setValue(true);
    auto typeInto = [&key](auto& dialog) {
        dialog.txt1.setText(key.height);
        dialog.txt2.setText(key.position);
        dialog.txt3.setText(key.width);
    };
    if (form3.opt_T.value()) typeInto(app.form<stability::Form19>());
    if (form3.opt_D.value()) typeInto(app.form<stability::Form26>());
}

bool Project::run() {
    // The message count is taken before the step: any message added while DANMEM_1 runs makes run
    // return false.
    const std::size_t before = ui.messages().size();
    app.dispatch(form4, [this] { form4.DANMEM_1(); });
    return ui.messages().size() == before;
}

// Base width toe plus stem bottom plus heel: 0.7 + 0.55 + 1.8 = 3.05 m.
WallInput fullWall() {
    WallInput w;
    w.exposedHeight = "3.0";
    w.embedmentDepth = "0.8";
    w.stemTopAboveGround = "0.2";
    w.stemTopWidth = "0.3";
    w.frontBatter = "0.15";
    w.stemBottomWidth = "0.55";
    w.heelLength = "1.8";
    w.slabThicknessAtStem = "0.45";
    w.heelEndThickness = "0.35";
    w.toeLength = "0.7";
    w.toeEndThickness = "0.35";
    w.haunchWidth = "0.3";
    w.haunchHeight = "0.3";
    w.backSurcharge = "10";
    w.frontSurcharge = "5";
    w.fenceHeight = "1.2";
    return w;
}

// Base width 0 + 0.45 + 2.0 = 2.45 m; haunch and surcharges keep their "0" defaults and the fence
// height stays empty.
WallInput heelOnlyWall() {
    WallInput w;
    w.exposedHeight = "2.8";
    w.embedmentDepth = "0.6";
    w.stemTopAboveGround = "0.3";
    w.stemTopWidth = "0.25";
    w.frontBatter = "0";
    w.stemBottomWidth = "0.45";
    w.heelLength = "2.0";
    w.slabThicknessAtStem = "0.4";
    w.heelEndThickness = "0.4";
    w.toeLength = "0";
    w.toeEndThickness = "0";
    return w;
}

// The standard is set before the key, so p.key fills Form19, the residential-land dialog.
void fullSeismicCase(Project& p, const WallInput& wall) {
    p.residentialLand();
    p.seismic(&conditions::Form25::opt_D1);
    p.type(wall);
    auto& d = p.app.design;
    d.activePressureCoefficient = 0.35f;
    d.soilUnitWeight = 18;
    d.concreteUnitWeight = 24.5f;
    d.stabilityWallFrictionAngle = 20;
    d.sectionWallFrictionAngle = 15;
    d.backfillFrictionAngle = 30;
    d.baseFrictionCoefficient = 0.6f;
    d.foundationCohesion = 10;
    d.foundationFrictionAngle = 30;
    d.backSlopeAngle = 10;
    d.horizontalSeismicCoefficient = 0.2f;
    d.allowableConcreteCompression = 10.5f;
    d.allowableSteelStress = 270;
    d.allowableBondStress = 2.4f;
    d.allowableConcreteShear = 0.46f;
    p.form4.opt1.setValue(true);
    p.form4.opt3.setValue(true);
    p.key({"0.4", "1.2", "0.4"});

    // txt1 takes the 3.2 m surcharge inertia height; chk1 is enabled before it is ticked, and the
    // dialog's cmd1 click handler is then called directly.
    auto& f21 = p.form21();
    f21.opt1.setValue(true);
    f21.opt5.setValue(true);
    f21.opt8.setValue(true);
    f21.chk1.setEnabled(true);
    f21.chk1.setValue(1);
    f21.txt1.setText("3.2");
    f21.cmd1_Click();
}

// Base width 1.6 + 0.5 + 0 = 2.1 m, as the header states; the stem top is level with the ground
// (h0 = 0).
WallInput toeOnlyWall() {
    WallInput w;
    w.exposedHeight = "2.5";
    w.embedmentDepth = "0.7";
    w.stemTopAboveGround = "0";
    w.stemTopWidth = "0.3";
    w.frontBatter = "0.2";
    w.stemBottomWidth = "0.5";
    w.heelLength = "0";
    w.slabThicknessAtStem = "0.4";
    w.heelEndThickness = "0";
    w.toeLength = "1.6";
    w.toeEndThickness = "0.3";
    w.backSurcharge = "10";
    return w;
}

// Always three decimals, e.g. 0.5 is shown as "0.500".
std::string shown(double value) { return platform::formatNumber(value, "0.000"); }

}  // namespace stabilitytest
