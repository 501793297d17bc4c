// A label's search rules out every move past where its sweep first passes over a line: the point
// found must lie on the line within the strip, and none of the line's points there may lie nearer.
#include "report/farthest_within.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using report::AxisSegment;
using report::farthestWithin;

TEST(FarthestWithin, FindsTheSegmentsPointNearestTheCapWithinTheStrip) {
    struct Case {
        AxisSegment s;
        double lo, hi, cap;
        std::optional<double> want;
        const char* what;
    };
    const Case cases[]{
        {{0, 5, 100, 5}, 0, 10, 50, 50, "along the axis, past the cap: the cap"},
        {{0, 5, 100, 5}, 0, 10, 200, 100, "along the axis, short of the cap: its far end"},
        {{0, 20, 100, 20}, 0, 10, 50, std::nullopt, "along the axis outside the strip"},
        {{0, 10, 100, 10}, 0, 10, 50, 50, "along the strip's edge"},
        {{60, 5, 100, 5}, 0, 10, 50, std::nullopt, "wholly past the cap"},
        {{50, 5, 100, 5}, 0, 10, 50, 50, "starting at the cap"},
        {{30, -10, 30, 20}, 0, 10, 50, 30, "across the strip"},
        {{0, -10, 100, 10}, 0, 10, 200, 100, "slanting out of the strip at its far end"},
        {{0, -10, 100, 30}, 0, 10, 200, 50, "slanting through the strip"},
        {{100, -10, 0, 30}, 0, 10, 200, 75, "slanting through the strip, the other way"},
        {{0, 0, 0, 0}, 0, 10, 50, 0, "a point in the strip"},
        {{0, 5, 100, 5}, 10, 0, 50, std::nullopt, "an empty strip"},
    };
    for (const Case& c : cases) {
        const auto got = farthestWithin(c.s, c.lo, c.hi, c.cap);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.what;
        if (got) {
            EXPECT_NEAR(*got, *c.want, 1e-9) << c.what;
        }
    }
}

TEST(FarthestWithin, AgreesWithTheSegmentsPointsOneByOne) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(-1000, 1000);
    constexpr int kPoints = 20000;
    for (int round = 0; round < 300; ++round) {
        const AxisSegment s{at(random), at(random), at(random), at(random)};
        double lo = at(random), hi = at(random);
        if (lo > hi) std::swap(lo, hi);
        const double cap = at(random);
        std::optional<double> seen;
        for (int k = 0; k <= kPoints; ++k) {
            const double t = static_cast<double>(k) / kPoints;
            const double along = s.along1 + t * (s.along2 - s.along1);
            const double across = s.across1 + t * (s.across2 - s.across1);
            if (across < lo || across > hi || along > cap) continue;
            seen = std::max(seen.value_or(along), along);
        }
        const auto got = farthestWithin(s, lo, hi, cap);
        // The points tried lie a step apart: where they miss the strip, its stretch is shorter.
        const double step =
            std::max(std::abs(s.along2 - s.along1), std::abs(s.across2 - s.across1)) / kPoints;
        if (seen) {
            ASSERT_TRUE(got) << round;
            EXPECT_GE(*got, *seen - 1e-9) << round;
            EXPECT_LE(*got, *seen + 2 * step + 1e-9) << round;
        }
        if (!got) continue;
        // The point found lies on the segment, within the strip, at most at the cap.
        EXPECT_LE(*got, cap) << round;
        const double t = std::clamp((*got - s.along1) / (s.along2 - s.along1), 0.0, 1.0);
        const double across = s.across1 + t * (s.across2 - s.across1);
        EXPECT_GE(across, lo - 1e-6) << round;
        EXPECT_LE(across, hi + 1e-6) << round;
    }
}

}  // namespace
