// "寸法の入力 >": the twenty checks in their order, each with its message and focus, and the hand-over
// to the dimensions screen.

#include <gtest/gtest.h>

#include <functional>

#include "support/conditions_screen.h"

namespace {

using conditions::Form25;
using conditions::Form3;
using conditionstest::Screen;
using platform::input::click;

// Empties a combo as the engineer does: everything selected, then Delete.
void emptyCombo(platform::ComboBox& combo) {
    // Focus comes first so that the selection and the Delete act on the focused combo through the
    // key path; the length of 100 is meant to reach past the end of any entry so that the whole
    // text goes.
    platform::input::focus(combo);
    combo.setSelStart(0);
    combo.setSelLength(100);
    platform::input::deleteKey(combo);
}

// The seismic case with every box of the screen filled and KA typed; the load method still open.
void seismicWithTypedKa(Screen& s) {
    // Starts from the complete residential case and switches to seismic, so every earlier check
    // still passes. cmd5 is clicked before the typing so that Text15 holds a typed 0.35 rather
    // than a computed value.
    s.completeResidentialNormal();
    s.seismicCase();
    Screen::retype(s.form3.Text10, "20");
    click(s.form3.cmd5);
    platform::input::type(s.form3.Text15, "0.35");
}

// caretAtStart expects selStart 0 with nothing selected; wholeText expects the selection to cover
// the text; control checks only the focus, for combos and option buttons.
enum class Focus { caretAtStart, wholeText, control };

// One row per failure: the check's number, a breaker that spoils exactly that input of an
// otherwise complete case, the expected message, the control that must take the focus, and how its
// text is selected.
struct CheckRow {
    int number;
    std::function<void(Screen&)> breakIt;
    const char* message;
    std::function<platform::Control&(Form3&)> focus;
    Focus how;
};

TEST(DesignConditionsCheck, EachCheckWithItsMessageAndFocus) {
    // box makes a breaker that empties one text box. at turns a member pointer of any control type
    // into a focus getter, so rows can point at text boxes, combos and option buttons alike.
    auto box = [](platform::TextBox Form3::*b) { return [b](Screen& s) { Screen::retype(s.form3.*b, ""); }; };
    auto at = [](auto Form3::*c) { return [c](Form3& f) -> platform::Control& { return f.*c; }; };
    const CheckRow rows[] = {
        {1, box(&Form3::Text1), "築造地を入力してください。", at(&Form3::Text1), Focus::caretAtStart},
        {2, [](Screen& s) { s.form3.opt_T.setValue(false); },
         "材料の許容応力度の計算方法を選択してください。", at(&Form3::opt_T), Focus::control},
        {3, box(&Form3::Text2), "コンクリートの設計基準強度を入力してください。", at(&Form3::Text2),
         Focus::caretAtStart},
        {4,
         [](Screen& s) {
             // The 21 bound applies only under the road standard (opt_D), so the row switches to
             // it first; 20.9 sits just below the bound.
             click(s.form3.opt_D);
             Screen::retype(s.form3.Text2, "20.9");
         },
         "コンクリートの設計基準強度を21N/mm2以上にしてください。", at(&Form3::Text2), Focus::caretAtStart},
        {5, box(&Form3::text3), "鉄筋の許容引張応力度を入力してください。", at(&Form3::text3),
         Focus::caretAtStart},
        {6, box(&Form3::text4), "許容地耐力度を入力してください。", at(&Form3::text4), Focus::caretAtStart},
        {7, box(&Form3::Text5), "土の単位体積重量を入力してください。", at(&Form3::Text5),
         Focus::caretAtStart},
        {8, box(&Form3::Text6), "鉄筋コンクリートの単位体積重量を入力してください。", at(&Form3::Text6),
         Focus::caretAtStart},
        {9, [](Screen& s) { emptyCombo(s.form3.cbo1); }, "土質を入力してください。", at(&Form3::cbo1),
         Focus::control},
        {10, box(&Form3::Text7), "地平面と水平面とのなす角度を入力してください。", at(&Form3::Text7),
         Focus::caretAtStart},
        {11, box(&Form3::Text8), "内部摩擦角を入力してください。", at(&Form3::Text8), Focus::caretAtStart},
        {12, box(&Form3::Text10), "壁背面と土との間の壁面摩擦角を入力してください。", at(&Form3::Text10),
         Focus::caretAtStart},
        {13, box(&Form3::Text12), "壁背面と土との間の壁面摩擦角を入力してください。", at(&Form3::Text12),
         Focus::caretAtStart},
        {14, [](Screen& s) { emptyCombo(s.form3.cbo2); }, "土質を入力してください。", at(&Form3::cbo2),
         Focus::control},
        {15, box(&Form3::Text14), "土の粘着力を入力してください。", at(&Form3::Text14), Focus::caretAtStart},
        // Emptied without a click, which would choose typed KA itself.
        {16, [](Screen& s) { s.form3.Text11.setText(""); }, "内部摩擦角を入力してください。",
         at(&Form3::Text11), Focus::caretAtStart},
        {17, [](Screen& s) { s.form3.Text9.setText(""); }, "底面の摩擦係数を入力又は計算してください。",
         at(&Form3::opt5), Focus::control},
        {17,
         [](Screen& s) {
             // With opt5 clicked, μ is in the typed mode, so an empty μ sends the focus to Text9
             // itself. The row above leaves the mode unchanged, and there the focus goes to opt5.
             click(s.form3.opt5);
             Screen::retype(s.form3.Text9, "");
         },
         "底面の摩擦係数を入力又は計算してください。", at(&Form3::Text9), Focus::caretAtStart},
        {18, [](Screen& s) { s.form3.Text15.setText(""); }, "主働土圧係数を入力又は計算してください。",
         at(&Form3::Text15), Focus::wholeText},
        {19,
         [](Screen& s) {
             // Check 19 runs only in the seismic case, so the helper fills KA first. Only Text13
             // is then left empty.
             seismicWithTypedKa(s);
             Screen::retype(s.form3.Text13, "");
         },
         "短期の鉄筋の許容引張応力度を入力してください。", at(&Form3::Text13), Focus::caretAtStart},
    };
    // A fresh Screen for each row means that only the row's own breaker can fail.
    for (const CheckRow& r : rows) {
        SCOPED_TRACE(r.number);
        Screen s;
        s.completeResidentialNormal();
        r.breakIt(s);
        // The log is cleared after the breaker, so only what the press shows is counted. Exactly
        // one message is expected, so the checks stop at the first failure.
        s.ui.clearLog();
        // The KA mode and border are recorded before the press, so the loop can tell which checks
        // change them.
        const bool kaComputed = s.form3.opt2.value();
        const platform::BorderStyle kaBorder = s.form3.Text15.borderStyle();
        click(s.form3.cmd3);
        const auto messages = s.ui.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, r.message);
        EXPECT_EQ(messages[0].title, std::optional<std::string>("エラーメッセージ"));
        // Only the low four bits of the style are compared with kOkOnly; any other bits set with
        // them are ignored.
        EXPECT_EQ(messages[0].style & 15, platform::msg::kOkOnly);
        platform::Control& target = r.focus(s.form3);
        EXPECT_TRUE(target.hasFocus()) << target.name();
        // Every text-box target has its selection start at 0. Only check 18 selects the whole
        // text; the others leave just a caret.
        if (r.how != Focus::control) {
            auto& b = static_cast<platform::TextBox&>(target);
            EXPECT_EQ(b.selStart(), 0);
            EXPECT_EQ(b.selLength(), r.how == Focus::wholeText ? b.length() : 0);
        }
        // C, φB and KA send KA to the typed mode; the others leave the mode as it was.
        const bool typedByCheck = r.number == 15 || r.number == 16 || r.number == 18;
        // The checks for C, φB and KA (15, 16, 18) must leave opt1 set and opt2 clear.
        if (typedByCheck) {
            EXPECT_TRUE(s.form3.opt1.value());
            EXPECT_FALSE(s.form3.opt2.value());
        } else {
            EXPECT_EQ(s.form3.opt2.value(), kaComputed);
        }
        // Only check 18 gives Text15 the fixedSingle border; any other check must leave the border
        // as recorded before the press.
        const auto expectedBorder = r.number == 18 ? platform::BorderStyle::fixedSingle : kaBorder;
        EXPECT_EQ(s.form3.Text15.borderStyle(), expectedBorder);
        // A failing check never hands over to the dimensions screen.
        EXPECT_FALSE(s.form4().visible());
    }
}

// On an untouched screen, check 1 runs first and stops the press, so its message is the only one.
TEST(DesignConditionsCheck, EverythingEmptyStopsAtTheSite) {
    Screen s;
    click(s.form3.cmd3);
    EXPECT_EQ(s.takeMessages(), std::vector<std::string>{"築造地を入力してください。"});
}

// Only σck has a bound: 21 N/mm2 under the road standard.
TEST(DesignConditionsCheck, ConcreteStrengthBound) {
    struct Row {
        bool road;
        const char* strength;
        bool handedOver;
    };
    // Road: 20.9 fails and 21 passes. Residential: 10 passes because there is no bound. Text that
    // reads as no number ("abc") fails under both standards.
    for (const Row& r : {Row{true, "20.9", false}, Row{true, "21", true}, Row{true, "abc", false},
                         Row{false, "10", true}, Row{false, "abc", false}}) {
        SCOPED_TRACE(std::string(r.road ? "road " : "residential ") + r.strength);
        Screen s;
        s.completeResidentialNormal();
        if (r.road) {
            click(s.form3.opt_D);
            // These are the same combo choices the road message test makes before it spoils a box.
            platform::input::choose(s.form3.cbo1, 2);
            platform::input::choose(s.form3.cbo2, 1);
        }
        Screen::retype(s.form3.Text2, r.strength);
        s.ui.clearLog();
        click(s.form3.cmd3);
        EXPECT_EQ(s.form4().visible(), r.handedOver);
        // The press hands over exactly when it shows no message.
        EXPECT_EQ(s.ui.messages().empty(), r.handedOver);
    }
}

// Under the road standard, an empty Text8 names a different angle than check 11 does in the
// residential case.
TEST(DesignConditionsCheck, RoadMessagesNameTheShearResistanceAngle) {
    Screen s;
    s.completeResidentialNormal();
    click(s.form3.opt_D);
    platform::input::choose(s.form3.cbo1, 2);
    platform::input::choose(s.form3.cbo2, 1);
    Screen::retype(s.form3.Text8, "");
    s.ui.clearLog();
    click(s.form3.cmd3);
    EXPECT_EQ(s.takeMessages(), std::vector<std::string>{"せん断抵抗角を入力してください。"});
}

// The record is refreshed by the press even when a check stops it.
TEST(DesignConditionsCheck, ConditionsAreReadEvenWhenACheckFails) {
    Screen s;
    s.completeResidentialNormal();
    // Text5 is changed and the site is emptied, so check 1 stops the press. The record still
    // receives 19.5, which shows that reading comes before checking.
    Screen::retype(s.form3.Text5, "19.5");
    Screen::retype(s.form3.Text1, "");
    click(s.form3.cmd3);
    EXPECT_FLOAT_EQ(s.design().soilUnitWeight, 19.5f);
}

// Text13 stays empty in the normal case and the press still hands over, because check 19 belongs
// to the seismic case only.
TEST(DesignConditionsCheck, NormalCaseNeedsNoShortTermSteelStress) {
    Screen s;
    s.completeResidentialNormal();
    ASSERT_EQ(s.form3.Text13.text(), "");
    click(s.form3.cmd3);
    EXPECT_TRUE(s.ui.messages().empty());
    EXPECT_TRUE(s.form4().visible());
}

// No load method: the dialog opens; its OK withdraws KA, so the next press stops at KA.
TEST(DesignConditionsCheck, SeismicCaseWithoutALoadMethodOpensTheDialog) {
    Screen s;
    seismicWithTypedKa(s);
    Screen::retype(s.form3.Text13, "295");
    s.ui.clearLog();
    // The queued action runs on the dialog when it opens modally: it picks opt_K2, sets the
    // coefficients 0.2 and 0, and confirms with cmd1.
    s.ui.modalActions.push_back([](platform::Form& f) {
        auto& d = static_cast<Form25&>(f);
        click(d.opt_K2);
        platform::input::retype(d.Text1, "0.2");
        platform::input::retype(d.Text2, "0");
        click(d.cmd1);
    });
    // First press: the load-method message, and KA is emptied. Second press: it stops at KA. After
    // KA is typed again, the third press hands over.
    click(s.form3.cmd3);
    EXPECT_EQ(s.takeMessages(), std::vector<std::string>{"地震時水平荷重の計算方法を選択してください。"});
    EXPECT_FALSE(s.form4().visible());
    EXPECT_EQ(s.form3.Text15.text(), "");
    click(s.form3.cmd3);
    EXPECT_EQ(s.takeMessages(), std::vector<std::string>{"主働土圧係数を入力又は計算してください。"});
    click(s.form3.cmd5);
    platform::input::type(s.form3.Text15, "0.35");
    click(s.form3.cmd3);
    EXPECT_TRUE(s.ui.messages().empty());
    EXPECT_TRUE(s.form4().visible());
}

TEST(DesignConditionsCheck, HandOverWithComputedKa) {
    Screen s;
    s.completeResidentialNormal();
    auto& f4 = s.form4();
    // form4 is given stale values (Text1 "2", chk1 ticked, opt3 set, left 600) so the test can see
    // the hand-over overwrite them.
    f4.Text1.setText("2");
    f4.chk1.setValue(1);
    f4.opt3.setValue(true);
    f4.setLeft(600);
    s.resultsOnView();
    click(s.form3.cmd3);
    EXPECT_TRUE(s.ui.messages().empty());
    EXPECT_TRUE(f4.visible());
    // The dimensions form is moved to 0,0. Text1 gets the focus with its single character "2"
    // selected, hence selLength 1.
    EXPECT_EQ(f4.left(), 0);
    EXPECT_EQ(f4.top(), 0);
    EXPECT_EQ(s.app.state.currentScreen, app::kDimensionsScreen) << "the preview opens at the wall chapter";
    EXPECT_TRUE(f4.Text1.hasFocus());
    EXPECT_EQ(f4.Text1.selLength(), 1);
    // The 5 kN/m2 deduction belongs to a typed KA.
    EXPECT_EQ(f4.chk1.value(), 0);
    EXPECT_FALSE(f4.chk1.enabled());
    // No key chosen: no key calculation.
    EXPECT_FALSE(f4.cmd5.visible());
    // Before the first stability run there is no toe: no front soil.
    EXPECT_FALSE(f4.Frame2.visible());
    // With no toe, neither front-soil option stays set, including opt3, which was set beforehand.
    EXPECT_FALSE(f4.opt3.value());
    EXPECT_FALSE(f4.opt4.value());
    // The form stays behind. Unticking the deduction changes an input of the stability calculation,
    // so what was computed with it goes, as when the engineer unticks it.
    EXPECT_TRUE(s.form3.visible());
    EXPECT_TRUE(s.stabilityWithdrawn());
    EXPECT_TRUE(s.sectionCleared());
    EXPECT_TRUE(s.toolbarWithdrawn());
}

TEST(DesignConditionsCheck, HandOverWithTypedKaAndAToe) {
    Screen s;
    s.completeResidentialNormal();
    click(s.form3.cmd5);
    platform::input::type(s.form3.Text15, "0.3");
    auto& f4 = s.form4();
    // chk1 starts disabled and toeLength is 0.6. The typed KA and the toe must then enable chk1,
    // show cmd5 and Frame2, and keep opt4.
    f4.chk1.setEnabled(false);
    f4.opt4.setValue(true);
    f4.opt6.setValue(true);
    s.app.geometry.toeLength = 0.6f;
    click(s.form3.cmd3);
    EXPECT_TRUE(f4.visible());
    EXPECT_TRUE(f4.chk1.enabled());
    EXPECT_TRUE(f4.cmd5.visible());
    EXPECT_TRUE(f4.Frame2.visible());
    EXPECT_TRUE(f4.opt4.value());
}

// A check that sends KA to the typed mode is what the next hand-over sees.
TEST(DesignConditionsCheck, CohesionCheckMakesKaTypedForTheHandOver) {
    Screen s;
    s.completeResidentialNormal();
    // chk1 is disabled first. The failing cohesion check (15) sets the typed KA mode; once Text14
    // holds 0, the second press hands over and must enable chk1, as a typed KA does.
    s.form4().chk1.setEnabled(false);
    Screen::retype(s.form3.Text14, "");
    click(s.form3.cmd3);
    ASSERT_TRUE(s.form3.opt1.value());
    platform::input::type(s.form3.Text14, "0");
    s.ui.clearLog();
    click(s.form3.cmd3);
    EXPECT_TRUE(s.ui.messages().empty());
    EXPECT_TRUE(s.form4().chk1.enabled());
}

}  // namespace
