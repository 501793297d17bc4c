// "安定性の検討" on the dimensions screen: the inputs it requires, in their order, with their
// messages, focus and dialogs; and the verdicts it shows for each check method and case.

#include <gtest/gtest.h>

#include <functional>

#include "app/mdi_form1.h"
#include "platform/number_text.h"
#include "support/dimension_boxes.h"
#include "support/dimensions_screen.h"

namespace {

using dimensionstest::Screen;
using dimensionstest::Wall;
using platform::input::click;

// Colours the verdict labels are compared against: kPass for rows that pass and kFail for rows
// that fail, as FailingChecksAreMagentaAndBeepExceptBearing checks on labels of both kinds.
constexpr platform::Color kPass = platform::qbColor(0);
constexpr platform::Color kFail = platform::qbColor(13);

// The passing wall typed in, both load options chosen and "転倒安全率 Ｆ≧1.5 による".
void readyNormal(Screen& s, const Wall& wall = dimensionstest::passingWall()) {
    // The conditions are completed and handed over before the wall is typed, and the criterion is
    // chosen last; the passing cases below rely on this state giving no message at all.
    s.completeResidentialNormal();
    s.handOver();
    s.type(wall);
    // opt1 and opt3 are the two load options that NoVerticalComponent and FrontSoilUnchosen clear
    // again to get their messages.
    click(s.f4.opt1);
    click(s.f4.opt3);
    s.normalCriterion(&stability::Form14::opt1);
}

std::string focusName(Screen& s) {
    // An empty name when nothing has focus lets expectations compare plain names such as "Text11"
    // or "cmd3".
    const platform::Control* c = s.app.focusedControl();
    return c ? c->name() : "";
}

std::string modalShown(Screen& s) {
    // The first modal event in the log gives the dialog's name, e.g. "Form14", or "" when none
    // opened; callers clear the log before checking, so only dialogs opened by that check count.
    for (const auto& e : s.ui.events) {
        if (e.kind == platform::ScriptedUi::Kind::modal) return e.text;
    }
    return "";
}

TEST(StabilityCheck, EveryBoxEmptyAsksForTheChapterOnly) {
    Screen s;
    s.completeResidentialNormal();
    s.handOver();
    // Drains the messages left by completing the conditions, so the count below sees only the
    // check's own.
    s.takeMessages();
    s.check();
    const auto messages = s.ui.messages();
    // With every box empty only one message comes: the check stops at the first required input
    // instead of listing them all.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "§番号を入力してください。");
    EXPECT_EQ(messages[0].style, 256);
    EXPECT_EQ(messages[0].title, "エラーメッセージ");
    // The focus lands in Text1 with the caret at the start and nothing selected.
    EXPECT_TRUE(s.f4.Text1.hasFocus());
    EXPECT_EQ(s.f4.Text1.selStart(), 0);
    EXPECT_EQ(s.f4.Text1.selLength(), 0);
}

// Each box asked for on every wall, emptied alone on the passing wall, is asked for with its own
// message and the focus in it.
TEST(StabilityCheck, EachRequiredBoxEmptiedAloneIsAskedFor) {
    // Boxes whose missing message is null are not required on every wall and are skipped.
    for (const dimensionstest::DimensionBox& b : dimensionstest::dimensionBoxes()) {
        if (!b.missing) continue;
        SCOPED_TRACE(b.name);
        Screen s;
        readyNormal(s);
        b.in(s.f4).setText("");
        // Clears what readyNormal logged, so exactly one message from this check is expected.
        s.ui.clearLog();
        s.check();
        const auto messages = s.ui.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, b.missing);
        EXPECT_EQ(focusName(s), b.name);
        // The sliding row staying hidden shows that no verdict was produced.
        EXPECT_FALSE(s.f4.Label38.visible());
    }
}

// Each case starts from the ready passing wall, applies change, and names the single message
// expected, the control holding the focus and the dialog opened, if any.
struct CheckCase {
    const char* name;
    std::function<void(Screen&)> change;
    const char* message;  // nullptr: every check passes
    const char* focus;    // the control with the focus afterwards
    const char* dialog;   // the check-method dialog shown, or ""
};

class StabilityCheckInputs : public ::testing::TestWithParam<CheckCase> {};

TEST_P(StabilityCheckInputs, StopAtTheFirstMissingInput) {
    const CheckCase& c = GetParam();
    Screen s;
    readyNormal(s);
    c.change(s);
    s.ui.clearLog();
    s.check();
    const auto messages = s.ui.messages();
    if (!c.message) {
        // The streamed front() runs only when the expectation fails, that is when messages is
        // non-empty, so it never reads an empty vector.
        EXPECT_TRUE(messages.empty()) << messages.front().text;
        EXPECT_TRUE(s.f4.Label38.visible());
        EXPECT_NE(s.app.stability.slidingSafety, 0);
        EXPECT_EQ(focusName(s), "cmd1");
        return;
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_EQ(focusName(s), c.focus);
    EXPECT_EQ(modalShown(s), c.dialog);
    // Nothing is computed.
    EXPECT_FALSE(s.f4.Label38.visible());
    // slidingSafety staying 0 shows the run stored nothing.
    EXPECT_EQ(s.app.stability.slidingSafety, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, StabilityCheckInputs,
    ::testing::Values(
        CheckCase{"SymbolEmpty", [](Screen& s) { s.f4.Text2.setText(""); }, "擁壁の記号を入力してください。",
                  "Text2", ""},
        CheckCase{"FirstEmptyDimensionInOrder",
                  [](Screen& s) {
                      // Both boxes are emptied but the focus goes to Text11: the check reports the
                      // first empty dimension in its own order, which puts Text11 before Text16.
                      s.f4.Text16.setText("");
                      s.f4.Text11.setText("");
                  },
                  "寸法を入力してください。", "Text11", ""},
        CheckCase{"BackSurchargeEmpty", [](Screen& s) { s.f4.Text18.setText(""); },
                  "上載荷重を入力してください。", "Text18", ""},
        CheckCase{"HeelEndZeroUnderAHeel", [](Screen& s) { s.f4.Text7.setText("0"); },
                  "寸法を入力してください。", "Text7", ""},
        CheckCase{"HeelZeroUnderAHeelEnd",
                  [](Screen& s) {
                      // A heel end thickness with a zero heel is refused with the focus on the
                      // heel box.
                      s.f4.Text12.setText("0");
                      s.f4.Text7.setText("0.3");
                  },
                  "寸法を入力してください。", "Text12", ""},
        // The toe end thickness is required only here.
        CheckCase{"ToeEndEmptyUnderAToe", [](Screen& s) { s.f4.Text9.setText(""); },
                  "寸法を入力してください。", "Text9", ""},
        CheckCase{"ToeZeroUnderAToeEnd", [](Screen& s) { s.f4.Text13.setText("0"); },
                  "寸法を入力してください。", "Text13", ""},
        CheckCase{"FrontSurchargeEmptyUnderAToe", [](Screen& s) { s.f4.Text19.setText(""); },
                  "上載荷重を入力してください。", "Text19", ""},
        CheckCase{"DeductionUnderFive",
                  [](Screen& s) {
                      // chk1 deducts 5 kN/m2 from the back surcharge, so 4.9 is refused here while
                      // exactly 5 passes in DeductionAtFive.
                      s.f4.chk1.setValue(1);
                      s.f4.Text18.setText("4.9");
                  },
                  "上載荷重から５kN/m2を差し引いて算定する場合は、背面上載荷重を５kN/m2以上にしてください。",
                  "Text18", ""},
        CheckCase{"FrontSoilUnchosen", [](Screen& s) { s.f4.opt3.setValue(false); },
                  "前面土荷重の計算の有無を選択してください。", "cmd3", ""},
        CheckCase{"NoOverturningCriterion",
                  [](Screen& s) { s.app.form<stability::Form14>().opt1.setValue(false); },
                  "転倒に対する検討方法を選択してください。", "cmd3", "Form14"},
        CheckCase{"NoEffectiveWidthWithCohesion", [](Screen& s) { s.app.design.foundationCohesion = 5; },
                  "底版の有効載荷面積に対する検討方法を選択してください。", "cmd3", "Form14"},
        CheckCase{"FenceWithoutHeight", [](Screen& s) { click(s.f4.chk_F); },
                  "フェンスの高さを入力してください。", "Text15", ""},
        CheckCase{"NoVerticalComponent", [](Screen& s) { s.f4.opt1.setValue(false); },
                  "土圧の鉛直成分の参入の有無を選択してください。", "cmd3", ""},
        // Passing: a wall without heel, a text that is not "0", no toe at all, exactly 5 kN/m2.
        CheckCase{"NoHeel",
                  [](Screen& s) {
                      // Heel and heel end both zero are accepted; only one of them zero without
                      // the other is refused.
                      s.f4.Text12.setText("0");
                      s.f4.Text7.setText("0");
                  },
                  nullptr, "", ""},
        CheckCase{"HeelEndZeroPointZero", [](Screen& s) { s.f4.Text7.setText("0.0"); }, nullptr, "", ""},
        CheckCase{"NoToeNoFrontSurcharge",
                  [](Screen& s) {
                      // With no toe the front surcharge may be empty, unlike
                      // FrontSurchargeEmptyUnderAToe.
                      s.f4.Text13.setText("0");
                      s.f4.Text9.setText("0");
                      s.f4.Text19.setText("");
                  },
                  nullptr, "", ""},
        CheckCase{"DeductionAtFive",
                  [](Screen& s) {
                      s.f4.chk1.setValue(1);
                      s.f4.Text18.setText("5");
                  },
                  nullptr, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StabilityCheck, MissingVerticalComponentIsChosenForTheEngineer) {
    Screen s;
    readyNormal(s);
    s.f4.opt1.setValue(false);
    // The first check turns opt1 back on for the engineer but still shows no verdict; the second
    // check then runs through without a message.
    s.check();
    EXPECT_TRUE(s.f4.opt1.value());
    EXPECT_FALSE(s.f4.Label26.visible());
    s.ui.clearLog();
    s.check();
    EXPECT_TRUE(s.ui.messages().empty());
    EXPECT_TRUE(s.f4.Label26.visible());
}

TEST(StabilityCheck, CohesionOpensTheNormalDialogWithTheWidthOptionsEnabled) {
    Screen s;
    readyNormal(s);
    auto& d = s.app.form<stability::Form14>();
    // The width options are disabled first so the test can see the check enable them again once
    // cohesion is non-zero and the dialog opens.
    d.opt4.setEnabled(false);
    d.opt5.setEnabled(false);
    d.lbl1.setEnabled(false);
    s.app.design.foundationCohesion = 5;
    s.check();
    EXPECT_TRUE(d.opt4.enabled());
    EXPECT_TRUE(d.opt5.enabled());
    EXPECT_TRUE(d.lbl1.enabled());
}

TEST(StabilityCheck, SeismicCriteriaInOrder) {
    Screen s;
    s.completeResidentialSeismic(&conditions::Form25::opt_K2);
    s.handOver();
    s.type(dimensionstest::passingWall());
    click(s.f4.opt1);
    click(s.f4.opt3);
    auto& d = s.app.form<stability::Form21>();
    // Each step chooses one more criterion, and the next check must ask for the following one in
    // turn, opening Form21 every time: overturning, then sliding, then the effective width.
    const struct {
        std::function<void()> choose;
        const char* message;
    } steps[] = {
        {[] {}, "転倒に対する検討方法を選択してください。"},
        {[&] { d.opt4.setValue(true); }, "滑動に対する検討方法を選択してください。"},
        {[&] {
             d.opt5.setValue(true);
             // Cohesion is set in the same step because it makes the effective-width criterion
             // required.
             s.app.design.foundationCohesion = 5;
         },
         "底版の有効載荷面積に対する検討方法を選択してください。"},
    };
    for (const auto& step : steps) {
        step.choose();
        s.ui.clearLog();
        s.check();
        ASSERT_EQ(s.ui.messages().size(), 1u);
        EXPECT_EQ(s.ui.messages()[0].text, step.message);
        EXPECT_EQ(modalShown(s), "Form21");
    }
    // With cohesion the effective-width options are enabled, and choosing opt8 completes the
    // criteria.
    EXPECT_TRUE(d.opt7.enabled());
    d.opt8.setValue(true);
    s.ui.clearLog();
    s.check();
    EXPECT_TRUE(s.ui.messages().empty());
    // Under the seismic criteria the eccentricity limit shown is B/3 instead of B/6.
    EXPECT_EQ(Screen::row(s.f4.Label26, s.f4.Label27, s.f4.Label28), "e(m)= 0.201 < B/3∴O.K");
}

// ---- verdicts

std::string overturning(Screen& s) { return Screen::row(s.f4.Label26, s.f4.Label27, s.f4.Label28); }
std::string second(Screen& s) { return Screen::row(s.f4.Label50, s.f4.Label51, s.f4.Label52); }
std::string sliding(Screen& s) { return Screen::row(s.f4.Label38, s.f4.Label39, s.f4.Label40); }
std::string withoutKey(Screen& s) { return Screen::row(s.f4.Label46, s.f4.Label47, s.f4.Label48); }
std::string bearing(Screen& s) {
    auto& f = s.f4;
    return f.Label30.caption() + " " + f.Label31.caption() + " " + f.Label32.caption() + " " +
           f.Label33.caption() + " " + f.Label34.caption() + " " + f.Label35.caption() + " " +
           f.Label36.caption();
}

// criterion picks the Form14 option to choose; second is the expected second row, "  " when that
// row is empty.
struct NormalCase {
    platform::OptionButton stability::Form14::*criterion;
    const char* overturning;
    const char* second;
};

// Only opt6 fills the second row, pairing the safety factor with the eccentricity.
TEST(StabilityVerdicts, NormalCriteriaOnAPassingWall) {
    // e = -0.018 m on the heel side: shown and judged as its magnitude.
    const NormalCase cases[] = {
        {&stability::Form14::opt1, "F = 7.145 > 1.5∴O.K", "  "},
        {&stability::Form14::opt2, "d(m)= 1.118 > B/3∴O.K", "  "},
        {&stability::Form14::opt3, "e(m)= 0.018 < B/6∴O.K", "  "},
        {&stability::Form14::opt6, "F = 7.145 > 1.5∴O.K", "e(m)= 0.018 < B/6∴O.K"},
    };
    for (const auto& c : cases) {
        Screen s;
        readyNormal(s);
        s.normalCriterion(c.criterion);
        s.check();
        EXPECT_EQ(overturning(s), c.overturning);
        EXPECT_EQ(second(s), c.second);
        EXPECT_EQ(bearing(s), "σmax= 57.161 kN/m2 < 150.0 kN/m2 ∴O.K");
        EXPECT_EQ(sliding(s), "F = 3.049 > 1.5∴O.K");
        EXPECT_EQ(s.f4.Label28.foreColor(), kPass);
        EXPECT_EQ(s.ui.beeps(), 0);
        // Every row on view, the second one even when empty; the without-key row only with a key.
        for (const platform::Label* l :
             {&s.f4.Label26, &s.f4.Label31, &s.f4.Label36, &s.f4.Label40, &s.f4.Label52})
            EXPECT_TRUE(l->visible()) << l->name();
        // Label49 belongs to the without-key row, hidden when no key is checked.
        EXPECT_FALSE(s.f4.Label49.visible());
        EXPECT_EQ(s.app.focusedControl(), &s.f4.cmd1);
    }
}

TEST(StabilityVerdicts, FailingChecksAreMagentaAndBeepExceptBearing) {
    Screen s;
    Wall wall = dimensionstest::passingWall();
    // A higher exposed height and a heel of 0.8 push e to 0.275 > B/6 and σmax past 150.0, so two
    // checks fail.
    wall.exposed = "3.2";
    wall.heel = "0.8";
    readyNormal(s, wall);
    s.normalCriterion(&stability::Form14::opt6);
    s.check();
    EXPECT_EQ(overturning(s), "F = 2.040 > 1.5∴O.K");
    EXPECT_EQ(second(s), "e(m)= 0.275 > B/6∴NG");
    EXPECT_EQ(s.f4.Label26.foreColor(), kPass);
    EXPECT_EQ(s.f4.Label52.foreColor(), kFail);
    EXPECT_EQ(s.f4.Label50.foreColor(), kFail);
    EXPECT_EQ(bearing(s), "σmax= 154.934 kN/m2 > 150.0 kN/m2 ∴NG");
    for (const platform::Label* l : {&s.f4.Label30, &s.f4.Label33, &s.f4.Label34, &s.f4.Label36})
        EXPECT_EQ(l->foreColor(), kFail) << l->name();
    // One beep: the eccentricity; the bearing never beeps.
    EXPECT_EQ(s.ui.beeps(), 1);

    // Bearing exactly at qa passes.
    s.app.design.allowableBearing = s.app.stability.maxGroundReaction;
    s.ui.clearLog();
    s.check();
    EXPECT_EQ(s.f4.Label33.caption(), "<");
    EXPECT_EQ(s.f4.Label36.caption(), "∴O.K");
    EXPECT_EQ(s.f4.Label36.foreColor(), kPass);
}

TEST(StabilityVerdicts, AfterWithdrawalASingleCriterionShowsTheSecondRowEmpty) {
    Screen s;
    readyNormal(s);
    s.normalCriterion(&stability::Form14::opt6);
    s.check();
    EXPECT_EQ(second(s), "e(m)= 0.018 < B/6∴O.K");
    // Clicking a dimension box withdraws the last result before the criterion is changed to a
    // single one.
    click(s.f4.Text5);
    s.normalCriterion(&stability::Form14::opt1);
    s.check();
    EXPECT_EQ(second(s), "  ");
    EXPECT_TRUE(s.f4.Label50.visible());
}

// failing says whether Label40 shows kFail; beeps is the beep count expected from that check.
struct SeismicSliding {
    const char* heel;
    platform::OptionButton stability::Form21::*sliding;
    const char* row;
    bool failing;
    int beeps;
};

TEST(StabilityVerdicts, SeismicSlidingBeepsAgainst1Point2OnlyFromOnePointZero) {
    // Against 1.2 a failing F beeps only from 1.0 up: 1.093 beeps, 0.877 does not; against 1.0 the
    // same 0.877 beeps.
    const SeismicSliding cases[] = {
        {"0.6", &stability::Form21::opt6, "F = 1.093 < 1.2∴NG", true, 1},
        {"0.3", &stability::Form21::opt6, "F = 0.877 < 1.2∴NG", true, 0},
        {"0.3", &stability::Form21::opt5, "F = 0.877 < 1.0∴NG", true, 1},
        {"1.4", &stability::Form21::opt6, "F = 1.584 > 1.2∴O.K", false, 0},
    };
    for (const auto& c : cases) {
        Screen s;
        s.completeResidentialSeismic(&conditions::Form25::opt_K2);
        s.handOver();
        Wall wall = dimensionstest::passingWall();
        wall.heel = c.heel;
        // The wall with heel 1.4 takes a back load of 10 instead of 20.
        wall.backLoad = c.heel == std::string("1.4") ? "10" : "20";
        s.type(wall);
        click(s.f4.opt1);
        click(s.f4.opt3);
        s.seismicCriteria(&stability::Form21::opt1, c.sliding);
        s.check();
        ASSERT_TRUE(s.ui.messages().empty()) << s.ui.messages().front().text;
        EXPECT_EQ(sliding(s), c.row) << c.heel;
        EXPECT_EQ(s.f4.Label40.foreColor(), c.failing ? kFail : kPass);
        EXPECT_EQ(s.ui.beeps(), c.beeps) << c.row;
    }
}

// The key under each standard, with its data in the dialog of the standard.
TEST(StabilityVerdicts, KeyRowsByStandard) {
    for (const bool road : {false, true}) {
        Screen s;
        if (road) {
            s.completeRoadNormal();
            s.handOver();
            s.type(dimensionstest::passingWall());
            click(s.f4.opt1);
            click(s.f4.opt3);
            s.normalCriterion(&stability::Form14::opt1);
        } else {
            readyNormal(s);
        }
        // opt6 switches the key on; its data goes into Form26 under the road standard and Form19
        // under the residential one.
        click(s.f4.opt6);
        // A generic lambda, since the two dialogs are different types with boxes of the same
        // names.
        auto setKey = [](auto& d) {
            d.txt1.setText("0.3");
            d.txt2.setText("0.8");
            d.txt3.setText("0.3");
        };
        if (road) {
            setKey(s.app.form<stability::Form26>());
        } else {
            setKey(s.app.form<stability::Form19>());
        }
        s.ui.clearLog();
        s.check();
        ASSERT_TRUE(s.ui.messages().empty()) << s.ui.messages().front().text;
        const float fk = s.app.stability.keySlidingSafety;
        // The sliding row shows the key's safety factor, which differs from the plain sliding
        // safety.
        EXPECT_EQ(sliding(s), "F = " + platform::formatNumber(fk, "0.000") + " > 1.5∴O.K");
        EXPECT_NE(fk, s.app.stability.slidingSafety);
        // Only the residential standard shows the without-key row, judged against 1.0.
        if (road) {
            EXPECT_FALSE(s.f4.Label49.visible());
            EXPECT_FALSE(s.f4.Label47.visible());
        } else {
            EXPECT_EQ(withoutKey(s), "F = 3.049 > 1.0∴O.K");
            EXPECT_TRUE(s.f4.Label49.visible());
            EXPECT_TRUE(s.f4.Label47.visible());
        }
    }
}

TEST(StabilityVerdicts, KeyWithoutDataAsksForItWithTheGuides) {
    Screen s;
    readyNormal(s);
    click(s.f4.opt6);
    s.ui.clearLog();
    s.check();
    const auto messages = s.ui.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "突起の計算をしてください。");
    EXPECT_EQ(messages[0].style, 256);
    // Unlike the missing-input messages, this one has an empty title.
    EXPECT_EQ(messages[0].title, "");
    EXPECT_EQ(modalShown(s), "Form19");
    auto& d = s.app.form<stability::Form19>();
    // The guides the dialog shows for the key, computed from the passing wall.
    EXPECT_EQ(d.lbl1.caption() + " " + d.lbl2.caption() + " " + d.lbl3.caption() + " " + d.lbl4.caption() +
                  " " + d.lbl5.caption(),
              "2.200 0.220 0.330 0.733 1.467");
    // The dialog's schematic is drawn as it opens.
    EXPECT_FALSE(d.surface.displayList().empty());
    // The rows keep the visibility they had (hidden by switching the key on); preview and print are
    // offered, and the focus goes on to "断面計算 >" once the dialog is closed.
    EXPECT_FALSE(s.f4.Label26.visible());
    EXPECT_FALSE(s.f4.Label38.visible());
    EXPECT_TRUE(s.app.mdi().Toolbar1.button(app::kToolbarPreview).enabled);
    EXPECT_EQ(s.app.focusedControl(), &s.f4.cmd1);
}

// Key data left in the dialog by キャンセル that its "計算" would refuse gives no verdict: the key
// is asked for again, as one never entered.
TEST(StabilityVerdicts, KeyDataTheDialogRefusesIsAskedForAgain) {
    struct Row {
        const char *height, *position, *width;
        bool asked;
    };
    // Refused: a letter O in place of a zero, text, negative width or height, empty boxes; a value
    // padded with spaces is accepted and read as 0.4.
    for (const Row& r :
         {Row{"1O", "1.1", "0.4", true}, Row{"0.4", "abc", "0.4", true}, Row{"0.4", "1.1", "-0.4", true},
          Row{"-0.4", "1.1", "0.4", true}, Row{"0.4", "", "", true}, Row{" 0.4 ", "1.1", "0.4", false}}) {
        SCOPED_TRACE(std::string(r.height) + " " + r.position + " " + r.width);
        Screen s;
        readyNormal(s);
        click(s.f4.opt6);
        // The queued action runs when the dialog opens: it retypes the three boxes and leaves by
        // cmd2, keeping whatever was typed.
        s.ui.modalActions.push_back([&r](platform::Form& f) {
            auto& d = static_cast<stability::Form19&>(f);
            Screen::retype(d.txt1, r.height);
            Screen::retype(d.txt2, r.position);
            Screen::retype(d.txt3, r.width);
            click(d.cmd2);
        });
        // cmd5 opens the key dialog before the check.
        click(s.f4.cmd5);
        s.ui.clearLog();
        s.check();
        if (r.asked) {
            EXPECT_EQ(modalShown(s), "Form19");
            EXPECT_EQ(s.takeMessages(), std::vector<std::string>{"突起の計算をしてください。"});
            EXPECT_FALSE(s.f4.Label38.visible());
            EXPECT_FALSE(s.f4.Label47.visible());
        } else {
            EXPECT_TRUE(s.takeMessages().empty());
            EXPECT_TRUE(s.f4.Label38.visible());
            EXPECT_TRUE(s.f4.Label47.visible());
            EXPECT_FLOAT_EQ(s.app.geometry.keyHeight, 0.4f);
        }
    }
}

TEST(StabilityVerdicts, AFailedRunOffersNothing) {
    Screen s;
    readyNormal(s);
    // A file name is set so that a passing check could offer saving as well.
    s.app.state.currentFileName = "/tmp/wall.rcy";
    s.check();
    auto& toolbar = s.app.mdi().Toolbar1;
    ASSERT_TRUE(toolbar.button(app::kToolbarPreview).enabled);
    ASSERT_TRUE(s.f4.Label26.visible());
    // No heel and no toe: the resultant falls beyond the stem's base and there is no ground
    // reaction. Set as the project reader would, so that nothing was withdrawn before the run.
    for (platform::TextBox* box : {&s.f4.Text12, &s.f4.Text13, &s.f4.Text7, &s.f4.Text9}) box->setText("0");
    s.ui.clearLog();
    s.check();
    ASSERT_EQ(s.ui.messages().size(), 1u);
    EXPECT_NE(s.ui.messages()[0].text.find("計算"), std::string::npos) << s.ui.messages()[0].text;
    for (const platform::Label* l : {&s.f4.Label26, &s.f4.Label31, &s.f4.Label38, &s.f4.Label50})
        EXPECT_FALSE(l->visible()) << l->name();
    for (int button : {app::kToolbarSave, app::kToolbarPreview, app::kToolbarPrint})
        EXPECT_FALSE(toolbar.button(button).enabled) << button;
    // A failed run leaves the stability check marked as not done.
    EXPECT_FALSE(s.app.stabilityCheckDone());
}

TEST(StabilityVerdicts, SaveIsOfferedWithAFileAndSectionResults) {
    const struct {
        const char* file;
        int sectionCalcDone;
        bool after;
    } cases[] = {
        {"/tmp/wall.rcy", 1, true},
        {"/tmp/wall.rcy", 0, false},
        {"", 0, false},
        {"", 1, false},
    };
    for (const auto& c : cases) {
        Screen s;
        readyNormal(s);
        s.app.state.currentFileName = c.file;
        s.app.state.sectionCalcDone = c.sectionCalcDone;
        // The save button starts in the opposite state, so the check must change it in every case;
        // it ends enabled only with both a file name and section results.
        s.app.mdi().Toolbar1.setButtonEnabled(app::kToolbarSave, !c.after);
        s.check();
        EXPECT_EQ(s.app.mdi().Toolbar1.button(app::kToolbarSave).enabled, c.after)
            << c.file << " " << c.sectionCalcDone;
    }
}

}  // namespace
