/*
 * Pins describeFirstDifference's report for equal texts, a changed line, a dropped line, a missing
 * final line end and extra text, where a line that does not exist shows as "(end of text)".
 */
#include "golden.h"

#include <gtest/gtest.h>

namespace {

TEST(Golden, DescribesTheFirstDifferingLine) {
    EXPECT_EQ(describeFirstDifference("a\nb\n", "a\nb\n"), "");
    EXPECT_EQ(describeFirstDifference("a\nb\nc\n", "a\nB\nc\n"), "line 2:\n  expected [b]\n  actual   [B]");
    EXPECT_EQ(describeFirstDifference("a\nb\n", "a\n"), "line 2:\n  expected [b]\n  actual   []");
    EXPECT_EQ(describeFirstDifference("a\n", "a"), "line 2:\n  expected []\n  actual   (end of text)");
    EXPECT_EQ(describeFirstDifference("a", "a\nextra"),
              "line 2:\n  expected (end of text)\n  actual   [extra]");
}

}  // namespace
