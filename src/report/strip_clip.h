#pragma once

#include <algorithm>
#include <optional>
#include <utility>

namespace report {

// The stretch [t0, t1] of a segment, t from 0 to 1, that lies inside the strip from lo to hi
// across it, the segment running from a1 to a2 across the strip; none where it passes outside the
// strip or only along its edge. These are the very sums of a segment's clip to a box, made across
// the strip alone: for a segment whose ends both lie strictly inside the box along the strip, that
// clip keeps all of the segment (t from 0 to 1, however the sums round), and the clip across the
// strip, made as a box clips, is the whole answer to the bit.
[[gnu::always_inline]] inline std::optional<std::pair<double, double>> throughStrip(double a1, double a2,
                                                                                    double lo, double hi) {
    // Most segments asked about lie off the strip, told first.
    if (std::max(a1, a2) < lo || std::min(a1, a2) > hi) return std::nullopt;
    const double d = a2 - a1;
    if (d == 0) {
        if (a1 > lo && a1 < hi) return std::pair{0.0, 1.0};
        return std::nullopt;
    }
    double t0 = (lo - a1) / d, t1 = (hi - a1) / d;
    if (t0 > t1) std::swap(t0, t1);
    t0 = std::max(0.0, t0);
    t1 = std::min(1.0, t1);
    if (t0 < t1) return std::pair{t0, t1};
    return std::nullopt;
}

}  // namespace report
