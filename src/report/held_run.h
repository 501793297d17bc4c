#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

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

// What heldToward() returns, found from a guess at where the run ends: for a test that holds at
// `start` and over one unbroken run of values from there, never wavering, where `start` and `step`
// are whole numbers. Each value heldToward() tests is then start + step·k, summed exactly, and it
// returns the last such value of the run, unless its doubling steps reach `end` first. That value is
// found by testing it and the value a step on, about the guess; a guess off by more than a step (or
// not a number), or a run that reaches `end`, is searched as heldToward() searches.
template <class Holds>
double heldTowardGuessed(double start, double end, double step, double guess, Holds holds) {
    constexpr double kWhole = 0x1p50;  // whole numbers this small summed stay exact
    const auto whole = [](double v) {
        return std::abs(v) < kWhole && static_cast<double>(static_cast<std::int64_t>(v)) == v;
    };
    const auto search = [&] { return heldToward(start, end, step, holds); };
    if (!(whole(start) && whole(step) && std::abs(end) < kWhole && std::abs(end - start) > 0 && step != 0))
        return search();
    step = std::copysign(std::abs(step), end - start);
    const auto before = [&](double v) { return step > 0 ? v < end : v > end; };
    const auto at = [&](std::uint64_t k) { return start + step * static_cast<double>(k); };
    if (std::isnan(guess)) return search();
    // The run reaching `end`, as heldToward() finds it: tested there last.
    if (!before(guess)) return holds(end) ? end : search();
    // Short of `end`, the guess lies fewer than 2^51 steps on.
    const double steps = (guess - start) / step;
    auto k = static_cast<std::uint64_t>(steps > 0 ? steps : 0);
    if (k > 0 && !holds(at(k))) {
        if (--k > 0 && !holds(at(k))) return search();
    } else if (holds(at(k + 1))) {
        if (holds(at(++k + 1))) return search();
    }
    // heldToward() doubles its steps up to the first value past the run, std::bit_ceil(k + 1) steps
    // on, and halves back from there; where that value is not before `end`, it halves back from
    // `end` instead.
    if (!before(at(std::bit_ceil(k + 1)))) return search();
    return k == 0 ? start : at(k);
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
