/*
 * Turns the values a stability run computed into the verdicts stored in r.decisions.
 * recordDecisions judges the reaction shape and the key's contact, then overturning, bearing and
 * sliding. Overturning and sliding limits come from the criteria for the run's calculation case.
 * Each optional verdict is reset before it is judged, so a case or criterion that no longer
 * applies leaves no stale verdict. decidedReaction reads the stored reaction back and throws when
 * none was judged.
 */
#include "calc/stability_checks.h"

#include <cmath>

#include "calc/stability_engine.h"
#include "platform/calc_error.h"
#include "platform/checked.h"

namespace stability {

LimitCheck safetyCheck(float factor, float limit) { return {limit, factor >= limit}; }

// The limit is divided in double and then rounded to float: B = 3.0 and n = 6 give 0.5, so e =
// −0.5 passes. Only recordOverturning calls this, and only with a nonzero divisor.
LimitCheck eccentricityCheck(float e, float B, int n) {
    const float limit = platform::toSingle(static_cast<double>(B) / n);
    return {limit, std::fabs(e) <= limit};
}

LimitCheck resultantCheck(float d, float B) {
    const float limit = platform::toSingle(static_cast<double>(B) / 3);
    return {limit, d >= limit};
}

BearingVerdict bearingVerdict(float maxReaction, float minReaction, float allowable) {
    if (maxReaction <= allowable) return BearingVerdict::passes;
    // With allowable 200 and max 250, a min of 210 gives bothExceed and a min of 150 gives
    // maxExceeds.
    return minReaction > allowable ? BearingVerdict::bothExceed : BearingVerdict::maxExceeds;
}

// Each limit holds an optional safety factor, an eccentricity divisor where 0 means no
// eccentricity check, and a flag for the B/3 resultant check. A value outside the enum falls
// through to an empty limit.
OverturningLimits overturningLimits(NormalOverturning criterion) {
    switch (criterion) {
        case NormalOverturning::safety15: return {1.5f, 0, false};
        case NormalOverturning::resultantB3: return {std::nullopt, 0, true};
        case NormalOverturning::eccentricityB6: return {std::nullopt, 6, false};
        case NormalOverturning::safety15AndEccentricityB6: return {1.5f, 6, false};
    }
    return {};
}

OverturningLimits overturningLimits(SeismicOverturning criterion) {
    switch (criterion) {
        case SeismicOverturning::safety10: return {1.0f, 0, false};
        case SeismicOverturning::safety12: return {1.2f, 0, false};
        case SeismicOverturning::eccentricityB2: return {std::nullopt, 2, false};
        case SeismicOverturning::eccentricityB3: return {std::nullopt, 3, false};
        case SeismicOverturning::safety10AndEccentricityB2: return {1.0f, 2, false};
        case SeismicOverturning::safety12AndEccentricityB3: return {1.2f, 3, false};
    }
    return {};
}

std::optional<float> slidingLimit(std::optional<conditions::CalculationCase> calculationCase,
                                  std::optional<SeismicSliding> seismicCriterion) {
    // An empty case compares unequal to both cases, so it reaches the nullopt below.
    if (calculationCase == conditions::CalculationCase::normal) return 1.5f;
    if (calculationCase != conditions::CalculationCase::seismic || !seismicCriterion) return std::nullopt;
    // Any seismic criterion other than safety10 takes 1.2.
    return *seismicCriterion == SeismicSliding::safety10 ? 1.0f : 1.2f;
}

namespace {

// A CalcError from reactionShape, as for a base of no width, yields no decision instead of ending
// the run.
std::optional<ReactionDecision> reactionOf(float e, float B) {
    ReactionDecision d;
    try {
        d.shape = reactionShape(e, B);
    } catch (const platform::CalcError&) {
        return std::nullopt;
    }
    d.trapezoid = isTrapezoid(e, B);
    d.drawnTrapezoid = isDrawnTrapezoid(e, B);
    d.pressedAtToe = pressedAtToe(e);
    return d;
}

void recordOverturning(const WallGeometry& g, const CheckCriteria& c, StabilityResults& r) {
    StabilityDecisions& d = r.decisions;
    // Cleared first, so that a case whose criterion is unset leaves no limits and no overturning
    // verdicts.
    d.overturningLimits.reset();
    if (c.calculationCase == conditions::CalculationCase::normal && c.normalOverturning)
        d.overturningLimits = overturningLimits(*c.normalOverturning);
    if (c.calculationCase == conditions::CalculationCase::seismic && c.seismicOverturning)
        d.overturningLimits = overturningLimits(*c.seismicOverturning);
    d.overturningSafety.reset();
    d.eccentricity.reset();
    d.resultant.reset();
    if (!d.overturningLimits) return;
    const OverturningLimits& l = *d.overturningLimits;
    if (l.safety) d.overturningSafety = safetyCheck(r.overturningSafety, *l.safety);
    if (l.eccentricityDivisor != 0)
        d.eccentricity = eccentricityCheck(r.eccentricity, g.baseWidth, l.eccentricityDivisor);
    if (l.resultant) d.resultant = resultantCheck(r.resultantPosition, g.baseWidth);
}

}  // namespace

void recordDecisions(const WallGeometry& g, float allowableBearing, const CheckCriteria& c,
                     StabilityResults& r) {
    StabilityDecisions& d = r.decisions;
    d.reaction = reactionOf(r.eccentricity, g.baseWidth);
    d.wedgePastToe = wedgePastToe(g, r);
    d.wedgeContact = wedgeContact(r.keyWedgeEndPressure, r.keyPressure);
    d.contactBeforeWedge = contactBeforeWedge(g, r);
    d.liftedContactBeforeWedge = liftedContactBeforeWedge(g, r);
    d.liftedContactBeforeKey = liftedContactBeforeKey(g, r);
    d.contactBehindKey = contactBehindKey(g, r);
    // The length from the key to the heel end, passed through inContact.
    d.keyToHeelEnd = inContact(static_cast<double>(g.baseWidth) - g.keyPosition);
    d.contactRatio.reset();
    // The ratio is taken only for a triangular reaction; fullTriangle counts as a trapezoid here
    // and gets none.
    if (d.reaction && !d.reaction->trapezoid) d.contactRatio = contactRatio(g, r);

    recordOverturning(g, c, r);
    d.bearing = bearingVerdict(r.maxGroundReaction, r.minGroundReaction, allowableBearing);
    const std::optional<float> limit = slidingLimit(c.calculationCase, c.seismicSliding);
    d.sliding.reset();
    d.keySliding.reset();
    if (limit) {
        d.sliding = safetyCheck(r.slidingSafety, *limit);
        d.keySliding = safetyCheck(r.keySlidingSafety, *limit);
    }
    // This check is judged in every case, even when the sliding limit is absent.
    d.slidingBeforeKey = safetyCheck(r.slidingSafety, kSlidingLimitBeforeKey);
}

const ReactionDecision& decidedReaction(const StabilityResults& r) {
    // Throws when recordDecisions found no reaction shape, or when it has not run on r.
    if (!r.decisions.reaction) throw platform::CalcError("no reaction shape");
    return *r.decisions.reaction;
}

}  // namespace stability
