#pragma once

#include <cstddef>

namespace report {

// Of values[from, to), along which `holds` holds and then fails (as a test against a bound does
// along rising values): the index of the first where it fails, `to` where it holds throughout. The
// same index as std::partition_point gives, found by halving with a conditional move in place of a
// branch: which half the search goes on in is as hard to foretell as a coin's toss, and a branch
// foretold wrong costs more than the whole halving.
template <class T, class Holds>
std::size_t partitionPoint(const T* values, std::size_t from, std::size_t to, Holds holds) {
    if (from >= to) return from;
    const T* base = values + from;
    for (std::size_t n = to - from; n > 1;) {
        const std::size_t half = n / 2;
        base = holds(base[half]) ? base + half : base;
        n -= half;
    }
    return static_cast<std::size_t>(base - values) + (holds(*base) ? 1 : 0);
}

}  // namespace report
