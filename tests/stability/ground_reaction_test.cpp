// The overturning and ground-reaction stage through the boxes of the dimensions screen. The walls are
// built so that the resultant lands where the textbook examples put it: concrete only (no soil
// weight, no earth pressure) and a fence whose 1 kN/m load gives the overturning moment.

#include <gtest/gtest.h>

#include <cmath>

#include "calc/stability_engine.h"
#include "platform/input.h"
#include "support/stability_wall.h"

namespace {

using stabilitytest::Project;
using stabilitytest::shown;
using stabilitytest::WallInput;

// B = 3 m, ΣV = 100 kN/m with γc = 40: a 0.5 m slab, a 2 m high stem 0.5 m wide.
WallInput blockWall(const std::string& toe, const std::string& heel, const std::string& fence) {
    WallInput w;
    w.exposedHeight = "1.5";
    w.embedmentDepth = "0.5";
    w.stemTopAboveGround = "0.5";
    w.stemTopWidth = "0.5";
    w.frontBatter = "0";
    w.stemBottomWidth = "0.5";
    w.heelLength = heel;
    w.slabThicknessAtStem = "0.5";
    w.heelEndThickness = heel == "0" ? "0" : "0.5";
    w.toeLength = toe;
    w.toeEndThickness = toe == "0" ? "0" : "0.5";
    w.fenceHeight = fence;
    return w;
}

void concreteOnly(Project& p) {
    p.residentialLand();
    auto& d = p.app.design;
    d.concreteUnitWeight = 40;
    d.soilUnitWeight = 0;
    d.activePressureCoefficient = 0;
    d.baseFrictionCoefficient = 0.6f;
}

void fenceOn(Project& p) {
    platform::input::click(p.form4.chk_F);
    platform::input::click(p.form4.opt4);  // front soil not counted
    platform::input::click(p.form4.opt1);
}

struct ReactionCase {
    const char* name;
    WallInput wall;
    const char* mo;
    const char* e;
    bool trapezoid;
    const char* q1;
    const char* q2;
    const char* xn;
};

class GroundReaction : public ::testing::TestWithParam<ReactionCase> {};

TEST_P(GroundReaction, FollowsTheResultant) {
    const ReactionCase& c = GetParam();
    Project p;
    concreteOnly(p);
    p.type(c.wall);
    fenceOn(p);
    ASSERT_TRUE(p.run());
    const auto& r = p.results();
    EXPECT_EQ(shown(p.geometry().baseWidth), "3.000");
    EXPECT_EQ(shown(r.totalVertical), "100.000");
    EXPECT_EQ(shown(r.overturningMoment), c.mo);
    EXPECT_EQ(shown(r.eccentricity), c.e);
    EXPECT_EQ(stability::isTrapezoid(r.eccentricity, p.geometry().baseWidth), c.trapezoid);
    EXPECT_EQ(shown(r.maxGroundReaction), c.q1);
    EXPECT_EQ(shown(r.minGroundReaction), c.q2);
    if (std::string(c.xn) == "inf") {
        EXPECT_TRUE(std::isinf(r.neutralAxisDistance));
    } else {
        EXPECT_EQ(shown(r.neutralAxisDistance), c.xn);
    }
    // The fence's 1 kN/m is the only horizontal load.
    EXPECT_EQ(shown(r.totalHorizontal), "1.000");
    EXPECT_EQ(shown(r.slidingSafety), "60.000");
}

// Heel-pressed: the stem stands at the heel end of a long toe (B = 3, ΣV = 100 with γc = 40).
WallInput stemAtHeel() {
    WallInput w;
    w.exposedHeight = "2.4";
    w.embedmentDepth = "0.3";
    w.stemTopAboveGround = "0.8";
    w.stemTopWidth = "0.5";
    w.frontBatter = "0";
    w.stemBottomWidth = "0.5";
    w.heelLength = "0";
    w.slabThicknessAtStem = "0.3";
    w.heelEndThickness = "0";
    w.toeLength = "2.5";
    w.toeEndThickness = "0.3";
    w.fenceHeight = "1.5";
    return w;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, GroundReaction,
    ::testing::Values(
        // Mr = 140, Mo = 15: d = 1.25, e = 0.25, q1 = (1 + 6e/B) ΣV/B, Xn = (B/(6e) + 1) B/2.
        ReactionCase{"TrapezoidAtTheToe", blockWall("1", "1.5", "12.5"), "15.000", "0.250", true, "50.000",
                     "16.667", "4.500"},
        // Mr = 230, Mo = 5: d = 2.25, e = -0.75: the triangle presses the heel, Xn = 3 (B/2 - |e|).
        ReactionCase{"TriangleAtTheHeel", stemAtHeel(), "5.000", "-0.750", false, "88.889", "0.000", "2.250"},
        // Mo = 40: e = 0.5 = B/6 exactly; equality takes the trapezoid, whose far ordinate is then 0.
        ReactionCase{"SixthIsATrapezoid", blockWall("1", "1.5", "37.5"), "40.000", "0.500", true, "66.667",
                     "0.000", "3.000"},
        // Mr = 160, Mo = 10: the resultant in the middle presses uniformly; no zero point.
        ReactionCase{"CentredResultantIsUniform", blockWall("1.5", "1", "7.5"), "10.000", "0.000", true,
                     "33.333", "33.333", "inf"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OverturningExample, MomentsSafetyAndResultant) {
    Project p;
    concreteOnly(p);
    p.type(blockWall("1", "1.5", "12.5"));
    fenceOn(p);
    ASSERT_TRUE(p.run());
    const auto& r = p.results();
    EXPECT_EQ(shown(r.resistingMoment), "140.000");
    EXPECT_EQ(shown(r.overturningSafety), "9.333");
    EXPECT_EQ(shown(r.resultantPosition), "1.250");
    EXPECT_EQ(shown(r.weightMomentX), "140.000");
    EXPECT_EQ(shown(r.totalWeight), "100.000");
}

}  // namespace
