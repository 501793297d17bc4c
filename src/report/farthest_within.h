#pragma once

#include <optional>

namespace report {

// A segment from (along1, across1) to (along2, across2), measured along one axis and across it.
struct AxisSegment {
    double along1 = 0, across1 = 0, along2 = 0, across2 = 0;
};

// Of the segment's points whose across lies within [lo, hi] and whose along is at most `cap`, the
// greatest along; none where it has no such point. A label swept along an axis passes over a line
// first where the line comes nearest it within the strip the label sweeps; worked out once, it
// tells every move past it at once. Where the sums round, the point found lies within a rounding
// of the segment.
std::optional<double> farthestWithin(const AxisSegment& s, double lo, double hi, double cap);

}  // namespace report
