// The least-first order must be exactly the order of a stable sort by |dx| + |dy|: a label takes
// the first free place in it, so any other order moves labels on the page.
#include "report/least_first.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

using report::LeastFirst;
using Move = LeastFirst::Move;

double key(const Move& m) { return std::abs(m.dx) + std::abs(m.dy); }
// A move to the bit, which tells apart a move that is not a number as well.
std::array<std::uint64_t, 2> bits(const Move& m) { return std::bit_cast<std::array<std::uint64_t, 2>>(m); }

std::vector<Move> sortedWhole(std::vector<Move> moves) {
    std::stable_sort(moves.begin(), moves.end(),
                     [](const Move& a, const Move& b) { return key(a) < key(b); });
    return moves;
}

// The moves written in room, as a search hands them over.
LeastFirst inRoom(const std::vector<Move>& moves, double firstReach) {
    LeastFirst::Room room(moves.size());
    std::copy(moves.begin(), moves.end(), room.data());
    return LeastFirst(std::move(room), moves.size(), firstReach);
}

// Asks for the moves in the order given by `ranks` (the order must answer each, out of turn too).
void expectSameOrder(const std::vector<Move>& moves, double firstReach,
                     const std::vector<std::size_t>& ranks) {
    const std::vector<Move> want = sortedWhole(moves);
    LeastFirst order = inRoom(moves, firstReach);
    for (const std::size_t r : ranks) {
        const Move* got = order.at(r);
        if (r >= want.size()) {
            EXPECT_EQ(got, nullptr) << r;
            continue;
        }
        ASSERT_NE(got, nullptr) << r;
        // Bit for bit: equal moves of opposite signs, and +0 beside -0, are told apart.
        EXPECT_EQ(std::signbit(got->dx), std::signbit(want[r].dx)) << r;
        EXPECT_EQ(got->dx, want[r].dx) << r;
        EXPECT_EQ(std::signbit(got->dy), std::signbit(want[r].dy)) << r;
        EXPECT_EQ(got->dy, want[r].dy) << r;
    }
}

std::vector<std::size_t> upTo(std::size_t n) {
    std::vector<std::size_t> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = i;
    return out;
}

TEST(LeastFirst, TakesMovesInTheOrderOfAStableSort) {
    // Ties across and down, in both directions, and zero moves of either sign; moves exactly at
    // the first reach and four times it, just past them, and far out; a move across and down.
    const std::vector<Move> moves{{0, 30},    {-30, 0},   {30, 0},          {0, -30},  {0, 0},
                                  {-0.0, 0},  {0, -0.0},  {500, 0},         {0, -500}, {500.0000001, 0},
                                  {0, 2000},  {-2000, 0}, {1e7, 0},         {0, -1e7}, {20, 10},
                                  {-10, -20}, {0, 30},    {1999.9999999, 0}};
    struct Case {
        double firstReach;
        const char* what;
    };
    for (const Case& c : {Case{500, "reaching the ties at the edge"}, Case{30, "first stretch of ties"},
                          Case{1, "nothing but zeros at first"}, Case{0, "no first reach"},
                          Case{1e9, "everything at once"}}) {
        SCOPED_TRACE(c.what);
        expectSameOrder(moves, c.firstReach, upTo(moves.size() + 1));
    }
}

TEST(LeastFirst, ReachesTheLeastAtOnceWhereNoneIsWithinTheFirstReach) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::vector<Move> moves;
        const char* what;
    };
    const std::vector<Case> cases{
        {{{700, 0}, {0, -300}, {300, 0}, {0, 900}, {-300, 0}}, "ties at the least, the last given alone"},
        {{{0, 800}, {-400, 0}, {0, 400}, {1e6, 0}, {-400, 0}, {0, 260}}, "the least given last"},
        {{{inf, 0}, {0, -inf}, {inf, 5}}, "none but infinite moves"},
        {{{2000, 0}, {0, 1500}, {-1500, 0}, {0, 300}}, "stretches past the least"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectSameOrder(c.moves, 250, upTo(c.moves.size() + 1));
        expectSameOrder(c.moves, 250, {1, 0, 3, 2});
    }
}

TEST(LeastFirst, AnswersOutOfTurnAndPastTheEnd) {
    const std::vector<Move> moves{{0, 900}, {-40, 0}, {0, 40}, {3000, 0}, {0, -900}, {10, 0}};
    expectSameOrder(moves, 50, {4, 0, 5, 2, 6, 100, 1, 3});
    expectSameOrder({}, 50, {0, 1});
}

TEST(LeastFirst, MatchesASortOnRandomMoves) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> far(-3000, 3000);
    std::uniform_int_distribution<int> coarse(-60, 60);
    for (int round = 0; round < 200; ++round) {
        std::vector<Move> moves;
        const int n = round % 50 * 9;
        for (int i = 0; i < n; ++i) {
            // Whole steps make many equal keys; the others differ in their last bits.
            const double v = i % 3 == 0 ? coarse(random) * 50.0 : far(random);
            moves.push_back(i % 2 == 0 ? Move{v, 0} : Move{0, v});
            if (i % 7 == 0) moves.push_back(moves[static_cast<std::size_t>(i / 2)]);
        }
        expectSameOrder(moves, 500, upTo(moves.size() + 1));
    }
}

TEST(LeastFirst, TakesAMoveThatIsNotANumberWhereTheOrderGivenLeavesIt) {
    // Such a move is never within reach; once it comes first of those left, the rest are taken
    // whole, in the order given where nothing tells them apart.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<Move> moves;
        std::vector<std::size_t> order;  // of the moves given
        const char* what;
    };
    const std::vector<Case> cases{
        {{{nan, 0}, {1000, 0}}, {0, 1}, "first given, before a move past the first reach"},
        {{{1000, 0}, {0, nan}}, {0, 1}, "given after it"},
        {{{nan, 0}, {0, 5}, {3, 0}}, {2, 1, 0}, "after the moves within reach"},
        {{{0, 40}, {nan, nan}, {-700, 0}, {0, 20}}, {3, 0, 2, 1}, "among moves near and far"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeastFirst order = inRoom(c.moves, 250);
        for (std::size_t r = 0; r < c.order.size(); ++r) {
            const Move* got = order.at(r);
            ASSERT_NE(got, nullptr) << r;
            const Move& want = c.moves[c.order[r]];
            EXPECT_EQ(bits(*got), bits(want)) << r;
        }
        EXPECT_EQ(order.at(c.order.size()), nullptr);
    }
}

}  // namespace
