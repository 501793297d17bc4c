// "断面計算 >" as an engineer reaches it: the conditions entered, the wall typed and checked on the
// dimensions screen, then the section screen prepared for that wall and those conditions.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/mdi_form1.h"
#include "platform/input.h"
#include "platform/number_text.h"
#include "section/form7.h"
#include "support/dimensions_screen.h"

namespace {

namespace in = platform::input;
using conditions::Form25;
using section::Form7;

// One project from a new start; each case of a table takes a new one.
struct Flow : dimensionstest::Screen {
    Form7& f7 = form7();

    // The wall typed on the dimensions screen and checked.
    void checkedWall(const dimensionstest::Wall& wall) {
        handOver();
        type(wall);
        click(f4.opt1);
        click(f4.opt3);
        normalCriterion(&stability::Form14::opt1);
        check();
        ASSERT_TRUE(app.stabilityCheckDone());
    }
    void checkedSeismic(platform::OptionButton Form25::*method) {
        completeResidentialSeismic(method);
        handOver();
        type(dimensionstest::passingWall());
        click(f4.opt1);
        click(f4.opt3);
        seismicCriteria(&stability::Form21::opt1, &stability::Form21::opt5);
        check();
        ASSERT_TRUE(app.stabilityCheckDone());
    }
    void press() {
        ui.clearLog();
        click(f4.cmd1);
    }
    // Back to the dimensions screen and forward again.
    void again() {
        click(f7.cmd3);
        press();
    }
    // Back to the design conditions from the section screen.
    void toConditions() { click(f7.cmd2); }
    // The KA typed on the design-conditions screen.
    void typedKA(std::string_view ka) {
        click(form3.cmd5);
        retype(form3.Text15, ka);
    }
    // A key under the residential standard, checked with the wall.
    void keyOn() {
        click(f4.opt6);
        auto& d = app.form<stability::Form19>();
        d.txt1.setText("0.3");
        d.txt2.setText("1");
        d.txt3.setText("0.3");
        check();
    }
    static void click(platform::Control& c) { in::click(c); }
    bool enabled(int button) { return app.mdi().Toolbar1.button(button).enabled; }
    std::string focused() {
        auto* c = app.focusedControl();
        return c ? c->name() : "";
    }
    // A bar chosen and the computed spacing typed in every row the wall has; "応力度計算".
    void calculate() {
        const std::pair<platform::ComboBox*, platform::TextBox*> rows[] = {
            {&f7.Combo1, &f7.Text1},  {&f7.Combo2, &f7.Text2}, {&f7.Combo3, &f7.text3},
            {&f7.Combo4, &f7.text4},  {&f7.Combo5, &f7.Text5}, {&f7.Combo6, &f7.Text6},
            {&f7.Combo7, &f7.Text_t1}};
        const platform::Label* computed[] = {&f7.Label28, &f7.Label29, &f7.Label30, &f7.Label31,
                                             &f7.Label32, &f7.Label33, &f7.Label34};
        for (int i = 0; i < 7; ++i) {
            if (!rows[i].first->visible()) continue;
            in::choose(*rows[i].first, 4);
            in::retype(*rows[i].second, computed[i]->caption());
        }
        ui.clearLog();
        click(f7.cmd1);
        ASSERT_TRUE(ui.messages().empty()) << ui.messages()[0].text;
        ASSERT_EQ(app.state.sectionCalcDone, 1);
    }
};

// A project whose conditions are complete: residential land, normal case, KA computed.
struct Normal : Flow {
    Normal() { completeResidentialNormal(); }
};

// ---- the refusal

TEST(HandOver, RefusedUntilAStabilityCheckHasRun) {
    const std::pair<const char*, std::function<void(Flow&)>> cases[] = {
        {"never checked", [](Flow& t) { t.handOver(); }},
        {"a check withdrawn",
         [](Flow& t) {
             t.checkedWall(dimensionstest::passingWall());
             stability::withdrawCheck(t.app.stability);
         }},
        {"a dimension typed after the check",
         [](Flow& t) {
             t.checkedWall(dimensionstest::passingWall());
             Flow::click(t.f4.Text10);
             in::key(t.f4.Text10, '5');
         }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        Normal t;
        arrange(t);
        t.press();
        ASSERT_EQ(t.ui.messages().size(), 1u);
        EXPECT_EQ(t.ui.messages()[0].text, "安定性の検討をしてください。");
        EXPECT_EQ(t.ui.messages()[0].style, 256);
        EXPECT_EQ(t.ui.messages()[0].title, "エラーメッセージ");
        EXPECT_EQ(t.focused(), "cmd3");
        EXPECT_FALSE(t.f7.visible());
        EXPECT_EQ(t.app.state.currentScreen, app::kDimensionsScreen);
    }
}

// A base without friction slides at a factor of 0: a verdict like any other. Held by its key, the
// road wall passes every row, and the check counts as done.
TEST(HandOver, ACheckWhoseSlidingFactorIsZeroIsDone) {
    Flow t;
    t.completeRoadNormal();
    Flow::retype(t.form3.Text9, "0");
    // Taking μ over withdrew the KA computed with the old one.
    Flow::click(t.form3.cmd6);
    t.handOver();
    t.type(dimensionstest::passingWall());
    Flow::click(t.f4.opt1);
    Flow::click(t.f4.opt3);
    t.normalCriterion(&stability::Form14::opt1);
    Flow::click(t.f4.opt6);
    auto& key = t.app.form<stability::Form26>();
    key.txt1.setText("0.4");
    key.txt2.setText("1.1");
    key.txt3.setText("0.4");
    t.ui.clearLog();
    t.check();
    ASSERT_TRUE(t.ui.messages().empty()) << t.ui.messages()[0].text;
    ASSERT_EQ(t.app.stability.slidingSafety, 0);
    EXPECT_EQ(t.f4.Label40.caption(), "> 1.5∴O.K");
    EXPECT_TRUE(t.app.stabilityCheckDone());
    t.press();
    EXPECT_TRUE(t.ui.messages().empty()) << t.ui.messages()[0].text;
    EXPECT_TRUE(t.f7.visible());
}

TEST(HandOver, ShowsTheSectionScreenOverTheDimensionsScreen) {
    Normal t;
    t.checkedWall(dimensionstest::passingWall());
    t.f7.setLeft(1200);
    t.press();
    EXPECT_TRUE(t.ui.messages().empty());
    EXPECT_TRUE(t.f7.visible());
    EXPECT_EQ(t.f7.top(), 0);
    EXPECT_EQ(t.f7.left(), 0);
    EXPECT_TRUE(t.f4.visible());
    EXPECT_EQ(t.app.state.currentScreen, app::kSectionScreen);
    EXPECT_EQ(t.focused(), "Text7");
    EXPECT_EQ(t.f7.Text7.selLength(), static_cast<int>(t.f7.Text7.text().size()));
}

// ---- the rows of the members the wall has

TEST(HandOver, RowsFollowTheHeelAndToeOfTheCheckedWall) {
    struct Case {
        const char* heel;
        const char* toe;
        const char* shown;  // rows C to F shown, by their letters
    };
    const Case cases[] = {
        {"0.5", "0", "C"}, {"1.0", "1.0", "CDEF"}, {"0.9", "0.4", "CE"},
        {"0", "0.4", "E"}, {"1.4", "0.99", "CDE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.heel) + " / " + c.toe);
        Normal t;
        auto wall = dimensionstest::passingWall();
        wall.heel = c.heel;
        wall.heelEnd = std::string(c.heel) == "0" ? "0" : "0.4";
        wall.toe = c.toe;
        wall.toeEnd = std::string(c.toe) == "0" ? "0" : "0.4";
        t.checkedWall(wall);
        for (auto& name : t.app.section.barName) name = "D13";
        t.press();
        Form7& f = t.f7;
        std::string shown;
        const std::pair<char, platform::Control*> rows[] = {
            {'C', &f.Label4}, {'D', &f.Label5}, {'E', &f.Label6}, {'F', &f.Label7}};
        for (const auto& [letter, caption] : rows) {
            if (caption->visible()) shown += letter;
        }
        EXPECT_EQ(shown, c.shown);
        // The whole row goes with its caption; its results and the member groups stay.
        for (platform::Control* d :
             std::initializer_list<platform::Control*>{&f.Combo4, &f.lbl_r4, &f.Label31, &f.text4}) {
            EXPECT_EQ(d->visible(), f.Label5.visible()) << d->name();
        }
        EXPECT_TRUE(f.lbl4.visible());
        EXPECT_TRUE(f.lblHeelGroup.visible());
        EXPECT_TRUE(f.Label2.visible() && f.Label3.visible());
        EXPECT_FALSE(f.Label8.visible());  // no key
        // A hidden middle position loses its bar name; the fixed positions keep theirs.
        EXPECT_EQ(t.app.section.barName[section::kPositionD].empty(), !f.Label5.visible());
        EXPECT_EQ(t.app.section.barName[section::kPositionF].empty(), !f.Label7.visible());
        EXPECT_EQ(t.app.section.barName[section::kPositionC], "D13");
        EXPECT_EQ(t.app.section.barName[section::kPositionE], "D13");
    }
}

TEST(HandOver, KeyRowFollowsTheKeyOfTheLastRun) {
    Normal t;
    t.checkedWall(dimensionstest::passingWall());
    t.keyOn();
    t.press();
    EXPECT_TRUE(t.f7.Combo7.visible());
    EXPECT_TRUE(t.f7.Text_t1.visible());
    // Switched off, the key has no height until the next run, and the check still stands.
    Flow::click(t.f7.cmd3);
    Flow::click(t.f4.opt5);
    t.press();
    EXPECT_TRUE(t.ui.messages().empty());
    EXPECT_FALSE(t.f7.Combo7.visible());
    EXPECT_FALSE(t.f7.Label8.visible());
    EXPECT_TRUE(t.f7.lbl_t4.visible());
}

// ---- the surcharge inertia by case and load method

struct Inertia {
    bool tickShown, tickEnabled, heightShown, heightEnabled;
    std::string height;
};

void expectInertia(const Form7& f, const Inertia& want) {
    // The height box and its two labels go together.
    for (const platform::Label* l : {&f.lbl_1, &f.lbl_2}) {
        EXPECT_EQ(l->visible(), f.txt_1.visible()) << l->name();
        EXPECT_EQ(l->enabled(), f.txt_1.enabled()) << l->name();
    }
    EXPECT_EQ(f.chk_1.visible(), want.tickShown);
    EXPECT_EQ(f.chk_1.enabled(), want.tickEnabled);
    EXPECT_EQ(f.txt_1.visible(), want.heightShown);
    EXPECT_EQ(f.txt_1.enabled(), want.heightEnabled);
    EXPECT_EQ(f.txt_1.text(), want.height);
}

TEST(HandOver, SurchargeInertiaAskedForOnlyWhereTheStemUsesIt) {
    struct Case {
        const char* name;
        platform::OptionButton Form25::*method;  // nullptr: the normal case
        int ticked;
        Inertia want;
    };
    const Case cases[] = {
        {"normal, ticked", nullptr, 1, {false, true, false, true, ""}},
        {"seismic earth pressure, ticked", &Form25::opt_K1, 1, {true, false, true, false, ""}},
        {"inertia + normal pressure, unticked", &Form25::opt_K2, 0, {true, true, true, false, ""}},
        {"inertia + seismic pressure, ticked", &Form25::opt_D1, 1, {true, true, true, true, "2.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flow t;
        if (c.method) {
            t.checkedSeismic(c.method);
        } else {
            t.completeResidentialNormal();
            t.checkedWall(dimensionstest::passingWall());
        }
        Form7& f = t.f7;
        // Ticked and filled in as a project file restores them.
        if (c.ticked) {
            f.chk_1.setValue(1);
            f.txt_1.setText("2.5");
        }
        // A result in row A: emptying the height box takes it.
        f.lbl19.setCaption("O.K");
        t.press();
        EXPECT_EQ(f.chk_1.value(), c.ticked);  // never changed by the hand-over
        expectInertia(f, c.want);
        EXPECT_EQ(f.lbl19.caption().empty(), c.ticked && c.want.height.empty());
    }
}

TEST(HandOver, SeismicInertiaAfterTheNormalCaseShowsTheHeightAgain) {
    Normal t;
    t.checkedWall(dimensionstest::passingWall());
    t.f7.chk_1.setValue(1);
    t.press();
    expectInertia(t.f7, {false, true, false, true, ""});
    // The same screen, the conditions changed to the seismic case with an inertia method.
    t.toConditions();
    t.seismicCase();
    t.retype(t.form3.Text13, "295");
    t.seismicCoefficients(&Form25::opt_K2, "0.2");
    t.retype(t.form3.Text10, "15");
    Flow::click(t.form3.cmd6);
    t.handOver();
    t.seismicCriteria(&stability::Form21::opt1, &stability::Form21::opt5);
    t.check();
    t.press();
    expectInertia(t.f7, {true, true, true, true, ""});
    in::retype(t.f7.txt_1, "3");
    // The seismic earth pressure method disables the group; an inertia method enables it again.
    t.toConditions();
    t.seismicCoefficients(&Form25::opt_K1, "0.2");
    Flow::click(t.form3.cmd6);
    t.handOver();
    t.check();
    t.press();
    expectInertia(t.f7, {true, false, true, false, ""});
    // No method: the group stays as it is.
    t.dialog().opt_K1.setValue(false);
    t.again();
    expectInertia(t.f7, {true, false, true, false, ""});
    t.toConditions();
    t.seismicCoefficients(&Form25::opt_D1, "0.2");
    Flow::click(t.form3.cmd6);
    t.handOver();
    t.check();
    t.press();
    expectInertia(t.f7, {true, true, true, true, ""});
}

// ---- the section KA

TEST(HandOver, ComputedKaComputedForTheStem) {
    Normal t;
    t.checkedWall(dimensionstest::passingWall());
    t.press();
    Form7& f = t.f7;
    EXPECT_TRUE(f.opt2.value());
    EXPECT_TRUE(f.opt2.enabled());
    EXPECT_TRUE(f.cmd5.enabled());
    EXPECT_FALSE(f.opt1.value());
    EXPECT_FALSE(f.opt1.enabled());
    EXPECT_FALSE(f.cmd4.enabled());
    EXPECT_EQ(f.Text7.borderStyle(), platform::BorderStyle::none);
    EXPECT_EQ(f.Text7.text(), platform::formatNumber(t.app.section.sectionKA, "0.000"));
    EXPECT_EQ(f.Text7.text().size(), 5u);
    EXPECT_TRUE(t.enabled(app::kToolbarPreview));
    // A click into the box still takes it over.
    Flow::click(f.Text7);
    EXPECT_TRUE(f.opt1.value());
}

TEST(HandOver, TypedKaCopiedWithAtMostTwoDecimals) {
    const std::pair<const char*, const char*> cases[] = {{"0.297", "0.3"}, {"0.25", "0.25"}, {"0.5", "0.5"}};
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        Normal t;
        t.typedKA(typed);
        t.checkedWall(dimensionstest::passingWall());
        t.press();
        Form7& f = t.f7;
        EXPECT_EQ(f.Text7.text(), shown);
        EXPECT_TRUE(f.opt1.value());
        EXPECT_TRUE(f.opt1.enabled());
        EXPECT_TRUE(f.cmd4.enabled());
        EXPECT_FALSE(f.opt2.value());
        EXPECT_FALSE(f.opt2.enabled());
        EXPECT_FALSE(f.cmd5.enabled());
        EXPECT_EQ(f.Text7.borderStyle(), platform::BorderStyle::fixedSingle);
        EXPECT_EQ(t.focused(), "Text7");
    }
}

// The toolbar offers what the File menu offers: the stability check stands, so preview and print
// stay, whatever the section KA box holds.
TEST(HandOver, WithoutAKaModeTheGroupStaysAndTheToolbarOffersTheStabilityResults) {
    Normal t;
    t.checkedWall(dimensionstest::passingWall());
    t.form3.opt2.setValue(false);
    t.press();
    Form7& f = t.f7;
    EXPECT_EQ(f.Text7.text(), "");
    EXPECT_FALSE(f.opt1.value() || f.opt2.value());
    EXPECT_TRUE(f.cmd4.enabled() && f.cmd5.enabled());
    EXPECT_TRUE(t.enabled(app::kToolbarPreview));
    EXPECT_TRUE(t.enabled(app::kToolbarPrint));
    EXPECT_FALSE(t.enabled(app::kToolbarSave));
    // A KA typed on the section screen is kept.
    in::retype(f.Text7, "0.4");
    t.again();
    EXPECT_EQ(f.Text7.text(), "0.4");
    EXPECT_TRUE(t.enabled(app::kToolbarPreview));
}

// A KA rewritten by the hand-over takes the rows computed with the old one; the key's row, which
// does not use it, stays. A box the hand-over leaves as it was keeps every row.
TEST(HandOver, RewrittenKaEmptiesTheRowsComputedWithTheOldOne) {
    for (const bool typedOnConditions : {true, false}) {
        SCOPED_TRACE(typedOnConditions ? "typed" : "computed");
        Normal t;
        if (typedOnConditions) t.typedKA("0.3");
        t.checkedWall(dimensionstest::passingWall());
        t.keyOn();
        t.press();
        Form7& f = t.f7;
        const std::string conditionsKA = f.Text7.text();
        t.calculate();
        // The same KA again: everything stays.
        t.again();
        EXPECT_EQ(t.app.state.sectionCalcDone, 1);
        EXPECT_EQ(f.Combo1.listIndex(), 4);
        EXPECT_FALSE(f.lbl19.caption().empty());
        // Another KA typed on the section screen and calculated with.
        Flow::click(f.Text7);
        in::retype(f.Text7, "0.45");
        t.calculate();
        t.again();
        EXPECT_EQ(f.Text7.text(), conditionsKA);
        for (platform::ComboBox* bar : {&f.Combo1, &f.Combo2, &f.Combo3, &f.Combo5}) {
            EXPECT_EQ(bar->listIndex(), -1) << bar->name();
        }
        EXPECT_EQ(f.Text1.text() + f.Label29.caption() + f.lbl19.caption() + f.lbl21.caption(), "");
        EXPECT_EQ(f.Combo7.listIndex(), 4);
        EXPECT_FALSE(f.lbl_t4.caption().empty());
        EXPECT_EQ(t.app.state.sectionCalcDone, 0);
        EXPECT_FALSE(t.enabled(app::kToolbarSave));
        EXPECT_TRUE(t.enabled(app::kToolbarPreview)) << "the stability check stands";
    }
}

}  // namespace
