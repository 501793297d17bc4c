#include "report/ruled_out.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

namespace {

using report::RuledOut;

// Each test rules out the places of a random set of columns crossed with one of rows, each within a
// run it is asked in only, and now and then a single place; the grid must hold exactly their union.
// Grids past 64 rows take more than one word a column.
TEST(RuledOut, HoldsExactlyThePlacesItsTestsRuleOut) {
    std::mt19937 random(40);
    for (const auto& [columns, rows] : {std::pair<std::size_t, std::size_t>{1, 1},
                                        {7, 3},
                                        {53, 53},
                                        {5, 64},
                                        {3, 65},
                                        {4, 130},
                                        {101, 101}}) {
        RuledOut grid(columns, rows);
        std::set<std::pair<std::size_t, std::size_t>> want;
        for (int test = 0; test < 12; ++test) {
            std::bernoulli_distribution inColumn(test % 3 == 0 ? 0.05 : 0.4),
                inRow(test % 4 == 0 ? 0.9 : 0.3);
            const std::size_t c0 = random() % columns, c1 = c0 + random() % (columns - c0 + 1);
            const std::size_t r0 = random() % rows, r1 = r0 + random() % (rows - r0 + 1);
            std::vector<bool> across(columns), down(rows);
            for (std::size_t c = c0; c < c1; ++c) across[c] = inColumn(random);
            for (std::size_t r = r0; r < r1; ++r) down[r] = inRow(random);
            grid.rule(
                {c0, c1},
                [&](std::size_t c) {
                    EXPECT_TRUE(c >= c0 && c < c1) << c;
                    return across[c];
                },
                {r0, r1},
                [&](std::size_t r) {
                    EXPECT_TRUE(r >= r0 && r < r1) << r;
                    return down[r];
                });
            for (std::size_t c = 0; c < columns; ++c)
                for (std::size_t r = 0; r < rows; ++r)
                    if (across[c] && down[r]) want.insert({c, r});
            const std::size_t c = random() % columns, r = random() % rows;
            grid.rule(c, r);
            want.insert({c, r});
        }
        for (std::size_t c = 0; c < columns; ++c)
            for (std::size_t r = 0; r < rows; ++r)
                ASSERT_EQ(grid(c, r), want.count({c, r}) == 1)
                    << columns << "x" << rows << " at " << c << "," << r;
        // Nothing lies outside the grid.
        EXPECT_FALSE(grid(columns, 0));
        EXPECT_FALSE(grid(0, rows));
    }
}

// Grids of one place, of one word a column, with a column's last row in a second or third word,
// and a wide one; each with none, half, nearly all and all of its places ruled out at random.
template <class Test>
void eachRandomGrid(std::mt19937& random, Test test) {
    for (const auto& [columns, rows] :
         {std::pair<std::size_t, std::size_t>{1, 1}, {7, 3}, {5, 64}, {3, 65}, {4, 130}, {101, 101}}) {
        for (const double ruledShare : {0.0, 0.5, 0.97, 1.0}) {
            RuledOut grid(columns, rows);
            std::bernoulli_distribution ruled(ruledShare);
            for (std::size_t c = 0; c < columns; ++c)
                for (std::size_t r = 0; r < rows; ++r)
                    if (ruled(random)) grid.rule(c, r);
            test(grid, columns, rows);
        }
    }
}

// The places left, within the runs asked about, are exactly those not ruled out, in order column
// by column: across the words of a column, at its last row, and where whole words are ruled out.
TEST(RuledOut, GivesThePlacesLeftInOrder) {
    std::mt19937 random(41);
    eachRandomGrid(random, [&](const RuledOut& grid, std::size_t columns, std::size_t rows) {
        const std::size_t c0 = random() % columns, c1 = c0 + random() % (columns - c0 + 1);
        const std::size_t r0 = random() % rows, r1 = r0 + random() % (rows - r0 + 1) + (random() % 2) * 70;
        std::vector<std::pair<std::size_t, std::size_t>> want, got;
        for (std::size_t c = c0; c < c1; ++c)
            for (std::size_t r = r0; r < std::min(r1, rows); ++r)
                if (!grid(c, r)) want.emplace_back(c, r);
        grid.eachLeft({c0, c1}, {r0, r1}, [&](std::size_t c, std::size_t r) { got.emplace_back(c, r); });
        EXPECT_EQ(got, want) << columns << "x" << rows << " rows " << r0 << "-" << r1;
    });
}

// The rows left in some column of a run are exactly those a place-by-place look finds: in grids of
// one word a column and of more, rows ruled out in every column, in all but one, and an empty run.
TEST(RuledOut, TellsTheRowsLeftInSomeColumnOfARun) {
    std::mt19937 random(42);
    eachRandomGrid(random, [&](RuledOut& grid, std::size_t columns, std::size_t rows) {
        // A row ruled out everywhere, and one left only in the run's last column.
        const std::size_t full = random() % rows, one = random() % rows;
        for (std::size_t c = 0; c < columns; ++c) grid.rule(c, full), grid.rule(c, one);
        const std::size_t c0 = random() % columns, c1 = c0 + 1 + random() % (columns - c0);
        RuledOut reopened(columns, rows);
        for (std::size_t c = 0; c < columns; ++c)
            for (std::size_t r = 0; r < rows; ++r)
                if (grid(c, r) && !(c == c1 - 1 && r == one && one != full)) reopened.rule(c, r);
        for (const RuledOut::Run run : {RuledOut::Run{c0, c1}, RuledOut::Run{c0, c0}}) {
            std::vector<std::uint64_t> left;
            reopened.rowsLeft(run, left);
            for (std::size_t r = 0; r < rows; ++r) {
                bool want = false;
                for (std::size_t c = run.from; c < run.to; ++c) want = want || !reopened(c, r);
                ASSERT_EQ(RuledOut::leftIn(left, r), want)
                    << columns << "x" << rows << " columns " << run.from << ".." << run.to << " row " << r;
            }
        }
    });
}

TEST(RuledOut, AnEmptyGridRulesOutNothing) {
    const RuledOut none;
    EXPECT_FALSE(none(0, 0));
    RuledOut noRows(5, 0);
    noRows.rule(
        noRows.columns(), [](std::size_t) { return true; }, noRows.rows(), [](std::size_t) { return true; });
    EXPECT_FALSE(noRows(0, 0));
}

// A label's search passes over a column's ruled-out rows a word at a time, either way from its
// place: it must stop at exactly the row a row-by-row scan stops at, across words and at the
// grid's ends.
TEST(RuledOut, FindsAColumnsFirstOpenRowEitherWay) {
    std::mt19937 random(4040);
    for (const std::size_t rows : {std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{65},
                                   std::size_t{130}, std::size_t{200}}) {
        for (const double density : {0.0, 0.5, 0.97, 1.0}) {
            RuledOut grid(3, rows);
            std::bernoulli_distribution ruled(density);
            for (std::size_t c = 0; c < 3; ++c)
                for (std::size_t r = 0; r < rows; ++r)
                    if (ruled(random)) grid.rule(c, r);
            for (int trial = 0; trial < 200; ++trial) {
                const std::size_t c = random() % 3;
                const std::ptrdiff_t a = static_cast<std::ptrdiff_t>(random() % rows);
                // Rising to any row past `a` up to the grid's end, or falling to any before it down
                // to one before the first.
                const bool rising = trial % 2 == 0;
                const std::ptrdiff_t to = rising ? a + static_cast<std::ptrdiff_t>(random() % (rows - a + 1))
                                                 : static_cast<std::ptrdiff_t>(random() % (a + 2)) - 1;
                std::ptrdiff_t want = a;
                while (want != to && grid(c, static_cast<std::size_t>(want))) want += rising ? 1 : -1;
                if (rising ? to <= a : to >= a) want = to;
                ASSERT_EQ(grid.firstOpen(c, a, to), want) << rows << " rows, " << density << " ruled, column "
                                                          << c << " from " << a << " to " << to;
            }
        }
    }
    // Nothing is ruled out in a grid without columns.
    EXPECT_EQ(RuledOut().firstOpen(0, 5, 9), 5);
}

}  // namespace
