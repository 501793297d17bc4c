// The labels of a figure: none over another, and dimension lines left out under their numbers.

#include "report/figure_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/page_recorder.h"
#include "support/display_ops.h"

using namespace platform;
using displaytest::lineOps;
using displaytest::textRuns;

namespace {

// At 9 pt a label "450" is 270 twips wide and 180 high. The later of two labels in each other's
// way moves the least distance that clears the first with a gap of 60 to its sides; the first
// stays.
TEST(FigureLabels, TheLaterLabelMovesTheLeastDistanceClear) {
    struct Case {
        const char* name;
        double x, y;    // where the second label "②" (180 wide) is put
        double dx, dy;  // how far it goes
        // Its leader from an anchor that stays to the label's corner, which goes with it.
        std::vector<report::LeaderPoint> leader = {};
    };
    // "450" stands at 4490..4760 x 5100..5280; with its gap 4430..4820.
    const Case cases[] = {
        {"clear of it: stays", 4000, 5100, 0, 0},
        {"a little low: down", 4550, 5250, 0, 30},
        {"a little high: up", 4550, 4950, 0, -30},
        {"level, toward its right end: right", 4700, 5100, 4820 - 4700, 0},
        {"level, over its left end: left", 4300, 5100, 4430 - 4480, 0},
        // Up and down are equally short; the same one is taken every time.
        {"centred on it: down, the first of equal moves", 4535, 5100, 0, 180},
        // The label is clear, but its leader from (4900, 5000) runs through "450": the label goes
        // right until the leader passes the corner of "450" 40 off, (4800, 5320).
        {"clear, its leader not: right, the leader turning about its anchor",
         4000,
         5600,
         4900 - (4900 - 4800) * 800 / 320 - 4200,
         0,
         {{4900, 5000}, {4200, 5800}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageRecorder page;
        page.setFontSize(9);
        report::FigureLabels labels(page);
        EXPECT_EQ(labels.print(4490, 5100, "450").dx, 0);
        const auto at = labels.print(c.x, c.y, "②", c.leader);
        EXPECT_DOUBLE_EQ(at.dx, c.dx);
        EXPECT_DOUBLE_EQ(at.dy, c.dy);
        const std::vector<TextRun> t = textRuns(page.displayList());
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
    for (const TextRun& t : textRuns(page.displayList())) {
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
    labels.drawDimensions();
    const std::vector<LineOp> drawn = lineOps(page.displayList());
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0], (LineOp{1350, 2600, 1350, 4000 - 40, kSolid}));
    EXPECT_EQ(drawn[1], (LineOp{1350, 4180 + 40, 1350, 6000 - 40, kSolid}));
    EXPECT_EQ(drawn[2], (LineOp{1350, 6180 + 40, 1350, 8000, kSolid}));
    EXPECT_EQ(drawn[3], (LineOp{2850, 7180, 5000, 7180, kSolid}));
    EXPECT_EQ(page.currentX(), 5000);
    EXPECT_EQ(page.currentY(), 7180);
}

// An extension line cut under a label leaves no stray stub beside it.
TEST(FigureLabels, AnExtensionLineLeavesNoStubUnderALabel) {
    PageRecorder page;
    page.setFontSize(9);
    report::FigureLabels labels(page);
    labels.print(900, 1045, "800");  // 900..1170 x 1045..1225: hides 1005..1265
    labels.extensionLine(1000, 1000, 1000, 2000);
    labels.drawDimensions();
    const std::vector<LineOp> drawn = lineOps(page.displayList());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], (LineOp{1000, 1225 + 40, 1000, 2000, kSolid}));
}

// A label keeps clear of the figure's lines as well: it never passes over a line to get clear (it
// stays in its part of the figure and on its side of a dimension line); a number with no such
// place, or longer than its dimension line, goes outside the line past the nearer end with room,
// on the line's extension, and the line is drawn whole.
TEST(FigureLabels, ALabelKeepsToTheFiguresLines) {
    using Kind = report::FigureLine::Kind;
    struct Label {
        double x, y;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<Label> before;  // printed first
        std::vector<report::FigureLine> lines;
        Label label;
        double dx, dy;
    };
    const Case cases[] = {
        // "200" just under its line at 1000; "400" (1900..2170 x 1100..1280) in its way. Up would
        // cross the line: it goes left.
        {"keeps its side of its dimension line",
         {{1900, 1100, "400"}},
         {{1000, 1000, 3000, 1000, Kind::dimension}},
         {1800, 1000, "200"},
         1840 - 2070,
         0},
        // The same between extension lines at 1000 and 1300 and the next row's line at 1300: no
        // room inside, so past the right end (1300 + 40), which is nearer than past the left one
        // and "400" beside it.
        {"no room on its side: outside past the nearer end",
         {{1000, 1100, "400"}},
         {{1000, 1000, 1300, 1000, Kind::dimension},
          {1000, 900, 1000, 1600, Kind::extension},
          {1300, 900, 1300, 1600, Kind::extension},
          {1000, 1300, 1300, 1300, Kind::dimension}},
         {1030, 1000, "200"},
         1340 - 1030,
         0},
        // "350" (1900..2170) over a vertical dimension of 150 at 2000: off the line, the shorter way,
        // beside it (its ink, from 18 below its top to 144, would fit between the extension lines).
        {"a number longer than its dimension: beside it",
         {},
         {{2000, 400, 2000, 1000, Kind::dimension},
          {2000, 1000, 2000, 1150, Kind::dimension},
          {1700, 1000, 2000, 1000, Kind::extension},
          {1700, 1150, 2000, 1150, Kind::extension}},
         {1900, 990, "350"},
         2000 + 40 - 1900,
         0},
        // "200" over the middle of a row of three stretches (1300..1450), under the part's bottom
        // at 1500: past either end it would pass the number of the next stretch, so it stands
        // under its line, over its own stretch.
        {"a middle stretch's number across its line, over its stretch",
         {},
         {{900, 1500, 1850, 1500, Kind::outline},
          {1000, 2000, 1300, 2000, Kind::dimension},
          {1300, 2000, 1450, 2000, Kind::dimension},
          {1450, 2000, 1750, 2000, Kind::dimension},
          {1000, 1500, 1000, 2000, Kind::extension},
          {1300, 1500, 1300, 2000, Kind::extension},
          {1450, 1500, 1450, 2000, Kind::extension},
          {1750, 1500, 1750, 2000, Kind::extension}},
         {1240, 1800, "200"},
         0,
         2000 + 40 - 1818},
        // "300" over a short width 1300..1450 beside a wide one 700..1300 on the next row down: left
        // of its stretch is nearer but lies in the wide one's field; it goes right instead.
        {"a number keeps out of another dimension's field",
         {},
         {{700, 3000, 1300, 3000, Kind::dimension},
          {1300, 2700, 1450, 2700, Kind::dimension},
          {700, 2000, 700, 3000, Kind::extension},
          {1300, 2000, 1300, 3000, Kind::extension},
          {1450, 2000, 1450, 2700, Kind::extension}},
         {1220, 2500, "300"},
         1450 + 40 - 1220,
         0},
        // An outline 10 under the top of "②" (1000..1180 high) runs through the circle: it moves off.
        {"a full-width glyph fills its box",
         {},
         {{1000, 1010, 3000, 1010, Kind::outline}},
         {1400, 1000, "②"},
         0,
         50},
        // "②" over the outline's right face (1500) of a part 1000..1500 wide: off it to the inside.
        {"off the outline, inside its part",
         {},
         {{1000, 1000, 1000, 3000, Kind::outline}, {1500, 1000, 1500, 3000, Kind::outline}},
         {1400, 2000, "②"},
         1500 - 40 - 1580,
         0},
        // "②" whose right edge meets that face (1320 + 180 = 1500): the face runs up its glyph; it
        // steps inside, clear of it.
        {"an outline up its side: off it, inside its part",
         {},
         {{1000, 1000, 1000, 3000, Kind::outline}, {1500, 1000, 1500, 3000, Kind::outline}},
         {1320, 2000, "②"},
         -40,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageRecorder page;
        page.setFontSize(9);
        report::FigureLabels labels(page);
        for (const Label& b : c.before) labels.print(b.x, b.y, b.text);
        for (const report::FigureLine& l : c.lines) {
            if (l.kind == Kind::outline) labels.line(l.x1, l.y1, l.x2, l.y2);
            if (l.kind == Kind::dimension) labels.dimensionLine(l.x1, l.y1, l.x2, l.y2);
            if (l.kind == Kind::extension) labels.extensionLine(l.x1, l.y1, l.x2, l.y2);
        }
        // The numbers are dimensions' numbers; "②" names a part of the figure.
        const auto at = c.label.text == std::string("②")
                            ? labels.print(c.label.x, c.label.y, c.label.text)
                            : labels.printNumber(c.label.x, c.label.y, c.label.text);
        EXPECT_DOUBLE_EQ(at.dx, c.dx);
        EXPECT_DOUBLE_EQ(at.dy, c.dy);
        labels.drawDimensions();
        const std::vector<LineOp> drawn = lineOps(page.displayList());
        ASSERT_EQ(drawn.size(), c.lines.size()) << "every line drawn whole";
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const report::FigureLine& l = c.lines[i];
            EXPECT_EQ(drawn[i], (LineOp{l.x1, l.y1, l.x2, l.y2, kSolid}));
        }
    }
}

// Two rows of dimensions over a short stretch 1000..1300: half lengths on the line at 1000 with
// their number under it, the whole on the line at 1300 with its number above it, both numbers
// longer than the stretch; the next stretch's "500" stands on the lower row to the right. The
// whole's number goes past the left end; the half's, level with it there or with "500" past the
// right end, would read as one row with either: it stands past the end on the other side of its
// line, on its line's extension.
TEST(FigureLabels, NumbersOfTwoRowsStandOnTheirOwnRows) {
    PageRecorder page;
    page.setFontSize(9);
    report::FigureLabels labels(page);
    labels.dimensionLine(1000, 1000, 1300, 1000);
    labels.dimensionLine(1000, 1300, 1300, 1300);
    labels.dimensionLine(1300, 1300, 1600, 1300);
    labels.extensionLine(1000, 800, 1000, 1300);
    labels.extensionLine(1300, 800, 1300, 1300);
    EXPECT_DOUBLE_EQ(labels.printNumber(1320, 1100, "500").dx, 0);
    // "400" (940..1210, ink 1118..1244), over the extension line at 1000: past the end, 40 off it.
    const auto whole = labels.printNumber(940, 1100, "400");
    EXPECT_DOUBLE_EQ(whole.dx, 1000 - 40 - 1210);
    EXPECT_DOUBLE_EQ(whole.dy, 0);
    // "200" (ink 1018..1144): over its line's extension, ink 40 above the line and 40 off the end.
    const auto half = labels.printNumber(940, 1000, "200");
    EXPECT_DOUBLE_EQ(half.dx, 1000 - 40 - 1210);
    EXPECT_DOUBLE_EQ(half.dy, 1000 - 40 - 1144);
}

// Two heights side by side, an outer line at 1000 and an inner one at 1500, each number left of its
// line at the middle height: "2,000" where the figure puts it would stand level beside "1,500",
// 50 from it, and read "2,000 1,500". It moves down its line until the two are no longer level.
TEST(FigureLabels, NumbersOfTwoColumnsDoNotStandLevel) {
    PageRecorder page;
    page.setFontSize(9);
    report::FigureLabels labels(page);
    labels.dimensionLine(1000, 500, 1000, 2000);
    labels.dimensionLine(1500, 700, 1500, 1800);
    EXPECT_DOUBLE_EQ(labels.printNumber(1040, 1000, "1,500").dy, 0);
    const auto outer = labels.printNumber(540, 1000, "2,000");
    EXPECT_DOUBLE_EQ(outer.dx, 0);
    EXPECT_DOUBLE_EQ(outer.dy, 180);
}

// Labels printed by an earlier procedure on the same figure count as well.
TEST(FigureLabels, EarlierLabelsOfTheFigureCount) {
    PageRecorder page;
    page.setFontSize(9);
    report::FigureContent earlier;
    {
        report::FigureLabels first(page);
        first.print(1000, 1000, "D16-250@(60)");
        earlier = first.content();
    }
    report::FigureLabels second(page, earlier);
    EXPECT_NE(second.print(1100, 1050, "D13-300@(60)").dy, 0);
}

}  // namespace
