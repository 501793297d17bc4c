#pragma once

#include <optional>

#include "records/check_methods.h"
#include "records/choices.h"
#include "records/stability_results.h"
#include "records/wall_geometry.h"

namespace stability {

// The verdicts of the stability check, judged here once per run for the screen's rows and the report
// alike. Each check passes at its limit.

// A safety factor F against its limit: F >= limit.
LimitCheck safetyCheck(float factor, float limit);
// The eccentricity e against B/n: |e| <= B/n, the limit held as a 4-byte value.
LimitCheck eccentricityCheck(float e, float B, int n);
// The resultant's distance d from the toe end against B/3: d >= B/3, held as a 4-byte value.
LimitCheck resultantCheck(float d, float B);

BearingVerdict bearingVerdict(float maxReaction, float minReaction, float allowable);

OverturningLimits overturningLimits(NormalOverturning criterion);
OverturningLimits overturningLimits(SeismicOverturning criterion);

// The limit of the sliding safety factor, with or without the key: 1.5 in the normal case, the
// criterion's in the seismic case; none without a case, or in the seismic case without a criterion.
std::optional<float> slidingLimit(std::optional<conditions::CalculationCase> calculationCase,
                                  std::optional<SeismicSliding> seismicCriterion);

// With a residential key, the sliding factor of the wall alone is held to 1.0; the key carries the
// rest.
inline constexpr float kSlidingLimitBeforeKey = 1.0f;

// The criteria a run judges its checks by, as the screens held them when it started.
struct CheckCriteria {
    std::optional<conditions::CalculationCase> calculationCase;
    std::optional<NormalOverturning> normalOverturning;
    std::optional<SeismicOverturning> seismicOverturning;
    std::optional<SeismicSliding> seismicSliding;
};

// Judges the reaction, the key's contact and every check on the values of `r` and stores the
// verdicts in r.decisions: the one place they are judged. A base of no width leaves no reaction.
void recordDecisions(const WallGeometry& g, float allowableBearing, const CheckCriteria& c,
                     StabilityResults& r);

// The reaction the last run judged; a run whose base had no width left none, and asking throws
// platform::CalcError.
const ReactionDecision& decidedReaction(const StabilityResults& r);

}  // namespace stability
