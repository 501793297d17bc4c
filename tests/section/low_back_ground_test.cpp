// The back ground at or under the top of the heel, of the slab at the stem or of the haunch: there is
// no soil where the ground does not reach, in the stability check's backfill and in the heel's loads,
// and no run of ground where the ground meets the back face's line behind the wall. Expected values
// from an independent calculation: the backfill integrated strip by strip from the top of whatever
// concrete stands in each strip up to the ground, the heel's load and reaction integrated along the
// heel.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/section_engine.h"
#include "support/check_page_walls.h"
#include "support/section_wall.h"

namespace {

using namespace section;

// The stem top 1.6 m above the back ground (0.4 m wide, 0.09 m back batter), the slab 0.5 m at the
// stem, a toe 0.6 m, a back surcharge of 10 kN/m2; γs 19, γc 24.5, KA 0.35, δ 20, the vertical
// component not counted. Seismic, the wall's inertia with Kh 0.2, the stem taking the surcharge's
// inertia: the backfill's weight reaches the shear at B.
void lowGroundWall(sectiontest::Wall& w, const char* exposed, const char* heel, const char* heelEnd,
                   const char* haunch, float slopeAngle) {
    w.p.type({exposed, "0.3", "1.6", "0.4", "0", "0.49", heel, "0.5", heelEnd, "0.6", "0.5", haunch, haunch,
              "10", "0", ""});
    stabilitytest::checkpage::soilConditions(w.p, false);
    w.p.app.design.soilUnitWeight = 19;
    w.p.app.design.backSlopeAngle = slopeAngle;
    w.seismic(conditions::SeismicLoadMethod::inertiaPlusNormalPressure, 0.2f);
    w.c.run.stemSurchargeInertia = true;
}

struct LowGroundCase {
    const char* name;
    const char* exposed;  // the ground 0.3 m + this above the base bottom; the slab top at 0.5 m
    const char* heelEnd;  // heel end thickness
    const char* haunch;   // both legs
    float slopeAngle;
    double backfill;                             // m2/m
    std::optional<double> backfillX, backfillY;  // m, where there is backfill
    double W1, W2;                               // kN/m2
    double MC, SC, MD, SD;                       // N·cm/m, N/m
    double SB;                                   // N/m
};

class LowBackGround : public ::testing::TestWithParam<LowGroundCase> {};

TEST_P(LowBackGround, CountsOnlyTheSoilUnderTheGround) {
    const LowGroundCase& k = GetParam();
    sectiontest::Wall w;
    lowGroundWall(w, k.exposed, "1.2", k.heelEnd, k.haunch, k.slopeAngle);
    w.setUp();
    const auto& r = w.p.app.stability;
    EXPECT_NEAR(r.partArea[stability::kBackfill], k.backfill, 2e-5);
    if (k.backfillX) {
        EXPECT_NEAR(r.partCentroidX[stability::kBackfill], *k.backfillX, 5e-5);
        EXPECT_NEAR(r.partCentroidY[stability::kBackfill], *k.backfillY, 5e-5);
    }
    const SectionDesign& s = w.p.app.section;
    EXPECT_NEAR(s.slabLoadW[0], k.W1, 5e-4);
    EXPECT_NEAR(s.slabLoadW[1], k.W2, 5e-4);
    for (DesignPosition p : {kPositionB, kPositionC, kPositionD})
        memberRun(p, RowInput{sectiontest::kD16, "60", "250"}, w.c.run, w.records());
    EXPECT_NEAR(s.sectionMoment[kPositionC], k.MC, 1);
    EXPECT_NEAR(s.sectionShear[kPositionC], k.SC, 0.5);
    EXPECT_NEAR(s.sectionMoment[kPositionD], k.MD, 1);
    EXPECT_NEAR(s.sectionShear[kPositionD], k.SD, 0.5);
    EXPECT_NEAR(s.sectionShear[kPositionB], k.SB, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, LowBackGround,
    ::testing::Values(
        // A level heel 0.5 m thick. The ground 0.1 m under its top: no backfill and the slab's weight
        // and the surcharge alone on the heel (the soil's −0.1 m took W1 to 20.35, the backfill to
        // −0.1197 m2 and the shear at B to 5204 N/m).
        LowGroundCase{"BelowTheTop",
                      "0.1",
                      "0.5",
                      "0",
                      0,
                      0,
                      {},
                      {},
                      22.25,
                      22.25,
                      69293.6,
                      86.1,
                      33355.5,
                      844.6,
                      5658.8},
        // Exactly at the top: nothing, where the backfill's centroid had no area to be taken over.
        LowGroundCase{"AtTheTop",
                      "0.2",
                      "0.5",
                      "0",
                      0,
                      0,
                      {},
                      {},
                      22.25,
                      22.25,
                      86784.2,
                      137.5,
                      41329.2,
                      1050.4,
                      5888.8},
        // Just above it: the soil's 0.01 m, as before.
        LowGroundCase{"JustAboveTheTop", "0.21", "0.5", "0", 0, 0.012003, 1.689860, 0.505000, 22.44, 22.44,
                      89875.8, 188.2, 42114.6, 1076.4, 5988.2},
        // Under a 15° slope the ground rises over the heel: held at 0 at the stem, 0.22 m at its end.
        LowGroundCase{"BelowTheTopUnderASlope",
                      "0.1",
                      "0.5",
                      "0",
                      15,
                      0,
                      {},
                      {},
                      22.25,
                      26.4287,
                      79019.7,
                      244.1,
                      43172.0,
                      1048.8,
                      6384.5},
        // A heel tapering to 0.35 m with a 0.2 m haunch, the ground 0.1 m under the slab top at the
        // stem: only the soil over the heel's last 0.4 m, 0.05 m deep at its end; the haunch stands
        // clear of the ground.
        LowGroundCase{"UnderTheSlopeOfATaperedHeel", "0.1", "0.35", "0.2", 0, 0.010000, 2.156667, 0.383333,
                      22.25, 19.525, 57002.3, 110.5, 26843.3, 684.9, 5794.7},
        // The same heel with the ground 0.1 m over the slab top, half-way up the haunch: only the
        // haunch's part under the ground takes the place of soil.
        LowGroundCase{"HalfWayUpTheHaunch", "0.3", "0.35", "0.2", 0, 0.195264, 1.821484, 0.504358, 24.15,
                      23.325, 109153.0, 568.7, 46046.3, 1222.2, 7293.0},
        // A heel rising to 0.7 m at its end, the ground 0.05 m over the slab top at the stem and under
        // the heel end's top: a sliver of soil at the stem, less the haunch where it stands above the
        // heel's top.
        LowGroundCase{"UnderTheEndOfARisingHeel", "0.25", "0.7", "0.2", 0, 0.001675, 1.288694, 0.542471, 23.2,
                      27.15, 149532.0, 699.4, 64274.8, 1694.3, 6268.0}),
    [](const auto& info) { return std::string(info.param.name); });

// A wall without heel and with a back batter, the ground 0.1 m under the slab top and sloping at 15°:
// the ground meets the back face's line 0.006 m behind the wall, so no run of ground lies over the
// wall: no surcharge load (it was −0.06 kN/m), no slope, no slope soil, the earth pressure over the
// wall's 0.4 m, no backfill (it was soil over the slab, above the ground).
TEST(LowBackGround, NoRunOfGroundBehindAWallWithoutHeel) {
    sectiontest::Wall w;
    lowGroundWall(w, "0.1", "0", "0", "0", 15);
    w.setUp();
    const auto& g = w.p.app.geometry;
    const auto& r = w.p.app.stability;
    EXPECT_EQ(g.slopeRise, 0);
    EXPECT_EQ(g.virtualBackHeight, g.wallHeight);
    EXPECT_EQ(r.backSurchargeLoad, 0);
    EXPECT_EQ(r.partArea[stability::kBackfill], 0);
    EXPECT_EQ(r.partArea[stability::kSlopeSoil], 0);
    EXPECT_NEAR(r.totalVertical, 29.7062, 5e-4);
    EXPECT_NEAR(r.eccentricity, 0.01524, 5e-5);
    memberRun(kPositionB, RowInput{sectiontest::kD16, "60", "250"}, w.c.run, w.records());
    EXPECT_NEAR(w.p.app.section.sectionShear[kPositionB], 3270.8, 0.5);
}

}  // namespace
