// The member pages of the stem and the shear key: golden pages of walls whose stability and section
// calculations have run, under each load set, standard and verdict, and the page's edges.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "calc/section_engine.h"
#include "golden.h"
#include "platform/calc_error.h"
#include "platform/display_dump.h"
#include "platform/number_text.h"
#include "platform/page_recorder.h"
#include "report/section/member_pages.h"
#include "support/check_page_walls.h"
#include "support/section_wall.h"
#include "support/stability_wall.h"

namespace {

using conditions::CalculationCase;
using conditions::DesignStandard;
using conditions::SeismicLoadMethod;
using section::DesignPosition;
using section::kPositionA;
using section::kPositionB;
using section::kPositionG;
using stabilitytest::Project;
using namespace stabilitytest::checkpage;
using namespace sectiontest;

std::string stemPage(const Wall& w) {
    platform::PageRecorder recorder;
    section::printStemPage(recorder, kPositionA, w.pageRecords(), w.c);
    section::printStemPage(recorder, kPositionB, w.pageRecords(), w.c);
    return paperDump(recorder.displayList());
}

std::string keyPage(const Wall& w) {
    platform::PageRecorder recorder;
    section::printKeyPage(recorder, w.pageRecords(), w.c);
    return paperDump(recorder.displayList());
}

struct PageCase {
    const char* name;
    std::function<void(Wall&)> setUp;
};

class StemPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(StemPage, PrintsTheGoldenPage) {
    Wall w;
    w.p.type(sturdyWall());
    soilConditions(w.p, false);
    GetParam().setUp(w);
    w.calculate();
    expectGolden(std::string("stem_pages_") + GetParam().name, stemPage(w));
}

void fails(Wall& w) {
    // Allowables under every stress of the wall: each check fails on both pages.
    auto& d = w.p.app.design;
    d.allowableConcreteCompression = 0.5f;
    d.allowableSteelStressLong = 20;
    d.allowableSteelStress = 20;
    d.allowableConcreteShear = 0.01f;
}

INSTANTIATE_TEST_SUITE_P(
    LoadSets, StemPage,
    ::testing::Values(
        PageCase{"plain", [](Wall&) {}},
        PageCase{"fence",
                 [](Wall& w) {
                     w.p.form4.Text15.setText("1.2");
                     w.c.run.fencePresent = true;
                 }},
        // The stem's middle above the back ground (exposed 0.5 m, the stem top 1.0 m above it): no
        // soil over A, so neither earth pressure at A; the fence alone loads it.
        PageCase{"middle_above_the_ground",
                 [](Wall& w) {
                     w.p.form4.text3.setText("0.5");
                     w.p.form4.Text5.setText("1.0");
                     w.p.form4.Text15.setText("1.2");
                     w.c.run.fencePresent = true;
                 }},
        // The same wall without the fence: nothing loads A, which needs no bars by calculation; the
        // bars chosen for it are checked at no stress.
        PageCase{"middle_unloaded",
                 [](Wall& w) {
                     w.p.form4.text3.setText("0.5");
                     w.p.form4.Text5.setText("1.0");
                 }},
        PageCase{"reduced_surcharge_typed_ka", [](Wall& w) { w.c.run.reduceBackSurchargeBy5 = true; }},
        PageCase{"reduced_surcharge_computed_ka",
                 [](Wall& w) {
                     w.c.run.reduceBackSurchargeBy5 = true;
                     w.c.kaTyped = false;
                 }},
        // Kh of 0.153 (0.18 × 0.85) prints with its third digit.
        PageCase{"seismic_inertia",
                 [](Wall& w) { w.seismic(SeismicLoadMethod::inertiaPlusNormalPressure, 0.153f); }},
        PageCase{"seismic_inertia_surcharge",
                 [](Wall& w) {
                     w.seismic(SeismicLoadMethod::inertiaPlusSeismicPressure, 0.153f);
                     w.c.run.stemSurchargeInertia = true;
                 }},
        // The fence is not a seismic load.
        PageCase{"seismic_earth_pressure_fence",
                 [](Wall& w) {
                     w.p.form4.Text15.setText("1.2");
                     w.c.run.fencePresent = true;
                     w.seismic(SeismicLoadMethod::seismicEarthPressure, 0.2f);
                 }},
        PageCase{"road", [](Wall& w) { w.road(); }}, PageCase{"residential_all_fail", fails},
        PageCase{"road_all_fail",
                 [](Wall& w) {
                     w.road();
                     fails(w);
                 }},
        // The large mixed bar takes 195 in the normal case under the residential standard.
        PageCase{"large_bars_195",
                 [](Wall& w) {
                     w.bar = kD25D29;
                     w.spacing = "300";
                     w.p.app.design.allowableSteelStressLong = 200;
                     w.p.app.design.allowableSteelStress = 200;
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

std::string heelPage(const Wall& w) {
    platform::PageRecorder recorder;
    section::printHeelPage(recorder, section::kPositionC, w.pageRecords(), w.c);
    if (w.p.app.geometry.heelLength >= 1) {
        section::printHeelPage(recorder, section::kPositionD, w.pageRecords(), w.c);
    }
    return paperDump(recorder.displayList());
}

struct HeelCase {
    const char* name;
    stabilitytest::WallInput (*wall)();
    bool verticalCounted;
    std::function<void(Wall&)> more;
};

class HeelPage : public ::testing::TestWithParam<HeelCase> {};

TEST_P(HeelPage, PrintsTheGoldenPage) {
    Wall w;
    w.p.type(GetParam().wall());
    soilConditions(w.p, GetParam().verticalCounted);
    if (GetParam().more) GetParam().more(w);
    w.calculate();
    expectGolden(std::string("heel_pages_") + GetParam().name, heelPage(w));
    // The page writes nothing back: the stored moment of C is the one its check block printed.
    EXPECT_NE(heelPage(w).find(
                  "at=M/(ft･j)=" +
                  platform::formatNumber(w.p.app.section.sectionMoment[section::kPositionC], "0") + "/("),
              std::string::npos);
}

void capped(Wall& w) { w.c.run.heelMomentCap = true; }

// The sturdy wall with its back ground 0.1 m under the slab top, the stem top 1.6 m above it: no soil
// on the heel, which carries its own weight and the surcharge; the fence loads the stem.
stabilitytest::WallInput groundUnderTheHeelTop() {
    stabilitytest::WallInput w = sturdyWall();
    w.exposedHeight = "0.1";
    w.embedmentDepth = "0.2";
    w.stemTopAboveGround = "1.6";
    return w;
}

void fenced(Wall& w) {
    w.p.form4.Text15.setText("1.2");
    w.c.run.fencePresent = true;
}

// A small section KA keeps the stem base's moment under the heel root's.
void cappedBelowStem(Wall& w) {
    capped(w);
    w.c.run.sectionKAText = "0.05";
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, HeelPage,
    ::testing::Values(
        // Pressed at the toe, the trapezoid under the whole heel; the heel loaded evenly.
        HeelCase{"trapezoid_toe", sturdyWall, false, {}},
        // The vertical earth pressure counted rests on the heel end; pressed at the heel end.
        HeelCase{"trapezoid_heel_vertical_pressure", heelPressedWall, true, {}},
        // Pressed at the toe, the diagram ends inside the heel.
        HeelCase{"triangle_toe", slenderWall, false, {}},
        HeelCase{"cap_residential", sturdyWall, false, cappedBelowStem},
        // Pressed at the heel end, the contact (Xn = 0.45 m) ends inside the heel.
        HeelCase{"contact_inside_heel", sturdyWall, false, [](Wall& w) { w.eccentricity = -1.2f; }},
        HeelCase{"cap_road", sturdyWall, false,
                 [](Wall& w) {
                     w.road();
                     cappedBelowStem(w);
                 }},
        HeelCase{"ground_under_the_heel_top", groundUnderTheHeelTop, false, fenced}),
    [](const auto& info) { return std::string(info.param.name); });

std::string toePage(const Wall& w) {
    platform::PageRecorder recorder;
    section::printToePage(recorder, section::kPositionE, w.pageRecords(), w.c);
    if (w.p.app.geometry.toeLength >= 1)
        section::printToePage(recorder, section::kPositionF, w.pageRecords(), w.c);
    return paperDump(recorder.displayList());
}

class ToePage : public ::testing::TestWithParam<HeelCase> {};

TEST_P(ToePage, PrintsTheGoldenPage) {
    Wall w;
    w.p.type(GetParam().wall());
    soilConditions(w.p, GetParam().verticalCounted);
    if (GetParam().more) GetParam().more(w);
    w.calculate();
    expectGolden(std::string("toe_pages_") + GetParam().name, toePage(w));
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, ToePage,
    ::testing::Values(
        // Pressed at the toe: the trapezoid under a short toe (E alone).
        HeelCase{"trapezoid_toe", sturdyWall, false, {}},
        // Pressed at the heel end, the whole base in contact: both toe positions.
        HeelCase{"trapezoid_heel", heelPressedWall, true, {}},
        // Pressed at the toe, the diagram ends inside the toe: the contact triangle.
        HeelCase{"triangle_toe", stabilitytest::toeOnlyWall, false,
                 [](Wall& w) {
                     toeOnlyConditions(w.p);
                     w.c.run.reduceBackSurchargeBy5 = true;
                 }},
        // B = 2.7 m, e = 1.2 m: the contact (Xn = 0.45 m) ends inside the 0.6 m toe.
        HeelCase{"contact_inside_toe", sturdyWall, false, [](Wall& w) { w.eccentricity = 1.2f; }},
        // Pressed at the heel end, the contact (Xn = 0.45 m) ends inside the heel; the toe has none.
        HeelCase{"contact_inside_heel", sturdyWall, false, [](Wall& w) { w.eccentricity = -1.2f; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyPage, PrintsTheSameLinesUnderEitherStandard) {
    for (const bool road : {false, true}) {
        Wall w;
        w.p.type(sturdyWall());
        soilConditions(w.p, false);
        w.p.form14().opt1.setValue(true);
        if (road) w.road();
        w.p.key({"0.3", "1.2", "0.3"});
        w.calculate();
        expectGolden(road ? "key_page_road" : "key_page_residential", keyPage(w));
    }
}

// The allowable steel stress each page prints is the one the engine used: 195 for bars of 5.745 cm2
// and more only in the residential normal case, the value in use for smaller bars.
TEST(MemberPages, PrintTheSteelStressTheEngineUsed) {
    struct Case {
        const char* name;
        int bar;
        bool seismic;
        const char* sigmaSa;
    };
    for (const Case& k : {Case{"D25,D29 normal", kD25D29, false, "σsa=195N/mm2"},
                          Case{"D25 normal", kD25, false, "σsa=200N/mm2"},
                          Case{"D25,D29 seismic", kD25D29, true, "σsa=270N/mm2"}}) {
        Wall w;
        w.p.type(sturdyWall());
        soilConditions(w.p, false);
        w.p.app.design.allowableSteelStressLong = 200;
        w.p.app.design.allowableSteelStress = 200;
        if (k.seismic) w.seismic(SeismicLoadMethod::seismicEarthPressure, 0.2f);
        w.bar = k.bar;
        w.spacing = "300";
        w.calculate();
        const std::string page = stemPage(w);
        EXPECT_NE(page.find(k.sigmaSa), std::string::npos) << k.name;
        // ft of the required steel area is the same stress in N/cm2.
        const std::string sa = std::string(k.sigmaSa).substr(std::string("σsa=").size(), 3);
        EXPECT_NE(page.find("/(" + sa + "00×"), std::string::npos) << k.name;
    }
}

// A design spacing of 0 cannot give a steel area: the page stops with the lines before it kept.
TEST(MemberPages, DesignSpacingOfZeroStopsBeforeTheSteelRatio) {
    Wall w;
    w.p.type(sturdyWall());
    soilConditions(w.p, false);
    w.calculate();
    w.c.designSpacing[kPositionA] = 0;
    platform::PageRecorder recorder;
    EXPECT_THROW(section::printStemPage(recorder, kPositionA, w.pageRecords(), w.c), platform::CalcError);
    const std::string page = platform::dumpDisplayList(recorder.displayList());
    EXPECT_NE(page.find("n=15"), std::string::npos);
    EXPECT_EQ(page.find("p=As"), std::string::npos);
}

// The spacing printed is the one passed in, never the record's later value.
TEST(MemberPages, PrintTheCheckedDesignSpacing) {
    Wall w;
    w.p.type(sturdyWall());
    soilConditions(w.p, false);
    w.calculate();
    w.p.app.section.designSpacing[kPositionB] = 125;
    const std::string page = stemPage(w);
    EXPECT_NE(page.find("∴ D16-250@  とする"), std::string::npos);
    EXPECT_EQ(page.find("D16-125@"), std::string::npos);
}

}  // namespace
