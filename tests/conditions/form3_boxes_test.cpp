// The input boxes of the design-conditions screen: selection, the Enter chain, the results each box
// withdraws on a click or a key, the KA reset, and leaving the slope box.

#include <gtest/gtest.h>

#include "support/condition_boxes.h"
#include "support/conditions_screen.h"

namespace {

using conditions::Form25;
using conditions::Form3;
using conditionstest::Screen;
using platform::input::click;
using platform::input::kEnter;
using platform::input::key;

using Box = platform::TextBox Form3::*;

using conditionstest::ConditionBox;
using conditionstest::conditionBoxes;

bool wholeTextSelected(const platform::TextBox& box) {
    return box.selStart() == 0 && box.selLength() == box.length();
}

TEST(DesignConditionsBoxes, ClickAndFocusSelectTheWholeText) {
    for (const ConditionBox& b : conditionBoxes()) {
        SCOPED_TRACE(b.name);
        Screen s;
        s.seismicCase();
        platform::TextBox& box = s.form3.*b.box;
        box.setText("12.5");
        box.setSelStart(2);
        click(box);
        EXPECT_TRUE(box.hasFocus());
        EXPECT_TRUE(wholeTextSelected(box));
        // The focus arriving by Tab (no click) selects as well.
        platform::input::focus(s.form3.cmd3);
        box.setSelStart(4);
        platform::input::focus(box);
        EXPECT_TRUE(wholeTextSelected(box));
    }
}

TEST(DesignConditionsBoxes, DoubleClickPutsTheCaretAtTenOrThirty) {
    struct Row {
        Box box;
        const char* text;
        int selStart, selLength;
    };
    const char* const site24 = "東京都八王子市南大沢一丁目二番地三号宅地造成工区";
    const char* const site34 = "東京都八王子市南大沢一丁目二番地三号宅地造成工区第四擁壁工事計画地内";
    for (const Row& r : {Row{&Form3::Text5, "25", 2, 0}, Row{&Form3::Text5, "12345678901234", 10, 4},
                         Row{&Form3::Text5, "1234567890", 10, 0}, Row{&Form3::Text15, "0.29712345678", 10, 3},
                         Row{&Form3::Text1, site24, 24, 0}, Row{&Form3::Text1, site34, 30, 4}}) {
        SCOPED_TRACE(r.text);
        Screen s;
        platform::TextBox& box = s.form3.*r.box;
        box.setText(r.text);
        platform::input::doubleClick(box);
        EXPECT_EQ(box.selStart(), r.selStart);
        EXPECT_EQ(box.selLength(), r.selLength);
    }
}

// Which results a click and any key withdraw: the full reset everywhere, the section design only from
// the section δ, nothing from the site.
TEST(DesignConditionsBoxes, ClicksAndKeysWithdrawWhatTheBoxFeeds) {
    enum class Reset { none, section, full };
    for (const ConditionBox& b : conditionBoxes()) {
        const Reset expected = b.box == &Form3::Text1    ? Reset::none
                               : b.box == &Form3::Text12 ? Reset::section
                                                         : Reset::full;
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(b.name) + (byKey ? " key" : " click"));
            Screen s;
            s.seismicCase();
            s.resultsOnView();
            platform::TextBox& box = s.form3.*b.box;
            if (byKey) {
                key(box, '7');
            } else {
                click(box);
            }
            EXPECT_EQ(s.stabilityWithdrawn(), expected == Reset::full);
            EXPECT_EQ(s.toolbarWithdrawn(), expected == Reset::full);
            EXPECT_EQ(s.sectionCleared(), expected != Reset::none);
            EXPECT_FALSE(s.form7().visible());
            EXPECT_TRUE(s.form3.visible());
        }
    }
}

// Typing any character (not only Enter) into γ withdraws everything; Enter also moves on.
TEST(DesignConditionsBoxes, AnyKeyInTheSoilWeightRunsTheFullReset) {
    Screen s;
    s.resultsOnView();
    platform::input::focus(s.form3.Text5);
    key(s.form3.Text5, 'x');
    EXPECT_EQ(s.form3.Text5.text(), "x");  // nothing is filtered
    EXPECT_TRUE(s.stabilityWithdrawn());
    EXPECT_TRUE(s.toolbarWithdrawn());
    EXPECT_TRUE(s.sectionCleared());
    EXPECT_TRUE(s.form3.Text5.hasFocus());
    EXPECT_FALSE(s.form4().visible());
}

TEST(DesignConditionsBoxes, EnterChain) {
    struct Row {
        Box from;
        platform::Control* (*next)(Form3&);
        bool seismic;
        bool kaTyped;
    };
    const Row rows[] = {
        {&Form3::Text1, [](Form3& f) -> platform::Control* { return &f.opt_T; }, false, false},
        {&Form3::Text2, [](Form3& f) -> platform::Control* { return &f.text3; }, false, false},
        {&Form3::text3, [](Form3& f) -> platform::Control* { return &f.text4; }, false, false},
        {&Form3::text3, [](Form3& f) -> platform::Control* { return &f.Text13; }, true, false},
        {&Form3::Text13, [](Form3& f) -> platform::Control* { return &f.text4; }, true, false},
        {&Form3::text4, [](Form3& f) -> platform::Control* { return &f.Text5; }, false, false},
        {&Form3::Text5, [](Form3& f) -> platform::Control* { return &f.Text6; }, false, false},
        {&Form3::Text6, [](Form3& f) -> platform::Control* { return &f.cbo1; }, false, false},
        {&Form3::Text7, [](Form3& f) -> platform::Control* { return &f.Text8; }, false, false},
        {&Form3::Text8, [](Form3& f) -> platform::Control* { return &f.Text10; }, false, false},
        {&Form3::Text10, [](Form3& f) -> platform::Control* { return &f.Text12; }, false, false},
        {&Form3::Text12, [](Form3& f) -> platform::Control* { return &f.cbo2; }, false, false},
        {&Form3::Text14, [](Form3& f) -> platform::Control* { return &f.Text11; }, false, false},
        {&Form3::Text11, [](Form3& f) -> platform::Control* { return &f.opt5; }, false, false},
        {&Form3::Text11, [](Form3& f) -> platform::Control* { return &f.Text9; }, false, true},
        {&Form3::Text9, [](Form3& f) -> platform::Control* { return &f.cmd1; }, false, false},
        {&Form3::Text9, [](Form3& f) -> platform::Control* { return &f.Text15; }, false, true},
        {&Form3::Text15, [](Form3& f) -> platform::Control* { return &f.cmd3; }, false, false},
    };
    for (const Row& r : rows) {
        Screen s;
        Form3& f = s.form3;
        platform::TextBox& from = f.*r.from;
        platform::Control& next = *r.next(f);
        SCOPED_TRACE(from.name() + " -> " + next.name());
        if (r.seismic) s.seismicCase();
        if (r.kaTyped) click(f.cmd5);
        if (next.kind() == platform::ControlKind::textBox) {
            static_cast<platform::TextBox&>(next).setText("0.45");
        }
        platform::input::focus(from);
        from.setText("30");
        from.setSelStart(2);
        key(from, kEnter);
        EXPECT_EQ(from.text(), "30");  // Enter inserts nothing
        EXPECT_TRUE(next.hasFocus());
        if (next.kind() == platform::ControlKind::textBox) {
            auto& nextBox = static_cast<platform::TextBox&>(next);
            EXPECT_TRUE(wholeTextSelected(nextBox));
            // μ and KA reached along the chain are the engineer's: their boxes get the border.
            EXPECT_EQ(nextBox.borderStyle(), platform::BorderStyle::fixedSingle);
        }
    }
}

// A computed KA no longer matches once β or φ is touched; δ withdraws it only on Enter. A typed KA
// survives all of them.
TEST(DesignConditionsBoxes, KaReset) {
    struct Row {
        Box box;
        int keyAscii;
        bool computedKaErased;
    };
    for (const Row& r :
         {Row{&Form3::Text7, '5', true}, Row{&Form3::Text8, '5', true}, Row{&Form3::Text10, '5', false},
          Row{&Form3::Text10, kEnter, true}, Row{&Form3::Text7, kEnter, true}}) {
        for (const bool typed : {false, true}) {
            Screen s;
            Form3& f = s.form3;
            SCOPED_TRACE((f.*r.box).name() + " key " + std::to_string(r.keyAscii) +
                         (typed ? ", KA typed" : ", KA computed"));
            Screen::retype(f.Text7, "0");
            Screen::retype(f.Text8, "30");
            Screen::retype(f.Text10, "20");
            if (typed) {
                click(f.cmd5);
                Screen::retype(f.Text15, "0.35");
            } else {
                click(f.cmd6);
                ASSERT_EQ(f.Text15.text(), "0.297");
            }
            s.resultsOnView();
            platform::input::focus(f.*r.box);
            key(f.*r.box, r.keyAscii);
            const bool erased = !typed && r.computedKaErased;
            EXPECT_EQ(f.Text15.text(), erased ? "" : (typed ? "0.35" : "0.297"));
            EXPECT_EQ(f.opt2.value(), !typed && !erased);
            EXPECT_EQ(f.opt1.value(), typed);
            EXPECT_TRUE(s.stabilityWithdrawn());  // the full reset runs on every key
        }
    }
}

TEST(DesignConditionsBoxes, ClickOnTheStabilityDeltaMarksItTyped) {
    Screen s;
    click(s.form3.opt_T);
    s.seismicCase();
    s.seismicCoefficients(&Form25::opt_K1, "0.2", "0");
    Screen::retype(s.form3.Text7, "0");
    Screen::retype(s.form3.Text8, "30");
    click(s.form3.cmd7);
    ASSERT_EQ(s.design().deltaDerivedFlag, 1);
    click(s.form3.Text10);
    EXPECT_EQ(s.design().deltaDerivedFlag, 0);
    EXPECT_EQ(s.form3.Text10.text(), "25.68");
}

// φB taken over while μ is tan φB: μ goes, and KA becomes typed, so Enter leads on to μ.
TEST(DesignConditionsBoxes, ClickOnPhiBWithdrawsTheDerivedMu) {
    Screen s;
    Form3& f = s.form3;
    click(f.opt_T);
    Screen::retype(f.Text11, "30");
    click(f.opt6);
    ASSERT_EQ(f.Text9.text(), "0.577");
    click(f.cmd1);  // "常時" clears the KA mode the click into φB chose
    ASSERT_FALSE(f.opt1.value());
    click(f.Text11);
    EXPECT_EQ(f.Text9.text(), "");
    EXPECT_FALSE(f.opt6.value());
    EXPECT_FALSE(f.opt5.value());
    EXPECT_TRUE(f.opt1.value());
    key(f.Text11, kEnter);
    EXPECT_TRUE(f.Text9.hasFocus());
    EXPECT_EQ(f.Text9.borderStyle(), platform::BorderStyle::fixedSingle);
}

// A click into μ makes it typed and erases a computed KA.
TEST(DesignConditionsBoxes, ClickOnMuMakesItTyped) {
    Screen s;
    Form3& f = s.form3;
    click(f.opt_T);
    Screen::retype(f.Text7, "0");
    Screen::retype(f.Text8, "30");
    Screen::retype(f.Text10, "20");
    click(f.cmd6);
    ASSERT_TRUE(f.opt2.value());
    click(f.Text9);
    EXPECT_TRUE(f.opt5.value());
    EXPECT_EQ(f.Text9.borderStyle(), platform::BorderStyle::fixedSingle);
    EXPECT_TRUE(f.Text9.hasFocus());
    EXPECT_EQ(f.Text15.text(), "");
    EXPECT_FALSE(f.opt2.value());
}

// μ typed, or φB changed, with the focus brought by Tab: the μ mode follows as after a click, so
// the project keeps the μ the engineer typed when it is saved and opened again.
TEST(DesignConditionsBoxes, TypingMuOrPhiBSwitchesTheMuModeAsAClickDoes) {
    Screen s;
    Form3& f = s.form3;
    click(f.opt_T);
    Screen::retype(f.Text11, "30");
    click(f.opt6);
    ASSERT_EQ(f.Text9.text(), "0.577");
    platform::input::focus(f.Text9);
    platform::input::type(f.Text9, "0.45");
    EXPECT_EQ(f.Text9.text(), "0.45");
    EXPECT_TRUE(f.opt5.value());
    EXPECT_FALSE(f.opt6.value());
    EXPECT_EQ(f.Text9.borderStyle(), platform::BorderStyle::fixedSingle);
    EXPECT_TRUE(f.Text9.hasFocus());

    click(f.opt6);
    ASSERT_EQ(f.Text9.text(), "0.577");
    platform::input::focus(f.Text11);
    platform::input::type(f.Text11, "35");
    EXPECT_EQ(f.Text9.text(), "");
    EXPECT_FALSE(f.opt6.value());
    EXPECT_FALSE(f.opt5.value());
    // With μ typed, φB leaves it alone.
    click(f.opt5);
    platform::input::type(f.Text9, "0.5");
    platform::input::focus(f.Text11);
    platform::input::type(f.Text11, "0");
    EXPECT_EQ(f.Text9.text(), "0.5");
    EXPECT_TRUE(f.opt5.value());
}

// The cohesion box takes the border on a click; the options stay, and HENSUU reads what is typed.
TEST(DesignConditionsBoxes, ClickOnCohesionKeepsItsOptions) {
    Screen s;
    Form3& f = s.form3;
    click(f.Text14);
    EXPECT_EQ(f.Text14.borderStyle(), platform::BorderStyle::fixedSingle);
    EXPECT_TRUE(f.opt8.value());
    platform::input::type(f.Text14, "12");
    f.HENSUU();
    EXPECT_FLOAT_EQ(s.design().foundationCohesion, 12);
}

// A click into KA takes it over even while a slope keeps "直接入力" disabled.
TEST(DesignConditionsBoxes, ClickOnKaMakesItTypedEvenWhenDirectKaIsDisabled) {
    Screen s;
    Form3& f = s.form3;
    Screen::retype(f.Text7, "5");
    platform::input::focus(f.Text8);
    ASSERT_FALSE(f.opt1.enabled());
    click(f.Text15);
    EXPECT_TRUE(f.opt1.value());
    EXPECT_EQ(f.Text15.borderStyle(), platform::BorderStyle::fixedSingle);
    EXPECT_TRUE(s.form3.Text15.hasFocus());
}

// Leaving β stores it at once; a slope empties KA (typed or computed, changed or not) and disables
// typing it, a level backfill enables that again.
TEST(DesignConditionsBoxes, LeavingTheSlopeBox) {
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed KA" : "computed KA");
        Screen s;
        Form3& f = s.form3;
        click(f.opt_T);
        Screen::retype(f.Text7, "5");
        Screen::retype(f.Text8, "30");
        Screen::retype(f.Text10, "20");
        if (typed) {
            click(f.Text15);
            platform::input::type(f.Text15, "0.4");
        } else {
            click(f.cmd6);
        }
        ASSERT_FALSE(f.Text15.text().empty());
        s.resultsOnView();
        platform::input::focus(f.Text7);  // β is not changed
        platform::input::focus(f.Text8);
        EXPECT_FLOAT_EQ(s.design().backSlopeAngle, 5);
        EXPECT_EQ(f.Text15.text(), "");
        EXPECT_FALSE(f.opt1.value());
        EXPECT_FALSE(f.opt1.enabled());
        EXPECT_FALSE(f.cmd5.enabled());
        EXPECT_FALSE(s.stabilityWithdrawn());  // leaving the box withdraws nothing
        EXPECT_FALSE(s.sectionCleared());
    }
}

TEST(DesignConditionsBoxes, LeavingALevelSlopeEnablesDirectKaAgain) {
    Screen s;
    Form3& f = s.form3;
    click(f.opt_T);
    s.seismicCase();
    s.seismicCoefficients(&Form25::opt_K1, "0.2", "0");  // disables direct KA
    ASSERT_FALSE(f.cmd5.enabled());
    Screen::retype(f.Text7, "abc");  // reads as 0
    platform::input::focus(f.Text8);
    EXPECT_FLOAT_EQ(s.design().backSlopeAngle, 0);
    EXPECT_TRUE(f.cmd5.enabled());
    EXPECT_TRUE(f.opt1.enabled());
}

}  // namespace
