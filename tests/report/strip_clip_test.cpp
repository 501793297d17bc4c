// A search clips lines to the strips a label sweeps across and up and down the figure; the clip
// made across the strip alone must be the box clip of the strip to the bit, as the moves made from
// it decide where labels stand.
#include "report/strip_clip.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

using report::throughStrip;
using Stretch = std::optional<std::pair<double, double>>;

// How far the strip reaches along itself either way.
constexpr double kReach = 1e7;

// A segment's clip to a box, both axes clipped in turn: x along the strip, y across it.
Stretch boxClip(double x1, double y1, double x2, double y2, double lo, double hi) {
    const double left = -kReach, right = kReach;
    if (std::max(x1, x2) < left || std::min(x1, x2) > right || std::max(y1, y2) < lo || std::min(y1, y2) > hi)
        return std::nullopt;
    double t0 = 0, t1 = 1;
    const auto clip = [&](double d, double from, double a0, double b0) {
        if (d == 0) return from > a0 && from < b0;
        double a = (a0 - from) / d, c = (b0 - from) / d;
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        return t0 < t1;
    };
    if (clip(x2 - x1, x1, left, right) && clip(y2 - y1, y1, lo, hi)) return std::pair{t0, t1};
    return std::nullopt;
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void expectSame(double x1, double y1, double x2, double y2, double lo, double hi) {
    const Stretch want = boxClip(x1, y1, x2, y2, lo, hi);
    const Stretch got = throughStrip(y1, y2, lo, hi);
    ASSERT_EQ(got.has_value(), want.has_value())
        << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2 << ' ' << lo << ' ' << hi;
    if (!got) return;
    EXPECT_TRUE(sameBits(got->first, want->first)) << got->first << " vs " << want->first;
    EXPECT_TRUE(sameBits(got->second, want->second)) << got->second << " vs " << want->second;
}

TEST(ThroughStrip, ClipsAcrossTheStripAsTheBoxDoes) {
    struct Case {
        double y1, y2, lo, hi;
        Stretch want;
        const char* what;
    };
    const Case cases[]{
        {-10, 30, 0, 20, std::pair{0.25, 0.75}, "across the strip"},
        {30, -10, 0, 20, std::pair{0.25, 0.75}, "across the strip, the other way"},
        {5, 15, 0, 20, std::pair{0.0, 1.0}, "wholly inside"},
        {-10, 10, 0, 20, std::pair{0.5, 1.0}, "ending inside"},
        {-10, 0, 0, 20, std::nullopt, "ending on the edge"},
        {-20, -10, 0, 20, std::nullopt, "short of the strip"},
        {30, 40, 0, 20, std::nullopt, "past the strip"},
        {0, 0, 0, 20, std::nullopt, "along the edge"},
        {20, 20, 0, 20, std::nullopt, "along the far edge"},
        {10, 10, 0, 20, std::pair{0.0, 1.0}, "along the strip inside it"},
        {10, 10, 20, 0, std::nullopt, "an empty strip"},
        {10, 10, 10, 10, std::nullopt, "a strip of no width"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Stretch got = throughStrip(c.y1, c.y2, c.lo, c.hi);
        ASSERT_EQ(got.has_value(), c.want.has_value());
        if (got) {
            EXPECT_EQ(got->first, c.want->first);
            EXPECT_EQ(got->second, c.want->second);
        }
        // Whatever the segment does along the strip, within its reach.
        for (const auto& [x1, x2] :
             {std::pair{0.0, 0.0}, std::pair{-5.0, 300.0}, std::pair{2e6, -3e6},
              std::pair{-9999999.999, 9999999.999}, std::pair{9999999.999, 9999999.999}})
            expectSame(x1, c.y1, x2, c.y2, c.lo, c.hi);
    }
}

TEST(ThroughStrip, MatchesTheBoxClipOnRandomSegments) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> fine(-3000, 3000), along(-kReach, kReach);
    std::uniform_int_distribution<int> coarse(-6, 6);
    std::uniform_int_distribution<int> pick(0, 3);
    // Whole steps make ends on the strip's edges and segments along it; the others round anyhow.
    const auto value = [&] { return pick(random) == 0 ? coarse(random) * 50.0 : fine(random); };
    for (int round = 0; round < 20000; ++round) {
        const double lo = value(), hi = pick(random) == 0 ? lo : value();
        const double x1 = pick(random) == 0 ? value() : along(random);
        const double x2 = pick(random) == 0 ? x1 : along(random);
        const double y1 = value(), y2 = pick(random) == 0 ? y1 : value();
        if (std::abs(x1) >= kReach || std::abs(x2) >= kReach) continue;
        expectSame(x1, y1, x2, y2, lo, hi);
        expectSame(x1, y1, x2, y2, hi, lo);
    }
}

}  // namespace
