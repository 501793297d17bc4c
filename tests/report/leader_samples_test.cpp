// The points a leader is tested at within a part's bounds must be exactly those a test of every
// point finds: one left out could miss the part the leader crosses.
#include "report/leader_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using platform::TextExtent;
using report::LeaderPoint;
using report::LeaderSamples;

void expectSameRun(LeaderPoint a, LeaderPoint b, int steps, const TextExtent& box) {
    const LeaderSamples samples(a, b, steps);
    const auto run = samples.within(box);
    ASSERT_LE(run.from, run.to);
    for (int k = 0; k <= steps; ++k) {
        const LeaderPoint p = samples.at(k);
        const bool inside = p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
        EXPECT_EQ(inside, k >= run.from && k < run.to)
            << k << " of " << steps << " from " << a.x << "," << a.y << " to " << b.x << "," << b.y;
    }
    // The first within, or where there is none one that is not.
    const int first = samples.firstWithin(box);
    if (run.from < run.to) {
        EXPECT_EQ(first, run.from) << steps << " from " << a.x << "," << a.y << " to " << b.x << "," << b.y;
    } else if (first <= steps) {
        const LeaderPoint p = samples.at(first);
        EXPECT_FALSE(p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom)
            << first << " of " << steps << " from " << a.x << "," << a.y << " to " << b.x << "," << b.y;
    }
}

TEST(LeaderSamples, FindsExactlyThePointsWithinABox) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> at(-2000, 2000), size(0, 1500);
    std::uniform_int_distribution<int> steps(1, 200);
    for (int n = 0; n < 3000; ++n) {
        const LeaderPoint a{at(rng), at(rng)}, b{at(rng), at(rng)};
        const double left = at(rng), top = at(rng);
        expectSameRun(a, b, steps(rng), {left, top, left + size(rng), top + size(rng)});
    }
}

TEST(LeaderSamples, FindsThePointsOfABoxWhoseEdgesStandOnPoints) {
    // Each edge on a point of the leader (the most doubtful place to tell), either way along it.
    std::mt19937 rng(12);
    std::uniform_real_distribution<double> at(-2000, 2000);
    std::uniform_int_distribution<int> steps(1, 60);
    for (int n = 0; n < 3000; ++n) {
        const LeaderPoint a{at(rng), at(rng)}, b{at(rng), at(rng)};
        const int s = steps(rng);
        const LeaderSamples samples(a, b, s);
        const LeaderPoint p = samples.at(static_cast<int>(rng() % (s + 1))),
                          q = samples.at(static_cast<int>(rng() % (s + 1)));
        const LeaderPoint u = samples.at(static_cast<int>(rng() % (s + 1))),
                          v = samples.at(static_cast<int>(rng() % (s + 1)));
        expectSameRun(a, b, s,
                      {std::min(p.x, q.x), std::min(u.y, v.y), std::max(p.x, q.x), std::max(u.y, v.y)});
    }
}

TEST(LeaderSamples, FindsThePointsOnABoxsEdgesAndAlongAnAxis) {
    // Leaders along an axis, of no length, ending on or starting at an edge, each way.
    struct Case {
        LeaderPoint a, b;
        int steps;
        TextExtent box;
    };
    const Case cases[] = {
        {{0, 0}, {400, 0}, 20, {100, -10, 200, 10}},               // across, edges on points
        {{400, 0}, {0, 0}, 20, {100, -10, 200, 10}},               // the other way
        {{0, 0}, {400, 0}, 20, {100, 0, 200, 0}},                  // along the box's only row
        {{0, 5}, {400, 5}, 20, {100, 10, 200, 20}},                // beside it
        {{50, 0}, {50, 400}, 17, {0, 100, 50, 300}},               // down its right edge
        {{50, 400}, {50, 0}, 17, {0, 100, 49.9, 300}},             // up beside it
        {{10, 10}, {10, 10}, 1, {10, 10, 20, 20}},                 // no length, on a corner
        {{0, 0}, {300, 300}, 15, {100, 100, 200, 200}},            // corner to corner
        {{0, 300}, {300, 0}, 15, {100, 100, 200, 200}},            // slanting the other way
        {{0, 0}, {0.3, 1e-3}, 3, {0.1, 0, 0.2, 1}},                // a hair long
        {{-1, -1}, {1000, 1000}, 50, {-5000, -5000, 5000, 5000}},  // within all along
        {{0, 0}, {1000, 1000}, 50, {2000, 2000, 3000, 3000}},      // short of it
    };
    for (const Case& c : cases) expectSameRun(c.a, c.b, c.steps, c.box);
}

}  // namespace
