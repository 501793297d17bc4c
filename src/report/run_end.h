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

}  // namespace report
