// The first page of the section chapter: golden pages of walls whose stability check and section
// set-up have run, for each reaction shape and side, member set, standard, case and form of KA; the
// pressure scale's bands; the text below the figure; and what the page cannot draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <variant>

#include "calc/stability_checks.h"
#include "golden.h"
#include "platform/calc_error.h"
#include "platform/display_dump.h"
#include "platform/page_recorder.h"
#include "report/section/opening_page.h"
#include "support/check_page_walls.h"
#include "support/section_wall.h"
#include "support/stability_wall.h"

namespace {

using conditions::SeismicLoadMethod;
using namespace stabilitytest::checkpage;
using sectiontest::Wall;

platform::DisplayList page(const Wall& w) {
    platform::PageRecorder recorder;
    section::printSectionOpeningPage(recorder, w.pageRecords(), w.openingChoices());
    return recorder.displayList();
}

std::string dump(const Wall& w) { return platform::dumpDisplayList(page(w)); }

// The lowest point of the figure: of every line drawn before the text below it.
double lowestLine(const platform::DisplayList& list) {
    double y = 0;
    for (const auto& op : list) {
        if (const auto* t = std::get_if<platform::TextRun>(&op);
            t && t->text.find("中立軸") != std::string::npos)
            break;
        if (const auto* l = std::get_if<platform::LineOp>(&op)) y = std::max({y, l->y1, l->y2});
    }
    return y;
}

double textY(const platform::DisplayList& list, const std::string& s) {
    for (const auto& op : list) {
        if (const auto* t = std::get_if<platform::TextRun>(&op); t && t->text.find(s) != std::string::npos)
            return t->y;
    }
    return -1;
}

struct PageCase {
    const char* name;
    stabilitytest::WallInput (*wall)();
    bool verticalCounted;
    std::function<void(Wall&)> more;
};

class OpeningPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(OpeningPage, PrintsTheGoldenPage) {
    Wall w;
    w.p.type(GetParam().wall());
    soilConditions(w.p, GetParam().verticalCounted);
    if (GetParam().more) GetParam().more(w);
    w.setUp();
    const platform::DisplayList list = page(w);
    expectGolden(std::string("opening_page_") + GetParam().name, paperDump(list));
    // Nothing of the figure reaches into the text below it, and that text starts at 7500 or lower.
    const double top = textY(list, "中立軸までの距離");
    EXPECT_GE(top, 7500);
    EXPECT_GT(top, lowestLine(list));
}

void fence(Wall& w) {
    w.p.form4.Text15.setText("1.2");
    w.p.form4.chk_F.setValue(1);
    w.c.run.fencePresent = true;
}

// Concrete only, loaded by the fence: no earth pressure, soil of no weight.
void concreteWall(Wall& w) {
    auto& d = w.p.app.design;
    d.soilUnitWeight = 0;
    d.activePressureCoefficient = 0;
    d.stabilityWallFrictionAngle = 0;
    concreteOnly(w.p);
    w.c.run.fencePresent = true;
    w.c.run.frontSoilIncluded = stability::Choice::no;
}

// A stem of vertical faces and no wall friction: the Rankine lines.
stabilitytest::WallInput verticalStem() {
    stabilitytest::WallInput wall = sturdyWall();
    wall.stemBottomWidth = "0.3";
    return wall;
}

// A toe whose slab is thicker than the soil in front of it is deep.
stabilitytest::WallInput shallowFront() {
    stabilitytest::WallInput wall = sturdyWall();
    wall.embedmentDepth = "0.3";
    return wall;
}

// Under a heavy surcharge over the toe the ground reaction runs to several hundred kN/m2.
stabilitytest::WallInput heavySurcharge() {
    stabilitytest::WallInput wall = sturdyWall();
    wall.frontSurcharge = "600";
    return wall;
}

// The back ground 0.05 m under the slab top at the stem, over a heel tapering to 0.3 m: no soil on
// the heel at the stem, 0.05 m at its end.
stabilitytest::WallInput groundUnderTheSlabTop() {
    stabilitytest::WallInput wall = sturdyWall();
    wall.exposedHeight = "0.1";
    wall.embedmentDepth = "0.25";
    wall.stemTopAboveGround = "1.6";
    wall.heelEndThickness = "0.3";
    return wall;
}

INSTANTIATE_TEST_SUITE_P(
    Walls, OpeningPage,
    ::testing::Values(
        // Pressed at the toe, a trapezoid; a long heel and a short toe; KA typed.
        PageCase{"trapezoid_toe_typed", sturdyWall, false, {}},
        // Pressed at the heel end, a trapezoid; the vertical earth pressure on the heel end.
        PageCase{"trapezoid_heel_vertical_pressure", heelPressedWall, true, {}},
        // Pressed at the toe, a triangle ending inside the heel.
        PageCase{"triangle_toe", slenderWall, false, {}},
        PageCase{"triangle_toe_large_q1", heavySurcharge, false, {}},
        // Pressed at the heel end, a triangle: drawn and listed from V3. A fence, in the normal case.
        PageCase{"triangle_heel_fence", stemAtHeel, false, concreteWall},
        // The same wall's contact inside the heel (B = 2.7 m, e = -1.2 m, Xn = 0.45 m).
        PageCase{"triangle_heel_contact_inside_heel", sturdyWall, false,
                 [](Wall& w) { w.eccentricity = -1.2f; }},
        // A centred resultant: uniform, no zero point.
        PageCase{"uniform", centred, false, concreteWall},
        // A toe and no heel; the front soil not counted.
        PageCase{"toe_only", stabilitytest::toeOnlyWall, false,
                 [](Wall& w) {
                     toeOnlyConditions(w.p);
                     w.c.run.reduceBackSurchargeBy5 = true;
                     w.c.run.frontSoilIncluded = stability::Choice::no;
                 }},
        // A heel and no toe.
        PageCase{"heel_only", stabilitytest::heelOnlyWall, false, {}},
        // Tapered slabs, a haunch, both batters, both surcharges; Coulomb under the road standard.
        PageCase{"full_wall_road_coulomb", stabilitytest::fullWall, false,
                 [](Wall& w) {
                     w.road();
                     w.computeKA();
                 }},
        PageCase{"rankine", verticalStem, false,
                 [](Wall& w) {
                     w.p.app.design.sectionWallFrictionAngle = 0;
                     w.computeKA();
                 }},
        // The front soil's depth is never negative.
        PageCase{"shallow_front", shallowFront, false, {}},
        // Nor is the soil's depth over the heel.
        PageCase{"ground_under_the_slab_top", groundUnderTheSlabTop, false, {}},
        // A shear key is not drawn.
        PageCase{"key", sturdyWall, false,
                 [](Wall& w) {
                     w.p.form14().opt1.setValue(true);
                     w.p.key({"0.3", "1.2", "0.3"});
                 }},
        // The fence is drawn without its load in the seismic case; Kh 0.2 is a medium earthquake.
        PageCase{"seismic_earth_pressure_fence", sturdyWall, false,
                 [](Wall& w) {
                     fence(w);
                     w.seismic(SeismicLoadMethod::seismicEarthPressure, 0.2f);
                     w.computeKA();
                 }},
        // Kh 0.25 is a large earthquake; the inertia method with normal pressure derives by Coulomb.
        PageCase{"seismic_inertia_coulomb", sturdyWall, false,
                 [](Wall& w) {
                     w.seismic(SeismicLoadMethod::inertiaPlusNormalPressure, 0.25f);
                     w.computeKA();
                 }},
        // Road standard, zone B: Kh 0.153 shown with its third digit.
        PageCase{"seismic_road", sturdyWall, false,
                 [](Wall& w) {
                     w.road();
                     w.p.app.design.regionalCorrectionFactor = 0.85;
                     w.p.app.design.baseHorizontalSeismicCoefficient = 0.18;
                     w.seismic(SeismicLoadMethod::seismicEarthPressure, 0.153f);
                     w.computeKA();
                 }},
        PageCase{"fence", sturdyWall, false, fence},
        // The positioned blocks move down with the text above them: under the line of Pv (Coulomb)
        // and below a deep diagram (Mononobe-Okabe).
        PageCase{"vertical_pressure_coulomb", heelPressedWall, true, [](Wall& w) { w.computeKA(); }},
        PageCase{"large_q1_seismic", heavySurcharge, false,
                 [](Wall& w) {
                     w.seismic(SeismicLoadMethod::seismicEarthPressure, 0.2f);
                     w.computeKA();
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// The pressure scale: the ordinate of q1 is q1 x q1 x 10 / k, k by bands of 100 kN/m2 continued
// above 1000.
TEST(OpeningPageScale, PressureBands) {
    Wall w;
    w.p.type(sturdyWall());
    soilConditions(w.p, false);
    w.setUp();
    struct Band {
        float q1;
        double k;
    };
    for (const Band& b : {Band{50, 100}, Band{100, 100}, Band{100.5f, 500}, Band{200, 500}, Band{250, 1000},
                          Band{1000, 4500}, Band{1000.5f, 5000}, Band{2500, 12000}}) {
        w.p.app.stability.maxGroundReaction = b.q1;
        w.p.app.section.groundReactionV[0] = b.q1;
        const platform::DisplayList list = page(w);
        // The V1 ordinate hangs from the toe end at X 2850.
        const float ps = static_cast<float>(b.q1 * 10 / b.k);
        bool found = false;
        for (const auto& op : list) {
            const auto* l = std::get_if<platform::LineOp>(&op);
            if (!l || l->x1 != 2850 || l->x2 != 2850 || l->y2 <= l->y1) continue;
            if (std::abs((l->y2 - l->y1) - static_cast<double>(b.q1) * ps) < 1e-3) found = true;
        }
        EXPECT_TRUE(found) << b.q1;
        EXPECT_GT(textY(list, "中立軸までの距離"), lowestLine(list)) << b.q1;
    }
}

// A base of no width or a stem of no height gives no figure: the page stops with an error.
TEST(OpeningPageErrors, NoWidthOrNoHeight) {
    for (int k = 0; k < 2; ++k) {
        Wall w;
        w.p.type(sturdyWall());
        soilConditions(w.p, false);
        w.setUp();
        auto& g = w.p.app.geometry;
        if (k == 0) {
            g.baseWidth = 0;
        } else {
            g.stemRetainedHeight = 0;
            g.stemTopAboveGround = 0;
        }
        // Judged afresh on the wall set by hand: a base of no width has no reaction shape.
        stability::recordDecisions(g, w.p.app.design.allowableBearing, {}, w.p.app.stability);
        platform::PageRecorder recorder;
        EXPECT_THROW(section::printSectionOpeningPage(recorder, w.pageRecords(), w.openingChoices()),
                     platform::CalcError);
    }
}

// The page of a heel-pressed triangle is the same after another wall was calculated before it:
// nothing is left over from the earlier wall.
TEST(OpeningPageErrors, NothingLeftFromAnEarlierWall) {
    Wall fresh;
    fresh.p.type(sturdyWall());
    soilConditions(fresh.p, false);
    fresh.eccentricity = -1.2f;
    fresh.setUp();

    Wall reused;
    reused.p.type(slenderWall());
    soilConditions(reused.p, false);
    reused.setUp();
    reused.p.type(sturdyWall());
    reused.eccentricity = -1.2f;
    reused.setUp();
    EXPECT_EQ(dump(fresh), dump(reused));
}

}  // namespace
