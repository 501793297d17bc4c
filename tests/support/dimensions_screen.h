#pragma once

// The dimensions screen reached as an engineer reaches it: a new project, the design conditions
// entered and handed over with "寸法の入力 >", the wall typed along the Enter chain.

#include <string>
#include <vector>

#include "platform/input.h"
#include "stability/form14.h"
#include "stability/form19.h"
#include "stability/form21.h"
#include "stability/form26.h"
#include "support/conditions_screen.h"

namespace dimensionstest {

// The texts of the boxes in the order of the Enter chain (the fence height only while the fence
// is ticked); an empty entry leaves the box empty.
struct Wall {
    std::string chapter = "3", symbol = "A";
    std::string exposed, embedment, stemTop, topWidth, frontBatter, bottomWidth, heel, slab, heelEnd, toe,
        toeEnd, haunchWidth = "0", haunchHeight = "0", fence, backLoad = "10", frontLoad = "0";
};

// Residential land, normal case, KA and μ computed (the design-conditions screen's complete set),
// qa = 150 kN/m2. A wall 2.5 m high on a base 2.2 m wide that passes every check.
Wall passingWall();

struct Screen : conditionstest::Screen {
    using conditionstest::Screen::Screen;

    // The complete set of the residential land's normal case, entered under the road-earthwork standard.
    void completeRoadNormal();
    // The complete residential set in the seismic case: short-term ft 295, Kh 0.2 by the method,
    // δ 15 and KA computed again.
    void completeResidentialSeismic(platform::OptionButton conditions::Form25::*method);
    // Hands the conditions over (the caller sets them first, or takes the complete residential set).
    void handOver();
    // Clicks into "§", then types each box and presses Enter; where the chain does not lead to the
    // next box (past the toe end thickness) the engineer clicks into it.
    void type(const Wall& wall);
    // Chooses the overturning criterion (and nothing else) in the normal-case dialog.
    void normalCriterion(platform::OptionButton stability::Form14::*criterion);
    void seismicCriteria(platform::OptionButton stability::Form21::*overturning,
                         platform::OptionButton stability::Form21::*sliding);
    // "安定性の検討".
    void check();

    stability::Form4& f4 = form4();
    // The texts of a verdict row.
    static std::string row(const platform::Label& name, const platform::Label& value,
                           const platform::Label& verdict);
};

}  // namespace dimensionstest
