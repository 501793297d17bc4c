#pragma once

#include <cmath>

namespace report {

// Whether a move's length (std::hypot) is no greater than `length`, told by its square where that is
// clearly less or greater (squares further apart than this share are so whatever their rounding),
// measured only where it is about as great. Every move is no longer than an infinite length, and none
// is no longer than a negative one.
inline bool noLongerThan(double dx, double dy, double length) {
    if (length < 0) return false;
    constexpr double kWell = 1 + 1e-9;
    const double square = dx * dx + dy * dy, bound = length * length;
    if (square * kWell < bound) return true;
    if (square > bound * kWell) return false;
    return std::hypot(dx, dy) <= length;
}

}  // namespace report
