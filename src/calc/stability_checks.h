#pragma once

#include <optional>

#include "records/check_methods.h"
#include "records/choices.h"

namespace stability {

// The verdicts of the stability check, judged here for the screen's rows and the report alike.
// Each check passes at its limit.

// A limit of a check and whether the value meets it.
struct LimitCheck {
    float limit;
    bool passes;
};

// A safety factor F against its limit: F >= limit.
LimitCheck safetyCheck(float factor, float limit);
// The eccentricity e against B/n: |e| <= B/n, the limit held as a 4-byte value.
LimitCheck eccentricityCheck(float e, float B, int n);
// The resultant's distance d from the toe end against B/3: d >= B/3, held as a 4-byte value.
LimitCheck resultantCheck(float d, float B);

// The ground reaction against the allowable bearing qa: σmax <= qa passes; failing, the page tells
// whether σmin exceeds qa too.
enum class BearingVerdict { passes, maxExceeds, bothExceed };
BearingVerdict bearingVerdict(float maxReaction, float minReaction, float allowable);

// What an overturning criterion holds the wall to: F against a limit, |e| against B/n, d against B/3.
struct OverturningLimits {
    std::optional<float> safety;
    int eccentricityDivisor = 0;  // n of B/n; 0 when the criterion does not look at e
    bool resultant = false;
};
OverturningLimits overturningLimits(NormalOverturning criterion);
OverturningLimits overturningLimits(SeismicOverturning criterion);

// The limit of the sliding safety factor, with or without the key: 1.5 in the normal case, the
// criterion's in the seismic case; none without a case, or in the seismic case without a criterion.
std::optional<float> slidingLimit(std::optional<conditions::CalculationCase> calculationCase,
                                  std::optional<SeismicSliding> seismicCriterion);

// With a residential key, the sliding factor of the wall alone is held to 1.0; the key carries the
// rest.
inline constexpr float kSlidingLimitBeforeKey = 1.0f;

}  // namespace stability
