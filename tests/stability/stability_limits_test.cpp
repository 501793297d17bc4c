// Where a formula of the stability run has no value, the run ends with the calculation message and
// leaves no sliding safety factor behind, so nothing half-computed counts as a stability check. And
// the rules about values a run keeps, takes at their limit, or floors.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/calc_error.h"
#include "platform/input.h"
#include "support/stability_wall.h"

namespace {

using stabilitytest::Project;
using stabilitytest::shown;
using stabilitytest::WallInput;

// B = 3 m of concrete (γc = 40: ΣV = 100 kN/m) with a fence whose height sets the overturning moment.
WallInput block(const char* fence = "12.5") {
    return {"1.5", "0.5", "0.5", "0.5", "0", "0.5", "1.5", "0.5",
            "0.5", "1",   "0.5", "0",   "0", "0",   "0",   fence};
}

void concrete(Project& p, bool fence = true) {
    p.residentialLand();
    p.app.design.concreteUnitWeight = 40;
    p.app.design.baseFrictionCoefficient = 0.6f;
    p.app.design.foundationFrictionAngle = 30;
    p.type(block());
    if (fence) platform::input::click(p.form4.chk_F);
    platform::input::click(p.form4.opt1);
    platform::input::click(p.form4.opt4);
}

struct Limit {
    const char* name;
    void (*breakIt)(Project&);
    // What the message says could not be computed; empty for the general message.
    const char* quantity;
};

class CalculationLimit : public ::testing::TestWithParam<Limit> {};

TEST_P(CalculationLimit, EndsWithTheMessageAndNoCheck) {
    Project p;
    concrete(p);
    ASSERT_TRUE(p.run());
    ASSERT_TRUE(p.app.stabilityCheckDone());

    GetParam().breakIt(p);
    p.ui.clearLog();
    EXPECT_FALSE(p.run());
    ASSERT_EQ(p.ui.messages().size(), 1u);
    EXPECT_EQ(p.ui.messages()[0].text, platform::calculationFailureMessage(GetParam().quantity));
    EXPECT_EQ(p.results().slidingSafety, 0);
    EXPECT_FALSE(p.app.stabilityCheckDone());
}

void retype(platform::TextBox& box, const char* text) { platform::input::retype(box, text); }

INSTANTIATE_TEST_SUITE_P(
    Limits, CalculationLimit,
    ::testing::Values(
        Limit{"NoBase",
              [](Project& p) {
                  retype(p.form4.Text11, "0");
                  retype(p.form4.Text12, "0");
                  retype(p.form4.Text13, "0");
              },
              "地盤反力"},
        // No earth pressure and no fence: nothing overturns, F = Mr / 0.
        Limit{"NoOverturningMoment", [](Project& p) { platform::input::click(p.form4.chk_F); },
              "転倒に対する安全率"},
        Limit{"NoVerticalLoad", [](Project& p) { p.app.design.concreteUnitWeight = 0; }, "地盤反力"},
        // Mo = Mr puts the resultant on the toe edge: |e| = B/2, a triangle of no width.
        Limit{"ResultantOnTheEdge", [](Project& p) { p.form4.Text15.setText("137.5"); }, "地盤反力"},
        // No stem at all: the batter terms divide by hs + h0.
        Limit{"NoStemHeight",
              [](Project& p) {
                  retype(p.form4.text3, "0");
                  retype(p.form4.Text5, "0");
              },
              "擁壁の自重"},
        // One haunch leg only: the haunch has no area to take its centroid over.
        Limit{"HaunchWithOneLeg", [](Project& p) { retype(p.form4.Text16, "0.3"); }, "重心位置"},
        Limit{"NumberBeyondTheFloatRange", [](Project& p) { retype(p.form4.Text6, "1e39"); }, "底版の厚さ"}),
    [](const auto& info) { return std::string(info.param.name); });

// Residential seismic case with wall and surcharge inertia (method ③), Kh 0.2, on a level backfill.
void seismicInertiaConditions(Project& p) {
    p.residentialLand();
    p.form3.opt4.setValue(true);
    p.app.form<conditions::Form25>().opt_D1.setValue(true);
    p.app.design.concreteUnitWeight = 24.5f;
    p.app.design.soilUnitWeight = 18;
    p.app.design.activePressureCoefficient = 0.35f;
    p.app.design.horizontalSeismicCoefficient = 0.2f;
    p.app.design.baseFrictionCoefficient = 0.6f;
}

TEST(StabilityLimits, SlopeSoilWithoutAreaNeedsNoHeight) {
    // No heel and a vertical back under a sloping backfill: the slope soil has no area, so its
    // height is not taken (it weighs nothing) and the seismic inertia run goes through.
    Project p;
    seismicInertiaConditions(p);
    p.app.design.backSlopeAngle = 20;
    p.type({"2.5", "0.7", "0", "0.5", "0", "0.5", "0", "0.4", "0", "1.6", "0.3", "0", "0", "10", "0", ""});
    platform::input::click(p.form4.opt1);
    platform::input::click(p.form4.opt3);
    ASSERT_TRUE(p.run());
    EXPECT_EQ(p.results().partArea[stability::kSlopeSoil], 0);
    EXPECT_GT(p.results().slidingSafety, 0);
}

TEST(StabilityLimits, ReducedSurchargeOfFiveHasNoEarthPressureButStillWeighs) {
    Project p;
    p.residentialLand();
    p.app.design.concreteUnitWeight = 24.5f;
    p.app.design.soilUnitWeight = 18;
    p.app.design.activePressureCoefficient = 0.35f;
    p.app.design.stabilityWallFrictionAngle = 20;
    p.app.design.baseFrictionCoefficient = 0.6f;
    WallInput w = block("");
    w.backSurcharge = "5";
    p.type(w);
    platform::input::click(p.form4.opt1);
    p.form4.chk1.setValue(1);
    ASSERT_TRUE(p.run());
    const auto& r = p.results();
    EXPECT_EQ(r.surchargeEarthPressure, 0);
    EXPECT_EQ(r.surchargeEarthPressureH, 0);
    EXPECT_EQ(r.surchargeEarthPressureV, 0);
    // Wq = Rb·q = 1.5 m × 5 kN/m2 at B - Rb/2.
    EXPECT_EQ(shown(r.backSurchargeLoad), "7.500");
    EXPECT_EQ(shown(r.backSurchargeArm), "2.250");
    const double weights = r.totalWeight + r.backSurchargeLoad + r.countedActiveVertical;
    EXPECT_EQ(shown(r.totalVertical), shown(weights));
}

TEST(StabilityLimits, NegativeFrontSurchargeWeighsNothing) {
    Project p;
    concrete(p);
    retype(p.form4.Text19, "-10");
    ASSERT_TRUE(p.run());
    EXPECT_EQ(p.results().frontSurchargeLoad, 0);
    EXPECT_EQ(shown(p.results().totalVertical), "100.000");
}

TEST(StabilityLimits, NoWallFrictionLeavesTheVerticalArmsAsTheyWere) {
    Project p;
    concrete(p);
    p.app.design.soilUnitWeight = 18;
    p.app.design.activePressureCoefficient = 0.35f;
    p.app.design.stabilityWallFrictionAngle = 20;
    ASSERT_TRUE(p.run());
    EXPECT_EQ(shown(p.results().activeVerticalArm), "3.000");

    retype(p.form4.Text12, "2");  // B = 3.5 m
    p.app.design.stabilityWallFrictionAngle = 0;
    ASSERT_TRUE(p.run());
    EXPECT_EQ(p.results().activeEarthPressureV, 0);
    EXPECT_EQ(shown(p.results().activeVerticalArm), "3.000");
    EXPECT_EQ(p.results().countedActiveVertical, 0);
}

TEST(StabilityLimits, FrontSurchargeOverTheBatterOfAWallWithoutToeHasItsArm) {
    // No toe, but the front face leans over the front soil: the load df·m1/(hs + h0)·q' has its
    // arm at the middle of that strip.
    Project p;
    p.residentialLand();
    p.app.design.concreteUnitWeight = 24.5f;
    p.app.design.baseFrictionCoefficient = 0.6f;
    p.type({"2.8", "0.6", "0.3", "0.25", "0.1", "0.55", "2.0", "0.4", "0.4", "0", "0", "0", "0", "0", "10",
            "1"});
    platform::input::click(p.form4.chk_F);
    platform::input::click(p.form4.opt1);
    ASSERT_TRUE(p.run());
    // df = 0.2, hs + h0 = 3.3: the strip is 0.2 × 0.1 / 3.3 = 0.00606 m wide.
    EXPECT_EQ(shown(p.results().frontSurchargeLoad * 1000), "60.606");
    EXPECT_EQ(shown(p.results().frontSurchargeArm * 1000), "3.030");
}

TEST(StabilityLimits, SurchargeInertiaAtHeightZeroPushesButDoesNotOverturn) {
    auto run = [](bool inertia) {
        Project p;
        seismicInertiaConditions(p);
        WallInput w = block("");
        w.backSurcharge = "10";
        p.type(w);
        platform::input::click(p.form4.opt1);
        auto& f21 = p.form21();
        f21.opt1.setValue(true);
        f21.opt5.setValue(true);
        if (inertia) {
            f21.chk1.setEnabled(true);
            f21.chk1.setValue(1);
            f21.txt1.setText("0");
        }
        f21.cmd1_Click();
        EXPECT_TRUE(p.run());
        return std::pair{p.results().overturningMoment, p.results().totalHorizontal};
    };
    const auto [moWithout, hWithout] = run(false);
    const auto [moWith, hWith] = run(true);
    EXPECT_EQ(moWith, moWithout);
    // Kh·Wq = 0.2 × 1.5 m × 10 kN/m2.
    EXPECT_EQ(shown(hWith - hWithout), "3.000");
}

TEST(StabilityLimits, EmptyBoxesReadAsZero) {
    Project p;
    concrete(p);
    retype(p.form4.Text9, "");
    platform::input::deleteKey(p.form4.Text9);
    retype(p.form4.Text14, "abc");
    ASSERT_TRUE(p.run());
    EXPECT_EQ(p.geometry().toeEndThickness, 0);
    EXPECT_EQ(p.geometry().frontBatter, 0);
    EXPECT_EQ(p.geometry().slopeRise, 0);
    EXPECT_EQ(p.geometry().virtualBackHeight, p.geometry().wallHeight);
}

// The toe-only wall without its toe stands on its stem (B = 0.5 m) with the resultant beyond the
// heel end: the formulas would give a negative q1 and Xn and a bearing that passes. The run ends
// naming the ground reaction, keeps what the last sound run stored, and the check is undone.
TEST(StabilityLimits, AResultantOutsideTheBaseIsNoGroundReaction) {
    Project p;
    p.residentialLand();
    auto& d = p.app.design;
    d.activePressureCoefficient = 0.35f;
    d.soilUnitWeight = 18;
    d.concreteUnitWeight = 24.5f;
    d.stabilityWallFrictionAngle = 20;
    d.baseFrictionCoefficient = 0.6f;
    p.type(stabilitytest::toeOnlyWall());
    platform::input::click(p.form4.opt2);
    platform::input::click(p.form4.opt4);
    ASSERT_TRUE(p.run());
    const stability::StabilityResults sound = p.results();
    ASSERT_GT(sound.maxGroundReaction, 0);

    retype(p.form4.Text13, "");
    platform::input::deleteKey(p.form4.Text13);
    p.ui.clearLog();
    EXPECT_FALSE(p.run());
    EXPECT_EQ(p.geometry().baseWidth, 0.5f);
    ASSERT_EQ(p.ui.messages().size(), 1u);
    EXPECT_EQ(p.ui.messages()[0].text,
              "数値を計算できませんでした：地盤反力\n入力した値を確認してください。");
    EXPECT_FALSE(p.app.stabilityCheckDone());
    EXPECT_EQ(p.results().maxGroundReaction, sound.maxGroundReaction);
    EXPECT_EQ(p.results().neutralAxisDistance, sound.neutralAxisDistance);
    EXPECT_EQ(p.results().eccentricity, sound.eccentricity);
    EXPECT_EQ(p.results().totalVertical, sound.totalVertical);
}

}  // namespace
