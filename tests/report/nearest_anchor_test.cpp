// A leader starts at the anchor nearest its label: the one a scan of every anchor finds, bit for
// bit, or the leader (and the label's place) moves on the page.
#include "report/nearest_anchor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

using platform::TextExtent;
using report::LatticeAnchor;
using report::LeaderPoint;
using report::NearestAnchor;

// Every anchor measured: of those whose square is within a hair of the least, the shortest, the
// first of equal ones.
std::pair<LeaderPoint, double> scanned(const std::vector<LeaderPoint>& anchors, const TextExtent& b) {
    const auto across = [&](LeaderPoint p) { return std::max({b.left - p.x, 0.0, p.x - b.right}); };
    const auto down = [&](LeaderPoint p) { return std::max({b.top - p.y, 0.0, p.y - b.bottom}); };
    double least = std::numeric_limits<double>::infinity();
    for (const LeaderPoint& p : anchors) least = std::min(least, across(p) * across(p) + down(p) * down(p));
    std::pair<LeaderPoint, double> out{anchors.front(), -1};
    for (const LeaderPoint& p : anchors) {
        if (across(p) * across(p) + down(p) * down(p) > least * (1 + 1e-9)) continue;
        if (const double d = std::hypot(across(p), down(p)); out.second < 0 || d < out.second) out = {p, d};
    }
    return out;
}

void expectSame(const std::vector<LeaderPoint>& anchors, const TextExtent& b) {
    NearestAnchor nearest(anchors);
    const auto [p, d] = nearest(b);
    const auto [q, e] = scanned(anchors, b);
    EXPECT_EQ(p.x, q.x) << b.left << " " << b.top;
    EXPECT_EQ(p.y, q.y) << b.left << " " << b.top;
    EXPECT_EQ(d, e) << b.left << " " << b.top;
}

// A part's anchors: a lattice of steps over its bounds, column by column, some left out.
std::vector<LeaderPoint> lattice(double left, double top, double right, double bottom, std::mt19937& rng,
                                 double kept) {
    std::bernoulli_distribution keep(kept);
    std::vector<LeaderPoint> out;
    for (int i = 1; i < 16; ++i)
        for (int j = 1; j < 16; ++j)
            if (keep(rng)) out.push_back({left + (right - left) * i / 16, top + (bottom - top) * j / 16});
    if (out.empty()) out.push_back({left, top});
    return out;
}

// The anchors' bounds, as a hull taken one anchor after another from the endless ones.
void expectBounds(const NearestAnchor& nearest, const std::vector<LeaderPoint>& anchors) {
    const double endless = std::numeric_limits<double>::infinity();
    TextExtent hull{endless, endless, -endless, -endless};
    for (const LeaderPoint& p : anchors)
        hull = {std::min(hull.left, p.x), std::min(hull.top, p.y), std::max(hull.right, p.x),
                std::max(hull.bottom, p.y)};
    const TextExtent& b = nearest.bounds();
    for (const auto& [got, want] : {std::pair{b.left, hull.left}, std::pair{b.top, hull.top},
                                    std::pair{b.right, hull.right}, std::pair{b.bottom, hull.bottom}}) {
        EXPECT_EQ(got, want);
        EXPECT_EQ(std::signbit(got), std::signbit(want));
    }
}

TEST(NearestAnchor, BoundsAreTheHullOfTheAnchorsTakenInTurn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<LeaderPoint>> cases{
        {},                                         // none: the endless bounds
        {{5, -7}},                                  // one
        {{0.0, -0.0}, {-0.0, 0.0}, {3, 3}},         // zeros of either sign: the first taken stays
        {{nan, 4}, {2, nan}, {-1, 9}, {nan, nan}},  // no numbers are left out
        {{1e300, -1e300}, {-1e300, 1e300}},
    };
    for (const auto& anchors : cases) expectBounds(NearestAnchor(anchors), anchors);
}

TEST(NearestAnchor, FindsTheAnchorAScanOfEveryAnchorFinds) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> at(-3000, 3000), size(1, 900), kept(0.2, 1);
    for (int n = 0; n < 300; ++n) {
        const double left = at(rng), top = at(rng);
        const auto anchors = lattice(left, top, left + size(rng), top + size(rng), rng, kept(rng));
        for (int m = 0; m < 40; ++m) {
            const double x = at(rng) / 2 + left, y = at(rng) / 2 + top;
            expectSame(anchors, {x, y, x + size(rng), y + size(rng) / 4});
        }
        // Boxes whose edges stand on the anchors' columns and rows: distances of 0 and ties.
        for (int m = 0; m < 20; ++m) {
            const LeaderPoint p = anchors[rng() % anchors.size()], q = anchors[rng() % anchors.size()];
            expectSame(anchors, {p.x, p.y, p.x + std::abs(q.x - p.x) + 1, p.y + 150});
            expectSame(anchors, {q.x - 400, q.y + 200, q.x, q.y + 350});
        }
    }
}

TEST(NearestAnchor, TellsEquallyNearAnchorsApartAsGiven) {
    // Anchors at the same distance either side of a box, across and down: the first given wins.
    const std::vector<LeaderPoint> row{{0, 0}, {300, 0}, {150, -200}, {150, 200}};
    const std::vector<LeaderPoint> reversed{{150, 200}, {150, -200}, {300, 0}, {0, 0}};
    for (const auto& anchors : {row, reversed}) {
        expectSame(anchors, {100, -50, 200, 50});  // each a hundred from it, across or down
        expectSame(anchors, {120, -10, 180, 10});
        expectSame(anchors, {-500, -500, -400, -400});
        expectSame(anchors, {0, 0, 300, 0.5});  // two on its edges
    }
    // A mark's anchors along a slanting line, one repeated (a line of no length has two alike).
    expectSame({{5, 5}, {5, 5}}, {100, 100, 200, 150});
    std::vector<LeaderPoint> mark;
    for (int k = 0; k <= 30; ++k) mark.push_back({10 + 1490.0 * k / 30, 700 - 310.0 * k / 30});
    for (double x = -600; x < 2200; x += 170)
        for (double y = 0; y < 1200; y += 130) expectSame(mark, {x, y, x + 400, y + 180});
}

// The same anchors given one by one, their bounds, whether they are finite, and what a scan of
// every anchor finds for the boxes on a grid.
void expectLatticeAsGiven(const std::vector<double>& columns, const std::vector<double>& rows,
                          const std::vector<std::uint16_t>& rowsOf, const std::vector<double>& lefts,
                          double width, const std::vector<double>& tops, double height) {
    std::vector<LeaderPoint> given;
    for (std::size_t i = 0; i < columns.size(); ++i)
        for (std::size_t j = 0; j < rows.size(); ++j)
            if (rowsOf[i] >> j & 1) given.push_back({columns[i], rows[j]});
    NearestAnchor oneByOne(given);
    // The points told at once, all in doubt, or every other one in doubt: in doubt, a point is told
    // when asked, and never twice.
    const std::uint16_t everyRow = static_cast<std::uint16_t>((1u << rows.size()) - 1);
    for (const std::uint16_t pattern : {std::uint16_t{0}, everyRow, std::uint16_t{0x5555}}) {
        std::vector<std::uint16_t> sure(columns.size()), doubtful(columns.size()), told(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            doubtful[i] = static_cast<std::uint16_t>((i % 2 == 0 ? pattern : pattern << 1) & everyRow);
            sure[i] = static_cast<std::uint16_t>(rowsOf[i] & ~doubtful[i]);
        }
        const auto settle = [&](std::size_t i, std::size_t j) {
            EXPECT_EQ(doubtful[i] >> j & 1, 1) << i << " " << j;
            EXPECT_EQ(told[i] >> j & 1, 0) << i << " " << j;
            told[i] |= static_cast<std::uint16_t>(1u << j);
            return (rowsOf[i] >> j & 1) != 0;
        };
        LatticeAnchor lattice(columns, rows, sure, doubtful, settle);
        ASSERT_EQ(lattice.empty(), given.empty());
        if (given.empty()) continue;
        EXPECT_EQ(lattice.finite(), oneByOne.finite());
        for (const auto& [got, want] : {std::pair{lattice.bounds().left, oneByOne.bounds().left},
                                        std::pair{lattice.bounds().top, oneByOne.bounds().top},
                                        std::pair{lattice.bounds().right, oneByOne.bounds().right},
                                        std::pair{lattice.bounds().bottom, oneByOne.bounds().bottom}})
            EXPECT_EQ(got, want);
        lattice.grid(lefts, width, tops, height);
        for (std::size_t c = 0; c < lefts.size(); ++c)
            for (std::size_t r = 0; r < tops.size(); ++r) {
                const TextExtent b{lefts[c], tops[r], lefts[c] + width, tops[r] + height};
                const auto [p, d] = lattice.at(c, r);
                const auto [q, e] = oneByOne(b);
                const auto [s, f] = scanned(given, b);
                EXPECT_EQ(p.x, q.x) << b.left << " " << b.top;
                EXPECT_EQ(p.y, q.y) << b.left << " " << b.top;
                EXPECT_EQ(d, e) << b.left << " " << b.top;
                EXPECT_EQ(p.x, s.x) << b.left << " " << b.top;
                EXPECT_EQ(p.y, s.y) << b.left << " " << b.top;
                EXPECT_EQ(d, f) << b.left << " " << b.top;
            }
    }
}

TEST(LatticeAnchor, FindsWhatTheSameAnchorsGivenOneByOneFind) {
    std::mt19937 rng(13);
    std::uniform_real_distribution<double> at(-3000, 3000), size(1, 900), kept(0.05, 1);
    for (int n = 0; n < 300; ++n) {
        const double left = at(rng), top = at(rng), width = size(rng), height = size(rng);
        std::vector<double> columns, rows;
        for (int i = 1; i < 16; ++i) columns.push_back(left + width * i / 16);
        for (int j = 1; j < 16; ++j) rows.push_back(top + height * j / 16);
        // Some columns and rows without anchors, some lattices none at all.
        std::bernoulli_distribution keep(kept(rng));
        std::vector<std::uint16_t> rowsOf(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i)
            for (std::size_t j = 0; j < rows.size(); ++j)
                if (keep(rng)) rowsOf[i] |= static_cast<std::uint16_t>(1u << j);
        // Boxes around the lattice, and boxes whose edges stand on its columns and rows: distances of
        // 0 and ties.
        std::vector<double> lefts, tops;
        for (int m = 0; m < 8; ++m) lefts.push_back(at(rng) / 2 + left), tops.push_back(at(rng) / 2 + top);
        for (int m = 0; m < 4; ++m) {
            lefts.push_back(columns[rng() % columns.size()]);
            tops.push_back(rows[rng() % rows.size()]);
        }
        const double w = n % 3 == 0 ? 200 : size(rng), h = n % 3 == 0 ? 150 : size(rng) / 4;
        expectLatticeAsGiven(columns, rows, rowsOf, lefts, w, tops, h);
        // The boxes' far edges standing on the columns and rows.
        std::vector<double> before, above;
        for (const double x : lefts) before.push_back(x - w);
        for (const double y : tops) above.push_back(y - h);
        expectLatticeAsGiven(columns, rows, rowsOf, before, w, above, h);
    }
}

TEST(LatticeAnchor, FindsWhatTheSameAnchorsGivenOneByOneFindAtTheEdgesOfNumbers) {
    const double endless = std::numeric_limits<double>::infinity(), huge = 1.7e308;
    const std::vector<double> lefts{-2000, -1, 0, 5, 40, 2000}, tops{-900, -0.0, 3, 7, 900};
    // A last column and row out of reach of numbers, a box as wide as none is, anchors only on
    // them, all in one row or one column, or one anchor alone.
    const std::vector<double> columns{-10, 0, 10, endless}, rows{-5, 0, 5, endless};
    for (const std::vector<std::uint16_t>& rowsOf :
         {std::vector<std::uint16_t>{0b1111, 0b0101, 0b1010, 0b1111},
          {0, 0, 0, 0b1000},
          {0b1000, 0, 0, 0},
          {0b0010, 0b0010, 0b0010, 0b0010},
          {0, 0b1111, 0, 0},
          {0, 0, 0b0100, 0},
          {0, 0, 0, 0}})
        for (const double width : {1.0, endless, huge})
            expectLatticeAsGiven(columns, rows, rowsOf, lefts, width, tops, width / 2);
    // Anchors at either side of the boxes as far across as down, a ring of equally near ones.
    const std::vector<double> ring{-100, 0, 100};
    expectLatticeAsGiven(ring, ring, {0b111, 0b101, 0b111}, {-0.5, -50, 25}, 1, {-0.5, -50, 25}, 1);
    // Two anchors as long from the box, the square of the first (across only) a rounding over the
    // second's: the first given is still the nearest, though the second is measured first.
    const double length = std::hypot(1.0, 2.0);
    ASSERT_GT(length * length, 5.0);
    expectLatticeAsGiven({-length, 2}, {0.5, 3}, {0b01, 0b10}, {0}, 1, {0}, 1);
}

TEST(NearestAnchor, BoxesOnAGridFindWhatEachBoxAskedAloneFinds) {
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> at(-3000, 3000), size(1, 900), kept(0.2, 1);
    for (int n = 0; n < 100; ++n) {
        const double left = at(rng), top = at(rng);
        const auto anchors = lattice(left, top, left + size(rng), top + size(rng), rng, kept(rng));
        // A grid of boxes in steps around the anchors, some standing on the anchors' columns and
        // rows; asked about in no order, some more than once.
        const double w = size(rng), h = size(rng) / 4, step = size(rng) / 8 + 1;
        std::vector<double> lefts, tops;
        for (double x = left - 1500; x <= left + 1500; x += step) lefts.push_back(x);
        for (double y = top - 1500; y <= top + 1500; y += step) tops.push_back(y);
        lefts.push_back(anchors.front().x);
        tops.push_back(anchors.back().y);
        NearestAnchor grid(anchors), alone(anchors);
        grid.grid(lefts, w, tops, h);
        for (int m = 0; m < 300; ++m) {
            const std::size_t c = rng() % lefts.size(), r = rng() % tops.size();
            const TextExtent b{lefts[c], tops[r], lefts[c] + w, tops[r] + h};
            const auto [p, d] = grid.at(c, r);
            const auto [q, e] = alone(b);
            EXPECT_EQ(p.x, q.x) << b.left << " " << b.top;
            EXPECT_EQ(p.y, q.y) << b.left << " " << b.top;
            EXPECT_EQ(d, e) << b.left << " " << b.top;
        }
    }
    // No anchors: nothing near.
    NearestAnchor none(std::vector<LeaderPoint>{});
    const std::vector<double> zero{0};
    none.grid(zero, 10, zero, 10);
    EXPECT_EQ(none.at(0, 0).second, 0);
}

}  // namespace
