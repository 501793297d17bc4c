/*
 * Builds the walls and design conditions that the stability-check page tests load. The three soil
 * walls come from one helper that fixes the stem, slab and batter sizes and varies only the
 * heights, heel, toe and surcharge, while the concrete-only walls give all sixteen entries
 * positionally. The condition setters write straight into the application's design record and then
 * click the page's load options, so a test calls one of them on a project before it runs the
 * check.
 */
#include "support/check_page_walls.h"

#include "conditions/form25.h"
#include "platform/input.h"

namespace stabilitytest::checkpage {

using platform::input::click;

namespace {

// The fixed sizes give a 0.5 m stem bottom with no front batter, so the base width is heel + 0.5 +
// toe: sturdyWall has 1.6 + 0.5 + 0.6 = 2.7 m, slenderWall 1.0 + 0.5 + 0.4 = 1.9 m and
// heelPressedWall 0.9 + 0.5 + 1.2 = 2.6 m.
WallInput wall(const char* hE, const char* hD, const char* heel, const char* toe, const char* q) {
    WallInput w;
    w.exposedHeight = hE;
    w.embedmentDepth = hD;
    w.stemTopAboveGround = "0";
    w.stemTopWidth = "0.3";
    w.frontBatter = "0";
    w.stemBottomWidth = "0.5";
    w.heelLength = heel;
    w.slabThicknessAtStem = "0.4";
    w.heelEndThickness = "0.4";
    w.toeLength = toe;
    w.toeEndThickness = "0.4";
    w.backSurcharge = q;
    return w;
}

}  // namespace

WallInput sturdyWall() { return wall("3.0", "0.8", "1.6", "0.6", "10"); }
WallInput slenderWall() { return wall("4.0", "0.6", "1.0", "0.4", "10"); }
WallInput heelPressedWall() { return wall("3.0", "0.8", "0.9", "1.2", "10"); }

WallInput stemAtHeel() {
    // Entries follow WallInput's member order; 0.5 m of stem with no heel and a 2.5 m toe makes
    // the 3 m base, and stemAtToe swaps the two lengths.
    return {"2.4", "0.3", "0.8", "0.5", "0", "0.5", "0", "0.3", "0", "2.5", "0.3", "0", "0", "0", "0", "1.5"};
}
WallInput stemAtToe() {
    return {"2.4", "0.3", "0.8", "0.5", "0", "0.5", "2.5", "0.3", "0.3", "0", "0", "0", "0", "0", "0", "1.5"};
}
WallInput centred() {
    return {"1.5", "0.5", "0.5", "0.5", "0", "0.5", "1", "0.5",
            "0.5", "1.5", "0.5", "0",   "0", "0",   "0", "7.5"};
}
WallInput quarterToToe() {
    // The base is still 3 m, split 1.75 m heel, 0.5 m stem and 0.75 m toe.
    return {"1.5", "0.5",  "0.5", "0.5", "0", "0.5", "1.75", "0.5",
            "0.5", "0.75", "0.5", "0",   "0", "0",   "0",    "2.5"};
}

void soilConditions(Project& p, bool verticalCounted) {
    auto& d = p.app.design;
    // The coefficient and the clicked option go together: 0.297 with opt1 when the vertical
    // component is counted, 0.35 with opt2 otherwise; opt3 is clicked in both cases.
    d.activePressureCoefficient = verticalCounted ? 0.297f : 0.35f;
    d.soilUnitWeight = 18;
    d.concreteUnitWeight = 24.5f;
    d.stabilityWallFrictionAngle = 20;
    d.baseFrictionCoefficient = 0.6f;
    d.foundationFrictionAngle = 30;
    d.allowableBearing = 150;
    click(verticalCounted ? p.form4.opt1 : p.form4.opt2);
    click(p.form4.opt3);
}

void toeOnlyConditions(Project& p) {
    soilConditions(p, false);
    p.form4.chk1.setValue(1);
    click(p.form4.opt4);
}

// Only concrete weight, base friction, foundation friction and bearing are written here; the soil
// weight and pressure coefficient stay as the design record already holds them.
void concreteOnly(Project& p) {
    auto& d = p.app.design;
    d.concreteUnitWeight = 40;
    d.baseFrictionCoefficient = 0.6f;
    d.foundationFrictionAngle = 30;
    d.allowableBearing = 100;
    click(p.form4.chk_F);
    click(p.form4.opt4);
    click(p.form4.opt1);
}

// The method is chosen before kh is written, so kh is the value the design record holds on return.
void seismicInertia(Project& p, float kh) {
    p.seismic(&conditions::Form25::opt_K2);
    p.app.design.horizontalSeismicCoefficient = kh;
}

}  // namespace stabilitytest::checkpage
