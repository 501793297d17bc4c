/*
 * Tests the report's printing conventions on a `PageRecorder`, which keeps a display list instead
 * of drawing. The tests cover blank lines, rounding to four or three decimals, and starting
 * numbers further left as their magnitude grows so a column ends at one edge. They also cover how
 * a failing check is printed.
 */
#include "report/page_conventions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/number_text.h"
#include "platform/page_recorder.h"

using namespace platform;

namespace {

// With no count, blank lines advance five lines of 220 twips; the call with 4 adds four more,
// reaching 9 × 220. Neither call adds anything to the display list.
TEST(PageConventions, BlankLinesOnlyMoveDown) {
    PageRecorder page;
    report::printBlankLines(page);
    EXPECT_EQ(page.currentY(), 5 * 220);
    report::printBlankLines(page, 4);
    EXPECT_EQ(page.currentY(), 9 * 220);
    EXPECT_TRUE(page.displayList().empty());
}

// Halves round toward positive infinity, so -1.03125 becomes -1.0312. A value that rounds to zero
// comes back as positive zero, so its formatted text has no minus sign.
TEST(PageConventions, RoundingFloorsHalfAUnitUp) {
    struct Case {
        double v, four, three;
    };
    const Case cases[] = {
        {1.03125, 1.0313, 1.031},     // fifth decimal exactly 5 (exact in binary)
        {-1.03125, -1.0312, -1.031},  // a negative half goes up, toward zero
        {2.0005, 2.0005, 2.001},
        {-0.00004, 0, 0},  // below half a unit: zero
        {-0.0004, -0.0004, 0},
        {12345.67891, 12345.6789, 12345.679},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(report::round4(c.v), c.four) << c.v;
        EXPECT_DOUBLE_EQ(report::round3(c.v), c.three) << c.v;
    }
    EXPECT_FALSE(std::signbit(report::round4(-0.00004))) << "prints as 0.0000, not -0.0000";
    EXPECT_EQ(formatNumber(report::round4(-0.00004), "0.0000"), "0.0000");
}

// Each digit before the point beyond the first moves the start 100 left, up to `maxSteps` steps.
// For example, 1000 with 3 steps gives 5050 − 300 = 4750, and with 2 steps it stops at 4850. The
// negative values in these cases stay at 5050.
TEST(PageConventions, CellStartMovesLeftByMagnitude) {
    struct Case {
        double value;
        int maxSteps;
        double x;
    };
    const Case cases[] = {
        {0, 3, 5050},    {9.9999, 3, 5050},   {10, 3, 4950},   {99.9999, 3, 4950},
        {100, 3, 4850},  {999.9999, 3, 4850}, {1000, 3, 4750}, {123456, 3, 4750},
        {1000, 2, 4850}, {-123.4, 3, 5050},   {-5, 2, 5050},
    };
    for (const Case& c : cases) EXPECT_EQ(report::alignedX(5050, c.value, c.maxSteps), c.x) << c.value;
}

// A column as a table prints it at 10 pt: rounded, formatted with its mask, started at its aligned
// column. A half-width digit is then 100 twips, one step, so all cells end at the same x.
TEST(PageConventions, AlignedColumnEndsAtOneEdge) {
    PageRecorder page;
    page.setFontSize(10);
    const double values[] = {3.14159, 12.5, 123.45678, 1234.5, -0.00004};
    double y = 2000;
    for (double v : values) {
        const double r = report::round4(v);
        page.setCurrentX(report::alignedX(5050, r, 3));
        page.setCurrentY(y);
        page.print({formatNumber(r, "0.0000")});
        y += 200;
    }
    const char* expected[] = {"3.1416", "12.5000", "123.4568", "1234.5000", "0.0000"};
    ASSERT_EQ(page.displayList().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& run = std::get<TextRun>(page.displayList()[i]);
        EXPECT_EQ(run.text, expected[i]);
        // Every run ends at 5650. For example, "1234.5000" has nine characters and starts at 4750,
        // so 4750 + 900 = 5650.
        EXPECT_EQ(run.x + 100.0 * run.text.size(), 5050 + 6 * 100) << run.text;
    }
}

// The callback's lines print in magenta, the beep is recorded after them, and the colour returns
// to black for whatever prints next.
TEST(PageConventions, FailingCheckIsMagentaBeepsOnceAndEndsBlack) {
    PageRecorder page;
    int beeps = 0;
    page.setBeepSink([&beeps] { ++beeps; });
    page.print({"      滑 動 安 全 率 F=", "1.234", " ≧ 1.5  ∴ O.K"});
    report::printFailingCheck(page, [](report::FailingLines& lines) {
        lines.print({"      滑 動 安 全 率 F=", "1.234", " < 1.5"});
        lines.print({"      (second line of the group)"});
    });
    page.print({"next"});

    EXPECT_EQ(beeps, 1);
    const DisplayList& list = page.displayList();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(std::get<TextRun>(list[0]).color, kBlack);
    EXPECT_EQ(std::get<TextRun>(list[1]).color, kLightMagenta);
    EXPECT_EQ(std::get<TextRun>(list[2]).color, kLightMagenta);
    EXPECT_TRUE(std::holds_alternative<BeepMark>(list[3])) << "the beep follows the failing lines";
    EXPECT_EQ(std::get<TextRun>(list[4]).color, kBlack);
    EXPECT_EQ(page.foreColor(), kBlack);
}

// Each call beeps once, even when calls follow one another with nothing printed between them.
TEST(PageConventions, EveryFailingCheckBeepsOnce) {
    PageRecorder page;
    int beeps = 0;
    page.setBeepSink([&beeps] { ++beeps; });
    for (int i = 0; i < 3; ++i) report::printFailingCheck(page, [](auto& lines) { lines.print({"NG"}); });
    EXPECT_EQ(beeps, 3);
}

}  // namespace
