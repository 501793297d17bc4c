// A search for where a test of rising values turns must find the same index as a scan: a label's
// grid is marked from it, and one place off would pass over a free place or test a ruled-out one.
#include "report/partition_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using report::partitionPoint;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The index of the first of values[from, to) that is not below `bound`, by std::partition_point
// and by partitionPoint; and likewise of the first past it.
void expectSameAsPartitionPoint(const std::vector<double>& values, std::size_t from, std::size_t to,
                                double bound) {
    const auto below = [&](double d) { return d < bound; };
    const auto notPast = [&](double d) { return d <= bound; };
    const auto scan = [&](auto holds) {
        return static_cast<std::size_t>(
            std::partition_point(values.begin() + static_cast<std::ptrdiff_t>(from),
                                 values.begin() + static_cast<std::ptrdiff_t>(to), holds) -
            values.begin());
    };
    EXPECT_EQ(partitionPoint(values.data(), from, to, below), scan(below))
        << "below " << bound << " in [" << from << ", " << to << ") of " << values.size();
    EXPECT_EQ(partitionPoint(values.data(), from, to, notPast), scan(notPast))
        << "not past " << bound << " in [" << from << ", " << to << ") of " << values.size();
}

TEST(PartitionPoint, FindsWhereATestOfRisingValuesTurns) {
    const std::vector<double> steps = {-40, -30, -20, -10, 0, 10, 20, 30, 40};
    const std::vector<double> ties = {-5, -5, -5, 0, 0, 7, 7, 7, 7, 9};
    const std::vector<double> endless = {-kInf, -kInf, -1, 1, kInf};
    const std::vector<double> notNumbers = {kNaN, kNaN, kNaN};
    struct Case {
        const std::vector<double>& values;
        std::size_t from, to;
        double bound;
    };
    const Case cases[] = {
        {steps, 0, 9, -100},                                              // holds nowhere
        {steps, 0, 9, 100},                                               // holds throughout
        {steps, 0, 9, -40},                                               // on the first value
        {steps, 0, 9, 40},                                                // on the last
        {steps, 0, 9, 0},                                                 // on one in the middle
        {steps, 0, 9, 5},                                                 // between two
        {steps, 3, 7, 15},                                                // within part of them
        {steps, 3, 7, -100},   {steps, 3, 7, 100},     {steps, 4, 5, 0},  // one value
        {steps, 4, 4, 0},                                                 // none
        {steps, 9, 9, 0},      {ties, 0, 10, -5},      {ties, 0, 10, 0},      {ties, 0, 10, 7},
        {ties, 0, 10, 8},      {endless, 0, 5, -kInf}, {endless, 0, 5, kInf}, {endless, 0, 5, 0},
        {notNumbers, 0, 3, 0},  // a test of a value that is not a number fails
        {steps, 0, 9, kNaN},    // and so does a test against a bound that is not one
    };
    for (const Case& c : cases) expectSameAsPartitionPoint(c.values, c.from, c.to, c.bound);
}

TEST(PartitionPoint, MatchesAScanOnRandomRisingValues) {
    std::mt19937 random(20261214);
    std::uniform_real_distribution<double> at(-500, 500);
    for (int round = 0; round < 3000; ++round) {
        std::vector<double> values(random() % 80);
        // Half of them on whole tens, where values and bounds tie.
        for (double& v : values) v = round % 2 ? at(random) : 10 * std::round(at(random) / 10);
        std::sort(values.begin(), values.end());
        const std::size_t from = values.empty() ? 0 : random() % (values.size() + 1);
        const std::size_t to = from + (values.size() > from ? random() % (values.size() - from + 1) : 0);
        const double bound = round % 3 ? at(random) : 10 * std::round(at(random) / 10);
        expectSameAsPartitionPoint(values, from, to, bound);
    }
}

}  // namespace
