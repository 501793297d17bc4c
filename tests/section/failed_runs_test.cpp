// A section run that fails undoes the calculation, whatever ran it: a bar choice, the cover dialog's
// reruns, "応力度計算", or the section KA's own triggers, which empty the rows. Afterwards the
// calculation, the drawing button, the single-layer box, the toolbar and the File menu agree that
// nothing is calculated, and no row shows a spacing or a result its inputs would not give now; nor
// does the next "応力度計算" judge a row from what a failed run left.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/mdi_form1.h"
#include "calc/section_engine.h"
#include "platform/calc_error.h"
#include "platform/input.h"
#include "section/form22.h"
#include "section/form7.h"
#include "support/project_files.h"

namespace {

namespace in = platform::input;
using section::DesignPosition;
using section::Form22;
using section::Form7;

constexpr int kD41 = 20;
constexpr const char* kStemCover330 =
    "Ａ 中央部：かぶり厚さ 330mm の D41 が部材の厚さ 350mm に納まりません。\n"
    "「変更」でたて壁のかぶり厚さを小さくしてください。";

bool calculationFailure(const std::string& message) {
    return message.rfind("数値を計算できませんでした", 0) == 0;
}

// A wall with heel, toe and key, every position A to G judged (the design conditions compute KA).
struct Wall : projecttest::Project {
    Wall() {
        residentialWithKey();
        takeMessages();
    }
    Form7& f() { return form7(); }

    // The cover dialog's boxes typed (stem, heel, toe, key), then OK.
    void covers(const char* stem, const char* heel = "60", const char* toe = "60", const char* key = "60") {
        ui.modalActions.push_back([=](platform::Form& form) {
            auto& d = static_cast<Form22&>(form);
            in::retype(d.Text1, stem);
            in::retype(d.Text2, heel);
            in::retype(d.text3, toe);
            in::retype(d.text4, key);
            in::click(d.cmd1);
        });
        in::click(f().cmd6);
    }
    // A new KA typed over the section KA box.
    void typeKa(std::string_view ka) {
        in::click(f().Text7);
        f().Text7.selectAll();
        in::type(f().Text7, ka);
    }
    // A design spacing typed over a row's box, then "応力度計算".
    void spacingThenCalculate(platform::TextBox& box, std::string_view spacing) {
        in::click(box);
        box.selectAll();
        in::type(box, spacing);
        in::click(f().cmd1);
    }
    // A bar and a spacing of 100 mm in every row of the wall, then "応力度計算".
    void calculateAgain() {
        for (int i = 0; i < section::kPositionCount; ++i) {
            const auto q = static_cast<DesignPosition>(i);
            if (!section::positionExists(q, app.geometry)) continue;
            const Form7::Row row = f().row(q);
            in::choose(*row.bar, 3 + i);
            in::click(*row.designSpacing);
            f().row(q).designSpacing->selectAll();
            in::type(*row.designSpacing, "100");
        }
        in::click(f().cmd1);
    }
    // Back to the design conditions, their KA typed from now on, and through to a complete section
    // calculation again: the section screen then offers "直接入力".
    void kaTypedOnTheConditions() {
        in::click(f().cmd2);
        in::click(form3.cmd5);
        handOver();
        check();
        sectionCalculation();
        takeMessages();
    }
    bool toolbarOffers(int button) { return app.mdi().Toolbar1.button(button).enabled; }
};

// No row shows what the screen as it stands would not give: a row's spacing and stresses are those
// of its bar, cover and spacing and of the section KA now, recomputed on copies of the records.
void expectRowsTrue(Wall& w) {
    Form7& f = w.f();
    for (int i = 0; i < section::kPositionCount; ++i) {
        const auto q = static_cast<DesignPosition>(i);
        const Form7::Row row = f.row(q);
        const std::string spacing = row.computedSpacing->caption();
        const std::string verdict = row.results[3]->caption();
        if (spacing.empty() && verdict.empty()) continue;
        SCOPED_TRACE(row.caption->caption());
        ASSERT_FALSE(spacing.empty()) << "a verdict without its spacing";
        stability::StabilityResults stability = w.app.stability;
        conditions::DesignConditions design = w.app.design;
        section::SectionDesign s = w.app.section;
        const section::SectionRecords copy{w.app.geometry, stability, design, s};
        try {
            section::memberRun(q, f.rowInput(q), f.readChoices(), copy);
            EXPECT_EQ(spacing, section::computedSpacingCaption(s.computedSpacing[q]));
            if (verdict.empty()) continue;
            const section::StressVerdict v = section::checkStresses(q, f.rowInput(q), f.readChoices(), copy);
            EXPECT_EQ(row.results[0]->caption(), v.concreteCaption);
            EXPECT_EQ(row.results[1]->caption(), v.steelCaption);
            EXPECT_EQ(row.results[2]->caption(), v.shearCaption);
            EXPECT_EQ(verdict, v.ng() ? "NG" : "O.K");
        } catch (const platform::CalcError&) {
            ADD_FAILURE() << "shows " << spacing << " " << verdict << " that its inputs cannot give";
        }
    }
}

// The calculation is undone and every place that offers it says so.
void expectUndone(Wall& w) {
    Form7& f = w.f();
    EXPECT_EQ(w.app.state.sectionCalcDone, 0);
    EXPECT_FALSE(f.cmd7.enabled());
    EXPECT_FALSE(f.chk1.enabled());
    EXPECT_FALSE(w.toolbarOffers(app::kToolbarSave));
    auto& mdi = w.app.mdi();
    in::menu(mdi.Men_F);
    EXPECT_FALSE(mdi.Men_FSav.enabled());
    EXPECT_FALSE(mdi.Men_FOvw.enabled());
    // Preview and print follow the stability check, which stands: the toolbar as the menu.
    EXPECT_EQ(w.toolbarOffers(app::kToolbarPreview), mdi.Men_FImg.enabled());
    EXPECT_EQ(w.toolbarOffers(app::kToolbarPrint), mdi.Men_FPrn.enabled());
    expectRowsTrue(w);
}

struct Trigger {
    const char* name;
    std::function<void(Wall&)> act;
    // What else the case shows, given the messages the trigger gave.
    std::function<void(Wall&, const std::vector<std::string>&)> shows;
};

TEST(FailedSectionRun, EveryTriggerUndoesTheCalculationAndNoRowShowsAnotherInputsResult) {
    const Trigger triggers[] = {
        {"a bar its stem cover leaves no room for",
         [](Wall& w) {
             w.covers("330");
             ASSERT_TRUE(w.takeMessages().empty());
             in::choose(w.f().Combo1, kD41);
         },
         [](Wall& w, const std::vector<std::string>& m) {
             EXPECT_EQ(m, std::vector<std::string>{kStemCover330});
             EXPECT_EQ(w.f().Label28.caption(), "");
             EXPECT_EQ(w.app.section.barName[section::kPositionA], "D13,D16")
                 << "the failed run stored nothing";
         }},
        {"a stem cover no bar fits, in the dialog's reruns", [](Wall& w) { w.covers("349"); },
         [](Wall& w, const std::vector<std::string>& m) {
             EXPECT_EQ(m,
                       std::vector<std::string>{"Ａ 中央部：かぶり厚さ 349mm の D13,D16 が部材の厚さ 350mm "
                                                "に納まりません。\n「変更」でたて壁のかぶり厚さを小さくして"
                                                "ください。"});
             // B was not reached: nothing of the old cover is left in its row.
             EXPECT_EQ(w.f().lbl_r2.caption(), "349");
             EXPECT_EQ(w.f().Label29.caption(), "");
             EXPECT_EQ(w.f().lbl20.caption(), "");
             EXPECT_NE(w.f().lbl21.caption(), "") << "C's cover did not change: its result stands";
         }},
        {"a heel cover no bar fits, in the dialog's reruns", [](Wall& w) { w.covers("60", "399"); },
         [](Wall& w, const std::vector<std::string>& m) {
             EXPECT_EQ(m,
                       std::vector<std::string>{"Ｃ 固定部：かぶり厚さ 399mm の D16,D19 が部材の厚さ 400mm "
                                                "に納まりません。\n「変更」でかかと版のかぶり厚さを小さくし"
                                                "てください。"});
             EXPECT_NE(w.f().Label29.caption(), "") << "B ran again before C failed";
             EXPECT_EQ(w.f().Label30.caption(), "");
             EXPECT_EQ(w.f().Label31.caption(), "");
             EXPECT_EQ(w.f().lbl22.caption(), "");
             EXPECT_NE(w.f().lbl23.caption(), "") << "E was not reached and its cover did not change";
         }},
        {"a section KA below 0, then a bar",
         [](Wall& w) {
             w.typeKa("-1");
             in::choose(w.f().Combo1, 4);
         },
         [](Wall& w, const std::vector<std::string>& m) {
             EXPECT_EQ(m.size(), 1u);
             EXPECT_EQ(w.f().Label28.caption(), "");
         }},
        {"a section KA of 0, then a bar",
         [](Wall& w) {
             w.typeKa("0");
             in::choose(w.f().Combo2, 4);
         },
         [](Wall&, const std::vector<std::string>& m) { EXPECT_EQ(m.size(), 1u); }},
        {"a section KA that is no number, then a bar",
         [](Wall& w) {
             w.typeKa("abc");
             in::choose(w.f().Combo3, 4);
         },
         [](Wall&, const std::vector<std::string>& m) { EXPECT_EQ(m.size(), 1u); }},
        {"a section KA below 0, then the cover dialog's reruns",
         [](Wall& w) {
             // Typed without a click, which would empty the key's row too.
             in::focus(w.f().Text7);
             w.f().Text7.selectAll();
             in::type(w.f().Text7, "-1");
             w.covers("60");
         },
         [](Wall& w, const std::vector<std::string>& m) {
             EXPECT_EQ(m.size(), 1u) << "the key's rerun asks for a usable KA, and the reruns stop";
             EXPECT_EQ(w.f().Label34.caption(), "");
             EXPECT_EQ(w.f().lbl_t4.caption(), "");
         }},
        {"a section KA that is no number typed by keys, then the key's bar",
         [](Wall& w) {
             // Keys alone keep the key's row, which does not use the KA; its new run is refused.
             in::focus(w.f().Text7);
             w.f().Text7.selectAll();
             in::type(w.f().Text7, "abc");
             in::choose(w.f().Combo7, 4);
         },
         [](Wall& w, const std::vector<std::string>& m) {
             EXPECT_EQ(m.size(), 1u);
             EXPECT_EQ(w.f().Label34.caption(), "") << "no spacing of the earlier run beside an empty bar";
             EXPECT_EQ(w.f().lbl_t4.caption(), "");
         }},
        {"a design spacing that is no number", [](Wall& w) { w.spacingThenCalculate(w.f().Text2, "abc"); },
         [](Wall& w, const std::vector<std::string>& m) {
             EXPECT_EQ(m.size(), 1u);
             EXPECT_TRUE(w.f().Text2.hasFocus());
         }},
        {"a design spacing too large to read", [](Wall& w) { w.spacingThenCalculate(w.f().text4, "1e39"); },
         [](Wall&, const std::vector<std::string>& m) {
             ASSERT_EQ(m.size(), 1u);
             EXPECT_TRUE(calculationFailure(m[0])) << m[0];
         }},
        {"a design spacing of 0", [](Wall& w) { w.spacingThenCalculate(w.f().Text5, "0"); },
         [](Wall&, const std::vector<std::string>& m) {
             EXPECT_EQ(m, std::vector<std::string>{"設計上の鉄筋の間隔を入力してください。"});
         }},
        {"a design spacing above the computed one",
         [](Wall& w) { w.spacingThenCalculate(w.f().Text_t1, "99999"); },
         [](Wall& w, const std::vector<std::string>& m) {
             EXPECT_EQ(m, std::vector<std::string>{"設計の鉄筋の間隔を計算値よりも小さくしてください。"});
             EXPECT_NE(w.f().lbl19.caption(), "") << "A's result stands: its inputs did not change";
         }},
        {"a stress check that cannot be computed",
         // Where the check itself fails: D's section has lost its depth.
         [](Wall& w) {
             w.app.section.effectiveDepth[section::kPositionD] = 0;
             in::click(w.f().cmd1);
         },
         [](Wall& w, const std::vector<std::string>& m) {
             ASSERT_EQ(m.size(), 1u);
             EXPECT_TRUE(calculationFailure(m[0])) << m[0];
             EXPECT_NE(w.f().lbl21.caption(), "") << "C was judged";
             for (const platform::Label* verdict : {&w.f().lbl22, &w.f().lbl23, &w.f().lbl24, &w.f().lbl_t4})
                 EXPECT_EQ(verdict->caption(), "") << verdict->name() << ": not reached, no earlier verdict";
         }},
        {"直接入力",
         [](Wall& w) {
             w.kaTypedOnTheConditions();
             in::click(w.f().cmd4);
         },
         nullptr},
        {"計算する", [](Wall& w) { in::click(w.f().cmd5); }, nullptr},
        {"a click into the KA box", [](Wall& w) { in::click(w.f().Text7); }, nullptr},
        {"a key in the KA box",
         [](Wall& w) {
             in::focus(w.f().Text7);
             in::type(w.f().Text7, "5");
         },
         [](Wall& w, const std::vector<std::string>&) {
             EXPECT_NE(w.f().lbl_t4.caption(), "") << "the key's row does not use the KA";
         }},
        {"the hand-over writing the KA box again",
         [](Wall& w) {
             w.typeKa("0.35");
             w.calculateAgain();
             ASSERT_EQ(w.app.state.sectionCalcDone, 1) << w.takeMessages().front();
             in::click(w.f().cmd3);
             in::click(w.f4.cmd1);
         },
         [](Wall& w, const std::vector<std::string>&) { EXPECT_NE(w.f().Text7.text(), "0.35"); }},
    };
    for (const Trigger& t : triggers) {
        SCOPED_TRACE(t.name);
        Wall w;
        t.act(w);
        if (::testing::Test::HasFatalFailure()) return;
        const std::vector<std::string> messages = w.takeMessages();
        expectUndone(w);
        if (t.shows) t.shows(w, messages);
        // The stress calculation judges no row from what a failed run or an older input left.
        in::click(w.f().cmd1);
        EXPECT_EQ(w.takeMessages().size(), 1u);
        expectUndone(w);
    }
}

// A bar whose run fails, then "応力度計算": the command names that row's own problem again and sends
// the engineer where it is mended ("変更" for the cover, the bar for a calculation), judges nothing,
// and the row runs again once mended.
TEST(FailedSectionRun, TheStressCalculationNamesTheProblemOfARowWhoseRunFailed) {
    {
        Wall w;
        Form7& f = w.f();
        w.covers("330");
        in::choose(f.Combo1, kD41);
        EXPECT_EQ(w.takeMessages(), std::vector<std::string>{kStemCover330});
        EXPECT_TRUE(f.cmd6.hasFocus());
        EXPECT_EQ(f.Combo1.text(), "  D41") << "the bar stays chosen";
        in::click(f.cmd1);
        EXPECT_EQ(w.takeMessages(), std::vector<std::string>{kStemCover330});
        EXPECT_TRUE(f.cmd6.hasFocus());
        EXPECT_EQ(f.lbl19.caption(), "");
        EXPECT_EQ(w.app.state.sectionCalcDone, 0);

        w.covers("60");  // the cover mended: the row runs again
        EXPECT_NE(f.Label28.caption(), "");
        EXPECT_TRUE(w.takeMessages().empty());
    }
    {
        Wall w;
        Form7& f = w.f();
        // The resultant at the base edge: no ground reaction, so no member forces.
        w.app.stability.eccentricity = w.app.geometry.baseWidth / 2;
        in::choose(f.Combo3, 4);
        const std::string forces =
            "数値を計算できませんでした：Ｃ 固定部の断面力\n入力した値を確認してください。";
        EXPECT_EQ(w.takeMessages(), std::vector<std::string>{forces});
        in::click(f.cmd1);
        EXPECT_EQ(w.takeMessages(), std::vector<std::string>{forces});
        EXPECT_TRUE(f.Combo3.hasFocus());
        EXPECT_EQ(w.app.state.sectionCalcDone, 0);
    }
}

}  // namespace
