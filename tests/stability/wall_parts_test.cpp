// Part areas and centroids at the edges of the wall's shape: a vertical back face under a sloping
// backfill, a toe without front soil or taper, a haunch that is typed away, and a load method without
// the wall's inertia after one with it. Expected values worked out independently, compared as printed.

#include <gtest/gtest.h>

#include "platform/input.h"
#include "support/stability_wall.h"

namespace {

using platform::input::click;
using platform::input::retype;
using stabilitytest::Project;
using stabilitytest::shown;
using stabilitytest::WallInput;

// B = 3 m: stem 0.5 m wide with vertical faces (m2 = 0), heel 1.5 m, toe 1 m, slab 0.5 m throughout,
// the front ground level with the slab top (df = 0) and the backfill rising at 20 degrees.
WallInput verticalBack(const char* haunch) {
    return {"1.5", "0.5", "0.5", "0.5",  "0",    "0.5", "1.5", "0.5",
            "0.5", "1",   "0.5", haunch, haunch, "0",   "0",   ""};
}

void seismicSlope(Project& p, platform::OptionButton conditions::Form25::*method) {
    p.residentialLand();
    p.seismic(method);
    auto& d = p.app.design;
    d.activePressureCoefficient = 0.35f;
    d.soilUnitWeight = 18;
    d.concreteUnitWeight = 24.5f;
    d.stabilityWallFrictionAngle = 20;
    d.baseFrictionCoefficient = 0.6f;
    d.backSlopeAngle = 20;
    d.horizontalSeismicCoefficient = 0.2f;
}

TEST(WallParts, VerticalBackUnderASlopeAndAToeWithoutFrontSoil) {
    Project p;
    seismicSlope(p, &conditions::Form25::opt_D1);
    p.type(verticalBack("0"));
    click(p.form4.opt1);
    click(p.form4.opt3);
    ASSERT_TRUE(p.run());
    const auto& r = p.results();
    ASSERT_EQ(p.geometry().backBatter, 0);
    // The slope soil stands on the heel alone: Lh·Δh/2, its centroid a third of Lh from the heel end.
    EXPECT_EQ(shown(r.partArea[stability::kSlopeSoil]), "0.409");
    EXPECT_EQ(shown(r.partCentroidX[stability::kSlopeSoil]), "2.500");
    EXPECT_EQ(shown(r.partCentroidY[stability::kSlopeSoil]), "2.182");
    // Counted, but no soil above the toe: no area, and the centroid in the middle of the toe.
    EXPECT_EQ(shown(r.partArea[stability::kFrontSoil]), "0.000");
    EXPECT_EQ(shown(r.partCentroidX[stability::kFrontSoil]), "0.500");
    EXPECT_EQ(shown(r.weightMomentX), "195.301");
    EXPECT_EQ(shown(r.weightMomentY), "112.645");
    EXPECT_EQ(shown(r.overturningMoment), "38.812");
}

TEST(WallParts, AbsentPartsAndAbsentInertiaKeepTheirEarlierValues) {
    Project p;
    seismicSlope(p, &conditions::Form25::opt_D1);
    p.type(verticalBack("0.2"));
    click(p.form4.opt1);
    click(p.form4.opt3);
    ASSERT_TRUE(p.run());
    const auto before = p.results();
    EXPECT_EQ(shown(before.partCentroidX[stability::kHaunch]), "1.567");
    EXPECT_EQ(shown(before.partCentroidY[stability::kHaunch]), "0.567");
    EXPECT_EQ(shown(before.weightMomentY), "112.718");
    EXPECT_EQ(shown(before.overturningMoment), "38.826");

    // The haunch typed away and a load method without the wall's inertia.
    retype(p.form4.Text16, "0");
    retype(p.form4.Text17, "0");
    p.app.form<conditions::Form25>().opt_K1.setValue(true);
    ASSERT_TRUE(p.run());
    const auto& r = p.results();
    EXPECT_EQ(r.partArea[stability::kHaunch], 0);
    EXPECT_EQ(r.partCentroidX[stability::kHaunch], before.partCentroidX[stability::kHaunch]);
    EXPECT_EQ(r.partCentroidY, before.partCentroidY);
    EXPECT_EQ(r.pieceArmY, before.pieceArmY);
    EXPECT_EQ(r.weightMomentY, before.weightMomentY);
    // PAH·H'/3 alone overturns it (no surcharge), and only the earth pressure pushes.
    EXPECT_EQ(shown(r.overturningMoment), "16.283");
    EXPECT_EQ(shown(r.totalHorizontal), "19.187");
}

// A haunch on a tapered heel under a battered stem: the backfill's pieces cover exactly the region of
// its area (the soil over the taper runs under the haunch to the stem, the soil over the back batter
// starts at the slab top), so its centroid is that region's. Expected: the polygon between the stem's
// back face, the taper, the virtual back face and the ground, less the haunch, integrated directly.
// The pieces fell 0.030 m2 short of the area and put the centroid at x 2.139, y 2.131.
TEST(WallParts, BackfillCentroidOverTheRegionOfItsArea) {
    Project p;
    seismicSlope(p, &conditions::Form25::opt_D1);
    p.type(stabilitytest::fullWall());
    click(p.form4.opt1);
    click(p.form4.opt3);
    ASSERT_TRUE(p.run());
    const auto& r = p.results();
    EXPECT_EQ(shown(r.partArea[stability::kBackfill]), "6.233");
    double pieces = 0;
    for (int row = 9; row < 15; ++row) pieces += r.pieceArea[row];
    EXPECT_NEAR(pieces, r.partArea[stability::kBackfill], 1e-5);
    EXPECT_EQ(shown(r.partCentroidX[stability::kBackfill]), "2.136");
    EXPECT_EQ(shown(r.partCentroidY[stability::kBackfill]), "2.126");
}

// The front ground under the slab top at the stem (df < 0) on the toe-only wall (Lt = 1.6 m, toe
// 0.3 m thick at its end and 0.4 m at the stem): only the soil below the ground counts, so the front
// soil is the part of the wedge over the taper that lies below the ground, or nothing.
struct FrontGroundCase {
    const char* embedment;
    const char* area;
    const char* x;
    const char* y;
};

class FrontGroundBelowSlabTop : public ::testing::TestWithParam<FrontGroundCase> {};

TEST_P(FrontGroundBelowSlabTop, CountsOnlyTheSoilBelowTheGround) {
    const FrontGroundCase& c = GetParam();
    Project p;
    p.residentialLand();
    p.seismic(&conditions::Form25::opt_K2);
    auto& d = p.app.design;
    d.activePressureCoefficient = 0.35f;
    d.soilUnitWeight = 18;
    d.concreteUnitWeight = 24.5f;
    d.baseFrictionCoefficient = 0.6f;
    d.horizontalSeismicCoefficient = 0.2f;
    auto wall = stabilitytest::toeOnlyWall();
    wall.embedmentDepth = c.embedment;
    p.type(wall);
    click(p.form4.opt1);
    click(p.form4.opt3);
    ASSERT_TRUE(p.run());
    const auto& r = p.results();
    EXPECT_EQ(shown(r.partArea[stability::kFrontSoil]), c.area);
    EXPECT_EQ(shown(r.partCentroidX[stability::kFrontSoil]), c.x);
    EXPECT_EQ(shown(r.partCentroidY[stability::kFrontSoil]), c.y);
    for (int row = 16; row < 19; ++row) EXPECT_GE(r.pieceArea[row], 0) << "row " << row + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, FrontGroundBelowSlabTop,
    ::testing::Values(
        // Ground level with the slab top: the whole wedge over the taper, a third of Lt from the toe end.
        FrontGroundCase{"0.4", "0.080", "0.533", "0.367"},
        // Ground half-way down the taper: the triangle over the toe's first 0.8 m, 0.05 m high.
        FrontGroundCase{"0.35", "0.020", "0.267", "0.333"},
        // Ground at or under the toe end's top: no front soil; its centroid in the middle of the toe.
        FrontGroundCase{"0.3", "0.000", "0.800", "0.400"}, FrontGroundCase{"0.2", "0.000", "0.800", "0.400"}),
    [](const auto& info) { return "Ground" + std::to_string(info.index); });

}  // namespace
