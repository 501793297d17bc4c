// The rough reinforcement drawing: golden pages of a table of walls, and the behaviours that a wrong
// bar or label would come from.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "golden.h"
#include "platform/display_dump.h"
#include "platform/page_recorder.h"
#include "platform/utf8.h"
#include "report/drawing/drawing_kit.h"
#include "report/drawing/reinforcement_drawing.h"
#include "report/page_layout.h"
#include "support/display_ops.h"
#include "support/drawing_walls.h"

namespace {

using displaytest::lineOps;
using displaytest::textRuns;
using drawingtest::Bar;
using drawingtest::Bars;
using drawingtest::Dimensions;
using drawingtest::drawingOf;
using drawingtest::fixture;
using platform::LineOp;
using platform::PageRecorder;
using platform::TextRun;

PageRecorder pageOf(const drawingtest::Drawing& d) {
    PageRecorder page;
    drawing::drawReinforcementPage(page, d.wall, d.section, d.choices);
    return page;
}

PageRecorder pageOf(const drawingtest::Fixture& f) { return pageOf(drawingOf(f.dimensions, f.bars)); }

std::optional<TextRun> findText(const PageRecorder& page, const std::string& text) {
    for (const TextRun& t : textRuns(page.displayList()))
        if (t.text == text) return t;
    return std::nullopt;
}

// The frame the page was drawn in, as the outline fixes it.
drawing::DrawingFrame frameOf(const drawingtest::Drawing& d) {
    PageRecorder scratch;
    return drawing::Haikinzu(scratch, d.wall, d.choices);
}

int countText(const PageRecorder& page, const std::string& text) {
    int n = 0;
    for (const TextRun& t : textRuns(page.displayList())) n += t.text == text;
    return n;
}

bool hasLine(const PageRecorder& page, double x1, double y1, double x2, double y2) {
    for (const LineOp& l : lineOps(page.displayList()))
        if (std::abs(l.x1 - x1) < 0.01 && std::abs(l.y1 - y1) < 0.01 && std::abs(l.x2 - x2) < 0.01 &&
            std::abs(l.y2 - y2) < 0.01)
            return true;
    return false;
}

// ---- Golden pages.

TEST(ReinforcementDrawing, GoldenPagesOfTheFixtureWalls) {
    for (const drawingtest::Fixture& f : drawingtest::fixtures()) {
        SCOPED_TRACE(f.name);
        expectGolden(std::string("drawing_") + f.name, paperDump(pageOf(f).displayList()));
    }
}

// ---- The frame.

// The base width alone sets the scale: up to 1.6 m it is 0.28, wider bases all end at one X.
TEST(ReinforcementDrawing, ScaleFollowsTheBaseWidth) {
    struct Case {
        float toe, stem, heel;
        double heelEndX;
    } cases[] = {
        {0.6f, 0.4f, 0.6f, 4000 + 1600 / 0.28},  // 1.6 m: 0.28
        {0.6f, 0.4f, 0.7f, 4000 + 1000 / 0.22},  // 1.7 m: 0.22 x 1.7
        {0.3f, 0.4f, 0.3f, 4000 + 1000 / 0.28},  // narrower: still 0.28
        {1.0f, 0.5f, 2.5f, 4000 + 1000 / 0.22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toe + c.stem + c.heel);
        // 2.3 m from the stem top to the underside: the page holds it at 0.28.
        Dimensions d{1.6f, 0.5f, 0.2f, 0.3f, c.stem, 0.0f, c.heel, c.toe, 0.4f, 0.3f, 0.3f};
        const auto drawing = drawingOf(d, {});
        PageRecorder page;
        const drawing::DrawingFrame frame = drawing::Haikinzu(page, drawing.wall, drawing.choices);
        EXPECT_NEAR(frame.X(drawing.wall.baseWidth), c.heelEndX, 0.05);
        // The heel end face stands there.
        const LineOp endFace = lineOps(page.displayList()).at(4);
        EXPECT_NEAR(endFace.x1, c.heelEndX, 0.05);
        EXPECT_NEAR(endFace.x2, c.heelEndX, 0.05);
    }
}

TEST(ReinforcementDrawing, HeadingIsTheSixthLineAndNothingChangesFontOrColour) {
    const PageRecorder page = pageOf(fixture("double_heel_toe_key_haunch"));
    const auto heading = findText(page, "            §３－４ 略配筋図");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->x, 0);
    EXPECT_EQ(heading->y, 5 * 220);
    for (const TextRun& t : textRuns(page.displayList())) {
        EXPECT_EQ(t.size, platform::kPrinterFontSize) << t.text;
        EXPECT_EQ(t.color, platform::kBlack) << t.text;
    }
    for (const LineOp& l : lineOps(page.displayList())) EXPECT_EQ(l.style, platform::kSolid);
}

// Only 0 and 1 of the single-layer box name a bar procedure.
TEST(ReinforcementDrawing, SingleLayerCheckChoosesTheBars) {
    const auto& f = fixture("double_heel_toe_key_haunch");
    PageRecorder outlineOnly;
    auto d = drawingOf(f.dimensions, f.bars);
    drawing::Haikinzu(outlineOnly, d.wall, d.choices);
    const std::size_t outlineOps = outlineOnly.displayList().size();
    for (int value : {0, 1, 2}) {
        SCOPED_TRACE(value);
        d.choices.singleLayerCheck = value;
        const std::size_t ops = pageOf(d).displayList().size();
        if (value == 2) {
            EXPECT_EQ(ops, outlineOps);
        } else {
            EXPECT_GT(ops, outlineOps);
        }
    }
    d.choices.singleLayerCheck = 0;
    const std::size_t doubleOps = pageOf(d).displayList().size();
    d.choices.singleLayerCheck = 1;
    EXPECT_LT(pageOf(d).displayList().size(), doubleOps) << "one layer draws fewer bars";
}

// ---- Labels.

TEST(ReinforcementDrawing, DistributionLabelBandsFollowTheStemBarKind) {
    struct Case {
        int kind;
        const char* text;  // empty: no text, the leader all the same
    } cases[] = {
        {0, "D10-300@(40)"},
        {1, "D10-300@(40)"},
        {2, "D13-300@(40)"},
        {7, "D13-300@(40)"},
        {8, "D16-300@(40)"},
        {13, "D16-300@(40)"},
        {14, "D19-300@(40)"},
        {19, "D19-300@(40)"},
        {20, "D22-300@(40)"},
        {-1, ""},
        {21, ""},
    };
    const auto& f = fixture("double_worked_toe");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Bars bars = f.bars;
        bars.a.kind = c.kind;
        const auto d = drawingOf(f.dimensions, bars);
        const PageRecorder page = pageOf(d);
        // The stem's distribution label: the leader 2000 twips toward the toe from midway down the
        // front bar (0.04 inside the vertical front face at 1.0), the text on it.
        const drawing::DrawingFrame frame = frameOf(d);
        const double ax = frame.X(1.0 + 0.04);
        const double ay = frame.Y((1.9 + 0.04) / 2);
        EXPECT_TRUE(hasLine(page, static_cast<float>(ax), static_cast<float>(ay),
                            static_cast<float>(ax - 2000), static_cast<float>(ay)));
        int found = 0;
        for (const TextRun& t : textRuns(page.displayList()))
            if (t.text.ends_with("(40)")) {
                ++found;
                EXPECT_EQ(t.text, c.text);
                EXPECT_NEAR(t.x, ax - 1950, 0.01);
                EXPECT_NEAR(t.y, ay - 200, 0.01);
            }
        EXPECT_EQ(found, *c.text ? 1 : 0);
    }
}

// The stem's distribution label follows B's combo when A has no bar; the heel's follows C when D
// has none, with C's cover.
TEST(ReinforcementDrawing, DistributionLabelsFallBackToTheRootPosition) {
    const auto& f = fixture("double_worked_toe");
    Bars bars = f.bars;
    bars.a = {};
    bars.b = {14, 250, "D32"};
    bars.c = {20, 250, "D41"};
    bars.d = {2, 0, ""};  // no position D: its combo no longer counts
    bars.heelCover = 75;
    const PageRecorder page = pageOf(drawingOf(f.dimensions, bars));
    EXPECT_TRUE(findText(page, "D19-300@(40)"));
    EXPECT_TRUE(findText(page, "D22-300@(75)")) << "heel distribution from C";
    EXPECT_TRUE(findText(page, "D41-250@(75)")) << "one heel label when D has no spacing";
}

// A member's main labels print its root's cover; a middle position's own cover shows only in the
// distribution label its combo decides.
TEST(ReinforcementDrawing, MiddlePositionCoversShowOnlyInTheirDistributionLabel) {
    const auto& f = fixture("double_key_under_toe");  // toe with F's own bar, heel with D's
    auto d = drawingOf(f.dimensions, f.bars);
    d.choices.cover[section::kPositionD] = 65;
    d.choices.cover[section::kPositionF] = 75;
    const PageRecorder page = pageOf(d);
    EXPECT_EQ(countText(page, "D16,D19-250@(70)"), 1) << "F's main label with E's cover";
    EXPECT_EQ(countText(page, "D13-300@(75)"), 1) << "toe distribution from F's combo with F's cover";
    EXPECT_EQ(countText(page, "D19-250@(60)"), 2) << "stem and heel main labels with their roots' covers";
    EXPECT_EQ(countText(page, "D13-300@(65)"), 1) << "heel distribution from D's combo with D's cover";
}

// One label where both positions of a member carry the same bar at the same spacing, else a tick and
// one per position; B, D and F print the cover of their member's root. Every bar of the wall is
// D16 at 250 to begin with: one label each for stem, heel and toe.
TEST(ReinforcementDrawing, OneLabelOrTwoByBarAndSpacing) {
    const auto& f = fixture("double_worked_toe");
    struct Case {
        const char* what;
        Bar Bars::*position;
        Bar changed;
        std::vector<std::pair<const char*, int>> counts;
    } cases[] = {
        {"stem same", &Bars::b, {4, 250, "D16"}, {{"D16-250@(60)", 3}}},
        {"stem spacing differs by half a mm",
         &Bars::b,
         {4, 250.5f, "D16"},
         {{"D16-250@(60)", 3}, {"D16-251@(60)", 1}}},
        {"stem kind differs", &Bars::b, {6, 250, "D19"}, {{"D16-250@(60)", 3}, {"D19-250@(60)", 1}}},
        {"heel D differs", &Bars::d, {6, 200, "D19"}, {{"D16-250@(60)", 3}, {"D19-200@(60)", 1}}},
        {"heel D without spacing", &Bars::d, {6, 0, "D19"}, {{"D16-250@(60)", 3}, {"D19-0@(60)", 0}}},
        {"toe F differs", &Bars::f, {2, 150, "D13"}, {{"D16-250@(60)", 3}, {"D13-150@(60)", 1}}},
        {"toe F without name", &Bars::f, {-1, 150, ""}, {{"D16-250@(60)", 3}, {"-150@(60)", 1}}},
        {"toe F without spacing", &Bars::f, {2, 0, "D13"}, {{"D16-250@(60)", 3}, {"D13-0@(60)", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bars bars = f.bars;
        bars.*c.position = c.changed;
        const PageRecorder page = pageOf(drawingOf(f.dimensions, bars));
        for (const auto& [text, count] : c.counts) EXPECT_EQ(countText(page, text), count) << text;
    }
}

// The drawing shows what the last stress calculation checked, not the record's later copies.
TEST(ReinforcementDrawing, LabelsShowTheCheckedSpacingsAndCovers) {
    const auto& f = fixture("double_worked_toe");
    const auto d = drawingOf(f.dimensions, f.bars);
    ASSERT_NE(d.section.designSpacing[0], d.choices.designSpacing[0]);
    const PageRecorder page = pageOf(d);
    EXPECT_TRUE(findText(page, "D16-250@(60)"));
    EXPECT_FALSE(findText(page, "D16-251@(61)"));
}

// ---- Faces in tension.

// The heel's and the toe's main bars are labelled on the face their root moments put in tension;
// equal moments count as the top.
TEST(ReinforcementDrawing, MainBarLabelsStandOnTheFaceInTension) {
    const auto& f = fixture("double_worked_toe");
    struct Case {
        float heelLoad, heelReaction, toeLoad, toeReaction;
        bool heelTop, toeTop;
    } cases[] = {
        {30, 10, 30, 10, true, true},
        {10, 30, 10, 30, false, false},
        {20, 20, 20, 20, true, true},
    };
    for (int layer : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "layer " << layer << " heel " << c.heelTop << " toe " << c.toeTop);
            Bars bars = f.bars;
            bars.singleLayerCheck = layer;
            bars.c = {6, 200, "D19"};
            bars.d = {};
            bars.e = {8, 150, "D22"};
            bars.f = {};
            bars.heelLoad = c.heelLoad;
            bars.heelReaction = c.heelReaction;
            bars.toeLoad = c.toeLoad;
            bars.toeReaction = c.toeReaction;
            const auto d = drawingOf(f.dimensions, bars);
            const PageRecorder page = pageOf(d);
            const drawing::DrawingFrame frame = frameOf(d);
            const double underside = frame.Y(2.3);
            const double slabTop = frame.Y(1.9);
            const auto heel = findText(page, "D19-200@(60)");
            const auto toe = findText(page, "D22-150@(60)");
            ASSERT_TRUE(heel);
            ASSERT_TRUE(toe);
            // A top label stands above the slab top, a bottom one below the underside.
            if (c.heelTop)
                EXPECT_LT(heel->y, slabTop);
            else
                EXPECT_GT(heel->y, underside);
            if (c.toeTop)
                EXPECT_LT(toe->y, slabTop);
            else
                EXPECT_GT(toe->y, underside);
        }
    }
}

// ---- Bars.

// The toe's bars are anchored past the stem: they start at the stem's back bars.
TEST(ReinforcementDrawing, ToeBarsStartAtTheStemBackBars) {
    const auto& f = fixture("double_worked_toe");
    const auto d = drawingOf(f.dimensions, f.bars);
    const PageRecorder page = pageOf(d);
    const drawing::DrawingFrame frame = frameOf(d);
    const auto X = [&](double x) { return static_cast<float>(frame.X(x)); };
    const auto Y = [&](double y) { return static_cast<float>(frame.Y(y)); };
    const double backBarX = 1.4 - 0.06;
    EXPECT_TRUE(hasLine(page, X(backBarX), Y(1.96), X(0.06), Y(2.06))) << "top bar";
    EXPECT_TRUE(hasLine(page, X(0.06), Y(2.06), X(0.06), Y(2.24))) << "end bar";
    EXPECT_TRUE(hasLine(page, X(backBarX), Y(2.24), X(0.06), Y(2.24))) << "bottom bar";
}

// The key's side bars reach up to the slab's bottom bars above them: the toe's under the toe, the
// heel's under the heel, the higher of the two where both run.
TEST(ReinforcementDrawing, KeyBarsReachTheSlabBottomBars) {
    const auto& f = fixture("double_worked_toe");
    struct Case {
        float keyPosition;
        double frontTopCover, backTopCover;  // m
    } cases[] = {
        {0.3f, 0.07, 0.07},  // under the toe
        {1.2f, 0.09, 0.09},  // under the stem: both bars, the higher one
        {1.6f, 0.09, 0.09},  // under the heel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyPosition);
        Dimensions dims = f.dimensions;
        dims.keyHeight = 0.3f;
        dims.keyPosition = c.keyPosition;
        dims.keyWidth = 0.3f;
        Bars bars = f.bars;
        bars.toeCover = 70;
        bars.heelCover = 90;
        bars.keyCover = 50;
        const auto d = drawingOf(dims, bars);
        const PageRecorder page = pageOf(d);
        const drawing::DrawingFrame frame = frameOf(d);
        const auto X = [&](double x) { return static_cast<float>(frame.X(x)); };
        const auto Y = [&](double y) { return static_cast<float>(frame.Y(y)); };
        const double front = c.keyPosition + 0.05;
        const double back = c.keyPosition + 0.3 - 0.05;
        EXPECT_TRUE(hasLine(page, X(front), Y(2.3 - c.frontTopCover), X(front), Y(2.3 + 0.3 - 0.05)));
        EXPECT_TRUE(hasLine(page, X(back), Y(2.3 - c.backTopCover), X(back), Y(2.3 + 0.3 - 0.05)));
    }
}

// A haunch on a wall without heel has no bar that could be drawn: neither bar nor label, and the
// rest of the page as without haunch.
TEST(ReinforcementDrawing, HaunchWithoutHeelIsLeftOut) {
    for (int layer : {0, 1}) {
        SCOPED_TRACE(layer);
        const auto& f = fixture(layer == 0 ? "double_no_heel" : "single_no_heel");
        Dimensions plain = f.dimensions;
        plain.haunchWidth = plain.haunchHeight = 0;
        const PageRecorder with = pageOf(drawingOf(f.dimensions, f.bars));
        const PageRecorder without = pageOf(drawingOf(plain, f.bars));
        // The outline's haunch line is the only difference.
        EXPECT_EQ(with.displayList().size(), without.displayList().size() + 1);
        for (const LineOp& l : lineOps(with.displayList())) {
            EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) &&
                        std::isfinite(l.y2));
        }
    }
}

// The haunch bar lies inside the haunch's corner, close to and roughly along its face, and its
// label names the heel's distribution bars with the heel's cover in both layers.
TEST(ReinforcementDrawing, HaunchBarFollowsTheHaunchFace) {
    for (int layer : {0, 1}) {
        SCOPED_TRACE(layer);
        const auto& f = fixture(layer == 0 ? "double_heel_toe_key_haunch" : "single_heel_toe_key_haunch");
        const auto d = drawingOf(f.dimensions, f.bars);
        const PageRecorder page = pageOf(d);
        EXPECT_TRUE(findText(page, "D16-300@(70)")) << "heel band of D's D25 with the heel cover";
        EXPECT_FALSE(findText(page, "D22-300@(60)"));
        // Stem back face at the slab top 1.4, slab top 3.0 below the stem top, haunch 0.2 x 0.2.
        const drawing::DrawingFrame frame = frameOf(d);
        bool found = false;
        for (const LineOp& l : lineOps(page.displayList())) {
            const double x1 = (l.x1 - 4000) * frame.figureScale / 1000,
                         y1 = (l.y1 - 3500) * frame.figureScale / 1000;
            const double x2 = (l.x2 - 4000) * frame.figureScale / 1000,
                         y2 = (l.y2 - 3500) * frame.figureScale / 1000;
            // Rising from the stem bar near the haunch's top to the heel's bar level near its end.
            if (std::abs(x1 - (1.4 - 0.05)) < 0.02 && std::abs(y1 - (3.0 - 0.2 + 0.03)) < 1e-3 &&
                std::abs(x2 - (1.4 + 0.2 - 0.02)) < 1e-3) {
                found = true;
                const double slope = (y2 - y1) / (x2 - x1);
                EXPECT_NEAR(slope, 1.0, 0.35) << "roughly along the 45 degree face";
                EXPECT_LT(y2, 3.0 + 0.1) << "ends in the slab's top layer, not at its bottom";
            }
        }
        EXPECT_TRUE(found);
    }
}

// ---- The page.

// A road wall with a 0.6 m heel and a haunch: the haunch bar's label and the heel's main bar label
// would stand on each other. The later one moves clear, its shelf line with it, on either layout.
TEST(ReinforcementDrawing, ShortHeelWithAHaunchKeepsItsLabelsApart) {
    for (int layer : {0, 1}) {
        SCOPED_TRACE(layer);
        Dimensions d{3.0f, 0.8f, 0.2f, 0.3f, 0.55f, 0.15f, 0.6f, 0.5f, 0.45f, 0.35f, 0.35f, 0.3f, 0.3f};
        Bars bars;
        bars.a = bars.b = {2, 250, "D13"};
        bars.c = {2, 250, "D13"};
        bars.e = {2, 250, "D13"};
        bars.heelLoad = 20;  // the heel's main bars on top, next to the haunch
        bars.heelReaction = 5;
        bars.toeLoad = 1;
        bars.toeReaction = 5;
        bars.singleLayerCheck = layer;
        const PageRecorder page = pageOf(drawingOf(d, bars));
        const std::vector<TextRun> texts = textRuns(page.displayList());
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(
                    platform::textExtent(texts[i].x, texts[i].y, texts[i].text, texts[i].size)
                        .overlaps(platform::textExtent(texts[j].x, texts[j].y, texts[j].text, texts[j].size)))
                    << texts[i].text << " and " << texts[j].text;
        // The haunch's label stands on its shelf: 50 in from the shelf's start, 200 above it.
        const auto haunchLabel = std::find_if(texts.rbegin(), texts.rend(),
                                              [](const TextRun& t) { return t.text == "D13-300@(60)"; });
        ASSERT_NE(haunchLabel, texts.rend());
        const std::vector<LineOp> all = lineOps(page.displayList());
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const LineOp& l) {
            return l.y1 == l.y2 && std::abs(l.y1 - (haunchLabel->y + 200)) < 0.01 &&
                   std::abs(std::min(l.x1, l.x2) - (haunchLabel->x - 50)) < 0.01;
        }));
    }
}

// A wall too tall for the scale of its base is drawn smaller, whole, with its lowest dimension above
// the page number's line; walls that fit keep the scale of their base (above).
TEST(ReinforcementDrawing, TallWallIsDrawnWholeAboveThePageNumber) {
    for (int layer : {0, 1}) {
        SCOPED_TRACE(layer);
        Dimensions d{6.5f, 1.0f, 0.3f, 0.3f, 0.6f, 0.1f, 0.6f, 0.4f,
                     0.5f, 0.4f, 0.4f, 0.2f, 0.2f, 0.4f, 0.4f, 0.3f};
        Bars bars = fixture("double_heel_toe_key_haunch").bars;
        bars.singleLayerCheck = layer;
        const PageRecorder page = pageOf(drawingOf(d, bars));
        double lowest = 0;
        for (const LineOp& l : lineOps(page.displayList())) {
            for (double x : {l.x1, l.x2}) EXPECT_TRUE(x >= 0 && x <= drawingtest::kPageWidth) << x;
            for (double y : {l.y1, l.y2}) EXPECT_TRUE(y >= 0 && y <= report::kPageNumberY) << y;
            lowest = std::max({lowest, l.y1, l.y2});
        }
        for (const TextRun& t : textRuns(page.displayList())) {
            EXPECT_GE(t.x, 0);
            EXPECT_LE(t.x + platform::textWidth(t.text, t.size), drawingtest::kPageWidth) << t.text;
            EXPECT_LE(t.y + platform::lineHeight(t.size), report::kPageNumberY) << t.text;
        }
        // Down to the base width's line, 2500 below the level 500 under the underside (a key):
        // 7.8 m from the stem top to the underside, drawn over the room that leaves with a blank
        // line above the page number's.
        const drawing::DrawingFrame frame = frameOf(drawingOf(d, bars));
        EXPECT_NEAR(frame.Y(7.8) + 500 + 2500, lowest, 0.1);
        EXPECT_NEAR(frame.Y(7.8) + 500 + 2300 + 220, report::kPageNumberY - 220, 1);
        // The base width reads under it, and the labels high on the stem are there.
        EXPECT_TRUE(findText(page, "1,600"));
        EXPECT_TRUE(findText(page, "D22-250@(50)"));
    }
}

// A label longer than its shelf, hung on the side of its leader that the shelf runs to (the toe's
// and the key's labels run to the left), slides along the shelf clear of the leader's corner, and
// the shelf grows under it: no leader runs through its own label.
TEST(ReinforcementDrawing, LongLabelsStandClearOfTheirLeaders) {
    for (const drawingtest::Fixture& fixtureWall : drawingtest::fixtures()) {
        for (int layer : {0, 1}) {
            SCOPED_TRACE(std::string(fixtureWall.name) + (layer ? " one layer" : " two layers"));
            drawingtest::Fixture f = fixtureWall;
            // Two bar kinds make the toe's and the key's labels longer than their shelves.
            if (f.bars.e.kind >= 0) f.bars.e = {7, 100, "D19,D22"};
            if (f.bars.f.kind >= 0) f.bars.f = {7, 100, "D19,D22"};
            if (f.bars.g.kind >= 0) f.bars.g = {7, 100, "D19,D22"};
            f.bars.singleLayerCheck = layer;
            const PageRecorder page = pageOf(f);
            int shelves = 0;
            for (const TextRun& t : textRuns(page.displayList())) {
                const platform::TextExtent box = platform::textExtent(t.x, t.y, t.text, t.size);
                for (const LineOp& l : lineOps(page.displayList())) {
                    // A shelf: the leader's last stretch, 200 under its label's top, from the leader's
                    // corner (its first end) to beyond the label's start.
                    const bool shelf = l.y1 == l.y2 && std::abs(l.y1 - (t.y + 200)) < 0.01 &&
                                       std::min(l.x1, l.x2) <= t.x && t.x <= std::max(l.x1, l.x2);
                    if (!shelf) continue;
                    ++shelves;
                    EXPECT_FALSE(box.left < l.x1 && l.x1 < box.right)
                        << "\"" << t.text << "\" at " << t.x << ", " << t.y << " over its leader at x "
                        << l.x1;
                    EXPECT_LE(std::min(l.x1, l.x2), box.left) << t.text;
                }
            }
            EXPECT_GE(shelves, 3);
        }
    }
}

// A bar's label printed where an earlier label's leader runs keeps clear of that leader, as of the
// labels themselves.
TEST(ReinforcementDrawing, ALabelKeepsOffTheLeadersDrawnBeforeIt) {
    PageRecorder page;
    page.setFontSize(11);
    drawing::DrawingFrame frame;
    frame.figureScale = 1;
    drawing::Sheet sheet(page, frame);
    // Up from (5000, 6000) to a shelf at 5000 running left to 4000, the label over the shelf.
    sheet.labelAt({5000, 6000}, {{0, -1000}, {-1000, -1000}}, {-950, -1200}, "D13-300@(60)");
    // The next label's place lies across the leader's upright at x 5000.
    sheet.text(4600, 5400, "D10-300@(60)");
    const std::vector<TextRun> runs = textRuns(page.displayList());
    ASSERT_EQ(runs.size(), 2u);
    const platform::TextExtent box = platform::textExtent(runs[1].x, runs[1].y, runs[1].text, runs[1].size);
    EXPECT_FALSE(box.left < 5000 && 5000 < box.right && box.top < 6000 && 5000 < box.bottom)
        << "\"D10-300@(60)\" at " << runs[1].x << ", " << runs[1].y << " lies on the leader";
}

}  // namespace
