// The wall-figure page and the earth-pressure page of projects entered on the screens as an engineer
// enters them: design conditions with KA and δ typed or computed by their buttons, the wall typed
// into the dimensions screen, the stability run, then the pages as the report links make them.

#include <gtest/gtest.h>

#include <string>

#include "golden.h"
#include "platform/display_dump.h"
#include "platform/page_recorder.h"
#include "support/conditions_screen.h"
#include "support/stability_wall.h"
#include "support/wall_pages.h"

namespace {

using conditions::Form25;
using wallpages::PageCase;

PageCase normalTypedKa() {
    PageCase c;
    c.kaTyped = true;
    c.ka = "0.3";
    c.wall = wallpages::fullWall();
    c.fence = true;
    c.reduceBy5 = true;
    return c;
}

PageCase normalComputedKa() {
    PageCase c;
    c.wall = wallpages::heelOnlyWall();
    c.verticalCounted = false;
    return c;
}

// φ below β: the values of the Coulomb block take their short form.
PageCase normalPhiBelowBeta() {
    PageCase c;
    c.phi = "30";
    c.beta = "32";
    c.wall = wallpages::heelOnlyWall();
    return c;
}

PageCase inertiaNormalTypedKaDeltaTyped() {
    PageCase c;
    c.method = &Form25::opt_K2;
    c.kaTyped = true;
    c.ka = "0.35";
    c.wall = wallpages::fullWall();
    c.surchargeInertiaHeight = "3.0";
    return c;
}

PageCase inertiaNormalTypedKaDeltaDerived() {
    PageCase c = inertiaNormalTypedKaDeltaTyped();
    c.deriveDelta = true;
    c.surchargeInertiaHeight = nullptr;
    return c;
}

PageCase inertiaNormalComputedKaDeltaTyped() {
    PageCase c;
    c.road = true;
    c.zone = &Form25::opt_B;
    c.method = &Form25::opt_K2;
    c.delta = "15";
    c.beta = "20";
    c.phi = "35";
    c.wall = wallpages::heelOnlyWall();
    return c;
}

PageCase inertiaNormalComputedKaDeltaDerived() {
    PageCase c;
    c.method = &Form25::opt_K2;
    c.deriveDelta = true;
    c.wall = wallpages::fullWall();
    c.surchargeInertiaHeight = "3.0";
    return c;
}

// A fence still ticked in the seismic case, as a project file can leave it.
PageCase seismicPressureDeltaTyped() {
    PageCase c;
    c.road = true;
    c.zone = &Form25::opt_B;
    c.method = &Form25::opt_K1;
    c.phi = "35";
    c.delta = "17.5";
    c.wall = wallpages::fullWall();
    c.fence = true;
    return c;
}

PageCase inertiaSeismicDeltaDerived() {
    PageCase c;
    c.method = &Form25::opt_D1;
    c.kh = "0.25";
    c.deriveDelta = true;
    c.wall = stabilitytest::toeOnlyWall();
    return c;
}

// β + θk beyond φ: δ is φ, and the seismic values take their short form.
PageCase seismicPressureSlopeBeyondPhi() {
    PageCase c;
    c.method = &Form25::opt_K1;
    c.beta = "20";
    c.deriveDelta = true;
    c.wall = wallpages::heelOnlyWall();
    return c;
}

struct GoldenCase {
    const char* name;
    PageCase (*setup)();
    bool wallPage;  // the wall-figure page has a golden of its own too
};

const GoldenCase kCases[] = {
    {"normal_typed_ka", normalTypedKa, true},
    {"normal_computed_ka", normalComputedKa, true},
    {"normal_phi_below_beta", normalPhiBelowBeta, false},
    {"inertia_normal_typed_ka_delta_typed", inertiaNormalTypedKaDeltaTyped, true},
    {"inertia_normal_typed_ka_delta_derived", inertiaNormalTypedKaDeltaDerived, false},
    {"inertia_normal_computed_ka_delta_typed", inertiaNormalComputedKaDeltaTyped, true},
    {"inertia_normal_computed_ka_delta_derived", inertiaNormalComputedKaDeltaDerived, false},
    {"seismic_pressure_delta_typed", seismicPressureDeltaTyped, false},
    {"inertia_seismic_delta_derived", inertiaSeismicDeltaDerived, true},
    {"seismic_pressure_slope_beyond_phi", seismicPressureSlopeBeyondPhi, false},
};

class WallChapterGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(WallChapterGolden, Pages) {
    const GoldenCase& g = GetParam();
    conditionstest::Screen s;
    wallpages::enter(s, g.setup());
    const wallpages::Pages pages = wallpages::record(s);
    if (g.wallPage) expectGolden(std::string("wall_figure_") + g.name, paperDump(pages.wallFigure));
    expectGolden(std::string("earth_pressure_") + g.name, paperDump(pages.earthPressure));
}

INSTANTIATE_TEST_SUITE_P(Projects, WallChapterGolden, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
