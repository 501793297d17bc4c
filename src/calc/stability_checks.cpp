#include "calc/stability_checks.h"

#include <cmath>

#include "platform/checked.h"

namespace stability {

LimitCheck safetyCheck(float factor, float limit) { return {limit, factor >= limit}; }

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
    return minReaction > allowable ? BearingVerdict::bothExceed : BearingVerdict::maxExceeds;
}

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
    if (calculationCase == conditions::CalculationCase::normal) return 1.5f;
    if (calculationCase != conditions::CalculationCase::seismic || !seismicCriterion) return std::nullopt;
    return *seismicCriterion == SeismicSliding::safety10 ? 1.0f : 1.2f;
}

}  // namespace stability
