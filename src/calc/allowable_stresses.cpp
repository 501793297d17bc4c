/*
 * Derives allowable stresses in place on a DesignConditions record. deriveAllowableStresses
 * chooses the residential or the road derivation by standard; each writes the long-term and
 * short-term values. It then copies the long-term set for the normal case, or the short-term set
 * for the seismic case, into the values in use. The steel stresses and the long-term bearing are
 * read, not derived, so they must already be on the record. Each derived value is rounded to a
 * 4-byte float by toSingle when stored, and later lines read the rounded value.
 */
#include "calc/allowable_stresses.h"

#include <algorithm>

#include "platform/checked.h"

namespace conditions {
namespace {

using platform::toSingle;

// Residential land: the smaller of two candidates for shear and bond; short term is twice long term;
// the short-term bearing depends on the size of the earthquake.
void deriveResidential(DesignConditions& d) {
    // e.g. fc = 24 gives compression 8; shear candidates 0.8 and 0.73, so long-term shear is 0.73;
    // bond candidates 1.6 and 1.54, so long-term bond is 1.54 (all as floats).
    const double fc = d.concreteDesignStrength;
    d.allowableConcreteCompressionLong = toSingle(fc / 3);
    d.allowableConcreteCompressionShort = toSingle(2.0 * d.allowableConcreteCompressionLong);
    // Both candidates are stored as well as their minimum, so the record keeps them alongside the
    // value chosen.
    d.concreteShearCandidates = {toSingle(fc / 30), toSingle(0.49 + fc / 100)};
    d.allowableConcreteShearLong = std::min(d.concreteShearCandidates[0], d.concreteShearCandidates[1]);
    d.allowableConcreteShearShort = toSingle(2.0 * d.allowableConcreteShearLong);
    d.bondStressCandidates = {toSingle(fc / 15), toSingle(0.9 + (2.0 / 75.0) * fc)};
    d.allowableBondStressLong = std::min(d.bondStressCandidates[0], d.bondStressCandidates[1]);
    d.allowableBondStressShort = toSingle(2.0 * d.allowableBondStressLong);
    // e.g. kh = 0.2 (medium) with a long-term bearing of 100 gives a short-term bearing of 200; kh
    // = 0.25 gives 300.
    const double bearingFactor =
        earthquakeLevel(d.horizontalSeismicCoefficient) == EarthquakeLevel::medium ? 2.0 : 3.0;
    d.allowableBearingShort = toSingle(bearingFactor * d.allowableBearingLong);
}

// Road earthwork: shear and bond by the band of σck; below 21 no band applies and the long-term
// values of the previous derivation stand. Short term is 1.5 times long term.
void deriveRoad(DesignConditions& d) {
    // sck is the stored float, so the band tests below compare the typed strength as stored.
    const float sck = d.concreteDesignStrength;
    d.allowableConcreteCompressionLong = toSingle(sck / 3.0);
    d.allowableConcreteCompressionShort = toSingle(1.5 * d.allowableConcreteCompressionLong);
    // The bands are tested from the highest down; e.g. sck = 25 falls in the 24 band: long-term
    // shear 0.23 and bond 1.6, short-term 0.345 and 2.4.
    if (sck >= 30) {
        d.allowableConcreteShearLong = 0.25f;
        d.allowableBondStressLong = 1.8f;
    } else if (sck >= 27) {
        d.allowableConcreteShearLong = 0.24f;
        d.allowableBondStressLong = 1.7f;
    } else if (sck >= 24) {
        d.allowableConcreteShearLong = 0.23f;
        d.allowableBondStressLong = 1.6f;
    } else if (sck >= 21) {
        d.allowableConcreteShearLong = 0.22f;
        d.allowableBondStressLong = 1.4f;
    }
    // The short-term values come from whatever long-term values the record now holds, banded or
    // left from before.
    d.allowableConcreteShearShort = toSingle(1.5 * d.allowableConcreteShearLong);
    d.allowableBondStressShort = toSingle(1.5 * d.allowableBondStressLong);
    d.allowableBearingShort = toSingle(1.5 * d.allowableBearingLong);
}

}  // namespace

// Exactly 0.25 counts as large.
EarthquakeLevel earthquakeLevel(float kh) {
    return kh < 0.25f ? EarthquakeLevel::medium : EarthquakeLevel::large;
}

void deriveAllowableStresses(DesignConditions& d, std::optional<DesignStandard> standard,
                             std::optional<CalculationCase> calculationCase) {
    // Comparing an empty std::optional with an enumerator is false, so no standard matches neither
    // branch; the same holds for the case below.
    if (standard == DesignStandard::residentialLand) {
        deriveResidential(d);
    } else if (standard == DesignStandard::roadEarthwork) {
        deriveRoad(d);
    }
    if (calculationCase == CalculationCase::normal) {
        d.allowableConcreteCompression = d.allowableConcreteCompressionLong;
        d.allowableConcreteShear = d.allowableConcreteShearLong;
        d.allowableSteelStress = d.allowableSteelStressLong;
        d.allowableBondStress = d.allowableBondStressLong;
        d.allowableBearing = d.allowableBearingLong;
    } else if (calculationCase == CalculationCase::seismic) {
        d.allowableConcreteCompression = d.allowableConcreteCompressionShort;
        d.allowableConcreteShear = d.allowableConcreteShearShort;
        d.allowableSteelStress = d.allowableSteelStressShort;
        d.allowableBondStress = d.allowableBondStressShort;
        d.allowableBearing = d.allowableBearingShort;
    }
}

}  // namespace conditions
