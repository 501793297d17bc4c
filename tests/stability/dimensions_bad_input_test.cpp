// "安定性の検討" computes nothing from a wall that cannot be built: a negative dimension or surcharge
// is refused with the focus in its box, and a wall whose resultant leaves the base ends on the
// calculation message naming the ground reaction, with no verdict shown.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/dimension_boxes.h"
#include "support/dimensions_screen.h"

namespace {

using dimensionstest::Screen;
using dimensionstest::Wall;
using platform::input::click;

constexpr const char* kNotNegative = dimensionstest::kNotNegativeMessage;
constexpr const char* kPositive = dimensionstest::kPositiveMessage;

void ready(Screen& s, const Wall& wall = dimensionstest::passingWall()) {
    s.completeResidentialNormal();
    s.handOver();
    s.type(wall);
    click(s.f4.opt1);
    if (s.f4.Frame2.visible()) click(s.f4.opt3);
    s.normalCriterion(&stability::Form14::opt1);
}

platform::TextBox& boxNamed(Screen& s, const std::string& name) {
    return dimensionstest::dimensionBox(name).in(s.f4);
}

struct SignRow {
    const char* box;
    const char* text;
    bool fence;    // the fence ticked
    bool refused;  // the command stops on the sign message
    const char* message = kNotNegative;
};

class DimensionSigns : public ::testing::TestWithParam<SignRow> {};

TEST_P(DimensionSigns, ANegativeValueIsRefusedInItsBox) {
    const SignRow& row = GetParam();
    Screen s;
    ready(s);
    if (row.fence) {
        click(s.f4.chk_F);
        Screen::retype(s.f4.Text15, "1");
    }
    platform::TextBox& box = boxNamed(s, row.box);
    if (box.visible()) {
        Screen::retype(box, row.text);
    } else {
        box.setText(row.text);  // hidden: left from an earlier fence
    }
    s.ui.clearLog();
    s.check();
    const auto messages = s.ui.messages();
    if (row.refused) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, row.message);
        EXPECT_EQ(messages[0].style, 256);
        EXPECT_EQ(messages[0].title, "エラーメッセージ");
        EXPECT_TRUE(box.hasFocus());
        EXPECT_EQ(box.selStart(), 0);
        EXPECT_FALSE(s.f4.Label38.visible());
        EXPECT_FALSE(s.app.stabilityCheckDone());
        EXPECT_EQ(s.app.stability.slidingSafety, 0);
    } else {
        EXPECT_TRUE(messages.empty()) << messages.front().text;
        EXPECT_TRUE(s.f4.Label38.visible());
        EXPECT_TRUE(s.app.stabilityCheckDone());
        EXPECT_GT(s.app.stability.slidingSafety, 0);
    }
}

// Each number below its range and at its lowest, and the stem and the slab at the stem at 0.
std::vector<SignRow> signRows() {
    using dimensionstest::Shown;
    std::vector<SignRow> rows;
    for (const dimensionstest::DimensionBox& b : dimensionstest::dimensionNumbers()) {
        const bool fence = b.shown == Shown::withFence;
        rows.push_back({b.name, b.refused, fence, true, b.range});
        if (b.lowest) rows.push_back({b.name, b.lowest, fence, false});
        // The stem and the slab at the stem cannot be without thickness.
        if (std::string_view(b.range) == kPositive) rows.push_back({b.name, "0", fence, true, kPositive});
    }
    // A hidden fence box is not read.
    rows.push_back({"Text15", "-1", false, false});
    // A number in the reading's own hexadecimal form is a number.
    rows.push_back({"Text19", "&H7FFF", false, false});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Boxes, DimensionSigns, ::testing::ValuesIn(signRows()), [](const auto& info) {
    std::string name =
        std::string(info.param.box) + (info.param.fence ? "Fence" : "") + "_" + std::to_string(info.index);
    return name;
});

// A refusal changes nothing: putting the box right gives the numbers of a run that was never refused.
TEST(DimensionSigns, APutRightBoxGivesTheSameResults) {
    Screen sound;
    ready(sound);
    sound.check();
    ASSERT_TRUE(sound.app.stabilityCheckDone());

    Screen s;
    ready(s);
    Screen::retype(s.f4.Text11, "-0.4");
    s.check();
    ASSERT_FALSE(s.app.stabilityCheckDone());
    Screen::retype(s.f4.Text11, "0.4");
    s.ui.clearLog();
    s.check();
    EXPECT_TRUE(s.ui.messages().empty());
    EXPECT_EQ(s.app.stability.slidingSafety, sound.app.stability.slidingSafety);
    EXPECT_EQ(s.app.stability.maxGroundReaction, sound.app.stability.maxGroundReaction);
    EXPECT_EQ(s.app.stability.eccentricity, sound.app.stability.eccentricity);
    EXPECT_EQ(Screen::row(s.f4.Label38, s.f4.Label39, s.f4.Label40),
              Screen::row(sound.f4.Label38, sound.f4.Label39, sound.f4.Label40));
}

// The toe-only wall with its toe typed away: the base is the stem's 0.5 m and the resultant falls
// outside it.
TEST(DimensionSigns, AResultantOutsideTheBaseShowsNoVerdict) {
    Screen s;
    Wall w;
    w.exposed = "2.5";
    w.embedment = "0.7";
    w.stemTop = "0";
    w.topWidth = "0.3";
    w.frontBatter = "0.2";
    w.bottomWidth = "0.5";
    w.heel = "0";
    w.slab = "0.4";
    w.heelEnd = "0";
    w.toe = "0";
    w.toeEnd = "0";
    w.backLoad = "10";
    ready(s, w);
    s.ui.clearLog();
    s.check();
    EXPECT_EQ(s.app.geometry.baseWidth, 0.5f);
    ASSERT_EQ(s.ui.messages().size(), 1u);
    EXPECT_EQ(s.ui.messages()[0].text,
              "数値を計算できませんでした：地盤反力\n入力した値を確認してください。");
    for (const platform::Label* l : {&s.f4.Label26, &s.f4.Label31, &s.f4.Label38, &s.f4.Label50})
        EXPECT_FALSE(l->visible()) << l->name();
    EXPECT_FALSE(s.app.stabilityCheckDone());
    EXPECT_EQ(s.app.stability.slidingSafety, 0);
}

}  // namespace
