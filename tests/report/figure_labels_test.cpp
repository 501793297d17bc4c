// The labels of a figure: none over another, and dimension lines left out under their numbers.

#include "report/figure_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/page_recorder.h"

using namespace platform;

namespace {

std::vector<TextRun> texts(const PageRecorder& page) {
    std::vector<TextRun> out;
    for (const DisplayOp& op : page.displayList())
        if (const auto* t = std::get_if<TextRun>(&op)) out.push_back(*t);
    return out;
}

std::vector<LineOp> lines(const PageRecorder& page) {
    std::vector<LineOp> out;
    for (const DisplayOp& op : page.displayList())
        if (const auto* l = std::get_if<LineOp>(&op)) out.push_back(*l);
    return out;
}

// At 9 pt a label "450" is 270 twips wide and 180 high. The later of two labels in each other's
// way moves the least distance that clears the first with a gap of 60 to its sides; the first
// stays.
TEST(FigureLabels, TheLaterLabelMovesTheLeastDistanceClear) {
    struct Case {
        const char* name;
        double x, y;    // where the second label "②" (180 wide) is put
        double dx, dy;  // how far it goes
    };
    // "450" stands at 4490..4760 x 5100..5280; with its gap 4430..4820.
    const Case cases[] = {
        {"clear of it: stays", 4000, 5100, 0, 0},
        {"a little low: down", 4550, 5250, 0, 30},
        {"a little high: up", 4550, 4950, 0, -30},
        {"level, toward its right end: right", 4700, 5100, 4820 - 4700, 0},
        {"level, over its left end: left", 4300, 5100, 4430 - 4480, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageRecorder page;
        page.setFontSize(9);
        report::FigureLabels labels(page);
        EXPECT_EQ(labels.print(4490, 5100, "450").dx, 0);
        const auto at = labels.print(c.x, c.y, "②");
        EXPECT_DOUBLE_EQ(at.dx, c.dx);
        EXPECT_DOUBLE_EQ(at.dy, c.dy);
        const std::vector<TextRun> t = texts(page);
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].x, 4490);
        EXPECT_DOUBLE_EQ(t[1].x, c.x + c.dx);
        EXPECT_DOUBLE_EQ(t[1].y, c.y + c.dy);
    }
}

// Once moved, a label keeps clear of every label before it, not only the one it first met.
TEST(FigureLabels, AMovedLabelClearsEveryLabelBeforeIt) {
    PageRecorder page;
    page.setFontSize(9);
    report::FigureLabels labels(page);
    labels.print(1000, 1000, "1,600");  // 1000..1450 x 1000..1180
    labels.print(1000, 1180, "800");    // right under it
    const auto at = labels.print(1100, 1100, "500");
    const platform::TextExtent moved = platform::textExtent(1100 + at.dx, 1100 + at.dy, "500", 9);
    for (const TextRun& t : texts(page)) {
        if (t.text == "500") continue;
        EXPECT_FALSE(platform::textExtent(t.x, t.y, t.text, 9).overlaps(moved)) << t.text;
    }
}

// A dimension line is left out where it passes through a number, 40 twips either side of it; one
// that passes along a number's edge (a width under its number) is whole.
TEST(FigureLabels, ADimensionLineLeavesItsNumbersFree) {
    PageRecorder page;
    page.setFontSize(9);
    report::FigureLabels labels(page);
    labels.print(1150, 4000, "3,000");  // 1150..1600 x 4000..4180
    labels.print(1150, 6000, "800");    // 1150..1420 x 6000..6180
    labels.print(3000, 7000, "1,800");  // over the width line at 7180
    labels.dimensionLine(1350, 2600, 1350, 8000);
    labels.dimensionLine(2850, 7180, 5000, 7180);
    const std::vector<LineOp> drawn = lines(page);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0], (LineOp{1350, 2600, 1350, 4000 - 40, kSolid}));
    EXPECT_EQ(drawn[1], (LineOp{1350, 4180 + 40, 1350, 6000 - 40, kSolid}));
    EXPECT_EQ(drawn[2], (LineOp{1350, 6180 + 40, 1350, 8000, kSolid}));
    EXPECT_EQ(drawn[3], (LineOp{2850, 7180, 5000, 7180, kSolid}));
    EXPECT_EQ(page.currentX(), 5000);
    EXPECT_EQ(page.currentY(), 7180);
}

// Labels printed by an earlier procedure on the same figure count as well.
TEST(FigureLabels, EarlierLabelsOfTheFigureCount) {
    PageRecorder page;
    page.setFontSize(9);
    std::vector<report::PlacedLabel> earlier;
    {
        report::FigureLabels first(page);
        first.print(1000, 1000, "D16-250@(60)");
        earlier = first.placed();
    }
    report::FigureLabels second(page, earlier);
    EXPECT_NE(second.print(1100, 1050, "D13-300@(60)").dy, 0);
}

}  // namespace
