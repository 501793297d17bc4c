#include "support/layout_walls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/input.h"
#include "support/check_page_walls.h"

namespace layouttest {
namespace {

using conditions::Form25;
using platform::input::click;
using stabilitytest::WallInput;

WallInput with(WallInput w, const std::function<void(WallInput&)>& change) {
    change(w);
    return w;
}

// A wall with a haunch, a front batter, surcharges on both sides, and a heel and a toe of the
// given lengths.
WallInput haunched(const char* heel, const char* toe) {
    return with(stabilitytest::fullWall(), [&](WallInput& w) {
        w.heelLength = heel;
        w.toeLength = toe;
        if (std::string(toe) == "0") w.toeEndThickness = "0";
    });
}

wallpages::PageCase seismic(bool road, wallpages::SeismicButton method, WallInput wall) {
    wallpages::PageCase c;
    c.road = road;
    c.method = method;
    c.zone = road ? &Form25::opt_A : nullptr;
    c.delta = "15";
    c.wall = std::move(wall);
    return c;
}

wallpages::PageCase normal(bool road, WallInput wall) {
    wallpages::PageCase c;
    c.road = road;
    c.wall = std::move(wall);
    return c;
}

// A key as high as it is wide, 1.1 m from the toe end.
stabilitytest::KeyInput squareKey(const char* size) { return {size, "1.1", size}; }

using F14 = stability::Form14;
using F21 = stability::Form21;

std::vector<LayoutCase> makeCases() {
    std::vector<LayoutCase> v;
    {
        // Road, inertia with the normal earth pressure, the vertical component counted, a 2.2 m
        // heel: the heel's middle position has the longest moment line.
        LayoutCase c{"road_seismic_inertia_long_heel",
                     seismic(true, &Form25::opt_K2, haunched("2.2", "1.0"))};
        c.page.seismicChecks = {&F21::opt10, &F21::opt6};
        v.push_back(c);
    }
    {
        // Residential, inertia with the surcharge's inertia on the wall and on the stem, a front
        // surcharge and a fence: the longest wall-figure and stem pages.
        LayoutCase c{"residential_seismic_inertia_surcharge",
                     seismic(false, &Form25::opt_K2, haunched("1.8", "0.7"))};
        c.page.fence = true;
        c.page.surchargeInertiaHeight = "3.2";
        c.page.seismicChecks = {&F21::opt9, &F21::opt5};
        c.stemSurchargeInertia = "3.2";
        v.push_back(c);
    }
    {
        // Residential, the seismic earth pressure alone on a sloping backfill with cohesion; a toe
        // and no heel, the reaction pressed at the toe; one layer of bars.
        LayoutCase c{"residential_seismic_pressure_slope_toe_only",
                     seismic(false, &Form25::opt_K1, stabilitytest::toeOnlyWall())};
        c.page.beta = "10";
        c.page.fence = true;
        c.page.wall.fenceHeight = "1.0";
        c.page.cohesion = "10";
        c.page.seismicChecks = {&F21::opt4, &F21::opt5, &F21::opt8};
        c.singleLayer = true;
        v.push_back(c);
    }
    {
        // Road, inertia with the seismic earth pressure, a slope, cohesion and a key; heel and toe
        // of 1 m.
        LayoutCase c{"road_seismic_pressure_slope_key",
                     seismic(true, &Form25::opt_D1, haunched("1.0", "1.0"))};
        c.page.beta = "5";
        c.page.cohesion = "15";
        c.page.verticalCounted = false;
        c.page.seismicChecks = {&F21::opt3, &F21::opt6, &F21::opt7};
        c.key = squareKey("0.4");
        v.push_back(c);
    }
    {
        // Road, the seismic earth pressure alone on a sloping backfill with cohesion; a heel of
        // 1.5 m and a toe of 1.2 m.
        LayoutCase c{"road_seismic_pressure_alone_slope_cohesion",
                     seismic(true, &Form25::opt_K1, haunched("1.5", "1.2"))};
        c.page.beta = "10";
        c.page.cohesion = "10";
        c.page.seismicChecks = {&F21::opt4, &F21::opt6, &F21::opt7};
        v.push_back(c);
    }
    {
        // Road, normal case, KA typed and a key.
        LayoutCase c{"road_normal_key_typed_ka", normal(true, haunched("1.2", "1.0"))};
        c.page.kaTyped = true;
        c.key = squareKey("0.4");
        v.push_back(c);
    }
    {
        // Residential, normal case, KA typed, a key and a fence; heel and toe of 1 m, one layer.
        LayoutCase c{"residential_normal_key_fence", normal(false, haunched("1.0", "1.0"))};
        c.page.kaTyped = true;
        c.page.fence = true;
        c.page.verticalCounted = false;
        c.page.normalChecks = {&F14::opt6};
        c.key = squareKey("0.3");
        c.singleLayer = true;
        v.push_back(c);
    }
    {
        // Road, normal case, the vertical component counted: a resultant on the heel side (e < 0),
        // the reaction pressed at the heel.
        LayoutCase c{"road_normal_heel_pressed", normal(true, stabilitytest::checkpage::heelPressedWall())};
        c.page.normalChecks = {&F14::opt3};
        v.push_back(c);
    }
    {
        // A slender wall whose reaction is a triangle pressed at the toe.
        LayoutCase c{"residential_normal_toe_pressed",
                     normal(false, stabilitytest::checkpage::slenderWall())};
        c.page.normalChecks = {&F14::opt2};
        v.push_back(c);
    }
    // Road, a 0.6 m heel with a haunch, on both faces and in one layer.
    v.push_back({"road_normal_short_heel_haunch", normal(true, haunched("0.6", "0.5"))});
    {
        LayoutCase c{"road_normal_short_heel_haunch_single", normal(true, haunched("0.6", "0.5"))};
        c.singleLayer = true;
        v.push_back(c);
    }
    {
        // Residential, a heel only, no haunch, the vertical component not counted.
        LayoutCase c{"residential_normal_heel_only", normal(false, stabilitytest::heelOnlyWall())};
        c.page.normalChecks = {&F14::opt6};
        c.page.verticalCounted = false;
        v.push_back(c);
    }
    {
        // Residential, inertia with the normal earth pressure: a 0.6 m toe under a front surcharge,
        // the front soil over it lower than its part number.
        WallInput w = haunched("1.8", "0.6");
        w.embedmentDepth = "0.6";
        w.frontSurcharge = "10";
        LayoutCase c{"residential_seismic_short_toe_front_surcharge", seismic(false, &Form25::opt_K2, w)};
        v.push_back(c);
    }
    {
        // Road, inertia with the normal earth pressure, on a sloping backfill with a fence: a 2.2 m
        // heel, a 0.4 m toe, a thin battered stem with a haunch, and a key under the heel 0.9 m
        // from the toe end. Short spans crowd every row of dimensions.
        WallInput w = haunched("2.2", "0.4");
        w.stemTopWidth = "0.25";
        w.frontBatter = "0.05";
        w.stemBottomWidth = "0.35";
        w.fenceHeight = "1.0";
        LayoutCase c{"road_seismic_short_toe_long_heel_key_fence_slope", seismic(true, &Form25::opt_K2, w)};
        c.page.beta = "10";
        c.page.fence = true;
        c.page.seismicChecks = {&F21::opt1, &F21::opt6};
        c.key = stabilitytest::KeyInput{"0.5", "0.9", "0.35"};
        v.push_back(c);
    }
    return v;
}

}  // namespace

const std::vector<LayoutCase>& layoutCases() {
    static const std::vector<LayoutCase> cases = makeCases();
    return cases;
}

void enterCase(projecttest::Project& p, const LayoutCase& c) {
    wallpages::enter(p, c.page);
    if (c.key) {
        p.checkWithKey(*c.key);
        p.ui.clearLog();  // the first check asked for the key
        if (c.page.fence && p.f4.chk_F.value() == 0) {
            // Coming back from the key's dialog, the dimensions screen of the seismic case hides the
            // fence; the wall keeps it as a project file keeps it.
            p.f4.chk_F.setValue(1);
            p.retype(p.f4.Text15, c.page.wall.fenceHeight);
            p.check();
        }
    } else {
        p.check();
    }
    for (const std::string& m : p.takeMessages()) ADD_FAILURE() << "message: " << m;
    p.sectionCalculation([&](section::Form7& f7) {
        if (!c.stemSurchargeInertia) return;
        click(f7.chk_1);
        p.retype(f7.txt_1, c.stemSurchargeInertia);
    });
    if (c.singleLayer) click(p.form7().chk1);
    for (const std::string& m : p.takeMessages()) ADD_FAILURE() << "message: " << m;
}

}  // namespace layouttest
