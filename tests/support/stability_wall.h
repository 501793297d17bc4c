#pragma once

// A project on the dimensions screen, with the wall typed into its boxes as an engineer types it and
// the design conditions set as the design-conditions screen would have left them.

#include <string>

#include "app/application.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "platform/scripted_ui.h"
#include "stability/form14.h"
#include "stability/form19.h"
#include "stability/form21.h"
#include "stability/form26.h"
#include "stability/form4.h"

namespace stabilitytest {

// The boxes of the dimensions screen, as typed (m and kN/m2).
struct WallInput {
    std::string exposedHeight;         // text3, hE
    std::string embedmentDepth;        // text4, hD
    std::string stemTopAboveGround;    // Text5, h0
    std::string stemTopWidth;          // Text10, t1
    std::string frontBatter;           // Text14, m1
    std::string stemBottomWidth;       // Text11, t2
    std::string heelLength;            // Text12, Lh
    std::string slabThicknessAtStem;   // Text6, tS
    std::string heelEndThickness;      // Text7, tH
    std::string toeLength;             // Text13, Lt
    std::string toeEndThickness;       // Text9, tT
    std::string haunchWidth = "0";     // Text16, bh
    std::string haunchHeight = "0";    // Text17, hh
    std::string backSurcharge = "0";   // Text18, q
    std::string frontSurcharge = "0";  // Text19, q'
    std::string fenceHeight;           // Text15, hf
};

// The key boxes of the dialog of the chosen standard: height H0, position B1, width D.
struct KeyInput {
    std::string height, position, width;
};

// Shows the dimensions screen and types every box of the wall into it.
void typeWall(stability::Form4& form4, const WallInput& wall);

struct Project {
    Project();

    // Design standard and case, chosen on the design-conditions screen before the dimensions.
    void residentialLand();
    void roadEarthwork();
    void seismic(platform::OptionButton conditions::Form25::*method);

    // Types every box of the wall into the dimensions screen.
    void type(const WallInput& wall);
    // Types the key into the dialog of the chosen standard and switches the key on.
    void key(const KeyInput& key);

    // Runs the stability calculation as one step of the program; false when it ended with the
    // calculation message.
    bool run();

    stability::Form14& form14() { return app.form<stability::Form14>(); }
    stability::Form21& form21() { return app.form<stability::Form21>(); }
    const stability::StabilityResults& results() const { return app.stability; }
    const stability::WallGeometry& geometry() const { return app.geometry; }

    platform::ScriptedUi ui;
    app::Application app{ui};
    conditions::Form3& form3;
    stability::Form4& form4;
};

// Heel with a tapered slab and a haunch, toe with front soil, both batters, surcharges both sides.
WallInput fullWall();

// A heel only, vertical front face, no haunch and no surcharge.
WallInput heelOnlyWall();

// The seismic case with everything on, for the benchmarks: residential land, inertia plus seismic
// pressure, sloping backfill, cohesion, the vertical component and the front soil counted, a shear
// key, the surcharge's inertia at 3.2 m; the design conditions set as the design-conditions screen
// would have left them.
void fullSeismicCase(Project& p, const WallInput& wall = fullWall());

// A wall with a toe and no heel (B = 2.1 m): the back face is vertical over the base's heel end;
// under a heavy surcharge the reaction is a triangle pressed at the toe.
WallInput toeOnlyWall();

// A value as the screens and the report print it ("0.000").
std::string shown(double value);

}  // namespace stabilitytest
