// A search leaves out every move between the ends of a run without testing them: those ends must be
// values the test held at, and the run must reach close to where the test stops holding.
#include "report/held_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <set>

namespace {

using report::heldAbout;
using report::HeldRun;

// A test that holds over [from, to] and counts how often it is asked, remembering where it held.
struct Over {
    double from, to;
    std::set<double> held{};
    int asked = 0;
    bool operator()(double v) {
        ++asked;
        if (v < from || v > to) return false;
        held.insert(v);
        return true;
    }
};

TEST(HeldRun, FindsTheRunATestHoldsOverToWithinAStep) {
    // The run inside the span, reaching past either end of it, at its start, and of one value.
    struct Case {
        double from, to, start, lo, hi;
        const char* what;
    };
    const Case cases[]{
        {-1234.5, 2070.25, 0, -5000, 5000, "inside the span"},
        {-9000, 9000, 10, -5000, 5000, "past both ends of the span"},
        {-800, 3, 3, -5000, 5000, "ending at the start"},
        {3, 3, 3, -5000, 5000, "the start alone"},
        {-800, 700, 0, 0, 0, "a span of the start alone"},
        {-800, 700, 0, 200, -300, "a span the start lies outside"},
        {-5000, 700, 0, -5000, 5000, "ending just at the span's end"},
    };
    constexpr double kStep = 10;
    for (const Case& c : cases) {
        Over test{c.from, c.to};
        const HeldRun got = heldAbout(c.start, c.lo, c.hi, kStep, std::ref(test));
        // The ends are the start or values it held at.
        for (const double end : {got.from, got.to})
            EXPECT_TRUE(end == c.start || test.held.count(end)) << c.what << " " << end;
        EXPECT_LE(got.from, c.start) << c.what;
        EXPECT_GE(got.to, c.start) << c.what;
        // Within a step of where it stops holding, or of the span's end.
        EXPECT_LE(got.from - std::max(c.from, std::min(c.lo, c.start)), kStep) << c.what;
        EXPECT_LE(std::min(c.to, std::max(c.hi, c.start)) - got.to, kStep) << c.what;
        EXPECT_LE(test.asked, 60) << c.what;
    }
}

TEST(HeldRun, EndsWhereTheTestHeldWhereverItWavers) {
    // A test that holds over a run but answers at random within a few steps of its ends, as
    // rounding may near the edge of a box: the ends found are still values it held at, inside
    // the run's wavering edges.
    std::mt19937 random(40);
    std::uniform_real_distribution<double> end(1, 4000), coin(0, 1);
    for (int round = 0; round < 500; ++round) {
        const double from = -end(random), to = end(random), wavers = 30 * coin(random);
        std::set<double> held;
        const auto test = [&](double v) {
            const bool inside = v >= from + wavers && v <= to - wavers;
            const bool near = v >= from - wavers && v <= to + wavers;
            const bool holds = inside || (near && coin(random) < 0.5);
            if (holds) held.insert(v);
            return holds;
        };
        const HeldRun got = heldAbout(0, -5000, 5000, 10, test);
        for (const double e : {got.from, got.to}) ASSERT_TRUE(e == 0 || held.count(e)) << round;
        EXPECT_GE(got.from, from - wavers) << round;
        EXPECT_LE(got.to, to + wavers) << round;
        EXPECT_TRUE(got.holds(0));
    }
}

TEST(HeldRun, AGuessedEndFindsWhatTheSearchFinds) {
    // A test that never wavers: the value found from a guess is the search's to the bit, whatever
    // the guess; one within a step of the run's end, where the search would not reach the end,
    // tests no more than three values.
    struct Case {
        double from, to, start, end, guess;
        bool few;  // three tests at most
        const char* what;
    };
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[]{
        {-900, 1234.5, 0, 5000, 1234.5, true, "a guess at the run's end"},
        {-900, 1234.5, 0, 5000, 1229, true, "a guess short of the run's end within a step"},
        {-900, 1234.5, 0, 5000, 1241, true, "a guess past the run's end within a step"},
        {-900, 1230, 0, 5000, 1230, true, "a run ending on a whole step"},
        {-900, 1230, 0, 5000, 1230.5, true, "a guess just past a run ending on a whole step"},
        {-900, 1234.5, 0, -5000, -895, true, "toward a lesser end"},
        {-900, 1234.5, 70, 5000, 1234.5, true, "from a whole start other than 0"},
        {-900, 7, 0, 5000, 7, true, "a run short of a step"},
        {-900, 9000, 0, 5000, 9000, true, "a run past the end"},
        {-900, 1234.5, 0, 5000, 300, false, "a guess far short"},
        {-900, 1234.5, 0, 5000, 4000, false, "a guess far past"},
        {-900, 1234.5, 0, 5000, kNan, false, "no guess"},
        {-900, 1234.5, 0.5, 5000, 1234.5, false, "from a start that is not whole"},
        {-900, 9000, 0, 5000, 4000, false, "a run past the end, guessed short"},
        {-900, 4000, 0, 5000, 8000, false, "a run short of the end, guessed past it"},
        {-900, 3000, 0, 5000, 3000, false, "a run whose doubling steps reach the end"},
        {-900, 1234.5, 0, 0, 1234.5, false, "an end at the start"},
    };
    for (const Case& c : cases) {
        Over search{c.from, c.to}, guessed{c.from, c.to};
        const double want = report::heldToward(c.start, c.end, 10, std::ref(search));
        const double got = report::heldTowardGuessed(c.start, c.end, 10, c.guess, std::ref(guessed));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want))
            << c.what << ": " << got << " for " << want;
        if (c.few) {
            EXPECT_LE(guessed.asked, 3) << c.what;
        }
    }
}

}  // namespace
