// A number's tests look only at the lines the groups hand them: a line left out that reaches the
// band would let a number stand over it, a line handed out of order would change which one is
// found first.
#include "report/reach_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {

using platform::TextExtent;
using report::ReachGroups;

// The lines reaching into [lo, hi], asked about one by one.
std::vector<std::size_t> scanned(const std::vector<TextExtent>& bounds, bool along, double lo, double hi) {
    std::vector<std::size_t> out;
    for (std::size_t k = 0; k < bounds.size(); ++k) {
        const TextExtent& b = bounds[k];
        if (along ? !(b.bottom < lo || b.top > hi) : !(b.right < lo || b.left > hi)) out.push_back(k);
    }
    return out;
}

std::vector<std::size_t> handed(const ReachGroups& groups, bool along, double lo, double hi) {
    std::vector<std::size_t> out;
    EXPECT_FALSE(groups.eachReaching(along, lo, hi, [&](std::size_t k) {
        out.push_back(k);
        return false;
    }));
    return out;
}

// A line at x from `left` to `right` and y from `top` to `bottom`.
TextExtent at(double left, double top, double right, double bottom) { return {left, top, right, bottom}; }

TEST(ReachGroups, HandsEveryLineReachingTheBandInOrderEdgesIncluded) {
    // Nine lines: a whole group and one over, the second group's line far off.
    const std::vector<TextExtent> bounds{
        at(0, 0, 10, 0),    at(10, 0, 10, 50),   at(20, 100, 30, 100),
        at(-5, 60, 5, 60),  at(0, 49, 100, 49),  at(0, 50, 100, 50),
        at(0, 51, 100, 51), at(40, -20, 40, 20), at(1e6, 1e6, 1e6, 2e6),
    };
    const ReachGroups groups(bounds);
    struct Case {
        bool along;
        double lo, hi;
    };
    const Case cases[] = {
        {true, 50, 50},      // lines ending on the band's edge and lying on it reach it
        {true, 50.5, 50.9},  // between two lines: none
        {true, 100, 1e6},    // the first group's last line and the far one's edge
        {true, 2e6, 3e6},    // only the far line, at its end
        {true, -1e9, -21},   // below every line
        {false, 10, 10},     // up the figure: by lefts and rights
        {false, 41, 99},     // only the lines across it
        {false, -1e9, 1e9},  // all of them
        {false, 20, 10},     // a band turned round holds nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(handed(groups, c.along, c.lo, c.hi), scanned(bounds, c.along, c.lo, c.hi))
            << c.along << " " << c.lo << ".." << c.hi;
    EXPECT_TRUE(handed(ReachGroups({}), true, -1e9, 1e9).empty());
}

// A line whose bound is not a number reaches every band when asked about alone, so the group
// holding it must be looked into wherever that line stands in it.
TEST(ReachGroups, ALineWithABoundNotANumberIsHandedForEveryBand) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int edge = 0; edge < 4; ++edge)
        for (std::size_t where : {0, 3, 7}) {
            std::vector<TextExtent> bounds(9, at(0, 0, 10, 10));
            double* const bound[] = {&bounds[where].left, &bounds[where].top, &bounds[where].right,
                                     &bounds[where].bottom};
            *bound[edge] = nan;
            const ReachGroups groups(bounds);
            for (const bool along : {false, true})
                for (const double lo : {-100.0, 5.0, 500.0})
                    EXPECT_EQ(handed(groups, along, lo, lo + 20), scanned(bounds, along, lo, lo + 20))
                        << "edge " << edge << " line " << where << " " << along << " from " << lo;
        }
}

// The bounds are kept a whole group at a time: the places past the last line hold no line, whatever
// band is asked about, the band through nothing included.
TEST(ReachGroups, HandsNoLinePastTheLast) {
    for (const std::size_t count : {1, 7, 8, 9, 15}) {
        const std::vector<TextExtent> bounds(count, at(100, 100, 200, 200));
        const ReachGroups groups(bounds);
        for (const bool along : {false, true})
            for (const auto& [lo, hi] : {std::pair{-1.0, 1.0}, std::pair{0.0, 0.0}, std::pair{-1e9, 1e9}})
                EXPECT_EQ(handed(groups, along, lo, hi), scanned(bounds, along, lo, hi))
                    << count << " lines " << along << " " << lo << ".." << hi;
    }
}

TEST(ReachGroups, HandsWhatAScanFindsAndStopsWhereAsked) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> where(0, 1000), length(0, 300);
    std::uniform_int_distribution<int> count(0, 40);
    for (int trial = 0; trial < 500; ++trial) {
        std::vector<TextExtent> bounds;
        // Lines near the one before them, as a figure draws them, now and then far from it.
        double x = where(random), y = where(random);
        for (int k = count(random); k > 0; --k) {
            if (random() % 5 == 0) x = where(random), y = where(random);
            const double w = random() % 2 ? length(random) : 0, h = w == 0 ? length(random) : 0;
            bounds.push_back(at(x, y, x + w, y + h));
            x += w + 20 * (where(random) / 1000 - 0.5);
            y += h + 20 * (where(random) / 1000 - 0.5);
        }
        const ReachGroups groups(bounds);
        for (const bool along : {false, true}) {
            const double lo = where(random), hi = lo + length(random);
            const std::vector<std::size_t> want = scanned(bounds, along, lo, hi);
            ASSERT_EQ(handed(groups, along, lo, hi), want);
            // Of the lines a further test holds for, the same ones in the same order.
            std::vector<bool> holds(bounds.size());
            for (std::size_t k = 0; k < holds.size(); ++k) holds[k] = random() % 3 == 0;
            std::vector<std::size_t> wantHeld, gotHeld;
            std::copy_if(want.begin(), want.end(), std::back_inserter(wantHeld),
                         [&](std::size_t k) { return holds[k]; });
            EXPECT_FALSE(groups.eachReaching(
                along, lo, hi, [&](std::size_t k) { return holds.at(k); },
                [&](std::size_t k) {
                    gotHeld.push_back(k);
                    return false;
                }));
            EXPECT_EQ(gotHeld, wantHeld);
            // Of the lines whose bounds along the row (those the band does not ask of) reach a
            // stretch, told two at a time, the same ones in the same order.
            const double alongLo = where(random), alongHi = alongLo + length(random);
            const auto reachesAlong = [&](double from, double to) {
                return !(to < alongLo) && !(from > alongHi);
            };
            std::vector<std::size_t> wantAlong, gotAlong;
            std::copy_if(want.begin(), want.end(), std::back_inserter(wantAlong), [&](std::size_t k) {
                const TextExtent& b = bounds[k];
                return along ? reachesAlong(b.left, b.right) : reachesAlong(b.top, b.bottom);
            });
            EXPECT_FALSE(groups.eachReachingAlong(
                along, lo, hi,
                [&](const double* from, const double* to) {
                    return unsigned{reachesAlong(from[0], to[0])} | unsigned{reachesAlong(from[1], to[1])}
                                                                        << 1;
                },
                [&](std::size_t k) {
                    gotAlong.push_back(k);
                    return false;
                }));
            EXPECT_EQ(gotAlong, wantAlong);
            if (want.empty()) continue;
            // Told to stop at one of them, it hands none after it.
            const std::size_t stop = want[random() % want.size()];
            std::vector<std::size_t> got;
            EXPECT_TRUE(groups.eachReaching(along, lo, hi, [&](std::size_t k) {
                got.push_back(k);
                return k == stop;
            }));
            EXPECT_EQ(got.back(), stop);
            EXPECT_TRUE(std::equal(got.begin(), got.end(), want.begin()));
        }
    }
}

}  // namespace
