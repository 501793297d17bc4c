// A line of a form's drawing keeps clear of the captions it would run through or touch, and leaves
// alone those it passes beside (the rules of a table round its cells).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/line_clearance.h"
#include "platform/scripted_ui.h"
#include "support/test_forms.h"

using namespace platform;

namespace {

// A form with one label and one line, nothing else.
class Sketch : public Form {
public:
    explicit Sketch(testforms::TestRuntime& rt) : Form(rt, "Sketch", 8000, 6000) {}
    Label caption{*this, "caption", {2000, 1000, 1200, 195}, "上載荷重"};
    Line line{*this, "line", 0, 0, 0, 0};
};

TEST(LineClearance, ACaptionCoversItsCharactersWithoutTheBlanksAroundThem) {
    ScriptedUi ui;
    testforms::TestRuntime rt{ui};
    Sketch& f = rt.form<Sketch>();
    const struct {
        const char* text;
        Alignment alignment;
        Rect box;
    } cases[] = {
        {"上載荷重", Alignment::left, {2000, 1000, 720, 180}},
        {" m", Alignment::left, {2090, 1000, 90, 180}},
        {"上載荷重", Alignment::center, {2240, 1000, 720, 180}},
        {"kN/m2", Alignment::right, {2750, 1000, 450, 180}},
        // Two lines: the box of both; a line wider than the label wraps across its width.
        {"ΔPA\nh", Alignment::left, {2000, 1000, 360, 360}},
        {"擁壁の形状は印刷イメージで確認", Alignment::left, {2000, 1000, 1200, 540}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        f.caption.setCaption(c.text);
        f.caption.setAlignment(c.alignment);
        EXPECT_EQ(captionBox(f.caption), c.box);
    }
    f.caption.setCaption("　 ");
    EXPECT_EQ(captionBox(f.caption), std::nullopt) << "blanks cover nothing";
}

TEST(LineClearance, ALineStopsShortOfACaptionItWouldTouchAndGoesOnPastIt) {
    ScriptedUi ui;
    testforms::TestRuntime rt{ui};
    Sketch& f = rt.form<Sketch>();  // the caption covers 2000..2720 across, 1000..1180 down
    const struct {
        const char* name;
        int x1, y1, x2, y2;
        std::vector<Segment> parts;
    } cases[] = {
        {"through the middle", 1000, 1090, 4000, 1090, {{1000, 1090, 1955, 1090}, {2765, 1090, 4000, 1090}}},
        {"ending inside, rising into it", 1000, 2180, 2360, 1090, {{1000, 2180, 2191.6, 1225}}},
        {"ending just under it", 1000, 1190, 2500, 1190, {{1000, 1190, 1955, 1190}}},
        {"beside it, as a table's rule", 1000, 1210, 4000, 1210, {{1000, 1210, 4000, 1210}}},
        {"beside its blank", 2000 - 30, 500, 2000 - 30, 1500, {{1970, 500, 1970, 1500}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.line.setPoints(c.x1, c.y1, c.x2, c.y2);
        const std::vector<Segment> parts = drawnParts(f.line);
        ASSERT_EQ(parts.size(), c.parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_NEAR(parts[i].x1, c.parts[i].x1, 0.5);
            EXPECT_NEAR(parts[i].y1, c.parts[i].y1, 0.5);
            EXPECT_NEAR(parts[i].x2, c.parts[i].x2, 0.5);
            EXPECT_NEAR(parts[i].y2, c.parts[i].y2, 0.5);
        }
    }
    f.line.setPoints(1000, 1090, 4000, 1090);
    f.caption.setVisible(false);
    EXPECT_EQ(drawnParts(f.line).size(), 1u) << "a hidden caption leaves the line whole";
}

}  // namespace
