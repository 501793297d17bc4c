#pragma once

#include <algorithm>
#include <cmath>

namespace report {

// How far from `start` toward `end` a test holds, by the test alone: the farthest value it was
// seen to hold at, found in steps doubling from `step` and then halving back. A test that holds
// over one run of values about `start` (wavering, if at all, only near the run's ends) is asked
// some twenty times instead of at every value of the run, and the value found lies within the run
// and within `step` of its end (or is `end`, where the run reaches it). Whatever the test, it was
// seen to hold at the value returned, or that value is `start`.
template <class Holds>
double heldToward(double start, double end, double step, Holds holds) {
    if (!(std::abs(end - start) > 0)) return start;
    step = std::copysign(std::abs(step), end - start);
    const auto before = [&](double v) { return step > 0 ? v < end : v > end; };
    double held = start, failed = end;
    for (double d = step;; d *= 2) {
        const double at = start + d;
        if (!before(at)) {
            if (holds(end)) return end;
            break;
        }
        if (!holds(at)) {
            failed = at;
            break;
        }
        held = at;
    }
    while (std::abs(failed - held) > std::abs(step)) {
        const double mid = held + (failed - held) / 2;
        if (mid == held || mid == failed) break;
        if (holds(mid))
            held = mid;
        else
            failed = mid;
    }
    return held;
}

// The run [from, to] about `start`, within [lo, hi], that a test holds over, found as above each
// way: both ends are values the test was seen to hold at, or `start`.
struct HeldRun {
    double from = 0, to = 0;
    bool holds(double v) const { return from <= v && v <= to; }
};
template <class Holds>
HeldRun heldAbout(double start, double lo, double hi, double step, Holds holds) {
    return {heldToward(start, std::min(lo, start), step, holds),
            heldToward(start, std::max(hi, start), step, holds)};
}

}  // namespace report
