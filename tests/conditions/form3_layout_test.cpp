// The controls of the design-conditions screen: where they stand and the state they are created in.

#include <gtest/gtest.h>

#include "app/application.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "platform/scripted_ui.h"

namespace {

// Strict comparisons, so rectangles that only share an edge do not count. For example, a at left 0
// with width 100 and b at left 100: 0 < 200 holds but 100 < 100 fails, so there is no overlap.
bool overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Each control lies inside its container and clear of its siblings (lines of the sketch excepted).
void expectClearLayout(const platform::Form& f) {
    // Lines are left out of both the bounds check and the overlap check.
    std::vector<const platform::Control*> controls;
    for (const platform::Control* c : f.allControls()) {
        if (c->kind() != platform::ControlKind::line) controls.push_back(c);
    }
    for (const platform::Control* c : controls) {
        // A null frame means the control sits directly on the form, so it is measured against the
        // form's client area instead.
        const platform::Control* frame = c->parent().asControl();
        const int width = frame ? frame->width() : f.clientWidth();
        const int height = frame ? frame->height() : f.clientHeight();
        EXPECT_TRUE(c->left() >= 0 && c->top() >= 0 && c->left() + c->width() <= width &&
                    c->top() + c->height() <= height)
            << c->name();
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            // Only controls with the same parent are compared, since each one is measured only
            // against its own parent's size.
            if (&controls[i]->parent() != &controls[j]->parent()) continue;
            EXPECT_FALSE(overlap(controls[i]->geometry(), controls[j]->geometry()))
                << f.name() << ": " << controls[i]->name() << " / " << controls[j]->name();
        }
    }
}

TEST(DesignConditionsScreen, ControlsDoNotOverlap) {
    platform::ScriptedUi ui;
    app::Application app(ui);
    // Both forms are checked under one application, each against its own client size.
    expectClearLayout(app.form<conditions::Form3>());
    expectClearLayout(app.form<conditions::Form25>());
}

TEST(DesignConditionsScreen, StateAtCreation) {
    platform::ScriptedUi ui;
    app::Application app(ui);
    auto& f = app.form<conditions::Form3>();
    // The client size is pinned exactly, so any change to the form's size shows here.
    EXPECT_EQ(f.clientWidth(), 10920);
    EXPECT_EQ(f.clientHeight(), 6945);
    EXPECT_FALSE(f.opt_T.value());
    EXPECT_FALSE(f.opt_D.value());
    EXPECT_FALSE(f.designStandard().has_value());
    EXPECT_EQ(f.calculationCase(), conditions::CalculationCase::normal);
    // opt3 and opt4 are not in this list. opt8 is the one option expected to start set.
    for (const platform::OptionButton* o : {&f.opt1, &f.opt2, &f.opt5, &f.opt6, &f.opt7}) {
        EXPECT_FALSE(o->value()) << o->name();
    }
    EXPECT_TRUE(f.opt8.value());
    EXPECT_EQ(f.Text14.text(), "0");
    for (const platform::TextBox* box :
         {&f.Text1, &f.Text2, &f.text3, &f.text4, &f.Text5, &f.Text6, &f.Text7, &f.Text8, &f.Text9, &f.Text10,
          &f.Text11, &f.Text12, &f.Text13, &f.Text15}) {
        EXPECT_EQ(box->text(), "") << box->name();
        // Only Text9 and Text15 are created without a border. Text14, outside this loop, is also
        // checked for no border below.
        const bool filledByTheProgram = box == &f.Text9 || box == &f.Text15;
        EXPECT_EQ(box->borderStyle(),
                  filledByTheProgram ? platform::BorderStyle::none : platform::BorderStyle::fixedSingle)
            << box->name();
        // Text1 alone starts in hiragana input, and every other box in the list has input turned
        // off.
        EXPECT_EQ(box->imeMode(), box == &f.Text1 ? platform::ImeMode::hiragana : platform::ImeMode::off);
    }
    EXPECT_EQ(f.Text14.borderStyle(), platform::BorderStyle::none);
    EXPECT_FALSE(f.cmd4.enabled());
    EXPECT_TRUE(f.cmd7.enabled());
    EXPECT_TRUE(f.cmd5.enabled());
    EXPECT_TRUE(f.opt1.enabled());
    EXPECT_TRUE(f.Text13.visible());
    EXPECT_EQ(f.Label56.caption(), "コンクリートの設計基準強度：Fc=");
    EXPECT_EQ(f.Label54.caption(), "許容地耐力度（長期）：fe=");
    EXPECT_EQ(f.Label50.caption(), "内部摩擦角：φ=");
    EXPECT_EQ(f.Label46.caption(), "内部摩擦角：φ=");
    const std::vector<std::string> soils = {"岩",   "砂利",       "砂質土",  "シルト",
                                            "粘土", "関東ローム", "改良地盤"};
    // Both soil combos start with the same seven-item list.
    EXPECT_EQ(f.cbo1.items(), soils);
    EXPECT_EQ(f.cbo2.items(), soils);
    EXPECT_EQ(f.cbo1.style(), platform::ComboBox::Style::dropDownCombo);
    EXPECT_EQ(app.state.currentScreen, app::kConditionsScreen);
    // Each choice is its own group: the case, the KA mode, μ and cohesion live in frames.
    EXPECT_EQ(&f.opt3.parent(), &f.Frame2);
    EXPECT_EQ(&f.opt1.parent(), &f.Frame1);
    EXPECT_EQ(&f.opt5.parent(), &f.Frame4);
    EXPECT_EQ(&f.opt7.parent(), &f.Frame3);
}

}  // namespace
