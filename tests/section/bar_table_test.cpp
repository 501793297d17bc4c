// The bar kinds and their lookup at a design position.

#include <gtest/gtest.h>

#include <cmath>

#include "calc/bar_table.h"

namespace {

using section::kBarTable;
using section::lookUpBar;
using section::SectionDesign;

// Each case looks up a row into position E and expects the cover plus the row's centre offset,
// half the larger diameter: row 0 (D10) with cover 60 gives 60 + 5 = 65, and row 20 (D41) with
// cover 70 gives 70 + 20.5 = 90.5.
TEST(BarTable, LookupCopiesTheRowAndAddsTheCentreOffsetToTheCover) {
    struct Case {
        int row;
        float cover;
        const char* name;
        float area, perimeter, toCentre;
    };
    const Case cases[] = {
        {0, 60, "D10", 0.7133f, 3.0f, 65.0f},
        {2, 60, "D13", 1.267f, 4.0f, 66.5f},
        {11, 60, "D25,D29", 5.745f, 8.5f, 74.5f},
        {20, 70, "D41", 13.4f, 13.0f, 90.5f},
    };
    for (const Case& c : cases) {
        SectionDesign s;
        s.coverThickness[section::kPositionE] = c.cover;
        ASSERT_TRUE(lookUpBar(s, section::kPositionE, c.row)) << c.row;
        EXPECT_EQ(s.barName[section::kPositionE], c.name);
        EXPECT_EQ(s.barArea[section::kPositionE], c.area) << c.name;
        EXPECT_EQ(s.barPerimeter[section::kPositionE], c.perimeter) << c.name;
        EXPECT_EQ(s.coverToBarCentre[section::kPositionE], c.toCentre) << c.name;
        // The lookup writes only the position it is given, so every other position keeps the empty
        // name of a fresh design.
        for (int p = 0; p < section::kPositionCount; ++p) {
            if (p != section::kPositionE) {
                EXPECT_EQ(s.barName[p], "") << "position " << p;
            }
        }
    }
}

TEST(BarTable, NoSelectionKeepsTheLastLookupAndItsCover) {
    SectionDesign s;
    s.coverThickness[section::kPositionB] = 60;
    ASSERT_TRUE(lookUpBar(s, section::kPositionB, 8));  // "  D22"
    s.coverThickness[section::kPositionB] = 80;         // a changed cover, no new lookup
    // The table holds rows 0 to 20 (11 single bars and 10 mixed rows), so -1 and 21 lie just
    // outside it on either side.
    for (int none : {-1, 21}) {
        EXPECT_FALSE(lookUpBar(s, section::kPositionB, none));
        EXPECT_EQ(s.barName[section::kPositionB], "D22");
        EXPECT_EQ(s.barArea[section::kPositionB], 3.871f);
        // 71 is the cover at lookup time plus half of D22 (60 + 11), not the later cover of 80.
        EXPECT_EQ(s.coverToBarCentre[section::kPositionB], 71.0f);
    }
    // Before any lookup a position has no bar at all.
    EXPECT_FALSE(lookUpBar(s, section::kPositionA, -1));
    EXPECT_EQ(s.barName[section::kPositionA], "");
    EXPECT_EQ(s.barArea[section::kPositionA], 0.0f);
}

// The rows follow the rules the table is built on; a mistyped row breaks one of them.
TEST(BarTable, RowsFollowTheSizeRules) {
    const int diameters[] = {10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    // Single bars sit at even rows 2i, and the mixed row of two neighbouring sizes sits at the odd
    // row between them.
    for (int i = 0; i < 11; ++i) {
        const auto& single = kBarTable[2 * i];
        EXPECT_EQ(single.listText, "  D" + std::to_string(diameters[i]));
        EXPECT_EQ(single.barName, single.listText.substr(2));
        // For example, D41 at i = 10 has perimeter 13, as in the first test's last case.
        EXPECT_EQ(single.perimeter, 3.0f + i);
        EXPECT_EQ(single.centreOffset, diameters[i] / 2.0f);
        if (i == 0) continue;
        const auto& smaller = kBarTable[2 * i - 2];
        const auto& mixed = kBarTable[2 * i - 1];
        const std::string name = "D" + std::to_string(diameters[i - 1]) + ",D" + std::to_string(diameters[i]);
        EXPECT_EQ(mixed.listText, name);
        EXPECT_EQ(mixed.barName, name);
        // The tolerance allows for the table's areas being rounded, so a mixed area is only close
        // to its neighbours' mean.
        EXPECT_NEAR(mixed.area, (smaller.area + single.area) / 2, 0.0006) << name;
        EXPECT_EQ(mixed.perimeter, (smaller.perimeter + single.perimeter) / 2) << name;
        EXPECT_EQ(mixed.centreOffset, single.centreOffset) << name;
    }
    // The large-bar boundary: "D25,D29" exactly 5.745, "  D25" below it.
    EXPECT_EQ(kBarTable[11].area, 5.745f);
    EXPECT_LT(kBarTable[10].area, 5.745f);
}

}  // namespace
