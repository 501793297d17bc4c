// A label's search tells which of its moves lie within a window by their squares: it must tell
// exactly what comparing their lengths (std::hypot) tells, or a label takes another place.
#include "report/length_bound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using report::noLongerThan;

bool byLength(double dx, double dy, double length) { return std::hypot(dx, dy) <= length; }

TEST(LengthBound, TellsWhatTheLengthTellsAtAndAboutTheBound) {
    struct Case {
        double dx, dy, length;
        bool want;
    };
    constexpr double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {30, 40, 50, true},                          // exactly as long
        {30, 40, std::nextafter(50.0, 0.0), false},  // a rounding short
        {-40, 30, 50, true},                         // mirrored, either order
        {0, 0, 0, true},
        {0, 1e-200, 0, false},  // its square is none, its length is not
        {1e6, -1e6, inf, true},
        {0, 0, -1, false},
        {-0.5, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy << " within " << c.length);
        EXPECT_EQ(noLongerThan(c.dx, c.dy, c.length), c.want);
    }
}

TEST(LengthBound, RandomMovesAgainstTheirLengths) {
    std::mt19937 random(20261214);
    std::uniform_real_distribution<double> at(-3000, 3000);
    std::uniform_int_distribution<int> whole(-40, 40);
    for (int round = 0; round < 20000; ++round) {
        // Half on whole tens, as a grid of steps about a label lies, where lengths are often equal.
        const double dx = round % 2 ? whole(random) * 10.0 : at(random);
        const double dy = round % 2 ? whole(random) * 10.0 : at(random);
        const double length = std::hypot(dx, dy);
        // The bound at the length itself, a rounding either side, and well clear of it.
        for (const double bound : {length, std::nextafter(length, 0.0), std::nextafter(length, 1e9),
                                   length * 0.999, length * 1.001, std::abs(at(random))}) {
            ASSERT_EQ(noLongerThan(dx, dy, bound), byLength(dx, dy, bound))
                << dx << ", " << dy << " " << bound;
        }
    }
}

}  // namespace
