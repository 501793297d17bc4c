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

// A segment's clip to a box from left to right and top to bottom, both axes clipped in turn.
Stretch clipToBox(double x1, double y1, double x2, double y2, double left, double top, double right,
                  double bottom) {
    if (std::max(x1, x2) < left || std::min(x1, x2) > right || std::max(y1, y2) < top ||
        std::min(y1, y2) > bottom)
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
    if (clip(x2 - x1, x1, left, right) && clip(y2 - y1, y1, top, bottom)) return std::pair{t0, t1};
    return std::nullopt;
}
// The clip to the strip: x along it, y across it.
Stretch boxClip(double x1, double y1, double x2, double y2, double lo, double hi) {
    return clipToBox(x1, y1, x2, y2, -kReach, lo, kReach, hi);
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

// A search moving one end of a segment clips it along the other axis once; the clip made of the
// two axes apart must tell what the box clip tells, to the bit.
bool clipsThroughBox(double x1, double y1, double x2, double y2, double left, double top, double right,
                     double bottom) {
    return report::clipsThrough(report::axisClip(x1, x2, left, right), report::axisClip(y1, y2, top, bottom));
}

TEST(ClipsThrough, TellsWhatTheBoxClipTells) {
    struct Case {
        double x1, y1, x2, y2;
        bool through;
        const char* what;
    };
    // The box from (0, 0) to (100, 50).
    const Case cases[]{
        {-10, 25, 110, 25, true, "across the box"},     {50, -10, 50, 60, true, "up through the box"},
        {-10, -10, 110, 60, true, "corner to corner"},  {50, 25, 50, 25, true, "a point inside"},
        {0, -10, 0, 60, false, "along the left edge"},  {-10, 50, 110, 50, false, "along the bottom edge"},
        {0, 0, 0, 0, false, "a point on a corner"},     {-10, 25, 0, 25, false, "ending on the edge"},
        {-20, 25, -10, 25, false, "short of the box"},  {-10, 40, 20, 70, false, "past a corner"},
        {-10, 40, 20, 60, true, "clipping a corner"},   {-10, 60, 110, -10, true, "rising through it"},
        {-10, 25, -10, 25, false, "a point beside it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(clipsThroughBox(c.x1, c.y1, c.x2, c.y2, 0, 0, 100, 50), c.through);
        EXPECT_EQ(clipsThroughBox(c.x2, c.y2, c.x1, c.y1, 0, 0, 100, 50), c.through);
        EXPECT_EQ(clipToBox(c.x1, c.y1, c.x2, c.y2, 0, 0, 100, 50).has_value(), c.through);
    }
}

TEST(ClipsThrough, MatchesTheBoxClipOnRandomSegments) {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> fine(-3000, 3000);
    std::uniform_int_distribution<int> coarse(-6, 6);
    std::uniform_int_distribution<int> pick(0, 3);
    // Whole steps put ends on the box's edges and segments along them; the others round anyhow.
    const auto value = [&] { return pick(random) == 0 ? coarse(random) * 50.0 : fine(random); };
    for (int round = 0; round < 20000; ++round) {
        const double left = value(), right = pick(random) == 0 ? left : value();
        const double top = value(), bottom = pick(random) == 0 ? top : value();
        const double x1 = value(), x2 = pick(random) == 0 ? x1 : value();
        const double y1 = value(), y2 = pick(random) == 0 ? y1 : value();
        ASSERT_EQ(clipsThroughBox(x1, y1, x2, y2, left, top, right, bottom),
                  clipToBox(x1, y1, x2, y2, left, top, right, bottom).has_value())
            << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2 << ' ' << left << ' ' << top << ' ' << right << ' '
            << bottom;
    }
}

TEST(ClipsThrough, HoldsOverOneRunAsAnEndMovesAlongAnAxis) {
    // A label's leader keeps its anchor and moves its far end: its clip through a box, the end
    // moving across (or up and down) with the rest fixed, must hold over one run of ends and never
    // waver at the run's edges, however the sums round, for coordinates within 2^23 and a box wider
    // than 1. Ends are tried in a sweep, and over the doubles about each place the answer turns, one
    // by one.
    std::mt19937 random(23);
    std::uniform_real_distribution<double> fine(-3000, 3000), far(-0x1p23, 0x1p23), width(1, 2000),
        share(0, 1);
    std::uniform_int_distribution<int> pick(0, 3);
    const auto value = [&] { return pick(random) == 0 ? std::round(fine(random) / 50) * 50 : fine(random); };
    for (int round = 0; round < 1000; ++round) {
        const double a = pick(random) == 0 ? far(random) : value(), across = value();
        const double acrossEnd = pick(random) == 0 ? across : value();
        const double lo = pick(random) == 0 ? a : value(), hi = lo + width(random);
        // Most boxes straddle the fixed axis's stretch somewhere, the others lie anywhere.
        const double acrossWidth = width(random);
        const double acrossLo =
            pick(random) == 0   ? value()
            : pick(random) == 0 ? across
                                : across + (acrossEnd - across) * share(random) - acrossWidth * share(random);
        const double acrossHi = acrossLo + acrossWidth;
        const report::AxisClip fixed = report::axisClip(across, acrossEnd, acrossLo, acrossHi);
        const bool movesAcross = round % 2 == 0;
        const auto through = [&](double end) {
            const report::AxisClip moved = report::axisClip(a, end, lo, hi);
            return movesAcross ? report::clipsThrough(moved, fixed) : report::clipsThrough(fixed, moved);
        };
        constexpr double kSweep = 0x1p25, kStep = 0x1p14;
        const bool first = through(-kSweep);
        int turns = 0;
        bool before = first;
        for (double from = -kSweep; from < kSweep; from += kStep) {
            const bool after = through(from + kStep);
            if (after == before) continue;
            // Where it turns, to the double; then the doubles about there, each tested.
            double unturned = from, turned = from + kStep;
            while (std::nextafter(unturned, turned) < turned) {
                const double mid = unturned + (turned - unturned) / 2;
                (through(mid) == before ? unturned : turned) = mid;
            }
            double v = unturned;
            for (int n = 0; n < 256; ++n) v = std::nextafter(v, -kSweep);
            bool last = through(v);
            for (int n = 0; n < 512; ++n) {
                v = std::nextafter(v, kSweep);
                const bool now = through(v);
                turns += now != last;
                last = now;
            }
            before = after;
        }
        EXPECT_TRUE(turns <= 1 || (turns == 2 && !first))
            << turns << " turns: " << a << ' ' << across << ' ' << acrossEnd << ' ' << lo << ' ' << hi << ' '
            << acrossLo << ' ' << acrossHi;
    }
}

}  // namespace
