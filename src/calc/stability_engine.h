#pragma once

#include <optional>
#include <string_view>

#include "calc/stability_checks.h"
#include "records/check_methods.h"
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

struct EngineChoices : conditions::DesignCase {
    std::optional<conditions::SeismicLoadMethod> seismicLoadMethod;
    bool keyPresent = false;
    Choice verticalComponentIncluded = Choice::none;
    Choice frontSoilIncluded = Choice::none;
    bool reduceBackSurchargeBy5 = false;
    bool fencePresent = false;
    // From either check-method dialog; the no-deduction choice wins when both hold one.
    EffectiveWidth effectiveWidth = EffectiveWidth::none;
    bool includeSurchargeInertia = false;
    // The criteria of the checks the run judges; none chosen, no verdict.
    std::optional<NormalOverturning> normalOverturning;
    std::optional<SeismicOverturning> seismicOverturning;
    std::optional<SeismicSliding> seismicSliding;

    CheckCriteria criteria() const {
        return {calculationCase, normalOverturning, seismicOverturning, seismicSliding};
    }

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

// B = t2 + Lt + Lh, held as a 4-byte value; a sum beyond the float range throws naming `quantity`.
float baseWidthOf(float stemBottomWidth, float toeLength, float heelLength, std::string_view quantity = {});
// Derives B of `g` from its t2, Lt and Lh, and the key's guide values with it.
void deriveBaseWidth(WallGeometry& g);

// Derives the geometry (R, B, m2, H, hs, df, Δh, H') from the typed fields of `g`, after recording
// which design positions its lengths give.
void deriveGeometry(WallGeometry& g, const conditions::DesignConditions& dc);

// Earth pressure, self weight and centroids, loads, overturning, ground reaction, sliding and, with
// a key, the shear-key check, in this order, each stage on the values stored by the earlier ones;
// then the decisions on them (recordDecisions).
// Throws platform::CalcError where a formula has no value (division by zero, overflow).
void computeStability(const WallGeometry& g, const conditions::DesignConditions& dc, const EngineChoices& c,
                      StabilityResults& r);

// The shape of the ground reaction of eccentricity e under base width B. B = 0 throws.
ReactionShape reactionShape(float e, float B);

// True when the formulas take the reaction as a trapezoid: the whole base in contact, 1/6 included.
bool isTrapezoid(float e, float B);
// True when the sketches draw the reaction as a trapezoid, and the key's lines of W1 take it so: at
// 1/6 they show the triangle whose zero point reaches the far edge.
bool isDrawnTrapezoid(float e, float B);
// True when the reaction is largest at the toe end; a centred resultant counts as pressed there.
inline bool pressedAtToe(float e) { return e >= 0; }

// True when the back ground lies under the slab top at the stem, under the heel end's top or under
// the haunch's top: the backfill is then the soil under the ground alone, which its closed formula
// does not give.
bool backfillCutByGround(const WallGeometry& g);
// The part of the haunch that takes the place of backfill, m2/m: the part under the back ground, over
// the heel's top and within the heel; the whole haunch unless the ground cuts it.
double haunchInBackfill(const WallGeometry& g);

// True when the passive wedge in front of the key, longer than the key's distance from the toe end,
// reaches past the toe: only its part on the base carries a reaction.
bool wedgePastToe(const WallGeometry& g, const StabilityResults& r);

// The part of the passive wedge that bears, by the reactions σ1 at its far end and σ2 at the key.
WedgeContact wedgeContact(double s1, double s2);

// The part of a length of base that lies in contact under the reaction: never negative.
inline double inContact(double length) { return length > 0 ? length : 0.0; }

// The lengths of base beside the key that carry the reaction (m), each never negative. In front of
// the key, from the toe end to the passive wedge; with the heel pressed and the base lifted from
// the toe end to the zero point of the reaction (B − Xn from the toe end), from there to the wedge
// (residential land) or to the key (road earthwork). Behind the key, with the toe pressed, from
// the key to the zero point.
double contactBeforeWedge(const WallGeometry& g, const StabilityResults& r);
double liftedContactBeforeWedge(const WallGeometry& g, const StabilityResults& r);
double liftedContactBeforeKey(const WallGeometry& g, const StabilityResults& r);
double contactBehindKey(const WallGeometry& g, const StabilityResults& r);
// ρ = |Xn| / (t2 + toe + heel): the part of the base in contact under a triangular reaction.
double contactRatio(const WallGeometry& g, const StabilityResults& r);

}  // namespace stability
