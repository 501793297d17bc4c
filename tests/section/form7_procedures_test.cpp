// The section screen's procedures on a wall that has passed its stability check: member runs from
// the bar combos, stress checks at the design spacings, the section KA, and what they write back.

#include <gtest/gtest.h>

#include "app/mdi_form1.h"
#include "calc/bar_table.h"
#include "platform/input.h"
#include "platform/number_text.h"
#include "section/form7.h"
#include "support/section_screen.h"

namespace {

using section::Form7;
using sectiontest::SectionProcedures;

// Calls Form7's procedures directly on a wall that has passed its stability check, then reads the
// labels and p.app.section to see what each wrote back. The fixture's choose takes a combo, an
// item index and a row procedure, and step runs one procedure alone. The tests cover the
// design-time state of the controls and member runs from the bar combos, with and without a KA.
// They also cover stress checks at typed spacings, with colours and one beep per failing row, the
// capped heel row following the stem base, and the computed KA shown to three decimals.
TEST_F(SectionProcedures, DesignTimeState) {
    for (platform::ComboBox* combo :
         {&f->Combo1, &f->Combo2, &f->Combo3, &f->Combo4, &f->Combo5, &f->Combo6, &f->Combo7}) {
        // Each of the seven combos, key row included, holds the same 21 entries; some are padded
        // with leading spaces and item 11 names two bars.
        ASSERT_EQ(combo->listCount(), 21);
        EXPECT_EQ(combo->item(0), "  D10");
        EXPECT_EQ(combo->item(11), "D25,D29");
        EXPECT_EQ(combo->item(20), "  D41");
        EXPECT_EQ(combo->listIndex(), -1);
        EXPECT_EQ(combo->text(), "");
    }
    for (platform::Label* cover :
         {&f->lbl_r1, &f->lbl_r2, &f->lbl_r3, &f->lbl_r4, &f->lbl_r5, &f->lbl_r6, &f->lbl_r7})
        EXPECT_EQ(cover->caption(), "60");
    EXPECT_EQ(f->Label72.foreColor(), (platform::Color{0, 128, 0}));
    EXPECT_EQ(f->Label72.font().size, 11.25);
    EXPECT_EQ(f->Text7.font().name, "ＭＳ 明朝");
    EXPECT_EQ(f->lblShearUnit.font().size, 8.25);
    EXPECT_EQ(f->Text7.tabIndex(), 0);
    EXPECT_LT(f->chk_1.tabIndex(), f->chk_2.tabIndex());
    EXPECT_EQ(f->txt_1.imeMode(), platform::ImeMode::off);
    EXPECT_EQ(f->chk_2.geometry(), (platform::Rect{360, 4260, 4275, 375}));
    EXPECT_EQ(f->cmd1.geometry(), (platform::Rect{9060, 4620, 1470, 375}));
    EXPECT_EQ(f->Label8.geometry(), (platform::Rect{1500, 3780, 855, 195}));
    EXPECT_EQ(f->lbl_r7.geometry(), (platform::Rect{4140, 3780, 615, 195}));
}

TEST_F(SectionProcedures, MemberRunShowsTheSpacingAndClearsTheRow) {
    // A stale result is put in first so the run can be seen clearing row A's results.
    f->lbl1.setCaption("1.000");
    auto& toolbar = p.app.mdi().Toolbar1;
    // Save is switched on first so the run can be seen turning it off.
    toolbar.setButtonEnabled(app::kToolbarSave, true);
    choose(f->Combo1, 2, &Form7::cmd_r1);  // "  D13"
    EXPECT_TRUE(p.ui.messages().empty());
    const auto& s = p.app.section;
    EXPECT_EQ(s.barName[section::kPositionA], "D13");
    EXPECT_EQ(s.sectionKA, 0.297f);
    EXPECT_GT(s.sectionMoment[section::kPositionA], 0);
    // The label is built from the stored computed spacing by computedSpacingCaption, so record and
    // screen agree.
    EXPECT_EQ(f->Label28.caption(), section::computedSpacingCaption(s.computedSpacing[section::kPositionA]));
    EXPECT_EQ(f->lbl1.caption(), "");
    EXPECT_FALSE(f->cmd7.enabled());
    EXPECT_FALSE(f->chk1.enabled());
    EXPECT_FALSE(toolbar.button(app::kToolbarSave).enabled);
}

TEST_F(SectionProcedures, MemberRunWithoutKAAsksForItAndChangesNothing) {
    f->Text7.setText("");
    // A stale moment is planted so the test can see the refused run leave the record untouched.
    p.app.section.sectionMoment[section::kPositionE] = 42;
    choose(f->Combo5, 4, &Form7::cmd_r5);
    const auto messages = p.ui.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "主働土圧係数を入力してください。");
    EXPECT_EQ(messages[0].style, 256);
    EXPECT_EQ(messages[0].title, "エラーメッセージ");
    // The refused choice is undone: no text and no selected item.
    EXPECT_EQ(f->Combo5.text(), "");
    EXPECT_EQ(f->Combo5.listIndex(), -1);
    EXPECT_EQ(p.app.section.sectionMoment[section::kPositionE], 42.0f);
    EXPECT_EQ(p.app.section.barName[section::kPositionE], "");
}

TEST_F(SectionProcedures, RowWithoutABarEndsWithTheCalculationMessageAndNoResult) {
    // Preset captions show that the failing run empties both the spacing label and the row's first
    // result.
    f->Label32.setCaption("123");
    f->lbl5.setCaption("1.000");
    step(&Form7::cmd_r5);  // nothing chosen since the program started
    ASSERT_EQ(p.ui.messages().size(), 1u);
    EXPECT_EQ(f->Label32.caption(), "");
    EXPECT_EQ(f->lbl5.caption(), "");
}

TEST_F(SectionProcedures, StressChecksColorEachValueAndBeepOncePerFailingRow) {
    choose(f->Combo1, 2, &Form7::cmd_r1);
    choose(f->Combo2, 4, &Form7::cmd_r2);
    choose(f->Combo3, 4, &Form7::cmd_r3);
    choose(f->Combo5, 4, &Form7::cmd_r5);
    f->Text1.setText("250");
    f->Text2.setText("250");
    f->text3.setText("250");
    f->Text5.setText("250");
    step(&Form7::Ouryoku_1);
    step(&Form7::Ouryoku_2);
    // At spacing 250 rows A and B pass: no beep, and row A's judgement reads O.K.
    EXPECT_EQ(p.ui.beeps(), 0);
    EXPECT_EQ(f->lbl19.caption(), "O.K");
    const auto& s = p.app.section;
    // The record holds what the labels show.
    EXPECT_EQ(platform::formatNumber(s.concreteStress[section::kPositionB], "0.000"), f->lbl2.caption());
    EXPECT_EQ(s.steelStress[section::kPositionB],
              static_cast<float>(platform::readNumber(f->lbl8.caption())));
    // Allowable stresses just under the shown values: every row fails.
    auto& d = p.app.design;
    // An allowable of 0.001 is below every concrete stress, so rows A, C and E each fail once:
    // three beeps. Each failing concrete value and judgement goes light magenta, while the passing
    // steel value stays black.
    d.allowableConcreteCompression = 0.001f;
    step(&Form7::Ouryoku_1);
    step(&Form7::Ouryoku_3);
    step(&Form7::Ouryoku_5);
    EXPECT_EQ(p.ui.beeps(), 3);
    for (platform::Label* l : {&f->lbl1, &f->lbl19, &f->lbl3, &f->lbl21}) {
        EXPECT_EQ(l->foreColor(), platform::kLightMagenta) << l->name();
    }
    EXPECT_EQ(f->lbl7.foreColor(), platform::kBlack);
    EXPECT_EQ(f->lbl19.caption(), "NG");
    // Equal to the shown value passes.
    d.allowableConcreteCompression = s.concreteStress[section::kPositionA];
    step(&Form7::Ouryoku_1);
    EXPECT_EQ(p.ui.beeps(), 3);
    EXPECT_EQ(f->lbl1.foreColor(), platform::kBlack);
    EXPECT_EQ(f->lbl19.caption(), "O.K");
    // Row B's labels are untouched by the checks of the others.
    EXPECT_EQ(f->lbl20.caption(), "O.K");
}

TEST_F(SectionProcedures, ZeroSpacingEndsWithTheCalculationMessage) {
    choose(f->Combo1, 2, &Form7::cmd_r1);
    f->Text1.setText("0");
    // A stale result shows that a zero spacing empties row A's concrete stress and judgement as
    // well as raising one message.
    f->lbl1.setCaption("9.999");
    step(&Form7::Ouryoku_1);
    EXPECT_EQ(p.ui.messages().size(), 1u);
    EXPECT_EQ(f->lbl1.caption(), "");
    EXPECT_EQ(f->lbl19.caption(), "");
}

TEST_F(SectionProcedures, NewStemBaseTakesTheCappedHeelAlong) {
    // chk_2 ticked caps row C's moment at row B's; uncappedLimit records B's moment at the
    // starting KA.
    f->chk_2.setValue(1);
    choose(f->Combo2, 2, &Form7::cmd_r2);
    choose(f->Combo3, 12, &Form7::cmd_r3);
    auto& s = p.app.section;
    const float uncappedLimit = s.sectionMoment[section::kPositionB];
    // A larger KA raises B's moment; C follows B's run at once.
    f->Text7.setText("0.9");
    step(&Form7::cmd_r2);
    EXPECT_GT(s.sectionMoment[section::kPositionB], uncappedLimit);
    // With KA 0.9, rerunning B also reruns C, which stays at or below B's raised moment.
    EXPECT_LE(s.sectionMoment[section::kPositionC], s.sectionMoment[section::kPositionB]);
    // Each change of the cap empties row C: its bar is chosen again.
    f->chk_2.setValue(0);
    choose(f->Combo3, 12, &Form7::cmd_r3);
    // free is C's moment with the cap off. With KA 0.1, B drops below free, so the capped C must
    // equal B exactly.
    const float free = s.sectionMoment[section::kPositionC];
    f->chk_2.setValue(1);
    choose(f->Combo3, 12, &Form7::cmd_r3);
    f->Text7.setText("0.1");
    step(&Form7::cmd_r2);
    ASSERT_LT(s.sectionMoment[section::kPositionB], free);
    EXPECT_EQ(s.sectionMoment[section::kPositionC], s.sectionMoment[section::kPositionB]);
}

TEST_F(SectionProcedures, DoatuShowsTheComputedKAWithThreeDecimals) {
    // A border is set first so Doatu can be seen removing it.
    f->Text7.setBorderStyle(platform::BorderStyle::fixedSingle);
    step(&Form7::TEKKIN);
    step(&Form7::Doatu);
    const float ka = p.app.section.sectionKA;
    EXPECT_EQ(f->Text7.text(), platform::formatNumber(ka, "0.000"));
    EXPECT_EQ(f->Text7.borderStyle(), platform::BorderStyle::none);
    // The member runs use the value as shown.
    choose(f->Combo1, 2, &Form7::cmd_r1);
    // The member run reads the KA from the three-decimal text, not from the unrounded computed
    // value.
    EXPECT_EQ(p.app.section.sectionKA, static_cast<float>(platform::readNumber(f->Text7.text())));
}

}  // namespace
