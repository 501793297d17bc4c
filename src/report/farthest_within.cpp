/*
 * Clips a segment to the points whose across coordinate lies in [lo, hi], then returns the greater
 * along coordinate of the clipped ends, held to cap.
 */
#include "report/farthest_within.h"

#include <algorithm>

namespace report {

std::optional<double> farthestWithin(const AxisSegment& s, double lo, double hi, double cap) {
    if (!(lo <= hi)) return std::nullopt;
    // The stretch [t0, t1] of the segment, t from 0 to 1, whose across lies within [lo, hi].
    double t0 = 0, t1 = 1;
    const double d = s.across2 - s.across1;
    if (d == 0) {
        if (s.across1 < lo || s.across1 > hi) return std::nullopt;
    } else {
        // Fractions where across meets lo and hi; e.g. across 0 to 10 with [2, 5] keeps t from 0.2
        // to 0.5.
        double a = (lo - s.across1) / d, b = (hi - s.across1) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return std::nullopt;
    }
    const auto along = [&](double t) {
        if (t <= 0) return s.along1;
        if (t >= 1) return s.along2;
        return s.along1 + t * (s.along2 - s.along1);
    };
    const double p = along(t0), q = along(t1);
    // Along is linear in t, so the clipped ends bound it: where even the lesser passes cap, no
    // point qualifies.
    if (std::min(p, q) > cap) return std::nullopt;
    return std::min(std::max(p, q), cap);
}

}  // namespace report
