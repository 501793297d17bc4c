// The end of a run must be found exactly: a number's search passes over every place up to it
// untested, so one place too far would pass over a free place, one too near costs only a test.
#include "report/run_end.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

namespace {

using report::endOfRun;
using report::stepsWithin;

// A test that holds at [first, last], counting the places it is asked about.
auto heldOver(std::size_t first, std::size_t last, std::size_t& asked) {
    return [=, &asked](std::size_t k) {
        ++asked;
        return k >= first && k <= last;
    };
}

TEST(EndOfRun, FindsTheLastPlaceOfTheRunWhereverItEnds) {
    struct Case {
        std::size_t from, to, last, want;
    };
    const Case cases[] = {
        {0, 1, 0, 0},         // no place after the first
        {0, 2, 0, 0},         // the run is the first place alone
        {0, 2, 1, 1},         // it reaches the last place
        {5, 6, 5, 5},         // from the middle, nowhere further
        {3, 100, 3, 3},       // ends at once
        {3, 100, 4, 4},       // one place on
        {3, 100, 99, 99},     // to the very end
        {3, 100, 150, 99},    // holds past the end: stops at the last place asked about
        {0, 1000, 511, 511},  // ends where a stride lands
        {0, 1000, 512, 512},  // just past one
        {0, 1000, 640, 640},
    };
    for (const Case& c : cases) {
        std::size_t asked = 0;
        EXPECT_EQ(endOfRun(c.from, c.to, heldOver(c.from, c.last, asked)), c.want)
            << c.from << ".." << c.to << " run to " << c.last;
    }
}

TEST(EndOfRun, MatchesAPlaceByPlaceScanAndAsksLittle) {
    std::mt19937 random(7);
    for (int n = 0; n < 2000; ++n) {
        const std::size_t from = random() % 50, to = from + 1 + random() % 300;
        // Runs ending before, within and past the places asked about; the test also holds before
        // `from`, which must not matter.
        const std::size_t last = from + random() % (to - from + 20);
        std::size_t asked = 0;
        const auto holds = heldOver(random() % (from + 1), last, asked);
        std::size_t want = from;
        while (want + 1 < to && holds(want + 1)) ++want;
        asked = 0;
        ASSERT_EQ(endOfRun(from, to, holds), want) << from << ".." << to << " run to " << last;
        // Strides and halving: about twice the bits of the run's length, never a place at a time.
        EXPECT_LE(asked, 2 * static_cast<std::size_t>(std::bit_width(to - from)) + 2);
    }
}

// Counting the places one by one, as the searches once did.
std::size_t stepsCounted(double first, double step, double limit) {
    std::size_t n = 0;
    while (first + step * static_cast<double>(n) <= limit) ++n;
    return n;
}

TEST(StepsWithin, CountsThePlacesAtOrBeforeTheLimitAsCountingOneByOneDoes) {
    struct Case {
        double first, step, limit;
        std::size_t want;
    };
    const Case cases[] = {
        {60, 10, 0.5, 0},        // the first place already past
        {60, 10, 60, 1},         // the first place on the limit counts
        {60, 10, 69.99, 1},      // the next just past
        {60, 10, 250.5, 20},     // up to a place half a unit inside
        {60, 10, 250, 20},       // a place on the limit counts
        {60, 10, 300.5, 25},     // the farthest a number looks out
        {0, 0.1, 0.3, 3},        // 0.1 * 3 sums past 0.3: counted as summed, not as meant
        {0, 0.1, 0.8, 9},        // 0.1 * 8 sums to 0.8 itself
        {-5, 2, -5.5, 0},        // below the first place
        {1e15, 1, 1e15 + 4, 5},  // large sums, still exact
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stepsWithin(c.first, c.step, c.limit), c.want)
            << c.first << " " << c.step << " " << c.limit;
        EXPECT_EQ(stepsWithin(c.first, c.step, c.limit), stepsCounted(c.first, c.step, c.limit));
    }
}

TEST(StepsWithin, MatchesCountingAnywhere) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> first(-100, 100), step(0.01, 50), reach(-10, 2000);
    for (int n = 0; n < 5000; ++n) {
        const double f = first(random), s = step(random);
        // Limits on a place exactly as summed, and anywhere.
        const double limit = n % 2 ? f + s * static_cast<double>(random() % 200) : f + reach(random);
        ASSERT_EQ(stepsWithin(f, s, limit), stepsCounted(f, s, limit)) << f << " " << s << " " << limit;
    }
}

}  // namespace
