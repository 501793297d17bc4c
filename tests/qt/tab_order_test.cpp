/*
 * Checks the order in which Tab moves between a probe dialog's controls. The fixture shows the
 * dialog, and each test asks the Qt tab-order search for the next or previous stop, starting from
 * a control or from none, and reads the answer as a name.
 */
#include "platform/qt/tab_order.h"

#include <gtest/gtest.h>

#include "platform/scripted_ui.h"
#include "qt_test_forms.h"

using namespace platform;

namespace {

struct TabOrderTest : ::testing::Test {
    ScriptedUi ui;
    qttest::TestRuntime rt{ui};
    // Declared after rt, which it is loaded from; members are built in declaration order, so it
    // cannot move above rt.
    qttest::DialogProbe& f = rt.form<qttest::DialogProbe>();
    void SetUp() override { f.show(); }
    std::string next(const Control* from, bool forward = true) {
        const Control* to = qt::nextInTabOrder(f, from, forward);
        return to ? to->name() : "none";
    }
};

TEST_F(TabOrderTest, FollowsTabIndexAndWrapsAround) {
    // TabIndex 0 for all but Text2 (1), Text1 (2) and cmd1 (3); equal indexes in declaration order.
    EXPECT_EQ(next(nullptr), "optA");
    EXPECT_EQ(next(&f.optA), "optB");
    EXPECT_EQ(next(&f.cbo2), "Text2");
    EXPECT_EQ(next(&f.Text2), "Text1");
    EXPECT_EQ(next(&f.cmd1), "optA");
    EXPECT_EQ(next(&f.optA, false), "cmd1");
    EXPECT_EQ(next(nullptr, false), "cmd1");
}

TEST_F(TabOrderTest, SkipsWhatCannotTakeTheFocusAndTheOptionsThatAreOff) {
    f.optB.setValue(true);
    EXPECT_EQ(next(nullptr), "optB") << "of a group only the option that is on";
    f.chk1.setEnabled(false);
    f.Frame1.setVisible(false);
    EXPECT_EQ(next(nullptr), "cbo1");
    // The search starts at optA's place even though optA is no longer a stop, and it passes over
    // optB and chk1.
    EXPECT_EQ(next(&f.optA), "cbo1") << "a control that is no stop still has its place";
}

TEST_F(TabOrderTest, NoOtherStopMeansNowhere) {
    for (Control* c : f.allControls()) {
        if (c != &f.Text1) c->setEnabled(false);
    }
    // Text1 is the only stop, and starting from it gives no control rather than Text1 again.
    EXPECT_EQ(next(&f.Text1), "none");
    EXPECT_EQ(next(nullptr), "Text1");
}

}  // namespace
