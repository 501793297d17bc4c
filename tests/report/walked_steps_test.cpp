// A walk's places must be those of adding the step again and again, to the bit: a label's search
// takes the first free place among them, so a place a rounding off moves a label on the page.
#include "report/walked_steps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

using report::walkedSteps;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The walk one add at a time.
std::vector<double> walkedOneByOne(double from, double to, double step, double origin, double reach,
                                   bool& cut) {
    std::vector<double> out;
    for (double v = from; v <= to; v += step) {
        const double d = v - origin;
        if (d < -reach) {
            cut = true;
        } else if (d > reach) {
            cut = true;
            break;
        } else {
            out.push_back(d);
        }
    }
    return out;
}

struct Walk {
    double from, to, step, origin, reach;
};

::testing::AssertionResult sameAsOneByOne(const Walk& w) {
    for (const bool cutBefore : {false, true}) {
        bool wantCut = cutBefore, gotCut = cutBefore;
        const std::vector<double> want = walkedOneByOne(w.from, w.to, w.step, w.origin, w.reach, wantCut);
        const std::vector<double> got = walkedSteps(w.from, w.to, w.step, w.origin, w.reach, gotCut);
        if (got.size() != want.size())
            return ::testing::AssertionFailure() << got.size() << " places, not " << want.size();
        for (std::size_t i = 0; i < want.size(); ++i)
            if (std::bit_cast<std::uint64_t>(got[i]) != std::bit_cast<std::uint64_t>(want[i]))
                return ::testing::AssertionFailure()
                       << "place " << i << ": " << got[i] << ", not " << want[i];
        if (gotCut != wantCut)
            return ::testing::AssertionFailure() << "cut " << gotCut << ", not " << wantCut;
    }
    return ::testing::AssertionSuccess();
}

std::ostream& operator<<(std::ostream& os, const Walk& w) {
    return os << std::hexfloat << "from " << w.from << " to " << w.to << " by " << w.step << " about "
              << w.origin << " within " << w.reach;
}

TEST(WalkedSteps, MatchAddingTheStepAtEveryEdge) {
    const double justBelow1024 = std::nextafter(1024.0, 0.0);
    const double pow50 = 0x1p50, pow52 = 0x1p52;
    const Walk walks[] = {
        // Rising through several binades, from an odd start whose sums round past each.
        {100.123456789, 5000, 10, 1000, 200},
        {100.123456789, 5000, 10, 1000, kInf},
        {0.1, 70000.7, 10, 33333.3, 200},
        // Starting at a power of two, just below one, and ending on one.
        {1024, 4096, 10, 2048, 200},
        {justBelow1024, 3000, 10, 1024, 200},
        {-2048, 2048, 10, 0, kInf},
        {1000 + 1.0 / 3, 1024 + 1.0 / 3, 10, 1010, 5},
        // Through zero, from a negative start: a run from -|v| reaches to the power of two above |v|.
        {-1234.5678, 987.6543, 10, -100.25, 200},
        {-1234.5678, 987.6543, 10, 0, kInf},
        {-10, 10, 10, 0, kInf},
        {-9.999999999999998, 50, 10, 0, 25},
        {-0.7, 100, 10, 3, 40},
        // Negative areas only, and an area wholly short of or past the reach.
        {-5000.5, -100.25, 10, -3000, 200},
        {-5000.5, -100.25, 10, 4000, 200},
        {-5000.5, -100.25, 10, -9000, 200},
        // Starts too near zero for a run: zero either sign, tiny and subnormal places.
        {0.0, 100, 10, 0, kInf},
        {-0.0, 100, 10, 0, kInf},
        {-0.0, 100, 10, -0.0, 20},
        {1e-300, 100, 10, 50, 10},
        {-1e-310, 100, 10, 0, kInf},
        {std::numeric_limits<double>::denorm_min(), 30, 10, 0, kInf},
        // Empty: the area ends before it starts; one place.
        {500, 400, 10, 450, 200},
        {500, 500, 10, 450, 200},
        {500, 500, 10, 450, 20},
        // Reach: none, a place exactly at the reach's ends, and less than none.
        {0.5, 300.5, 10, 100.5, 0},
        {3, 303, 10, 153, 50},
        {3, 303, 10, 153, -1},
        {5.5, 300.5, 10, 225.5, 210},  // one place short of it, alone in its run
        // Far out: near and past where runs stop, where the walk adds one by one.
        {pow50 - 345.5, pow50 + 400, 10, pow50, 200},
        {pow52 - 95, pow52 + 100, 10, pow52, kInf},
        {-pow50 - 40, -pow50 + 100, 10, -pow50, kInf},
        {1e7 - 2000, 1e7 + 2000, 10, 1e7, 100},
        // Bounds that are not numbers, or endless where the reach still ends the walk.
        {kNaN, 100, 10, 0, kInf},
        {0, kNaN, 10, 0, kInf},
        {-500.5, 500, 10, kNaN, 200},
        {-500.5, 500, 10, 0, kNaN},
        {-500.5, kInf, 10, 0, 200},
        {-500.5, 500, 10, kInf, 200},
        {-500.5, 500, 10, -kInf, 200},
        {-500.5, 500, 10, -kInf, kInf},
        {-500.5, -kInf, 10, 0, 200},
        // Other steps: whole, and not (which add one by one throughout).
        {-777.77, 3000, 50, 100, 600},
        {-777.77, 3000, 1, 100, 60},
        {-777.77, 3000, 7, 100, kInf},
        {-777.77, 3000, 2.5, 100, 60},
        {-77.77, 300, 0.1, 100, 60},
    };
    for (const Walk& w : walks) EXPECT_TRUE(sameAsOneByOne(w)) << w;
}

TEST(WalkedSteps, MatchAddingTheStepOnRandomWalks) {
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> unit(0, 1);
    const double steps[] = {10, 10, 10, 50, 1, 3};
    for (int n = 0; n < 20000; ++n) {
        // Starts of every size, the walk a few thousand steps at most.
        const double scale = std::pow(10.0, -3 + 18.5 * unit(random));
        const double step = steps[random() % std::size(steps)];
        const double from = (unit(random) - 0.5) * scale;
        const double to = from + step * 3000 * unit(random);
        const double origin = from + (to - from) * (1.4 * unit(random) - 0.2);
        const double reaches[] = {0, step * 20, step * 200 * unit(random), kInf};
        const Walk w{from, to, step, origin, reaches[random() % 4]};
        ASSERT_TRUE(sameAsOneByOne(w)) << w;
    }
}

}  // namespace
