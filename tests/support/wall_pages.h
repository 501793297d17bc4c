#pragma once

// A project carried from the design-conditions screen through the dimensions screen to the pages of
// the wall chapter, each step as an engineer takes it.

#include <vector>

#include "conditions/form25.h"
#include "platform/page_recorder.h"
#include "stability/form14.h"
#include "stability/form21.h"
#include "support/conditions_screen.h"
#include "support/stability_wall.h"

namespace wallpages {

using SeismicButton = platform::OptionButton conditions::Form25::*;
using NormalCheck = platform::OptionButton stability::Form14::*;
using SeismicCheck = platform::OptionButton stability::Form21::*;

struct PageCase {
    bool road = false;               // road-earthwork standard, else residential land
    const char* beta = "0";          // β, degrees
    const char* phi = "30";          // φ of the backfill
    const char* delta = "20";        // δ as typed (before the δ button derives it)
    SeismicButton method = nullptr;  // seismic load method; none: the normal case
    const char* kh = "0.2";          // Kh, or Kho under the road standard
    SeismicButton zone = nullptr;    // regional zone under the road standard
    bool kaTyped = false;            // KA typed, else computed with its button
    const char* ka = "0.3";
    bool deriveDelta = false;  // the δ button of the seismic case
    stabilitytest::WallInput wall;
    bool fence = false;                            // fence box ticked
    bool verticalCounted = true;                   // vertical components of the earth pressure counted
    bool reduceBy5 = false;                        // 5 kN/m2 off the back surcharge
    const char* surchargeInertiaHeight = nullptr;  // the back surcharge's inertia, at this height
    const char* cohesion = nullptr;                // the foundation's cohesion counted, kN/m2
    // The check methods chosen in the dialog of the case.
    std::vector<NormalCheck> normalChecks{&stability::Form14::opt1};
    std::vector<SeismicCheck> seismicChecks{&stability::Form21::opt1, &stability::Form21::opt5};
};

using stabilitytest::fullWall;
using stabilitytest::heelOnlyWall;

// Enters the case on the screens and runs the stability calculation; the test fails on any message.
void enter(conditionstest::Screen& s, const PageCase& c);

struct Pages {
    platform::DisplayList wallFigure;     // KEIJYOU then JIJYUU on one page
    platform::DisplayList earthPressure;  // Doatu
};

// Both pages on fresh printer pages, as the print job makes them.
Pages record(conditionstest::Screen& s);

}  // namespace wallpages
