#pragma once

#include <cstddef>

namespace report {

// Of the places k from `from` up to `to` (not included), where a test holds at `from` and holds over
// one unbroken run from there: the last place of the run. Found by strides twice as long each time
// and then by halving the last, it asks the test about as many times as the run is long in bits,
// not in places.
template <class Holds>
std::size_t endOfRun(std::size_t from, std::size_t to, Holds holds) {
    std::size_t in = from, out = to;
    for (std::size_t stride = 1; stride < to - in; stride *= 2) {
        if (!holds(in + stride)) {
            out = in + stride;
            break;
        }
        in += stride;
    }
    while (out - in > 1) {
        const std::size_t mid = in + (out - in) / 2;
        if (holds(mid))
            in = mid;
        else
            out = mid;
    }
    return in;
}

// How many of the places first + step·k, k = 0, 1, 2, ..., lie at or before `limit`, summed as the
// searches sum them (step > 0): worked out near where they end and checked there, not counted one
// by one. The sums only grow with k, so those within form one run from the first; their count must
// fit a size_t.
inline std::size_t stepsWithin(double first, double step, double limit) {
    const auto within = [&](std::size_t k) { return first + step * static_cast<double>(k) <= limit; };
    if (!within(0)) return 0;
    auto last = static_cast<std::size_t>((limit - first) / step);
    while (last > 0 && !within(last)) --last;
    while (within(last + 1)) ++last;
    return last + 1;
}

}  // namespace report
