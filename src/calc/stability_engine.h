#pragma once

#include <optional>

#include "records/choices.h"
#include "records/design_conditions.h"
#include "records/stability_results.h"
#include "records/wall_geometry.h"

namespace stability {

// The choices that steer a stability run, as the option buttons and check boxes held them when the
// run started. A group with nothing chosen (no value) is a case of its own: the formulas that depend
// on it are then not evaluated and their results keep those of an earlier run.
enum class Choice { none, yes, no };
enum class EffectiveWidth { none, deduction, noDeduction };

struct EngineChoices {
    std::optional<conditions::DesignStandard> standard;
    std::optional<conditions::CalculationCase> calculationCase;
    std::optional<conditions::SeismicLoadMethod> seismicLoadMethod;
    bool keyPresent = false;
    Choice verticalComponentIncluded = Choice::none;
    Choice frontSoilIncluded = Choice::none;
    bool reduceBackSurchargeBy5 = false;
    bool fencePresent = false;
    // From either check-method dialog; the no-deduction choice wins when both hold one.
    EffectiveWidth effectiveWidth = EffectiveWidth::none;
    bool includeSurchargeInertia = false;

    // The two load methods that add the inertia force of the wall itself.
    bool wallInertiaCounted() const {
        return seismicLoadMethod == conditions::SeismicLoadMethod::inertiaPlusNormalPressure ||
               seismicLoadMethod == conditions::SeismicLoadMethod::inertiaPlusSeismicPressure;
    }
};

// The name the calculation message gives the key's passive pressure: a key whose passive wedge is
// lifted off the ground as a whole bears on nothing, and the key check and the key's member run end
// there rather than take a pressure of 0.
inline constexpr const char* kKeyPassivePressure = "突起の受働土圧";

// Derives the geometry (R, B, m2, H, hs, df, Δh, H') from the typed fields of `g`.
void deriveGeometry(WallGeometry& g, const conditions::DesignConditions& dc);

// Earth pressure, self weight and centroids, loads, overturning, ground reaction, sliding and, with
// a key, the shear-key check, in this order, each stage on the values stored by the earlier ones.
// Throws platform::CalcError where a formula has no value (division by zero, overflow).
void computeStability(const WallGeometry& g, const conditions::DesignConditions& dc, const EngineChoices& c,
                      StabilityResults& r);

// True when the ground reaction of eccentricity e under base width B is a trapezoid: |e| / B, held
// as a 4-byte value, at most 1/6 held the same way. B = 0 throws.
bool isTrapezoid(float e, float B);

}  // namespace stability
