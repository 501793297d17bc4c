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
    // Axes that rise are also told so: where their squares turn is then found by halving.
    const bool rising =
        std::is_sorted(columns.begin(), columns.end()) && std::is_sorted(rows.begin(), rows.end());
    for (const auto axes : {NearestFirst::Axes::unordered, NearestFirst::Axes::rising}) {
        if (axes == NearestFirst::Axes::rising && !rising) continue;
        SCOPED_TRACE(axes == NearestFirst::Axes::rising ? "rising" : "unordered");
        const std::vector<Move> got = taken(NearestFirst(listed, columns, rows, axes));
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            ASSERT_EQ(got[i].dx, want[i].dx) << i;
            ASSERT_EQ(got[i].dy, want[i].dy) << i;
        }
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
    // Rising axes whose squares stay level past zero, and ones wholly on one side of it.
    expectSameOrder({}, {-1e-170, -0.0, 0, 1e-170, 2e-170, 10}, {-1e200, -1e160, 1e160, 1e200});
    expectSameOrder({{1, 1}}, {-30, -20, -10}, {5, 15, 25});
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

// Moves a mask skips leave the others in the order they had, whenever the mask comes: a label that
// skips the places its neighbours rule out takes the same place as one that tests them all.
TEST(NearestFirst, SkipsTheRuledOutMovesAndKeepsTheOrderOfTheRest) {
    std::mt19937 random(40);
    std::uniform_real_distribution<double> at(-3000, 3000);
    std::uniform_int_distribution<int> whole(-40, 40);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        std::vector<Move> listed;
        for (int i = round % 5; i > 0; --i) listed.push_back({whole(random) * 10.0, whole(random) * 10.0});
        const double x0 = round % 2 ? whole(random) * 10.0 : at(random);
        const double y0 = round % 2 ? whole(random) * 10.0 : at(random);
        const std::vector<double> columns = steps(x0, x0 + 200 + round, 10);
        // Past 64 rows a column's marks take more than one word.
        const std::vector<double> rows = steps(y0, y0 + (round % 3 ? 300 : 900), 10);
        // Bands across and down as labels and lines rule out, some whole columns or rows, and now
        // and then everything.
        report::RuledOut skipped(columns.size(), rows.size());
        for (int band = round % 7; band > 0; --band) {
            const std::size_t c0 = random() % columns.size(), c1 = c0 + random() % 12;
            const std::size_t r0 = random() % rows.size(), r1 = r0 + random() % 12;
            const bool allColumns = band % 3 == 0, allRows = band % 5 == 0;
            skipped.rule(
                skipped.columns(), [&](std::size_t c) { return allColumns || (c >= c0 && c <= c1); },
                skipped.rows(), [&](std::size_t r) { return allRows || (r >= r0 && r <= r1); });
        }
        if (round % 50 == 49)
            skipped.rule(
                skipped.columns(), [](std::size_t) { return true; }, skipped.rows(),
                [](std::size_t) { return true; });
        // Every move with whether it is skipped, in the order of a stable sort by length.
        std::vector<std::pair<Move, bool>> all;
        for (const Move& m : listed) all.push_back({m, false});
        for (std::size_t c = 0; c < columns.size(); ++c)
            for (std::size_t r = 0; r < rows.size(); ++r)
                all.push_back({{columns[c], rows[r]}, skipped(c, r)});
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
            return std::hypot(a.first.dx, a.first.dy) < std::hypot(b.first.dx, b.first.dy);
        });
        // The first few taken before the mask comes, none at all now and then.
        const std::size_t before = round % 4 == 0 ? 0 : random() % 40;
        std::vector<Move> want;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (i < before || !all[i].second) want.push_back(all[i].first);
        // The axes rise: every other pair of rounds is told so.
        NearestFirst order(listed, columns, rows,
                           round / 2 % 2 ? NearestFirst::Axes::rising : NearestFirst::Axes::unordered);
        std::vector<Move> got;
        for (std::size_t i = 0; i < before; ++i)
            if (const auto step = order.next()) got.push_back(step->move);
        order.skip(std::move(skipped));
        while (const auto step = order.next()) got.push_back(step->move);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            ASSERT_EQ(got[i].dx, want[i].dx) << i;
            ASSERT_EQ(got[i].dy, want[i].dy) << i;
        }
    }
}

// The order looks one move past the moves of about equal length it gives next, to find where they
// end; a mask that comes before that move's turn and rules it out keeps it from coming.
TEST(NearestFirst, AMoveTakenAheadThatALaterMaskRulesOutNeverComes) {
    const std::vector<double> columns = {-10, 0, 10, 20, 30}, rows = {0};
    // The first mask rules out one of two equally long moves, so that (20, 0) is taken while the
    // order looks past (10, 0); the later one rules out (20, 0) as well.
    report::RuledOut first(columns.size(), rows.size()), later(columns.size(), rows.size());
    first.rule(0, 0);
    later.rule(0, 0);
    later.rule(3, 0);
    NearestFirst order({}, columns, rows);
    order.skip(first);
    std::vector<Move> got;
    for (int i = 0; i < 2; ++i)
        if (const auto step = order.next()) got.push_back(step->move);
    order.skip(later);
    while (const auto step = order.next()) got.push_back(step->move);
    const std::vector<Move> want = {{0, 0}, {10, 0}, {30, 0}};
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].dx, want[i].dx) << i;
        EXPECT_EQ(got[i].dy, want[i].dy) << i;
    }
}

// A label's search rules out more places each time it goes farther: every mask given takes the
// moves it rules out from those still to come, the ones passed over under an earlier mask
// included, and leaves the rest in the order they had.
TEST(NearestFirst, EachLaterMaskRulingOutMoreKeepsTheOrderOfTheRest) {
    std::mt19937 random(4041);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        std::vector<Move> listed;
        for (int i = round % 4; i > 0; --i) listed.push_back({(random() % 41 - 20) * 10.0, 0});
        const double x0 = -10.0 * static_cast<double>(random() % 40) - 3.25;
        const std::vector<double> columns = steps(x0, x0 + 400 + round, 10);
        const std::vector<double> rows = steps(-5.5 * (round % 9), 700, 10);
        // Three masks, each ruling out what the one before did and more.
        std::vector<report::RuledOut> masks;
        report::RuledOut mask(columns.size(), rows.size());
        for (int m = 0; m < 3; ++m) {
            for (int band = 0; band < 4; ++band) {
                const std::size_t c0 = random() % columns.size(), c1 = c0 + random() % 20;
                const std::size_t r0 = random() % rows.size(), r1 = r0 + random() % 90;
                mask.rule(
                    mask.columns(), [&](std::size_t c) { return c >= c0 && c <= c1; }, mask.rows(),
                    [&](std::size_t r) { return r >= r0 && r <= r1; });
            }
            masks.push_back(mask);
        }
        // Every move in the order of a stable sort by length, with its indices in the grid.
        struct Listed {
            Move move;
            std::size_t column = 0, row = 0;
            bool grid = false;
        };
        std::vector<Listed> all;
        for (const Move& m : listed) all.push_back({m});
        for (std::size_t c = 0; c < columns.size(); ++c)
            for (std::size_t r = 0; r < rows.size(); ++r) all.push_back({{columns[c], rows[r]}, c, r, true});
        std::stable_sort(all.begin(), all.end(), [](const Listed& a, const Listed& b) {
            return std::hypot(a.move.dx, a.move.dy) < std::hypot(b.move.dx, b.move.dy);
        });
        // The masks come after a few moves each; a move comes unless the mask in force rules it out.
        const std::size_t each = 5 + random() % 30;
        // The axes rise: every other round is told so.
        NearestFirst order(listed, columns, rows,
                           round % 2 ? NearestFirst::Axes::rising : NearestFirst::Axes::unordered);
        std::size_t at = 0, taken = 0;
        for (std::size_t m = 0; m <= masks.size(); ++m) {
            for (std::size_t n = 0; n < each || m == masks.size(); ++n) {
                while (at < all.size() && all[at].grid && m > 0 && masks[m - 1](all[at].column, all[at].row))
                    ++at;
                const auto step = order.next();
                if (at == all.size()) {
                    ASSERT_FALSE(step) << taken;
                    break;
                }
                ASSERT_TRUE(step) << taken;
                ASSERT_EQ(step->move.dx, all[at].move.dx) << taken;
                ASSERT_EQ(step->move.dy, all[at].move.dy) << taken;
                ++at, ++taken;
            }
            if (m < masks.size()) order.skip(masks[m]);
        }
    }
}

// About a label, a move and its mirrors across the row and the column of the label are as long and
// most often come together; a mask may rule out any of them at any time, the one looked at past the
// group included. Every pair of places ruled out, by masks given after every few moves.
TEST(NearestFirst, MasksRulingOutEitherOfAMirroredPairKeepTheOrderOfTheRest) {
    const std::vector<double> columns = steps(-30, 30, 10), rows = steps(-20, 30, 10);
    const std::size_t places = columns.size() * rows.size();
    std::vector<std::size_t> sorted(places);
    for (std::size_t i = 0; i < places; ++i) sorted[i] = i;
    const auto length = [&](std::size_t i) {
        return std::hypot(columns[i / rows.size()], rows[i % rows.size()]);
    };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](std::size_t a, std::size_t b) { return length(a) < length(b); });
    for (std::size_t a = 0; a < places; ++a) {
        for (std::size_t b = 0; b < places; ++b) {
            // How many moves come before the first mask, and between it and the second.
            constexpr std::pair<int, int> kMasksAfter[] = {{1, 1}, {2, 3}, {5, 1}, {1, 9}, {5, 5}, {9, 4}};
            for (const auto& [first, second] : kMasksAfter) {
                SCOPED_TRACE(testing::Message() << a << " " << b << " " << first << " " << second);
                report::RuledOut one(columns.size(), rows.size()), both(columns.size(), rows.size());
                one.rule(a / rows.size(), a % rows.size());
                both.rule(a / rows.size(), a % rows.size());
                both.rule(b / rows.size(), b % rows.size());
                // Every place in order, but those the mask in force as its turn comes rules out.
                std::vector<std::size_t> want;
                for (const std::size_t i : sorted) {
                    const std::size_t given = want.size();
                    const bool out = (given >= static_cast<std::size_t>(first) && i == a) ||
                                     (given >= static_cast<std::size_t>(first + second) && i == b);
                    if (!out) want.push_back(i);
                }
                NearestFirst order({}, columns, rows, NearestFirst::Axes::rising);
                std::vector<std::size_t> got;
                for (int n = 0; n < first; ++n)
                    if (const auto step = order.next()) got.push_back(step->given);
                order.skip(one);
                for (int n = 0; n < second; ++n)
                    if (const auto step = order.next()) got.push_back(step->given);
                order.skip(both);
                while (const auto step = order.next()) got.push_back(step->given);
                ASSERT_EQ(got, want);
            }
        }
    }
}

}  // namespace
