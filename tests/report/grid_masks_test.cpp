// A place of a grid is tested whole only against the things both its column and its row may meet:
// a bit lost or a column's bits taken for another's lets a label stand on what it must not.
#include "report/grid_masks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using report::GridMasks;

TEST(GridMasks, GivesTheBitsBothTheColumnAndTheRowGiveEachWorkedOutOnce) {
    std::mt19937_64 rng(11);
    constexpr std::size_t kColumns = 37, kRows = 23;
    std::vector<std::uint64_t> across(kColumns), down(kRows);
    for (auto& bits : across) bits = rng();
    for (auto& bits : down) bits = rng();
    std::vector<int> acrossAsked(kColumns), downAsked(kRows);
    GridMasks masks(
        kColumns, kRows,
        [&](std::size_t c) {
            ++acrossAsked[c];
            return across[c];
        },
        [&](std::size_t r) {
            ++downAsked[r];
            return down[r];
        });
    // Asked in an order that visits the columns and rows out of turn, most of them again and again.
    for (int n = 0; n < 3000; ++n) {
        const std::size_t c = rng() % kColumns, r = rng() % kRows;
        ASSERT_EQ(masks.at(c, r), across[c] & down[r]) << c << " " << r;
    }
    for (std::size_t c = 0; c < kColumns; ++c) EXPECT_EQ(acrossAsked[c], 1) << c;
    for (std::size_t r = 0; r < kRows; ++r) EXPECT_EQ(downAsked[r], 1) << r;
}

}  // namespace
