// The design-conditions screen: New and activation, the standard and case buttons, the KA, μ and
// cohesion choices, the soil combos, and what each of them withdraws.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "app/mdi_form1.h"
#include "stability/form14.h"
#include "stability/form21.h"
#include "support/conditions_screen.h"
#include "support/dimensions_screen.h"
#include "support/form_state.h"

namespace {

using conditions::Form25;
using conditions::Form3;
using conditionstest::Screen;
using platform::input::click;
using platform::input::kEnter;
using platform::input::key;

// Whole text selected means the caret is at 0 and the selection runs the full length. An empty box
// passes with 0 and 0.
bool wholeTextSelected(const platform::TextBox& box) {
    return box.selStart() == 0 && box.selLength() == box.length();
}

TEST(DesignConditionsScreen, NewShowsTheNormalCaseWithTheFocusInTheSite) {
    Screen s;
    Form3& f = s.form3;
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.left(), 0);
    EXPECT_EQ(f.top(), 0);
    EXPECT_TRUE(f.Text1.hasFocus());
    EXPECT_FALSE(f.Text13.visible());
    EXPECT_FALSE(f.Label11.visible());
    EXPECT_FALSE(f.Label12.visible());
    EXPECT_FALSE(f.cmd4.enabled());
    EXPECT_FALSE(f.cmd7.enabled());
    EXPECT_EQ(s.app.state.currentScreen, app::kConditionsScreen);
    // The activation created the later screens hidden.
    EXPECT_TRUE(s.app.isLoaded<stability::Form4>());
    EXPECT_TRUE(s.app.isLoaded<section::Form7>());
    EXPECT_FALSE(s.form4().visible());
    EXPECT_FALSE(s.form7().visible());
}

// A δ computed in the last project is not the new project's: New and Close forget the flag.
TEST(DesignConditionsScreen, NewAndCloseForgetTheComputedDelta) {
    // Each path gets a fresh Screen, so the flag set in one run cannot carry into the other.
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "Close" : "New");
        Screen s;
        s.design().deltaDerivedFlag = 1;
        if (close) {
            // The Close path queues the same single OK answer as the New path.
            s.ui.answers.push_back(platform::kOk);
            platform::input::menu(s.app.mdi().Men_FCls);
        } else {
            s.ui.answers.push_back(platform::kOk);  // the Close question
            platform::input::menu(s.app.mdi().Men_FNew);
        }
        // The flag ends with no value at all. "常時" instead sets it to 0, as
        // NormalCaseDropsTheSeismicInputs expects.
        EXPECT_FALSE(s.design().deltaDerivedFlag.has_value());
    }
}

// Back from the dimensions screen: the activation hides the later screens and makes this one current
// again, also after they set their own numbers.
TEST(DesignConditionsScreen, ActivationHidesTheLaterScreens) {
    Screen s;
    // A complete normal residential case lets cmd3 move on to form4.
    s.completeResidentialNormal();
    click(s.form3.cmd3);
    ASSERT_TRUE(s.form4().visible());
    s.form7().show();
    // Showing form7 makes the section screen current. The assert proves it, so the later check
    // shows the activation itself restored the conditions screen.
    ASSERT_EQ(s.app.state.currentScreen, app::kSectionScreen);
    platform::input::activate(s.form3);
    EXPECT_FALSE(s.form4().visible());
    EXPECT_FALSE(s.form7().visible());
    EXPECT_EQ(s.app.state.currentScreen, app::kConditionsScreen);
}

TEST(DesignConditionsScreen, StandardSwitchesSoilListsAndCaptions) {
    Screen s;
    Form3& f = s.form3;
    // cbo1 takes a list entry while cbo2 gets a typed kind that is not in the list. After the
    // switch both end empty with no index, so typed kinds are dropped too.
    platform::input::choose(f.cbo1, 3);
    platform::input::focus(f.cbo2);
    platform::input::type(f.cbo2, "まさ土");
    Screen::retype(f.Text2, "24");
    s.resultsOnView();
    click(f.opt_D);
    // The road list has six kinds against the residential seven.
    const std::vector<std::string> road = {"岩盤", "礫質土", "砂質土", "粘性土", "関東ローム", "改良地盤"};
    EXPECT_EQ(f.cbo1.items(), road);
    EXPECT_EQ(f.cbo2.items(), road);
    EXPECT_EQ(f.cbo1.text(), "");
    EXPECT_EQ(f.cbo2.text(), "");
    EXPECT_EQ(f.cbo1.listIndex(), -1);
    EXPECT_EQ(f.Label56.caption(), "コンクリートの設計基準強度：σck=");
    EXPECT_EQ(f.Label54.caption(), "地盤の許容支持力度（長期）：qa=");
    EXPECT_EQ(f.Label50.caption(), "せん断抵抗角：φ=");
    EXPECT_EQ(f.Label46.caption(), "せん断抵抗角：φ=");
    // After the switch, focus goes to Text2 with its whole text selected.
    EXPECT_TRUE(f.Text2.hasFocus());
    EXPECT_TRUE(wholeTextSelected(f.Text2));
    EXPECT_TRUE(s.stabilityWithdrawn());
    EXPECT_TRUE(s.toolbarWithdrawn());
    EXPECT_TRUE(s.sectionCleared());

    click(f.opt_T);
    const std::vector<std::string> residential = {"岩",   "砂利",       "砂質土",  "シルト",
                                                  "粘土", "関東ローム", "改良地盤"};
    EXPECT_EQ(f.cbo1.items(), residential);
    EXPECT_EQ(f.Label56.caption(), "コンクリートの設計基準強度：Fc=");
    // The Label54 caption set by opt_T differs from the one StateAtCreation expects, so switching
    // back does not restore the created caption.
    EXPECT_EQ(f.Label54.caption(), "地盤の許容応力度（長期）：fe=");
    EXPECT_EQ(f.Label50.caption(), "内部摩擦角：φ=");
    EXPECT_EQ(f.Label46.caption(), "内部摩擦角：φ=");
}

// "常時" withdraws KA, δ and every seismic input: the dialogs of the seismic case start empty again.
TEST(DesignConditionsScreen, NormalCaseDropsTheSeismicInputs) {
    Screen s;
    Form3& f = s.form3;
    click(f.opt_T);
    s.seismicCase();
    // opt_K2 with 0.2 and 0.1 sets both seismic coefficients, which the normal case must reset to
    // 0.
    s.seismicCoefficients(&Form25::opt_K2, "0.2", "0.1");
    Screen::retype(f.Text13, "295");
    Screen::retype(f.Text7, "0");
    Screen::retype(f.Text8, "30");
    click(f.cmd7);
    click(f.cmd6);
    // These asserts make sure cmd7 and cmd6 really produced a δ flag and a KA, so the emptiness
    // checked after cmd1 is its own doing.
    ASSERT_EQ(s.design().deltaDerivedFlag, 1);
    ASSERT_FALSE(f.Text15.text().empty());
    // Form21 is loaded here so that the later isLoaded check proves cmd1 unloaded it.
    s.app.form<stability::Form21>();
    s.resultsOnView();
    // Set from code on the section screen, so that cmd1 is seen clearing it.
    s.form7().opt1.setValue(true);

    click(f.cmd1);
    EXPECT_TRUE(f.opt3.value());
    EXPECT_EQ(f.Text15.text(), "");
    EXPECT_FALSE(f.opt1.value());
    EXPECT_FALSE(f.opt2.value());
    EXPECT_FALSE(s.form7().opt1.value());
    EXPECT_EQ(f.Text10.text(), "");
    // The flag becomes 0 here, a value, unlike New and Close, which leave it empty.
    EXPECT_EQ(s.design().deltaDerivedFlag, 0);
    EXPECT_FALSE(f.Text13.visible());
    EXPECT_EQ(f.Text13.text(), "");
    EXPECT_FLOAT_EQ(s.design().allowableSteelStressShort, 0);
    EXPECT_FLOAT_EQ(s.design().horizontalSeismicCoefficient, 0);
    EXPECT_FLOAT_EQ(s.design().verticalSeismicCoefficient, 0);
    EXPECT_FALSE(f.cmd4.enabled());
    EXPECT_FALSE(f.cmd7.enabled());
    EXPECT_TRUE(f.cmd5.enabled());
    EXPECT_TRUE(f.opt1.enabled());
    EXPECT_TRUE(s.stabilityWithdrawn());
    EXPECT_TRUE(s.toolbarWithdrawn());
    EXPECT_TRUE(s.sectionCleared());
    EXPECT_FALSE(s.app.isLoaded<Form25>());
    EXPECT_FALSE(s.app.isLoaded<stability::Form21>());
    // The seismic dialog's load method and first box are reset as well, so reopening it starts
    // empty.
    EXPECT_FALSE(s.dialog().loadMethod().has_value());
    EXPECT_EQ(s.dialog().Text1.text(), "");
}

TEST(DesignConditionsScreen, SeismicCaseShowsTheShortTermBoxAndKeepsDirectKaAsItIs) {
    Screen s;
    Form3& f = s.form3;
    click(f.opt_T);
    // Form14 is loaded first, so the isLoaded check after cmd2 proves the seismic button unloads
    // it.
    s.app.form<stability::Form14>();
    click(f.cmd2);
    EXPECT_TRUE(f.opt4.value());
    EXPECT_TRUE(f.Text13.visible());
    EXPECT_TRUE(f.Label11.visible());
    EXPECT_TRUE(f.Label12.visible());
    EXPECT_EQ(f.Text13.text(), "");
    EXPECT_TRUE(f.cmd4.enabled());
    EXPECT_TRUE(f.cmd7.enabled());
    EXPECT_TRUE(f.cmd5.enabled());
    EXPECT_FALSE(s.app.isLoaded<stability::Form14>());
    // The seismic earth pressure disables direct KA; "地震時" again leaves it so.
    s.seismicCoefficients(&Form25::opt_K1, "0.2", "0");
    ASSERT_FALSE(f.cmd5.enabled());
    click(f.cmd2);
    EXPECT_FALSE(f.cmd5.enabled());
    EXPECT_FALSE(f.opt1.enabled());
    EXPECT_FLOAT_EQ(s.design().horizontalSeismicCoefficient, 0.2f);
}

TEST(DesignConditionsScreen, DirectKaButton) {
    Screen s;
    Form3& f = s.form3;
    // cmd5 keeps the KA already in Text15, gives the box a border and selects it for editing
    // instead of clearing it.
    f.Text15.setText("0.297");
    s.resultsOnView();
    click(f.cmd5);
    EXPECT_TRUE(f.opt1.value());
    EXPECT_TRUE(f.Text15.hasFocus());
    EXPECT_TRUE(wholeTextSelected(f.Text15));
    EXPECT_EQ(f.Text15.text(), "0.297");
    EXPECT_EQ(f.Text15.borderStyle(), platform::BorderStyle::fixedSingle);
    EXPECT_TRUE(s.stabilityWithdrawn());
    EXPECT_TRUE(s.toolbarWithdrawn());
    EXPECT_TRUE(s.sectionCleared());
}

// The μ and cohesion options: the box they govern, and the verdicts and section design withdrawn,
// with the toolbar's commands that need them.
TEST(DesignConditionsScreen, MuAndCohesionOptions) {
    // Member pointers let one body test three options. text is the box text expected after the
    // click, and boxFocused says whether focus moves into the box.
    struct Row {
        platform::OptionButton Form3::*option;
        platform::TextBox Form3::*box;
        const char* text;
        platform::BorderStyle border;
        bool boxFocused;
    };
    // opt5 leaves Text9 empty and editable. opt7 and opt8 both show "0" in Text14, but only opt7
    // makes it editable and focused.
    for (const Row& r : {Row{&Form3::opt5, &Form3::Text9, "", platform::BorderStyle::fixedSingle, true},
                         Row{&Form3::opt7, &Form3::Text14, "0", platform::BorderStyle::fixedSingle, true},
                         Row{&Form3::opt8, &Form3::Text14, "0", platform::BorderStyle::none, false}}) {
        Screen s;
        Form3& f = s.form3;
        SCOPED_TRACE((f.*r.option).name());
        // For opt8 there must first be a typed cohesion to reset, so opt7 is chosen and 15 typed.
        // opt8 then brings Text14 back to "0" with no border.
        if (r.option == &Form3::opt8) {
            click(f.opt7);
            platform::input::type(f.Text14, "15");
        }
        // resultsOnView runs just before the click, so the withdrawal checks measure what the
        // click itself did.
        s.resultsOnView();
        click(f.*r.option);
        EXPECT_EQ((f.*r.box).text(), r.text);
        EXPECT_EQ((f.*r.box).borderStyle(), r.border);
        EXPECT_EQ((f.*r.box).hasFocus(), r.boxFocused);
        if (r.boxFocused) {
            EXPECT_TRUE(wholeTextSelected(f.*r.box));
        }
        EXPECT_TRUE(s.stabilityWithdrawn());
        EXPECT_TRUE(s.toolbarWithdrawn());
        EXPECT_TRUE(s.sectionCleared());
    }
}

TEST(DesignConditionsScreen, TanPhiClearsTheSectionDesignToo) {
    Screen s;
    click(s.form3.opt_T);
    Screen::retype(s.form3.Text11, "35");
    s.resultsOnView();
    click(s.form3.opt6);
    // tan 35° = 0.7002…, shown with two decimals as "0.70".
    EXPECT_EQ(s.form3.Text9.text(), "0.70");
    EXPECT_TRUE(s.stabilityWithdrawn());
    EXPECT_TRUE(s.toolbarWithdrawn());
    EXPECT_TRUE(s.sectionCleared());
}

TEST(DesignConditionsScreen, KaButtonClearsTheSectionDesignToo) {
    Screen s;
    Screen::retype(s.form3.Text7, "0");
    Screen::retype(s.form3.Text8, "30");
    Screen::retype(s.form3.Text10, "20");
    s.resultsOnView();
    click(s.form3.cmd6);
    // These three inputs give a KA of 0.297, the same value ClickOnTheKaOptionsActsAsTheKaButtons
    // expects. Focus then moves to cmd3.
    EXPECT_EQ(s.form3.Text15.text(), "0.297");
    EXPECT_TRUE(s.form3.cmd3.hasFocus());
    EXPECT_TRUE(s.stabilityWithdrawn());
    EXPECT_TRUE(s.toolbarWithdrawn());
    EXPECT_TRUE(s.sectionCleared());
}

TEST(DesignConditionsScreen, SeismicDialogOkClearsTheSectionDesignToo) {
    Screen s;
    click(s.form3.opt_T);
    s.seismicCase();
    s.resultsOnView();
    s.seismicCoefficients(&Form25::opt_K2, "0.2", "0");
    EXPECT_TRUE(s.stabilityWithdrawn());
    EXPECT_TRUE(s.toolbarWithdrawn());
    EXPECT_TRUE(s.sectionCleared());
}

TEST(DesignConditionsScreen, SoilCombos) {
    struct Row {
        platform::ComboBox Form3::*combo;
        platform::TextBox Form3::*next;
    };
    // Enter leaves cbo1 for Text7 and cbo2 for Text14.
    for (const Row& r : {Row{&Form3::cbo1, &Form3::Text7}, Row{&Form3::cbo2, &Form3::Text14}}) {
        Screen s;
        Form3& f = s.form3;
        platform::ComboBox& combo = f.*r.combo;
        SCOPED_TRACE(combo.name());
        // Picking a kind withdraws the verdicts only, and preview and print with them.
        s.resultsOnView();
        // Index 2 of the residential list the screen starts with is "砂質土", the text the next steps
        // build on.
        platform::input::choose(combo, 2);
        EXPECT_TRUE(s.stabilityWithdrawn());
        EXPECT_TRUE(s.toolbarWithdrawn());
        EXPECT_FALSE(s.sectionCleared());
        // A typed character goes into the combo and withdraws nothing.
        s.resultsOnView();
        // 100 is past the end of the text, so the typed character is appended, giving "砂質土x".
        combo.setSelStart(100);  // the caret after the kind
        key(combo, 'x');
        EXPECT_EQ(combo.text(), "砂質土x");
        EXPECT_FALSE(s.stabilityWithdrawn());
        EXPECT_FALSE(s.sectionCleared());
        // Enter moves on (to C also when cohesion is not considered) and withdraws more.
        (f.*r.next).setText("12");
        key(combo, kEnter);
        // Enter keeps the typed text as it is rather than snapping to a list entry.
        EXPECT_EQ(combo.text(), "砂質土x");
        EXPECT_TRUE((f.*r.next).hasFocus());
        EXPECT_TRUE(wholeTextSelected(f.*r.next));
        EXPECT_TRUE(s.stabilityWithdrawn());
        EXPECT_TRUE(s.toolbarWithdrawn());
        EXPECT_TRUE(s.sectionCleared());
    }
}

// ---- The caption-less options: a person's click acts as the button beside it.

TEST(DesignConditionsScreen, ClickOnTheCaseOptionsActsAsTheCaseButtons) {
    Screen s;
    Form3& f = s.form3;
    click(f.opt_T);
    Screen::retype(f.Text7, "0");
    Screen::retype(f.Text8, "30");
    Screen::retype(f.Text10, "20");
    click(f.cmd6);
    s.resultsOnView();
    // After cmd6 has computed KA, clicking opt4 clears Text15 and Text10 just as the seismic
    // button does.
    click(f.opt4);
    EXPECT_TRUE(f.opt4.value());
    EXPECT_TRUE(f.Text13.visible());
    EXPECT_TRUE(f.cmd4.enabled());
    EXPECT_EQ(f.Text15.text(), "");
    EXPECT_EQ(f.Text10.text(), "");
    EXPECT_TRUE(s.stabilityWithdrawn());
    EXPECT_TRUE(s.sectionCleared());

    // Coefficients are set with opt_K1, so that the return to opt3 can be seen resetting kh to 0
    // and unloading Form25.
    s.seismicCoefficients(&Form25::opt_K1, "0.2", "0");
    s.resultsOnView();
    click(f.opt3);
    EXPECT_TRUE(f.opt3.value());
    EXPECT_FALSE(f.Text13.visible());
    EXPECT_FALSE(f.cmd4.enabled());
    EXPECT_TRUE(f.cmd5.enabled());
    EXPECT_FLOAT_EQ(s.design().horizontalSeismicCoefficient, 0);
    EXPECT_FALSE(s.app.isLoaded<Form25>());
    EXPECT_TRUE(s.stabilityWithdrawn());
}

// Enter on a choice, a seismic road wall's above all: the chain after the friction boxes ends on
// "常時", and neither that Enter nor one on any option, check box or option caption of the screen
// changes a choice or drops the seismic inputs; the focus stays where it is.
TEST(DesignConditionsScreen, EnterChangesNoChoice) {
    // The dimensions screen's helper is used for its completeRoadNormal.
    dimensionstest::Screen s;
    Form3& f = s.form3;
    s.completeRoadNormal();
    s.seismicCase();
    Screen::retype(f.Text13, "295");
    s.seismicCoefficients(&Form25::opt_K2, "0.2", "0", &Form25::opt_A);
    Screen::retype(f.Text10, "15");
    click(f.cmd6);
    // The snapshot of the screen and the seismic dialog is taken after every input is in place, so
    // each Enter below is compared against it.
    formstate::State before = formstate::of(f);
    before.merge(formstate::of(s.dialog()));
    const float kh = s.design().horizontalSeismicCoefficient;
    // Both the form state and kh must be unchanged after each Enter.
    const auto unchanged = [&](const char* how) {
        formstate::State now = formstate::of(f);
        now.merge(formstate::of(s.dialog()));
        EXPECT_EQ(formstate::changes(before, now), "") << how;
        EXPECT_FLOAT_EQ(s.design().horizontalSeismicCoefficient, kh) << how;
    };

    platform::input::focus(f.Text9);
    // Enter from Text9 ends the chain on cmd1, which the assert confirms before Enter is pressed
    // there.
    key(f.Text9, kEnter);
    ASSERT_TRUE(f.cmd1.hasFocus());
    key(f.cmd1, kEnter);
    EXPECT_TRUE(f.cmd1.hasFocus());
    unchanged("Enter on 常時");

    for (platform::Control* c : f.allControls()) {
        // Command buttons that stand for an option count as choices, like option buttons and check
        // boxes.
        const bool choice = c->kind() == platform::ControlKind::optionButton ||
                            c->kind() == platform::ControlKind::checkBox ||
                            (c->kind() == platform::ControlKind::commandButton &&
                             static_cast<platform::CommandButton*>(c)->standsForOption());
        // Controls that cannot be reached or focused are skipped, since no Enter can land on them.
        if (!choice || !c->isReachable() || !c->canFocus()) continue;
        platform::input::focus(*c);
        key(*c, kEnter);
        EXPECT_TRUE(c->hasFocus()) << c->name();
        unchanged(c->name().c_str());
    }
}

TEST(DesignConditionsScreen, ClickOnTheKaOptionsActsAsTheKaButtons) {
    Screen s;
    Form3& f = s.form3;
    Screen::retype(f.Text7, "0");
    Screen::retype(f.Text8, "30");
    Screen::retype(f.Text10, "20");
    click(f.cmd5);
    // Typed after cmd5, this direct KA is replaced when opt2 recomputes it to 0.297 and drops the
    // box's border.
    Screen::retype(f.Text15, "0.4");
    s.resultsOnView();
    click(f.opt2);
    EXPECT_TRUE(f.opt2.value());
    EXPECT_EQ(f.Text15.text(), "0.297");
    EXPECT_EQ(f.Text15.borderStyle(), platform::BorderStyle::none);
    EXPECT_TRUE(s.stabilityWithdrawn());
    EXPECT_TRUE(s.toolbarWithdrawn());
    EXPECT_TRUE(s.sectionCleared());

    s.resultsOnView();
    click(f.opt1);
    EXPECT_TRUE(f.opt1.value());
    EXPECT_TRUE(f.Text15.hasFocus());
    EXPECT_EQ(f.Text15.borderStyle(), platform::BorderStyle::fixedSingle);
    EXPECT_TRUE(s.stabilityWithdrawn());
    EXPECT_TRUE(s.sectionCleared());
}

// Choosing "computed" when KA cannot be computed yet leaves no KA that claims a mode it was not
// obtained by, and no result computed with the old one.
TEST(DesignConditionsScreen, ClickOnComputedKaThatCannotBeComputedWithdrawsKa) {
    Screen s;
    Form3& f = s.form3;
    click(f.opt_T);
    click(f.cmd5);
    Screen::retype(f.Text15, "0.4");
    s.resultsOnView();
    // With opt_T chosen but no ground-angle input in Text7, the computation cannot run: one
    // message appears, focus goes to Text7, and neither KA option stays set.
    click(f.opt2);
    EXPECT_EQ(s.takeMessages(), std::vector<std::string>{"地平面と水平面とのなす角度を入力してください。"});
    EXPECT_TRUE(f.Text7.hasFocus());
    EXPECT_EQ(f.Text15.text(), "");
    EXPECT_FALSE(f.opt1.value());
    EXPECT_FALSE(f.opt2.value());
    EXPECT_TRUE(s.stabilityWithdrawn());
    EXPECT_TRUE(s.toolbarWithdrawn());
    EXPECT_TRUE(s.sectionCleared());
}

// The project reader and the screen's own steps set the options from code: nothing of their own runs.
TEST(DesignConditionsScreen, OptionsSetFromCodeDoNothingOfTheirOwn) {
    Screen s;
    Form3& f = s.form3;
    Screen::retype(f.Text10, "20");
    f.Text15.setText("0.35");
    s.resultsOnView();
    // Setting values from code, in this order, clears no box, changes no border and withdraws
    // nothing.
    f.opt4.setValue(true);
    f.opt3.setValue(true);
    f.opt2.setValue(true);
    f.opt1.setValue(true);
    EXPECT_EQ(f.Text10.text(), "20");
    EXPECT_EQ(f.Text15.text(), "0.35");
    EXPECT_EQ(f.Text15.borderStyle(), platform::BorderStyle::none);
    EXPECT_FALSE(s.stabilityWithdrawn());
    EXPECT_FALSE(s.sectionCleared());
    // Focus is still in Text10, where the retype left it, so no option took it.
    EXPECT_TRUE(f.Text10.hasFocus());
}

// ---- The δ-computed flag follows what the engineer does to the box.

TEST(DesignConditionsScreen, EditingAComputedDeltaMarksItTyped) {
    // flag is the δ-derived flag expected after the edit. Typing, backspace and paste mark it 0,
    // while Enter leaves the computed 1.
    struct Row {
        const char* what;
        std::function<void(Form3&)> edit;
        std::optional<std::int16_t> flag;
    };
    const Row rows[] = {
        {"a digit typed", [](Form3& f) { key(f.Text10, '5'); }, 0},
        {"backspace", [](Form3& f) { key(f.Text10, platform::input::kBackspace); }, 0},
        {"pasted", [](Form3& f) { platform::input::paste(f.Text10, "20"); }, 0},
        {"Enter, which changes nothing", [](Form3& f) { key(f.Text10, kEnter); }, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Screen s;
        Form3& f = s.form3;
        click(f.opt_T);
        s.seismicCase();
        s.seismicCoefficients(&Form25::opt_K1, "0.2", "0");
        Screen::retype(f.Text7, "0");
        Screen::retype(f.Text8, "30");
        click(f.cmd7);
        ASSERT_EQ(s.design().deltaDerivedFlag, 1);
        // Reached without a click: along the chain from φ.
        platform::input::focus(f.Text8);
        key(f.Text8, kEnter);
        ASSERT_TRUE(f.Text10.hasFocus());
        // The caret goes to the end, so backspace removes a character and a typed digit is
        // appended.
        f.Text10.setSelStart(f.Text10.length());
        r.edit(f);
        EXPECT_EQ(s.design().deltaDerivedFlag, r.flag);
    }
}

}  // namespace
