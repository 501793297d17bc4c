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

// One axis of a segment's clip to a box, by the very sums of that clip: whether the segment's bounds
// lie off the box along it, and the t at which it meets either side there. A search that moves one
// end of a segment along one axis makes the other axis's part once.
struct AxisClip {
    bool off = false;
    // The segment runs square to the axis: no t, only whether it runs strictly between the sides.
    bool level = false;
    bool between = false;
    double lesser = 0, greater = 0;  // the t at either side
};
[[gnu::always_inline]] inline AxisClip axisClip(double from, double to, double lo, double hi) {
    AxisClip k;
    k.off = std::max(from, to) < lo || std::min(from, to) > hi;
    // Off the box, the segment passes outside it whatever the t.
    if (k.off) return k;
    const double d = to - from;
    if (d == 0) {
        k.level = true;
        k.between = from > lo && from < hi;
        return k;
    }
    k.lesser = (lo - from) / d;
    k.greater = (hi - from) / d;
    if (k.lesser > k.greater) std::swap(k.lesser, k.greater);
    return k;
}
// Whether the segment passes through the box, not only along its edge: the clip across (x) then
// up and down (y), each narrowing the stretch of t in turn.
[[gnu::always_inline]] inline bool clipsThrough(const AxisClip& x, const AxisClip& y) {
    if (x.off || y.off) return false;
    double t0 = 0, t1 = 1;
    const auto narrow = [&](const AxisClip& k) {
        if (k.level) return k.between;
        t0 = std::max(t0, k.lesser);
        t1 = std::min(t1, k.greater);
        return t0 < t1;
    };
    return narrow(x) && narrow(y);
}

}  // namespace report
