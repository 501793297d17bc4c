// The shear-key dialogs: "突起の計算" with the guides and the reaction schematic of the last run,
// "計算" with its three checks, the clicks into the boxes and their clearing, and the Enter chain.

#include <gtest/gtest.h>

#include <variant>

#include "app/mdi_form1.h"
#include "calc/stability_checks.h"
#include "platform/page_recorder.h"
#include "stability/key_schematic.h"
#include "support/dimensions_screen.h"

namespace {

using dimensionstest::Screen;
using platform::input::click;
using platform::input::kEnter;
using platform::input::key;

// The passing wall on a base 3.0 m wide, checked once.
void checked(Screen& s) {
    s.completeResidentialNormal();
    s.handOver();
    auto wall = dimensionstest::passingWall();
    wall.heel = "2.2";
    s.type(wall);
    click(s.f4.opt1);
    click(s.f4.opt3);
    s.normalCriterion(&stability::Form14::opt1);
    s.check();
}

std::string guides(const stability::Form19& d) {
    return d.lbl1.caption() + " " + d.lbl2.caption() + " " + d.lbl3.caption() + " " + d.lbl4.caption() + " " +
           d.lbl5.caption();
}

TEST(KeyDialogs, KeyCalculationShowsTheGuidesOfTheBase) {
    Screen s;
    checked(s);
    click(s.f4.opt6);
    click(s.f4.cmd5);
    auto& d = s.app.form<stability::Form19>();
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(guides(d), "3.000 0.300 0.450 1.000 2.000");
    EXPECT_FALSE(d.surface.displayList().empty());
}

TEST(KeyDialogs, KeyCalculationWithoutAStandardShowsNothing) {
    Screen s;
    checked(s);
    click(s.f4.opt6);
    s.form3.opt_T.setValue(false);
    s.ui.clearLog();
    click(s.f4.cmd5);
    EXPECT_TRUE(s.ui.events.empty() || s.ui.messages().empty());
    EXPECT_FALSE(s.app.isLoaded<stability::Form19>() && s.app.form<stability::Form19>().visible());
    EXPECT_FALSE(s.app.isLoaded<stability::Form26>());
}

// A base of no width is no wall: its stem is refused before anything is run.
TEST(KeyDialogs, KeyCalculationOnNoBaseIsRefused) {
    Screen s;
    checked(s);
    click(s.f4.opt6);
    for (platform::TextBox* box : {&s.f4.Text11, &s.f4.Text12, &s.f4.Text13}) box->setText("0");
    s.ui.clearLog();
    click(s.f4.cmd5);
    EXPECT_EQ(s.takeMessages(), std::vector<std::string>{"0より大きい数値を入力してください。"});
    EXPECT_TRUE(s.f4.Text11.hasFocus());
    EXPECT_FALSE(s.app.isLoaded<stability::Form19>() && s.app.form<stability::Form19>().visible());
}

// A run that cannot be had (the resultant beyond a base of the stem alone) ends with the
// calculation message and offers nothing.
TEST(KeyDialogs, KeyCalculationThatFailsEndsWithTheCalculationMessage) {
    Screen s;
    checked(s);
    click(s.f4.opt6);
    for (platform::TextBox* box : {&s.f4.Text12, &s.f4.Text7, &s.f4.Text13, &s.f4.Text9}) box->setText("0");
    s.app.mdi().Toolbar1.setButtonEnabled(app::kToolbarPreview, true);
    s.ui.clearLog();
    click(s.f4.cmd5);
    ASSERT_EQ(s.ui.messages().size(), 1u);
    EXPECT_NE(s.ui.messages()[0].text.find("数値を計算できませんでした"), std::string::npos);
    EXPECT_FALSE(s.app.isLoaded<stability::Form19>() && s.app.form<stability::Form19>().visible());
    EXPECT_FALSE(s.app.stabilityCheckDone());
    EXPECT_FALSE(s.app.mdi().Toolbar1.button(app::kToolbarPreview).enabled);
}

TEST(KeyDialogs, CalculateRequiresHeightPositionWidthInThisOrder) {
    const struct {
        const char *height, *position, *width, *message, *focus;
    } cases[] = {
        {"", "", "", "突起の高さを入力してください。", "txt1"},
        {"", "1", "0.3", "突起の高さを入力してください。", "txt1"},
        {"0.3", "", "", "突起の位置を入力してください。", "txt2"},
        {"0.3", "1", "", "突起の巾を入力してください。", "txt3"},
    };
    for (const auto& c : cases) {
        Screen s;
        checked(s);
        click(s.f4.opt6);
        auto& d = s.app.form<stability::Form26>();
        d.show();
        d.txt1.setText(c.height);
        d.txt2.setText(c.position);
        d.txt3.setText(c.width);
        s.ui.clearLog();
        click(d.cmd1);
        ASSERT_EQ(s.ui.messages().size(), 1u);
        EXPECT_EQ(s.ui.messages()[0].text, c.message);
        EXPECT_EQ(s.ui.messages()[0].title, "エラーメッセージ");
        EXPECT_EQ(s.app.focusedControl()->name(), c.focus);
        EXPECT_EQ(static_cast<platform::TextBox*>(s.app.focusedControl())->selLength(), 0);
        EXPECT_TRUE(d.visible());
    }
}

// A key checked under the residential standard: the sliding row and the row without the key on view.
void checkedWithKey(Screen& s) {
    checked(s);
    click(s.f4.opt6);
    auto& d = s.app.form<stability::Form19>();
    d.txt1.setText("0.3");
    d.txt2.setText("1");
    d.txt3.setText("0.3");
    s.check();
    ASSERT_TRUE(s.f4.Label49.visible());
    ASSERT_FALSE(s.f4.Label39.caption().empty());
}

void expectSlidingRowsEmptied(Screen& s) {
    EXPECT_FALSE(s.f4.Label49.visible());
    for (const platform::Label* l :
         {&s.f4.Label38, &s.f4.Label39, &s.f4.Label40, &s.f4.Label46, &s.f4.Label47, &s.f4.Label48}) {
        EXPECT_EQ(l->caption(), "") << l->name();
    }
    // The other rows and the check stay.
    EXPECT_TRUE(s.f4.Label26.visible());
    EXPECT_FALSE(s.f4.Label27.caption().empty());
    EXPECT_TRUE(s.app.stabilityCheckDone());
    EXPECT_TRUE(s.app.mdi().Toolbar1.button(app::kToolbarPreview).enabled);
}

// A key lies under the base. One that a narrower base leaves sticking out is no key the check can
// judge: it is asked for again, and "計算" names where it may lie.
TEST(KeyDialogs, AKeyBeyondTheBaseIsAskedForAgain) {
    Screen s;
    checkedWithKey(s);  // on a base 3.0 m wide, 0.3 m wide at 1 m from the toe end
    Screen::retype(s.f4.Text12, "0.4");
    s.ui.modalActions.push_back([](platform::Form& f) { click(static_cast<stability::Form19&>(f).cmd1); });
    s.ui.clearLog();
    s.check();
    EXPECT_EQ(s.takeMessages(), (std::vector<std::string>{"突起の計算をしてください。",
                                                          "0を超え0.2以下の数値を入力してください。"}));
    EXPECT_EQ(s.app.form<stability::Form19>().lbl1.caption(), "1.200");
    EXPECT_EQ(s.app.geometry.keyHeight, 0);
    for (const platform::Label* l : {&s.f4.Label38, &s.f4.Label39, &s.f4.Label40})
        EXPECT_FALSE(l->visible() && !l->caption().empty()) << l->name();
}

// A key of no height is no key, and needs no width.
TEST(KeyDialogs, CalculateAcceptsNoKeyAndEmptiesTheSlidingRows) {
    Screen s;
    checkedWithKey(s);
    auto& d = s.app.form<stability::Form19>();
    d.show();
    d.txt1.setText("0");
    d.txt2.setText("0");
    d.txt3.setText("0");
    s.ui.clearLog();
    click(d.cmd1);
    EXPECT_TRUE(s.ui.messages().empty());
    EXPECT_FALSE(d.visible());
    EXPECT_TRUE(s.f4.cmd2.hasFocus());
    expectSlidingRowsEmptied(s);
}

TEST(KeyDialogs, ClickIntoABoxEmptiesWhatTheKeyDecides) {
    Screen s;
    checkedWithKey(s);
    auto& f7 = s.form7();
    f7.Combo7.setText("D13");
    f7.Label34.setCaption("250");
    f7.Text_t1.setText("200");
    f7.lbl_t4.setCaption("O.K");
    f7.cmd7.setEnabled(true);
    f7.chk1.setEnabled(true);
    s.app.state.sectionCalcDone = 1;
    auto& d = s.app.form<stability::Form26>();
    d.show();
    d.txt2.setText("1.25");
    click(d.txt2);
    EXPECT_EQ(d.txt2.selLength(), 4);
    // Row G goes, and with it the section calculation: nothing reports the old key's stresses.
    expectSlidingRowsEmptied(s);
    EXPECT_EQ(f7.Combo7.text(), "");
    EXPECT_EQ(f7.Label34.caption(), "");
    EXPECT_EQ(f7.Text_t1.text(), "");
    EXPECT_EQ(f7.lbl_t4.caption(), "");
    EXPECT_FALSE(f7.cmd7.enabled());
    EXPECT_FALSE(f7.chk1.enabled());
    EXPECT_EQ(s.app.state.sectionCalcDone, 0);
    EXPECT_TRUE(s.app.mdi().Toolbar1.button(app::kToolbarPrint).enabled) << "the check stands";
    EXPECT_FALSE(s.app.mdi().Toolbar1.button(app::kToolbarSave).enabled);
}

TEST(KeyDialogs, EnterGoesHeightWidthPositionCalculate) {
    Screen s;
    checkedWithKey(s);
    auto& d = s.app.form<stability::Form19>();
    d.show();
    platform::input::focus(d.txt1);
    platform::input::type(d.txt1, "5");
    // Typing clears nothing.
    EXPECT_FALSE(s.f4.Label39.caption().empty());
    key(d.txt1, kEnter);
    EXPECT_TRUE(d.txt3.hasFocus());
    EXPECT_EQ(d.txt3.selLength(), 3);
    key(d.txt3, kEnter);
    EXPECT_TRUE(d.txt2.hasFocus());
    key(d.txt2, kEnter);
    EXPECT_TRUE(d.cmd1.hasFocus());
    EXPECT_EQ(d.txt1.text(), "5");
}

// ---- the schematics

struct Drawn {
    std::vector<platform::LineOp> lines;
    std::vector<platform::TextRun> labels;
    bool hasLine(int x1, int y1, int x2, int y2) const {
        for (const auto& l : lines)
            if (l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2) return true;
        return false;
    }
    std::string labelAt(int x, int y) const {
        for (const auto& t : labels)
            if (t.x == x && t.y == y) return t.text;
        return "";
    }
};

Drawn draw(stability::KeyDialogKind kind, float e, float B) {
    platform::PageRecorder page({9});
    // The reaction as a run with this e and B judges it.
    stability::StabilityResults r;
    r.eccentricity = e;
    stability::WallGeometry g;
    g.baseWidth = B;
    g.stemBottomWidth = B;
    stability::recordDecisions(g, 0, {}, r);
    stability::drawReactionSchematic(page, kind, r);
    Drawn d;
    for (const auto& op : page.displayList()) {
        if (const auto* l = std::get_if<platform::LineOp>(&op)) d.lines.push_back(*l);
        if (const auto* t = std::get_if<platform::TextRun>(&op)) d.labels.push_back(*t);
    }
    return d;
}

TEST(ReactionSchematic, FourCasesOfEachDialog) {
    using K = stability::KeyDialogKind;
    const struct {
        K kind;
        float e;
        int lines;
        const char* larger;  // the label of the larger ordinate
        int largerX;         // where it stands: left of the toe or right of the heel
        bool zeroPoint;      // the triangle's end of contact, marked under the base
    } cases[] = {
        {K::residentialLand, 0.2f, 6, "σmax", 1000, false},
        {K::residentialLand, -0.2f, 6, "σmax", 3650, false},
        {K::residentialLand, 0.8f, 6, "σmax", 1000, true},
        {K::residentialLand, -0.8f, 6, "σmax", 3650, true},
        {K::roadEarthwork, 0.2f, 5, "σ1", 1200, false},
        {K::roadEarthwork, -0.2f, 5, "σ1", 3650, false},
        {K::roadEarthwork, 0.8f, 5, "σ1", 1000, true},
        {K::roadEarthwork, -0.8f, 5, "σ1", 3650, true},
    };
    for (const auto& c : cases) {
        const Drawn d = draw(c.kind, c.e, 3.0f);
        EXPECT_EQ(static_cast<int>(d.lines.size()), c.lines) << c.e;
        bool found = false;
        for (const auto& t : d.labels) found |= t.text == c.larger && t.x == c.largerX;
        EXPECT_TRUE(found) << c.e;
        const bool zero = d.hasLine(3400, 4500, 3400, 4140) || d.hasLine(1760, 4500, 1760, 4140);
        EXPECT_EQ(zero, c.zeroPoint) << c.e;
    }
    // The wedge's front end is marked only under the residential standard.
    EXPECT_EQ(draw(K::residentialLand, 0.2f, 3.0f).labelAt(1860, 3600), "σ1");
    EXPECT_EQ(draw(K::roadEarthwork, 0.2f, 3.0f).labelAt(2630, 3550), "σ3");
}

TEST(ReactionSchematic, TriangleFromOneSixthCentredUniform) {
    using K = stability::KeyDialogKind;
    // |e|/B exactly 1/6 (0.5 / 3.0 in single precision): the dialogs draw the triangle.
    EXPECT_TRUE(draw(K::residentialLand, 0.5f, 3.0f).hasLine(3400, 4500, 3400, 4140));
    EXPECT_TRUE(draw(K::roadEarthwork, -0.5f, 3.0f).hasLine(1760, 4500, 1760, 4140));
    EXPECT_FALSE(draw(K::residentialLand, 0.49f, 3.0f).hasLine(3400, 4500, 3400, 4140));
    // e = 0: the reaction is the same at both ends; no zero point.
    for (K kind : {K::residentialLand, K::roadEarthwork}) {
        const Drawn d = draw(kind, 0.0f, 3.0f);
        EXPECT_TRUE(d.hasLine(1560, 3420, 1560, 3850));
        EXPECT_TRUE(d.hasLine(3600, 3420, 3600, 3850));
        EXPECT_TRUE(d.hasLine(1560, 3850, 3600, 3850));
        EXPECT_FALSE(d.hasLine(3400, 4500, 3400, 4140) || d.hasLine(1760, 4500, 1760, 4140));
    }
}

}  // namespace
