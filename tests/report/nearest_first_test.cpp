// The nearest-first order must be exactly the order of a stable sort by length: a label takes the
// first free place in it, so any other order moves labels on the page.
#include "report/nearest_first.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using report::NearestFirst;
using Move = NearestFirst::Move;

std::vector<Move> sortedWhole(const std::vector<Move>& listed, const std::vector<double>& columns,
                              const std::vector<double>& rows) {
    std::vector<Move> all = listed;
    for (double x : columns)
        for (double y : rows) all.push_back({x, y});
    std::stable_sort(all.begin(), all.end(), [](const Move& a, const Move& b) {
        return std::hypot(a.dx, a.dy) < std::hypot(b.dx, b.dy);
    });
    return all;
}

std::vector<Move> taken(NearestFirst order) {
    std::vector<Move> out;
    while (const auto step = order.next()) out.push_back(step->move);
    return out;
}

// A grid in steps from a start, summed as the figures step over a part.
std::vector<double> steps(double from, double to, double step) {
    std::vector<double> out;
    for (double v = from; v <= to; v += step) out.push_back(v);
    return out;
}

void expectSameOrder(const std::vector<Move>& listed, const std::vector<double>& columns,
                     const std::vector<double>& rows) {
    const std::vector<Move> want = sortedWhole(listed, columns, rows);
    const std::vector<Move> got = taken(NearestFirst(listed, columns, rows));
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(got[i].dx, want[i].dx) << i;
        ASSERT_EQ(got[i].dy, want[i].dy) << i;
    }
}

TEST(NearestFirst, TakesMovesInTheOrderOfAStableSortByLength) {
    // Whole steps about the origin: many moves exactly as long as others (3-4-5, mirror images),
    // and listed moves equal to grid ones.
    expectSameOrder({{30, 40}, {0, 0}, {-50, 0}, {40, -30}}, steps(-200, 200, 10), steps(-150, 150, 10));
    // Steps summed from an odd start, as a part's grid is: lengths that differ in the last bits.
    expectSameOrder({}, steps(-1234.5678, 987.6543, 10), steps(-321.0987, 654.321, 10));
    // A grid on one side only, and the leader's coarse grid.
    expectSameOrder({{-5, -5}}, steps(100, 400, 10), steps(-30, 30, 10));
    expectSameOrder({}, steps(-2500, 2500, 50), steps(-2500, 2500, 50));
    // Axes that do not fall to one place and rise past it, with equal lengths on both sides; and
    // ones that stay level for a stretch, as the gaps to an anchor's bounds do.
    expectSameOrder({{0, 10}}, {30, -10, 20, -50, 0, 10, -20, 20}, {5, -5, 15, 0, -15, 5});
    expectSameOrder({}, {40, 20, 0, 0, 0, 10, 20, 40}, {30, 30, 10, 0, 0, 10, 30, 30});
    // Nothing but listed moves, or nothing at all.
    expectSameOrder({{3, 4}, {-4, 3}, {5, 0}, {0, 0}}, {}, {});
    expectSameOrder({}, {}, {});
    expectSameOrder({}, {1, 2, 3}, {});
}

TEST(NearestFirst, RandomMovesComeInTheSameOrder) {
    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> at(-3000, 3000);
    std::uniform_int_distribution<int> whole(-40, 40);
    for (int round = 0; round < 200; ++round) {
        std::vector<Move> listed;
        for (int i = round % 9; i > 0; --i) {
            // Half of them on whole tens, where ties are many.
            if (i % 2)
                listed.push_back({at(random), at(random)});
            else
                listed.push_back({whole(random) * 10.0, whole(random) * 10.0});
        }
        const double x0 = round % 2 ? whole(random) * 10.0 : at(random);
        const double y0 = round % 2 ? whole(random) * 10.0 : at(random);
        SCOPED_TRACE(round);
        expectSameOrder(listed, steps(x0, x0 + 400 + round, 10), steps(y0, y0 + 300, 10));
    }
}

}  // namespace
