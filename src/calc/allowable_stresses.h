#pragma once

#include <optional>

#include "records/choices.h"
#include "records/design_conditions.h"

namespace conditions {

// The size of the earthquake the residential standard's seismic case designs for: a horizontal
// seismic coefficient below 0.25 is a medium earthquake, 0.25 and above a large one. It sets the
// short-term bearing, and the report's headings name it.
enum class EarthquakeLevel { medium, large };
EarthquakeLevel earthquakeLevel(float kh);

// Derives the long-term and short-term allowable stresses of the standard from the typed strength,
// steel stresses and bearing, then takes the values in use for the case. Without a standard nothing
// is derived; without a case the values in use stay as they were.
void deriveAllowableStresses(DesignConditions& d, std::optional<DesignStandard> standard,
                             std::optional<CalculationCase> calculationCase);

}  // namespace conditions
