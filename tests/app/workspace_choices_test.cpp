// What the screens ask the application about the choices of an earlier screen: the controls as they
// stand at that moment, and nothing chosen while that screen is not loaded (asking loads nothing).

#include <gtest/gtest.h>

#include "app/application.h"
#include "conditions/form3.h"
#include "platform/scripted_ui.h"
#include "stability/form4.h"

namespace {

using conditions::KaMode;
using stability::Choice;

// Only the Application is built. With neither screen loaded, kaMode has no value and wallOptions
// reports none and false. The two isLoaded checks show that asking loaded neither Form3 nor Form4.
TEST(WorkspaceChoices, NothingChosenWhileTheScreensAreNotLoaded) {
    platform::ScriptedUi ui;
    app::Application app(ui);
    EXPECT_FALSE(app.kaMode().has_value());
    const stability::WallOptions wall = app.wallOptions();
    EXPECT_EQ(wall.frontSoilIncluded, Choice::none);
    EXPECT_FALSE(wall.reduceBackSurchargeBy5);
    EXPECT_FALSE(wall.fencePresent);
    EXPECT_FALSE(app.isLoaded<conditions::Form3>());
    EXPECT_FALSE(app.isLoaded<stability::Form4>());
}

TEST(WorkspaceChoices, TheControlsAnswerAsTheyStandNow) {
    platform::ScriptedUi ui;
    app::Application app(ui);
    // form<Form3>() loads the screen. Setting opt2 after opt1 must clear opt1, because clearing
    // opt2 afterwards leaves kaMode with no value at all.
    auto& f3 = app.form<conditions::Form3>();
    EXPECT_FALSE(app.kaMode().has_value());
    f3.opt1.setValue(true);
    EXPECT_EQ(app.kaMode(), KaMode::typed);
    f3.opt2.setValue(true);
    EXPECT_EQ(app.kaMode(), KaMode::computed);
    f3.opt2.setValue(false);
    EXPECT_FALSE(app.kaMode().has_value());

    auto& f4 = app.form<stability::Form4>();
    struct Case {
        bool yes, no;
        int deduction, fence;
        Choice front;
    };
    // The three cases run on the same loaded Form4, so each answer must come from the controls as
    // just set and not from an earlier case. The check boxes' 1 and 0 become true and false.
    for (const Case& c : {Case{true, false, 1, 0, Choice::yes}, Case{false, true, 0, 1, Choice::no},
                          Case{false, false, 0, 0, Choice::none}}) {
        f4.opt3.setValue(c.yes);
        f4.opt4.setValue(c.no);
        f4.chk1.setValue(c.deduction);
        f4.chk_F.setValue(c.fence);
        const stability::WallOptions wall = app.wallOptions();
        EXPECT_EQ(wall.frontSoilIncluded, c.front);
        EXPECT_EQ(wall.reduceBackSurchargeBy5, c.deduction == 1);
        EXPECT_EQ(wall.fencePresent, c.fence == 1);
    }
}

}  // namespace
