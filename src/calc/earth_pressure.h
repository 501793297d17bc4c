#pragma once

#include "records/design_conditions.h"

// The earth-pressure quantities of the design conditions: the seismic composite angle θ, the active
// earth pressure coefficient KA, the wall friction angle of the virtual back face and the base
// friction coefficient. Each result is rounded to a 4-byte float when stored and later steps read
// the stored value. A step that cannot give a number, or gives one the quantity cannot have (a KA
// that is not positive), throws platform::CalcError naming the quantity and stores nothing.
namespace conditions {

// Angles are converted with 3.14159, as the design calculations of the practice do, not with π.
inline constexpr double kPi = 3.14159;
double toRadians(double degrees);  // degrees × kPi / 180
double toDegrees(double radians);  // radians × 180 / kPi
// The same conversions in the order the earth-pressure page's sines and cosines and the stem's
// stored angle have always been worked out. The results can differ from the two above in the last
// bit, and a stored float or a printed digit follows that bit, so each order keeps its own.
double toRadiansByFactor(double degrees);       // degrees × (kPi / 180)
double toDegreesDividingFirst(double radians);  // radians / kPi × 180

// θ = arctan(Kh / (1 − Kv)) into seismicCompositeAngleRad, and in degrees into seismicCompositeAngle.
void computeCompositeAngle(DesignConditions& d);

// KA by Coulomb's formula from φ, δ, β and α; its working terms go into kaFormulaTerms[0..6].
void computeCoulombKA(DesignConditions& d);

// KA by the Mononobe-Okabe formula with the stored θ; its working terms go into kaFormulaTerms.
void computeMononobeOkabeKA(DesignConditions& d);

// δ of the virtual back face through the auxiliary angle Δ, with the stored θ; writes the
// derivation values and stabilityWallFrictionAngle. Expects β + θ < φ.
void computeVirtualBackFriction(DesignConditions& d);

// μ = tan φB; a negative μ (φB beyond a right angle) throws.
float baseFrictionFromAngle(float foundationFrictionAngle);

// A wall friction angle outside 0 to 90 degrees throws: no wall and soil have one.
void requireWallFrictionAngle(float delta);

}  // namespace conditions
