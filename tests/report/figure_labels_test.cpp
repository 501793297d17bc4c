// The labels of a figure: none over another, each number on its own dimension line's row, each name
// on what it names, and dimension lines left out under their numbers.

#include "report/figure_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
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
        // right until the leader passes the corner of "450" half a line (110) off, (4870, 5390).
        {"clear, its leader not: right, the leader turning about its anchor",
         4000,
         5600,
         4900 - (4900.0 - 4870) * 800 / 390 - 4200,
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

// Labels far below offer "②" moves across of 20 and 50, each of which leaves it over "450" (with
// its gap 4430..4820): the least move that clears "450", 120 to the right, is still the one taken.
TEST(FigureLabels, MovesStillOverALabelLeaveTheLeastThatClearsIt) {
    PageRecorder page;
    page.setFontSize(9);
    report::FigureLabels labels(page);
    labels.print(4490, 5100, "450");
    labels.print(4570, 8000, "1");  // with its gap to 4720
    labels.print(4600, 8500, "1");  // to 4750
    const auto at = labels.print(4700, 5100, "②");
    EXPECT_DOUBLE_EQ(at.dx, 4820 - 4700);
    EXPECT_DOUBLE_EQ(at.dy, 0);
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
// stays in its part of the figure and on its side of a line).
TEST(FigureLabels, ALabelKeepsToTheFiguresLines) {
    using Kind = report::FigureLine::Kind;
    struct Label {
        double x, y;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<report::FigureLine> lines;
        Label label;
        double dx, dy;
    };
    const Case cases[] = {
        // An outline 10 under the top of "②" (1000..1180 high) runs through the circle: it moves off.
        {"a full-width glyph fills its box",
         {{1000, 1010, 3000, 1010, Kind::outline}},
         {1400, 1000, "②"},
         0,
         50},
        // "②" over the outline's right face (1500) of a part 1000..1500 wide: off it to the inside.
        {"off the outline, inside its part",
         {{1000, 1000, 1000, 3000, Kind::outline}, {1500, 1000, 1500, 3000, Kind::outline}},
         {1400, 2000, "②"},
         1500 - 40 - 1580,
         0},
        // "②" whose right edge meets that face (1320 + 180 = 1500): the face runs up its glyph; it
        // steps inside, clear of it.
        {"an outline up its side: off it, inside its part",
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
        for (const report::FigureLine& l : c.lines) labels.line(l.x1, l.y1, l.x2, l.y2);
        const auto at = labels.print(c.label.x, c.label.y, c.label.text);
        EXPECT_DOUBLE_EQ(at.dx, c.dx);
        EXPECT_DOUBLE_EQ(at.dy, c.dy);
    }
}

// A label that must move up along a line it may not come near, past move after move that brings it
// near the line, stands where it first clears the line's end: "②" at 1000..1180 x 5000..5180 lies
// under "②" before it, kept from moving across and down by lines it would sweep over; an outline
// 20 off its right side runs up from 100 above it, and the labels far to the left offer moves up
// every 200 or so.
TEST(FigureLabels, ALabelMovingAlongALineStopsWhereItFirstClearsTheLine) {
    PageRecorder page;
    page.setFontSize(9);
    report::FigureLabels labels(page);
    for (int k = 0; k < 10; ++k) labels.print(100, 4700 - 200 * k, "1");
    labels.print(1000, 4850, "②");
    labels.line(950, 0, 950, 10000);
    labels.line(1230, 5010, 1230, 10000);
    labels.line(900, 5230, 1280, 5230);
    labels.line(1200, 3000, 1200, 4900);
    const auto at = labels.print(1000, 5000, "②");
    // Its bottom 40 above the line's top end (3000), the least move that clears it.
    EXPECT_DOUBLE_EQ(at.dx, 0);
    EXPECT_DOUBLE_EQ(at.dy, 3000 - 40 - 5180);
}

// A dimension's number keeps to its dimension line's row: across the line it stays where the figure
// puts it; along it, it stands near the middle where the line has room for it with half a
// character to spare either side, else just past an end with the line carried on under it. At 9
// points a number is 90 twips a figure wide, its glyphs from 18 to 144 twips below its top.
TEST(FigureLabels, ANumberKeepsToItsRow) {
    using Kind = report::FigureLine::Kind;
    struct Number {
        std::size_t line;  // index into the case's lines
        double x, y;
        const char* text;
        double dx = 0, dy = 0;  // where it goes
    };
    struct Case {
        const char* name;
        std::vector<report::FigureLine> lines;
        std::vector<Number> numbers;
        // A line the number's row is carried on in, past an end.
        std::optional<LineOp> carried = std::nullopt;
    };
    const auto ticks = [](std::initializer_list<double> xs) {
        std::vector<report::FigureLine> out;
        for (double x : xs) out.push_back({x, 1700, x, 2000, Kind::extension});
        return out;
    };
    const auto row = [&](std::vector<report::FigureLine> dims, std::initializer_list<double> at) {
        for (const report::FigureLine& t : ticks(at)) dims.push_back(t);
        return dims;
    };
    const Case cases[] = {
        // "450" on 1000..2000, centred where the figure puts it.
        {"room near the middle: where the figure puts it",
         row({{1000, 2000, 2000, 2000, Kind::dimension}}, {1000, 2000}),
         {{0, 1365, 1800, "450"}}},
        // "350" (270) on 200: too short; of two open ends, the nearer where the figure puts it (a
        // tie: the lower), 60 past it; the line carried from the end to 40 past the number.
        {"too short: just past the nearer end, its line carried under it",
         row({{1000, 2000, 1200, 2000, Kind::dimension}}, {1000, 1200}),
         {{0, 965, 1800, "350", 1000 - 60 - 270 - 965}},
         LineOp{1000, 2000, 1000 - 60 - 270 - 40, 2000, platform::kSolid}},
        // The same put toward the other end, where the next stretch of its row runs on: past the
        // end the row does not go on from.
        {"too short at a row's end: past the outer end",
         row({{1000, 2000, 1200, 2000, Kind::dimension}, {1200, 2000, 2400, 2000, Kind::dimension}},
             {1000, 1200, 2400}),
         {{0, 1000, 1800, "350", 1000 - 60 - 270 - 1000}, {1, 1575, 1800, "1,200"}},
         LineOp{1000, 2000, 1000 - 60 - 270 - 40, 2000, platform::kSolid}},
        // "200" on the middle stretch of three (1600..1800): past its lower end it would crowd
        // "600", which keeps its middle of 1000..1600; past the upper one it stands over the next
        // stretch, whose "1,200" moves along its own a character (180) clear of it.
        {"too short in a row: over the next stretch, its number a character clear",
         row({{1000, 2000, 1600, 2000, Kind::dimension},
              {1600, 2000, 1800, 2000, Kind::dimension},
              {1800, 2000, 3000, 2000, Kind::dimension}},
             {1000, 1600, 1800, 3000}),
         {{0, 1165, 1800, "600"}, {1, 1565, 1800, "200", 1800 + 60 - 1565}, {2, 2175, 1800, "1,200", 140}}},
        // Two halves of 145 side by side, then no dimension on the row up to a line across it at
        // 1650: the first "200" just past its outer end; the second has no place just past an end
        // (past its free end it would stand beside the line at 1650) and stays where the figure puts
        // it, over its own stretch, rather than far out over the stretch beyond, whose it would read.
        {"two short stretches side by side: the second over its own, not far out along the row",
         row({{1000, 2000, 1145, 2000, Kind::dimension},
              {1145, 2000, 1290, 2000, Kind::dimension},
              {1650, 2000, 2400, 2000, Kind::dimension}},
             {1000, 1145, 1290, 1650, 2400}),
         {{0, 1000, 1800, "200", 1000 - 60 - 270 - 1000}, {1, 1080, 1800, "200"}}},
        // "350" on 250..450: too short, and past its lower end it would stand off the page. Past its
        // upper end, from 510 on, its ink lies under the place kept for "1" of a line up the figure
        // where the figure puts it (470..560 x 1660..1840, with its gap 410..620), not level beside
        // its glyphs: it stands at 620, the first step clear, not a step farther out. "1" then
        // stands near the middle of its own line.
        {"too short, another number's place over the row past its end: the first step clear",
         row({{250, 2000, 450, 2000, Kind::dimension}, {100, 1000, 100, 1850, Kind::dimension}}, {250, 450}),
         {{0, 290, 1800, "350", 620 - 290}, {1, 470, 1660, "1", 0, 1490 - 1660}}},
        // Another dimension's extension line crosses 1000..2000 at 1450: the number at the middle
        // stands over it (the line is left out under it); put beside it, where it would read as its
        // extension line, it moves over it, and not just over its end, where the line would still
        // read as bounding it.
        {"another dimension's line across its middle: over it, not beside it",
         row({{1000, 2000, 2000, 2000, Kind::dimension}, {1450, 1700, 1450, 2300, Kind::extension}},
             {1000, 2000}),
         {{0, 1470, 1800, "900", -60}}},
        // Two heights side by side, an outer line at 1000 and an inner one at 1500, each number
        // left of its line: "2,000" where the figure puts it would stand level beside "1,500", 50
        // from it, and read "2,000 1,500". It moves down its line until the two are apart.
        {"up a line: numbers of two columns do not stand level",
         {{1000, 500, 1000, 2000, Kind::dimension}, {1500, 700, 1500, 1800, Kind::dimension}},
         {{1, 1040, 1000, "1,500"}, {0, 540, 1000, "2,000", 0, 180}}},
        // The same, "2,000" put farther out: 179 from "1,500" it still stands level beside it and
        // moves down until its glyphs are below the other's (their boxes, farther apart than the
        // gap between labels, may stand level); 180 from it, a character apart, it stays.
        {"up a line: numbers of two columns just under a character apart do not stand level",
         {{1000, 500, 1000, 2000, Kind::dimension}, {1500, 700, 1500, 1800, Kind::dimension}},
         {{1, 1040, 1000, "1,500"}, {0, 1040 - 450 - 179, 1000, "2,000", 0, 130}}},
        {"up a line: numbers of two columns a character apart may stand level",
         {{1000, 500, 1000, 2000, Kind::dimension}, {1500, 700, 1500, 1800, Kind::dimension}},
         {{1, 1040, 1000, "1,500"}, {0, 1040 - 450 - 180, 1000, "2,000"}}},
        // "2,000" put under "1,500", 50 from it across: where their boxes overlap by a twip it moves
        // down its line a step; where they only touch it stays.
        {"up a line: a number whose box reaches into another's moves off it",
         {{1000, 500, 1000, 2000, Kind::dimension}, {1500, 700, 1500, 1800, Kind::dimension}},
         {{1, 1040, 1000, "1,500"}, {0, 540, 1000 + 180 - 1, "2,000", 0, 10}}},
        {"up a line: a number whose box only touches another's stays",
         {{1000, 500, 1000, 2000, Kind::dimension}, {1500, 700, 1500, 1800, Kind::dimension}},
         {{1, 1040, 1000, "1,500"}, {0, 540, 1000 + 180, "2,000"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageRecorder page;
        page.setFontSize(9);
        report::FigureLabels labels(page);
        std::vector<std::size_t> index;
        for (const report::FigureLine& l : c.lines) {
            if (l.kind == Kind::dimension) index.push_back(labels.dimensionLine(l.x1, l.y1, l.x2, l.y2));
            if (l.kind == Kind::extension) {
                labels.extensionLine(l.x1, l.y1, l.x2, l.y2);
                index.push_back(0);
            }
        }
        for (const Number& n : c.numbers) labels.number(index[n.line], n.x, n.y, n.text);
        labels.drawDimensions();
        const std::vector<TextRun> printed = textRuns(page.displayList());
        ASSERT_EQ(printed.size(), c.numbers.size());
        for (std::size_t i = 0; i < c.numbers.size(); ++i) {
            SCOPED_TRACE(c.numbers[i].text);
            EXPECT_DOUBLE_EQ(printed[i].x, c.numbers[i].x + c.numbers[i].dx);
            EXPECT_DOUBLE_EQ(printed[i].y, c.numbers[i].y + c.numbers[i].dy);
        }
        const std::vector<LineOp> drawn = lineOps(page.displayList());
        if (c.carried) {
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), *c.carried), drawn.end());
        }
    }
}

// The number over another dimension's extension line: the line is left out under it, 40 either
// side of its box.
TEST(FigureLabels, ALineAcrossANumbersMiddleIsLeftOutUnderIt) {
    PageRecorder page;
    page.setFontSize(9);
    report::FigureLabels labels(page);
    const std::size_t own = labels.dimensionLine(1000, 2000, 2000, 2000);
    labels.extensionLine(1450, 1700, 1450, 2300);
    labels.number(own, 1365, 1800, "900");
    labels.drawDimensions();
    const std::vector<LineOp> drawn = lineOps(page.displayList());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), LineOp{1450, 1700, 1450, 1800 - 40, kSolid}),
              drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), LineOp{1450, 1980 + 40, 1450, 2300, kSolid}),
              drawn.end());
}

// An extension line whose free end would point at a number standing level with it, less than a
// character off, stops a character (180) short of it; its end on its dimension line stays.
TEST(FigureLabels, AnExtensionLineStopsShortOfANumberItPointsAt) {
    PageRecorder page;
    page.setFontSize(9);
    report::FigureLabels labels(page);
    labels.dimensionLine(1000, 500, 1000, 1000);
    labels.extensionLine(1000, 1000, 2000, 1000);
    const std::size_t other = labels.dimensionLine(2000, 1120, 2500, 1120);
    labels.number(other, 2115, 920, "50");  // 2115..2295, glyphs 938..1064
    labels.drawDimensions();
    const std::vector<LineOp> drawn = lineOps(page.displayList());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), LineOp{1000, 1000, 2115 - 180, 1000, kSolid}),
              drawn.end());
}

// A label that names a part stands inside it, one that names a mark near it and nearer it than any
// other mark; neither inside another part. Where it cannot, it stands outside with a leader from
// its part or mark. "①" at 9 points fills 180 x 180.
TEST(FigureLabels, ALabelStandsOnWhatItNames) {
    using platform::TextExtent;
    struct Part {
        double left, top, right, bottom;
    };
    struct Case {
        const char* name;
        std::vector<Part> parts;  // outlined
        std::vector<std::pair<report::LeaderPoint, report::LeaderPoint>> marks;
        report::Names names;
        double x, y;
        double dx, dy;  // where it goes; NAN: somewhere outside, with a leader
    };
    const auto P = report::Names::Kind::part;
    const auto M = report::Names::Kind::mark;
    const Case cases[] = {
        {"inside its part: stays", {{1000, 1000, 2000, 2000}}, {}, {P, 0}, 1400, 1400, 0, 0},
        // Across the part's right face at 2000: inside, 40 off it.
        {"across its part's outline: inside",
         {{1000, 1000, 2000, 2000}},
         {},
         {P, 0},
         1900,
         1400,
         2000 - 40 - 2080,
         0},
        // Put in the left of two parts, it names the right one: into it, 40 off their common face.
        {"in another part: into its own",
         {{1000, 1000, 2000, 2000}, {2000, 1000, 3000, 2000}},
         {},
         {P, 1},
         1400,
         1400,
         2040 - 1400,
         0},
        // A part 150 x 150 holds no "①" with its clearance: outside, with a leader into it.
        {"a part too small: outside, with a leader",
         {{1000, 1000, 1150, 1150}},
         {},
         {P, 0},
         1000,
         1000,
         NAN,
         NAN},
        // Put 40 over a mark at 1400, it names the one at 1000: to 150 from it at most, and nearer
        // it than the other.
        {"nearer another mark: to its own",
         {},
         {{{1000, 2000}, {1000, 2000}}, {{1400, 2000}, {1400, 2000}}},
         {M, 0},
         1300,
         1780,
         NAN,
         0},
        // 76 over the middle of a mark 2000 long, its ends far off: where it is put.
        {"over a long mark, far from its ends: stays",
         {},
         {{{1000, 2000}, {3000, 2000}}},
         {M, 0},
         1900,
         1780,
         0,
         0},
        // Put 91 from its own mark at 1000, it stands 76 from the one at 1150: away from that one.
        {"its own mark within reach, another nearer: moves",
         {},
         {{{1000, 2000}, {1000, 2000}}, {{1150, 2000}, {1150, 2000}}},
         {M, 0},
         1050,
         1780,
         NAN,
         NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageRecorder page;
        page.setFontSize(9);
        report::FigureLabels labels(page);
        std::vector<std::vector<report::LeaderPoint>> outlines;
        for (const Part& p : c.parts) {
            outlines.push_back({{p.left, p.top}, {p.right, p.top}, {p.right, p.bottom}, {p.left, p.bottom}});
            for (std::size_t i = 0; i < 4; ++i) {
                const auto a = outlines.back()[i], b = outlines.back()[(i + 1) % 4];
                labels.line(a.x, a.y, b.x, b.y);
            }
            labels.part(outlines.back());
        }
        for (const auto& [a, b] : c.marks) labels.mark(a, b);
        const std::size_t before = lineOps(page.displayList()).size();
        const auto at = labels.printName(c.x, c.y, c.names.kind == P ? "①" : "W1", c.names);
        const TextExtent box =
            platform::textExtent(c.x + at.dx, c.y + at.dy, c.names.kind == P ? "①" : "W1", 9);
        if (!std::isnan(c.dx)) {
            EXPECT_DOUBLE_EQ(at.dx, c.dx);
        }
        if (!std::isnan(c.dy)) {
            EXPECT_DOUBLE_EQ(at.dy, c.dy);
        }
        const std::vector<LineOp> drawn = lineOps(page.displayList());
        if (c.names.kind == M) {
            // The marks are points or level strokes, the first end the left: from the glyphs of "W1"
            // (18 to 144 below its top).
            const auto distance = [&](const std::pair<report::LeaderPoint, report::LeaderPoint>& m) {
                const auto [a, b] = m;
                return std::hypot(std::max({box.left - b.x, 0.0, a.x - box.right}),
                                  std::max({box.top + 18 - a.y, 0.0, a.y - (box.top + 144)}));
            };
            const double own = distance(c.marks[c.names.index]);
            EXPECT_LE(own, 150);
            for (std::size_t k = 0; k < c.marks.size(); ++k) {
                if (k != c.names.index) {
                    EXPECT_LT(own, distance(c.marks[k]));
                }
            }
        }
        if (std::isnan(c.dx) && c.names.kind == P) {
            ASSERT_EQ(drawn.size(), before + 1) << "a leader";
            const LineOp& l = drawn.back();
            const auto& part = c.parts[c.names.index];
            EXPECT_TRUE(l.x1 > part.left && l.x1 < part.right && l.y1 > part.top && l.y1 < part.bottom);
            EXPECT_LE(std::hypot(std::max({box.left - l.x2, 0.0, l.x2 - box.right}),
                                 std::max({box.top - l.y2, 0.0, l.y2 - box.bottom})),
                      20.5);
            EXPECT_FALSE(box.left < part.right && part.left < box.right && box.top < part.bottom &&
                         part.top < box.bottom);
        } else {
            EXPECT_EQ(drawn.size(), before) << "no leader";
        }
    }
}

// A name put where no place can be told (an edge endless or not a number) or so far out that a step
// no longer moves it still prints, once, and the search ends: it neither loops nor reads past its
// places. A part too small for its name sends it on to the places with a leader.
TEST(FigureLabels, ANameAtAnEndlessOrFarPlaceStillPrints) {
    constexpr double kInf = INFINITY, kHuge = 1e308;
    const double places[][2] = {{1000, kInf}, {kInf, 1000},  {1000, -kInf}, {-kInf, 1000}, {1000, NAN},
                                {NAN, 1000},  {1000, kHuge}, {kHuge, 1000}, {1000, -kHuge}};
    for (const auto kind : {report::Names::Kind::part, report::Names::Kind::mark}) {
        for (const auto& [x, y] : places) {
            SCOPED_TRACE(testing::Message() << (kind == report::Names::Kind::part ? "part" : "mark") << " at "
                                            << x << ", " << y);
            PageRecorder page;
            page.setFontSize(9);
            report::FigureLabels labels(page);
            const std::vector<report::LeaderPoint> outline{
                {1000, 1000}, {1150, 1000}, {1150, 1150}, {1000, 1150}};
            for (std::size_t i = 0; i < 4; ++i) {
                const auto a = outline[i], b = outline[(i + 1) % 4];
                labels.line(a.x, a.y, b.x, b.y);
            }
            const std::size_t part = labels.part(outline);
            const std::size_t mark = labels.mark({1000, 2000}, {1000, 2000});
            labels.printName(x, y, "①", {kind, kind == report::Names::Kind::part ? part : mark});
            const std::vector<TextRun> printed = textRuns(page.displayList());
            EXPECT_EQ(
                std::count_if(printed.begin(), printed.end(), [](const TextRun& t) { return t.text == "①"; }),
                1);
        }
    }
}

// The names of two things standing level keep a character apart, so that they do not read as one:
// "W3" put 60 from "W4" at its level moves until it is 180 clear of it or no longer level.
TEST(FigureLabels, NamesOfTwoThingsDoNotStandLevel) {
    PageRecorder page;
    page.setFontSize(9);
    report::FigureLabels labels(page);
    const std::size_t w4 = labels.mark({1300, 2000}, {1300, 2000});
    const std::size_t w3 = labels.mark({1600, 2000}, {1600, 2000});
    labels.printName(1100, 1800, "W4", {report::Names::Kind::mark, w4});  // 1100..1280
    const auto at = labels.printName(1340, 1800, "W3", {report::Names::Kind::mark, w3});
    const platform::TextExtent box = platform::textExtent(1340 + at.dx, 1800 + at.dy, "W3", 9);
    const bool level = box.top + 18 < 1800 + 144 && 1800 + 18 < box.top + 144;
    EXPECT_TRUE(!level || box.left >= 1280 + 180);
}

// A later label keeps its leader's shelf half a line (110) clear of an earlier label's text, and
// its text as clear of an earlier leader: a shelf close over a text reads as underlining it.
TEST(FigureLabels, ALeaderKeepsHalfALineClearOfAnotherLabel) {
    PageRecorder page;
    page.setFontSize(11);
    report::FigureLabels labels(page);
    labels.print(1000, 1000, "D16-100@(60)");  // 1000..2320 x 1000..1220
    // The shelf at 950 would run 50 over it: it goes over it or under it, half a line clear.
    const auto at = labels.print(1100, 730, "D13-300@(60)", {{900, 1500}, {900, 950}, {2500, 950}});
    const double shelf = 950 + at.dy;
    EXPECT_TRUE(shelf <= 1000 - 110 || shelf >= 1220 + 110) << shelf;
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
