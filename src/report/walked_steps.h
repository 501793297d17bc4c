#pragma once

#include <vector>

namespace report {

// The places of a walk in steps from `from` up to `to`, each the one before plus `step` as the walk
// adds them (rounding and all), given as offsets from `origin`: those no farther than `reach` from
// it either way, in order. `cut` is set where some lie beyond. The places are worked out a run at a
// time where the walk's sums are exact, not one add after another; they are the same to the bit.
std::vector<double> walkedSteps(double from, double to, double step, double origin, double reach, bool& cut);

}  // namespace report
