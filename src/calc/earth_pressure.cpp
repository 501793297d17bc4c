/*
 * Computes the earth-pressure quantities on a DesignConditions record: the seismic composite
 * angle, KA by Coulomb or Mononobe-Okabe, the virtual back face's wall friction angle and the base
 * friction coefficient. The KA and wall-friction entry points run their workers inside
 * platform::computing under the quantity's name. Each worker builds its results in locals and
 * writes the record only after its last check, so a throw leaves the record unchanged. The
 * Mononobe-Okabe and virtual-back workers read the θ that computeCompositeAngle stored, so that
 * call must come first.
 */
#include "calc/earth_pressure.h"

#include <array>
#include <cmath>

#include "platform/calc_error.h"
#include "platform/checked.h"

namespace conditions {
namespace {

using platform::computing;
using platform::divide;
using platform::finite;
using platform::requireSound;
using platform::squareRoot;
using platform::toSingle;

constexpr const char* kKA = "主働土圧係数";
constexpr const char* kWallFriction = "壁面摩擦角";

// With 3.14159 the cosine of a right angle is 1.3e-6, not 0. A cosine that small in a denominator
// stands for the right angle at which the formula has no value (an angle typed as 89.99 still gives
// 1.7e-4), so it is the division by zero it stands for, not a huge coefficient.
constexpr double kRightAngleCosine = 1e-5;

// The test is made on the double cosine before rounding; the returned float is what the KA terms
// store.
float denominatorCosine(double degrees) {
    const double c = std::cos(toRadians(degrees));
    if (std::abs(c) < kRightAngleCosine) throw platform::CalcError("division by zero");
    return toSingle(c);
}

float sine(double degrees) { return toSingle(std::sin(toRadians(degrees))); }

float cosineSquared(double degrees) {
    const double c = std::cos(toRadians(degrees));
    return toSingle(c * c);
}

// (1 + √([4] × [3] / ([6] × [5])))², the part both formulas share.
double rootFactor(const std::array<float, 8>& t) {
    // With t[4] = 0 the root is 0 and the factor is exactly 1.
    const double root = squareRoot(divide(double(t[4]) * t[3], double(t[6]) * t[5]));
    return finite((1 + root) * (1 + root));
}

}  // namespace

double toRadians(double degrees) { return degrees * kPi / 180; }

double toDegrees(double radians) { return radians * 180 / kPi; }

double toRadiansByFactor(double degrees) { return degrees * (kPi / 180); }

double toDegreesDividingFirst(double radians) { return radians / kPi * 180; }

void computeCompositeAngle(DesignConditions& d) {
    const double kh = d.horizontalSeismicCoefficient;
    const double kv = d.verticalSeismicCoefficient;
    constexpr const char* kTheta = "地震時合成角";
    const float theta = toSingle(platform::arcTangent(divide(kh, 1 - kv, kTheta)), kTheta);
    const float degrees = toSingle(toDegrees(theta), kTheta);
    d.seismicCompositeAngleRad = theta;
    d.seismicCompositeAngle = degrees;
}

namespace {

// Works on a copy of the stored terms, so t[7], which Coulomb does not set, keeps its previous
// value.
void coulombKA(DesignConditions& d) {
    const double phi = d.backfillFrictionAngle;
    const double delta = d.stabilityWallFrictionAngle;
    const double beta = d.backSlopeAngle;
    const double alpha = d.virtualBackFaceAngle;
    std::array<float, 8> t = d.kaFormulaTerms;
    t[0] = cosineSquared(phi - alpha);
    t[1] = cosineSquared(alpha);
    t[2] = denominatorCosine(delta + alpha);
    t[3] = sine(phi + delta);
    // With φ below β the root term is 0. The test compares the stored floats, not the doubles
    // above.
    t[4] = d.backfillFrictionAngle < d.backSlopeAngle ? 0.0f : sine(std::abs(phi - beta));
    // Repeats t[2]'s cosine because rootFactor reads it from slot 5.
    t[5] = denominatorCosine(delta + alpha);
    t[6] = denominatorCosine(std::abs(alpha - beta));
    const float ka = toSingle(divide(t[0], finite(double(t[2]) * t[1] * rootFactor(t))));
    requireSound(ka > 0, kKA);
    d.kaFormulaTerms = t;
    d.activePressureCoefficient = ka;
}

void mononobeOkabeKA(DesignConditions& d) {
    const double phi = d.backfillFrictionAngle;
    const double delta = d.stabilityWallFrictionAngle;
    const double beta = d.backSlopeAngle;
    const double alpha = d.virtualBackFaceAngle;
    const double theta = d.seismicCompositeAngle;
    const double kv = d.verticalSeismicCoefficient;
    // Starts from zeros rather than the stored terms; every slot, t[7] included, is set below.
    std::array<float, 8> t{};
    const double c0 = std::cos(toRadians(phi - alpha - theta));
    t[0] = toSingle(finite((1 - kv) * c0 * c0));
    t[7] = denominatorCosine(theta);
    t[1] = cosineSquared(alpha);
    t[2] = denominatorCosine(delta + alpha + theta);
    t[3] = sine(phi + delta);
    // The slope reaching past the seismic angle of friction leaves no root term.
    t[4] = toSingle(beta + theta) > d.backfillFrictionAngle ? 0.0f : sine(std::abs(phi - beta - theta));
    t[5] = denominatorCosine(delta + alpha + theta);
    t[6] = denominatorCosine(std::abs(alpha - beta));
    const double denominator = finite(double(t[7]) * t[1] * t[2] * rootFactor(t));
    const float ka = toSingle(divide(t[0], denominator));
    // Seismic coefficients beyond any ground motion turn the formula's signs: no soil has such a KA.
    requireSound(ka > 0, kKA);
    d.kaFormulaTerms = t;
    d.activePressureCoefficient = ka;
}

// Works through the auxiliary angle Δ. First sin Δ = sin(θ + β) / sin φ, and Δ = arctan(sin Δ /
// cos Δ). Then ψ = Δ + θ − β, and tan δ = sin φ sin ψ / (1 − sin φ cos ψ). Each intermediate is
// rounded to float before the next step reads it. e.g. φ = 30 with β = θ = 0 gives Δ = 0, ψ = 0
// and δ = 0.
void virtualBackFriction(DesignConditions& d) {
    const double phi = d.backfillFrictionAngle;
    const double beta = d.backSlopeAngle;
    const double theta = d.seismicCompositeAngle;
    const double sinPhi = std::sin(toRadians(phi));

    const float sinAux = toSingle(divide(std::sin(toRadians(theta + beta)), sinPhi));
    // 1 − sin²Δ turns negative once |sin Δ| exceeds 1, which the precondition β + θ < φ keeps
    // away.
    const double cosAux = squareRoot(1 - double(sinAux) * sinAux);
    const float auxRad = toSingle(platform::arcTangent(divide(sinAux, cosAux)));
    const float auxDeg = toSingle(toDegrees(auxRad));
    const double psi = toRadians(auxDeg + theta - beta);
    const float tanDelta = toSingle(divide(sinPhi * std::sin(psi), 1 - sinPhi * std::cos(psi)));
    const float deltaRad = toSingle(platform::arcTangent(tanDelta));
    const float deltaDeg = toSingle(toDegrees(deltaRad));
    requireWallFrictionAngle(deltaDeg);

    d.virtualBackAuxSin = sinAux;
    d.virtualBackAuxAngleRad = auxRad;
    d.virtualBackAuxAngle = auxDeg;
    d.virtualBackFrictionTan = tanDelta;
    d.virtualBackFrictionAngleRad = deltaRad;
    d.stabilityWallFrictionAngle = deltaDeg;
}

}  // namespace

void computeCoulombKA(DesignConditions& d) {
    computing(kKA, [&] { coulombKA(d); });
}

void computeMononobeOkabeKA(DesignConditions& d) {
    computing(kKA, [&] { mononobeOkabeKA(d); });
}

void computeVirtualBackFriction(DesignConditions& d) {
    computing(kWallFriction, [&] { virtualBackFriction(d); });
}

// e.g. 30° gives μ ≈ 0.577, while 135° gives −1 and throws.
float baseFrictionFromAngle(float foundationFrictionAngle) {
    constexpr const char* kMu = "底面の摩擦係数";
    const float mu = toSingle(std::tan(toRadians(foundationFrictionAngle)), kMu);
    // The tangent of an angle beyond a right angle is negative: no base slides with negative friction.
    requireSound(mu >= 0, kMu);
    return mu;
}

// Both ends, 0 and 90, are accepted.
void requireWallFrictionAngle(float delta) { requireSound(delta >= 0 && delta <= 90, kWallFriction); }

}  // namespace conditions
