// The stability-check page: golden pages of walls run through the dimensions screen under each check
// method, case, reaction shape and key standard, and the page's edges on records set by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "golden.h"
#include "platform/calc_error.h"
#include "platform/display_dump.h"
#include "platform/input.h"
#include "platform/page_recorder.h"
#include "report/stability/check_page.h"
#include "support/stability_wall.h"

namespace {

using conditions::Form25;
using platform::input::click;
using stabilitytest::KeyInput;
using stabilitytest::Project;
using stabilitytest::WallInput;

// ---- walls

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

// B = 2.7 m: every check of the normal case passes; the reaction a trapezoid pressed at the toe.
WallInput sturdyWall() { return wall("3.0", "0.8", "1.6", "0.6", "10"); }
// B = 1.9 m: overturning, bearing and sliding all fail; a triangle pressed at the toe.
WallInput slenderWall() { return wall("4.0", "0.6", "1.0", "0.4", "10"); }
// B = 2.6 m with the vertical earth pressure counted: a trapezoid pressed at the heel.
WallInput heelPressedWall() { return wall("3.0", "0.8", "0.9", "1.2", "10"); }

// Concrete only (no earth pressure, soil of no weight) loaded by the fence: B = 3 m, ΣV = 100 kN/m.
// The stem at the heel end of a long toe gives e = -0.75 m; over the middle, e = 0; a quarter of
// a metre toward the toe, e = 0.25 m.
WallInput stemAtHeel() {
    return {"2.4", "0.3", "0.8", "0.5", "0", "0.5", "0", "0.3", "0", "2.5", "0.3", "0", "0", "0", "0", "1.5"};
}
WallInput centred() {
    return {"1.5", "0.5", "0.5", "0.5", "0", "0.5", "1", "0.5", "0.5", "1.5", "0.5", "0", "0", "0", "0", "7.5"};
}
WallInput quarterToToe() {
    return {"1.5", "0.5", "0.5", "0.5", "0", "0.5", "1.75", "0.5", "0.5", "0.75", "0.5", "0", "0", "0", "0", "2.5"};
}

// ---- design conditions as the conditions screen leaves them

void soilConditions(Project& p, bool verticalCounted) {
    auto& d = p.app.design;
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

void seismicInertia(Project& p, float kh) {
    p.seismic(&Form25::opt_K2);
    p.app.design.horizontalSeismicCoefficient = kh;
}

// ---- the page

// Runs the stability check and prints the page as the preview does, on a fresh page picture.
std::string page(Project& p) {
    EXPECT_TRUE(p.run()) << p.ui.messages().back().text;
    platform::PageRecorder recorder;
    p.form4.KENTOU(recorder);
    return platform::dumpDisplayList(recorder.displayList());
}

struct PageCase {
    const char* name;
    std::function<void(Project&)> setUp;
};

class CheckPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(CheckPage, PrintsTheGoldenPage) {
    Project p;
    p.form4.Text1.setText("２");
    GetParam().setUp(p);
    expectGolden(std::string("check_page_") + GetParam().name, page(p));
}

// The normal case: a residential wall typed in, with the overturning criterion of Form14.
std::function<void(Project&)> normalCase(WallInput (*w)(), platform::OptionButton stability::Form14::*method,
                                         std::function<void(Project&)> more = {}) {
    return [=](Project& p) {
        p.residentialLand();
        p.type(w());
        soilConditions(p, false);
        (p.form14().*method).setValue(true);
        if (more) more(p);
    };
}

std::function<void(Project&)> seismicCase(WallInput (*w)(), platform::OptionButton stability::Form21::*method,
                                          platform::OptionButton stability::Form21::*sliding, float kh = 0.2f,
                                          std::function<void(Project&)> more = {}) {
    return [=](Project& p) {
        p.residentialLand();
        p.type(w());
        soilConditions(p, false);
        seismicInertia(p, kh);
        (p.form21().*method).setValue(true);
        (p.form21().*sliding).setValue(true);
        if (more) more(p);
    };
}

void cohesion(Project& p, float c) { p.app.design.foundationCohesion = c; }

using stability::Form14;
using stability::Form21;

INSTANTIATE_TEST_SUITE_P(
    Methods, CheckPage,
    ::testing::Values(
        PageCase{"normal_safety_pass", normalCase(sturdyWall, &Form14::opt1)},
        PageCase{"normal_safety_fail", normalCase(slenderWall, &Form14::opt1)},
        PageCase{"normal_resultant_pass", normalCase(sturdyWall, &Form14::opt2)},
        PageCase{"normal_resultant_fail", normalCase(slenderWall, &Form14::opt2)},
        PageCase{"normal_eccentricity_pass", normalCase(sturdyWall, &Form14::opt3)},
        PageCase{"normal_eccentricity_fail", normalCase(slenderWall, &Form14::opt3)},
        PageCase{"normal_both_pass", normalCase(sturdyWall, &Form14::opt6)},
        PageCase{"normal_both_fail", normalCase(slenderWall, &Form14::opt6)},
        // Bearing above the allowable at both edges.
        PageCase{"normal_bearing_both_edges_fail",
                 normalCase(sturdyWall, &Form14::opt1, [](Project& p) { p.app.design.allowableBearing = 30; })},
        PageCase{"seismic_safety10_sliding10", seismicCase(sturdyWall, &Form21::opt1, &Form21::opt5)},
        PageCase{"seismic_safety12_sliding12", seismicCase(slenderWall, &Form21::opt2, &Form21::opt6, 0.1f)},
        PageCase{"seismic_eccentricity_b2", seismicCase(slenderWall, &Form21::opt3, &Form21::opt5, 0.1f)},
        PageCase{"seismic_eccentricity_b3", seismicCase(sturdyWall, &Form21::opt4, &Form21::opt6, 0.25f)},
        PageCase{"seismic_both_b2", seismicCase(sturdyWall, &Form21::opt9, &Form21::opt6, 0.3f)},
        PageCase{"seismic_both_b3", seismicCase(slenderWall, &Form21::opt10, &Form21::opt5, 0.1f)},
        PageCase{"seismic_road", seismicCase(sturdyWall, &Form21::opt10, &Form21::opt6, 0.2f,
                                             [](Project& p) { p.roadEarthwork(); })}),
    [](const auto& info) { return std::string(info.param.name); });

// A wall with a key, normal case judged by F >= 1.5, under either standard.
enum Standard { residential, road };

std::function<void(Project&)> keyCase(Standard standard, WallInput (*w)(), void (*conditions)(Project&),
                                      KeyInput key, std::function<void(Project&)> more = {}) {
    return [=](Project& p) {
        if (standard == road) {
            p.roadEarthwork();
        } else {
            p.residentialLand();
        }
        p.type(w());
        conditions(p);
        p.form14().opt1.setValue(true);
        p.key(key);
        if (more) more(p);
    };
}

void soilNoVertical(Project& p) { soilConditions(p, false); }
void soilVertical(Project& p) { soilConditions(p, true); }
void cohesive(Project& p) { cohesion(p, 10); }
void withoutDeduction(Project& p) {
    cohesion(p, 10);
    p.form14().opt5.setValue(true);
}
void withDeduction(Project& p) {
    cohesion(p, 10);
    p.form14().opt4.setValue(true);
}

const KeyInput kMiddleKey{"0.3", "1.2", "0.3"};
const KeyInput kToeKey{"0.2", "1.0", "0.2"};
const KeyInput kHeelKey{"0.3", "1.5", "0.3"};
// The wedge (L = 0.693 m) reaches past the toe end: B1 = 0.3 m.
const KeyInput kNearToeKey{"0.4", "0.3", "0.3"};

INSTANTIATE_TEST_SUITE_P(
    Keys, CheckPage,
    ::testing::Values(
        // The residential key in its four W1 forms, and its three safety-factor variants.
        PageCase{"residential_key_trapezoid_toe", keyCase(residential, sturdyWall, soilNoVertical, kMiddleKey)},
        PageCase{"residential_key_trapezoid_heel", keyCase(residential, heelPressedWall, soilVertical, kMiddleKey)},
        PageCase{"residential_key_triangle_toe", keyCase(residential, stabilitytest::toeOnlyWall, toeOnlyConditions,
                                                         kToeKey)},
        PageCase{"residential_key_triangle_heel", keyCase(residential, stemAtHeel, concreteOnly, kHeelKey)},
        PageCase{"residential_key_full_width_cohesion",
                 keyCase(residential, sturdyWall, soilNoVertical, kMiddleKey, withoutDeduction)},
        PageCase{"residential_key_contact_width_cohesion",
                 keyCase(residential, stabilitytest::toeOnlyWall, toeOnlyConditions, kToeKey, withoutDeduction)},
        PageCase{"residential_key_effective_width_cohesion",
                 keyCase(residential, sturdyWall, soilNoVertical, kMiddleKey, withDeduction)},
        PageCase{"residential_key_wedge_past_toe",
                 keyCase(residential, stabilitytest::toeOnlyWall, toeOnlyConditions, kNearToeKey)},
        PageCase{"residential_key_seismic_fail",
                 [](Project& p) {
                     keyCase(residential, slenderWall, soilNoVertical, kMiddleKey)(p);
                     seismicInertia(p, 0.1f);
                     p.form21().opt10.setValue(true);
                     p.form21().opt6.setValue(true);
                 }},
        // The road key in its eight label forms.
        PageCase{"road_key_trapezoid_toe", keyCase(road, sturdyWall, soilNoVertical, kMiddleKey)},
        PageCase{"road_key_trapezoid_heel", keyCase(road, heelPressedWall, soilVertical, kMiddleKey)},
        PageCase{"road_key_triangle_toe", keyCase(road, stabilitytest::toeOnlyWall, toeOnlyConditions, kToeKey)},
        PageCase{"road_key_triangle_heel", keyCase(road, stemAtHeel, concreteOnly, kHeelKey)},
        PageCase{"road_key_trapezoid_toe_cohesion",
                 keyCase(road, sturdyWall, soilNoVertical, kMiddleKey, withoutDeduction)},
        PageCase{"road_key_trapezoid_heel_cohesion",
                 keyCase(road, heelPressedWall, soilVertical, kMiddleKey, withoutDeduction)},
        PageCase{"road_key_triangle_toe_cohesion",
                 keyCase(road, stabilitytest::toeOnlyWall, toeOnlyConditions, kToeKey, withoutDeduction)},
        PageCase{"road_key_triangle_heel_cohesion",
                 keyCase(road, stemAtHeel, concreteOnly, kHeelKey, withoutDeduction)},
        PageCase{"road_key_wedge_past_toe", keyCase(road, stabilitytest::toeOnlyWall, toeOnlyConditions, kNearToeKey)},
        PageCase{"road_key_seismic_fail",
                 [](Project& p) {
                     keyCase(road, slenderWall, soilNoVertical, kMiddleKey)(p);
                     seismicInertia(p, 0.1f);
                     p.form21().opt1.setValue(true);
                     p.form21().opt6.setValue(true);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// No key: the reaction shapes and signs, and the cohesion of the sliding check.
std::function<void(Project&)> plain(WallInput (*w)(), void (*conditions)(Project&),
                                    std::function<void(Project&)> more = {}) {
    return [=](Project& p) {
        p.residentialLand();
        p.type(w());
        conditions(p);
        p.form14().opt1.setValue(true);
        if (more) more(p);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, CheckPage,
    ::testing::Values(
        // ΣV 100 kN/m on B 3 m: e 0.25 m gives 50 and 16.667 kN/m2; e -0.75 m gives 88.889 at the heel.
        PageCase{"trapezoid_toe_quarter", plain(quarterToToe, concreteOnly)},
        PageCase{"triangle_heel_three_quarters", plain(stemAtHeel, concreteOnly)},
        PageCase{"trapezoid_heel", plain(heelPressedWall, soilVertical)},
        PageCase{"triangle_toe_cohesion_without_deduction",
                 plain(stabilitytest::toeOnlyWall, toeOnlyConditions, withoutDeduction)},
        PageCase{"cohesion_with_deduction", plain(sturdyWall, soilNoVertical, withDeduction)},
        PageCase{"cohesion_without_deduction", plain(sturdyWall, soilNoVertical, withoutDeduction)},
        // e = 0: a uniform reaction, without and with a key.
        PageCase{"uniform", plain(centred, concreteOnly)},
        PageCase{"uniform_residential_key", keyCase(residential, centred, concreteOnly, kHeelKey)},
        PageCase{"uniform_road_key", keyCase(road, centred, concreteOnly, kHeelKey)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
