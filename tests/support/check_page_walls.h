#pragma once

// Walls and design conditions of the stability-check page tests: each chosen for the checks it makes
// pass or fail and for the shape and side of its ground reaction.

#include "support/stability_wall.h"

namespace stabilitytest::checkpage {

// B = 2.7 m: every check of the normal case passes; the reaction a trapezoid pressed at the toe.
WallInput sturdyWall();
// B = 1.9 m: overturning, bearing and sliding all fail; a triangle pressed at the toe.
WallInput slenderWall();
// B = 2.6 m with the vertical earth pressure counted: a trapezoid pressed at the heel.
WallInput heelPressedWall();

// Concrete only (no earth pressure, soil of no weight) loaded by the fence: B = 3 m, ΣV = 100 kN/m.
// The stem at the heel end of a long toe gives e = -0.75 m; over the middle, e = 0; a quarter of
// a metre toward the toe, e = 0.25 m.
WallInput stemAtHeel();
// The same wall turned round, the stem at the toe end of a long heel: e = 0.85 m, a triangle pressed
// at the toe whose contact ends 1.95 m from the toe end.
WallInput stemAtToe();
WallInput centred();
WallInput quarterToToe();

// Design conditions as the conditions screen leaves them, and the load options of the screen.
void soilConditions(Project& p, bool verticalCounted);
void toeOnlyConditions(Project& p);  // for toeOnlyWall: surcharge less 5, no front soil
void concreteOnly(Project& p);       // for the concrete-only walls: fence ticked
void seismicInertia(Project& p, float kh);

}  // namespace stabilitytest::checkpage
