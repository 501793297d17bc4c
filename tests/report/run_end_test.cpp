// The end of a run must be found exactly: a number's search passes over every place up to it
// untested, so one place too far would pass over a free place, one too near costs only a test.
#include "report/run_end.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

namespace {

using report::endOfRun;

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

}  // namespace
