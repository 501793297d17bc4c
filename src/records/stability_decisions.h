#pragma once

#include <optional>

namespace stability {

// The shape of the ground reaction of eccentricity e under base width B: |e| / B, held as a 4-byte
// value, against 1/6 held the same way.
enum class ReactionShape {
    uniform,       // e = 0: the same reaction over the whole base
    trapezoid,     // |e| / B below 1/6
    fullTriangle,  // |e| / B at 1/6: the smaller edge value is 0, the zero point at the far edge
    triangle,      // beyond 1/6: the base in contact only up to the zero point
};

// The reaction as the run judged it.
struct ReactionDecision {
    ReactionShape shape = ReactionShape::uniform;
    // The formulas take the reaction as a trapezoid: the whole base in contact, 1/6 included.
    bool trapezoid = false;
    // The sketches draw a trapezoid, and the key's lines of W1 take it so: at 1/6 they show the
    // triangle whose zero point reaches the far edge.
    bool drawnTrapezoid = false;
    // Largest at the toe end; a centred resultant counts as pressed there.
    bool pressedAtToe = false;
};

// Which part of the passive wedge in front of the key bears on the ground. The reaction runs straight
// from σ1 at the wedge's far end to σ2 at the key; where it falls below zero the base is lifted and
// only the end still pressed bears, up to the zero point.
enum class WedgeContact {
    whole,     // σ1 and σ2 both at or above zero
    atKey,     // σ1 below zero: only the part by the key
    atFarEnd,  // σ2 below zero: only the part by the wedge's far end
    none,      // lifted as a whole: the key bears on nothing
};

// A limit of a check and whether the value meets it.
struct LimitCheck {
    float limit = 0;
    bool passes = false;
};

// The ground reaction against the allowable bearing qa: σmax <= qa passes; failing, the page tells
// whether σmin exceeds qa too.
enum class BearingVerdict { passes, maxExceeds, bothExceed };

// What an overturning criterion holds the wall to: F against a limit, |e| against B/n, d against B/3.
struct OverturningLimits {
    std::optional<float> safety;
    int eccentricityDivisor = 0;  // n of B/n; 0 when the criterion does not look at e
    bool resultant = false;
};

// What a stability run judged on its numbers under the criteria it ran by. The run sets these with
// the numbers; the screen's rows, the key dialogs and the report print them and judge nothing again.
struct StabilityDecisions {
    // None where the base has no width to judge the reaction by.
    std::optional<ReactionDecision> reaction;
    // The passive wedge in front of the key, longer than the key's distance from the toe end, reaches
    // past the toe: only its part on the base carries a reaction.
    bool wedgePastToe = false;
    WedgeContact wedgeContact = WedgeContact::whole;
    // The lengths of base beside the key that carry the reaction (m), each never negative. In front
    // of the key, from the toe end to the passive wedge; with the heel pressed and the base lifted
    // from the toe end to the zero point of the reaction (B − Xn from the toe end), from there to
    // the wedge (residential land) or to the key (road earthwork). Behind the key, with the toe
    // pressed, from the key to the zero point; and from the key to the heel end.
    double contactBeforeWedge = 0;
    double liftedContactBeforeWedge = 0;
    double liftedContactBeforeKey = 0;
    double contactBehindKey = 0;
    double keyToHeelEnd = 0;
    // ρ = |Xn| / (t2 + toe + heel): the part of the base in contact, under a triangular reaction only.
    std::optional<double> contactRatio;

    // The overturning criterion of the run's case, and its checks: each only where the criterion
    // looks at it.
    std::optional<OverturningLimits> overturningLimits;
    std::optional<LimitCheck> overturningSafety;  // F against the criterion's limit
    std::optional<LimitCheck> eccentricity;       // |e| against B/n
    std::optional<LimitCheck> resultant;          // d against B/3
    BearingVerdict bearing = BearingVerdict::passes;
    // The sliding factor against the case's limit (none without one), and against 1.0 as the wall
    // alone is held to with a residential key; the key's factor against the case's limit.
    std::optional<LimitCheck> sliding;
    LimitCheck slidingBeforeKey;
    std::optional<LimitCheck> keySliding;
};

}  // namespace stability
