#pragma once

#include <optional>

#include "records/choices.h"
#include "records/design_conditions.h"

namespace conditions {

// Derives the long-term and short-term allowable stresses of the standard from the typed strength,
// steel stresses and bearing, then takes the values in use for the case. Without a standard nothing
// is derived; without a case the values in use stay as they were.
void deriveAllowableStresses(DesignConditions& d, std::optional<DesignStandard> standard,
                             std::optional<CalculationCase> calculationCase);

}  // namespace conditions
