// The dimensions screen's own behaviour: the back ground drawn for the slope on activation, the
// fence in each case, the check-method button, the way back, and the key options.

#include <gtest/gtest.h>

#include "app/mdi_form1.h"
#include "support/dimensions_screen.h"

namespace {

using dimensionstest::Screen;
using platform::input::click;

struct Point {
    int x, y;
    friend bool operator==(const Point&, const Point&) = default;
};

Point end(const platform::Line& l) { return {l.x2(), l.y2()}; }

// Each slope runs on a fresh Screen so one drawing cannot carry into the next. At slope "0" the
// ground end stays at x 6200 and its y is 2470; at "30" the y moves to 1315. In every case the
// load-top and last-vertical ends share one y.
TEST(DimensionsScreen, BackGroundFollowsTheSlope) {
    const struct {
        const char* slope;
        Point ground, loadTop, lastVerticalTop;
    } cases[] = {
        {"0", {6200, 2470}, {5790, 2230}, {5770, 2230}},
        // t = 0.57735 with the constant 3.14159.
        {"30", {6200, 1315}, {5790, 1329}, {5770, 1329}},
        {"-10", {6200, 2823}, {5790, 2505}, {5770, 2505}},
    };
    for (const auto& c : cases) {
        Screen s;
        s.completeResidentialNormal();
        // The slope is a const char*, so it is wrapped in std::string to compare text rather than
        // pointers. The "0" case leaves the conditions screen as completeResidentialNormal sets
        // it.
        if (std::string(c.slope) != "0") {
            conditionstest::Screen::retype(s.form3.Text7, c.slope);
            // cmd6 commits the retyped slope on the conditions screen before the hand-over draws
            // from it.
            click(s.form3.cmd6);
        }
        // The back lines are drawn on hand-over, so they are read only after it.
        s.handOver();
        EXPECT_EQ(end(s.f4.linBackGround), c.ground) << c.slope;
        EXPECT_EQ(s.f4.linBackGround.borderWidth(), 2);
        EXPECT_EQ(end(s.f4.linBackLoadTop), c.loadTop) << c.slope;
        EXPECT_EQ(end(s.f4.linBackLoad13), c.lastVerticalTop) << c.slope;
        // x1 equals the expected end x of 5770 in every case, so this line stays vertical and only
        // its top follows the slope.
        EXPECT_EQ(s.f4.linBackLoad13.x1(), 5770);
    }
}

TEST(DimensionsScreen, FenceIsForTheNormalCase) {
    Screen s;
    s.completeResidentialNormal();
    s.handOver();
    auto& f = s.f4;
    EXPECT_FALSE(f.Text15.visible());
    // Results are put on view first; otherwise a withdrawal could not be told from nothing having
    // been shown.
    s.resultsOnView();
    // Ticking shows the fence and withdraws nothing until the height is typed.
    click(f.chk_F);
    EXPECT_TRUE(f.Text15.visible());
    EXPECT_TRUE(f.Line42.visible());
    EXPECT_EQ(f.Label54.caption(), "1kN/m");
    EXPECT_FALSE(s.stabilityWithdrawn());
    // The height is entered through key input; setText would raise no key event and would not
    // withdraw.
    platform::input::type(f.Text15, "1.2");
    EXPECT_TRUE(s.stabilityWithdrawn());
    // Unticking empties the height and withdraws.
    s.resultsOnView();
    click(f.chk_F);
    EXPECT_EQ(f.Text15.text(), "");
    EXPECT_FALSE(f.Text15.visible());
    EXPECT_TRUE(s.stabilityWithdrawn());
    EXPECT_TRUE(s.toolbarWithdrawn());

    // A visit in the seismic case takes the fence away ...
    click(f.chk_F);
    // setText leaves a ticked fence with a height in place while leaving through cmd2, without
    // withdrawing anything on its own.
    f.Text15.setText("1.2");
    click(f.cmd2);
    s.completeResidentialSeismic(&conditions::Form25::opt_K1);
    s.resultsOnView();
    s.handOver();
    EXPECT_EQ(f.chk_F.value(), 0);
    EXPECT_FALSE(f.chk_F.visible());
    EXPECT_EQ(f.Text15.text(), "");
    EXPECT_FALSE(f.Label54.visible());
    EXPECT_TRUE(s.stabilityWithdrawn());
    // ... and the normal case brings the box back.
    click(f.cmd2);
    s.normalCase();
    // cmd6 commits the retyped box, as in the slope cases, before the hand-over.
    conditionstest::Screen::retype(s.form3.Text10, "20");
    click(s.form3.cmd6);
    s.handOver();
    EXPECT_TRUE(f.chk_F.visible());
    EXPECT_TRUE(f.chk_F.enabled());
}

TEST(DimensionsScreen, BackToTheConditionsTouchesNothing) {
    Screen s;
    s.completeResidentialNormal();
    s.handOver();
    s.type(dimensionstest::passingWall());
    // The conditions form is moved away so that reading 0 after the return shows cmd2 puts it
    // back.
    s.form3.setLeft(900);
    s.resultsOnView();
    click(s.f4.cmd2);
    EXPECT_FALSE(s.f4.visible());
    EXPECT_TRUE(s.form3.visible());
    EXPECT_EQ(s.form3.left(), 0);
    EXPECT_TRUE(s.form3.Text1.hasFocus());
    EXPECT_FALSE(s.toolbarWithdrawn());
    s.handOver();
    // A second hand-over after the round trip must keep the typed dimension boxes; Text6 is read
    // as a sample.
    EXPECT_EQ(s.f4.Text6.text(), "0.4");
}

TEST(DimensionsScreen, CheckMethodButtonPreparesTheDialogOfTheCase) {
    Screen s;
    s.completeResidentialNormal();
    s.handOver();
    auto& d14 = s.app.form<stability::Form14>();
    // opt5 is set beforehand, so a false value afterwards shows cmd4 cleared it.
    d14.opt5.setValue(true);
    click(s.f4.cmd4);
    // No cohesion: the effective-width choice is neither asked for nor kept.
    EXPECT_FALSE(d14.opt5.value());
    EXPECT_FALSE(d14.opt5.enabled());
    EXPECT_FALSE(d14.lbl1.enabled());
    EXPECT_TRUE(d14.visible());
    click(d14.cmd2);
    // The cohesion is set directly in the design data to reach the case where opt4 is offered.
    s.app.design.foundationCohesion = 5;
    click(s.f4.cmd4);
    EXPECT_TRUE(d14.opt4.enabled());
    d14.opt4.setValue(true);
    click(d14.cmd2);
    // After closing with cmd2 and reopening, opt4 must still hold its choice.
    click(s.f4.cmd4);
    EXPECT_TRUE(d14.opt4.value());

    for (auto method : {&conditions::Form25::opt_K1, &conditions::Form25::opt_K2}) {
        Screen q;
        q.completeResidentialSeismic(method);
        q.handOver();
        auto& d21 = q.app.form<stability::Form21>();
        // chk1 is forced on beforehand so the expectations show what cmd4 sets, not what was left
        // over.
        d21.chk1.setEnabled(true);
        d21.chk1.setValue(1);
        click(q.f4.cmd4);
        // Member pointers are compared: only opt_K2 leaves chk1 enabled and ticked, while opt_K1
        // disables and clears it.
        const bool inertia = method == &conditions::Form25::opt_K2;
        EXPECT_EQ(d21.chk1.enabled(), inertia);
        EXPECT_EQ(d21.chk1.value(), inertia ? 1 : 0);
        EXPECT_FALSE(d21.opt7.enabled());
    }
}

TEST(DimensionsScreen, SwitchingTheKeyKeepsTheCheckDone) {
    Screen s;
    s.completeResidentialNormal();
    s.handOver();
    auto& f = s.f4;
    EXPECT_FALSE(f.cmd5.visible());
    s.resultsOnView();
    click(f.opt6);
    EXPECT_TRUE(f.cmd5.visible());
    EXPECT_FALSE(f.Label26.visible());
    EXPECT_TRUE(s.app.stabilityCheckDone());
    EXPECT_FALSE(s.toolbarWithdrawn()) << "the check stands: preview and print stay offered";
    // The key dialog and the geometry are given a height of 0.3, so switching back with opt5 must
    // show both discarded.
    s.app.form<stability::Form19>().txt1.setText("0.3");
    s.app.geometry.keyHeight = 0.3f;
    click(f.opt5);
    EXPECT_FALSE(f.cmd5.visible());
    EXPECT_FALSE(s.app.isLoaded<stability::Form19>());
    EXPECT_EQ(s.app.geometry.keyHeight, 0);
    EXPECT_TRUE(s.app.stabilityCheckDone());
}

TEST(DimensionsScreen, NoteOnTheBackSurcharge) {
    Screen s;
    s.completeResidentialNormal();
    s.handOver();
    // The log is cleared so that only events from this click are scanned. The scan covers the
    // whole log because other events may come before the modal.
    s.ui.clearLog();
    click(s.f4.cmd6);
    ASSERT_FALSE(s.ui.events.empty());
    bool shown = false;
    for (const auto& e : s.ui.events)
        shown |= e.kind == platform::ScriptedUi::Kind::modal && e.text == "Form23";
    EXPECT_TRUE(shown);
}

}  // namespace
