// The section screen as an engineer uses it: bars chosen, spacings typed, "応力度計算", and what each
// input withdraws; the section KA group; the options; the cover dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/mdi_form1.h"
#include "calc/section_engine.h"
#include "platform/input.h"
#include "platform/number_text.h"
#include "section/form22.h"
#include "section/form7.h"
#include "support/section_screen.h"

namespace {

namespace in = platform::input;
using section::Form22;
using section::Form7;
using sectiontest::SectionProcedures;

// Drives the section screen through simulated user input and checks what it shows, what it refuses
// and what each input withdraws. The input includes bar choices, typed spacings, clicks, keys,
// pastes and double-clicks. SectionUse adds helpers. One fills rows A to F with item 4 and the
// spacing each row computed, another presses cmd1 on a cleared log, and a third reads a row's four
// result labels as one string. Looping tests unload Form7 and call SetUp after each case, so the
// next case starts again from a fresh complete calculation. CoverDialog queues an action for the
// modal Form22 before cmd6 opens it, so that action runs while the dialog is up.
struct SectionUse : SectionProcedures {
    platform::Toolbar& toolbar() { return p.app.mdi().Toolbar1; }
    bool enabled(int button) { return toolbar().button(button).enabled; }
    std::string focused() {
        // No focused control gives an empty name, so comparisons with an expected control name
        // still work instead of dereferencing null.
        auto* c = p.app.focusedControl();
        return c ? c->name() : "";
    }
    // Bars chosen and spacings typed in rows A to F (the wall has no key), each spacing the whole
    // number the row shows, so no check refuses it.
    void fillRows() {
        // Rows A to F in order, each bar combo paired with its spacing box; the order must match
        // the computed-spacing labels below, since both arrays share the index i.
        const std::pair<platform::ComboBox*, platform::TextBox*> rows[] = {
            {&f->Combo1, &f->Text1}, {&f->Combo2, &f->Text2}, {&f->Combo3, &f->text3},
            {&f->Combo4, &f->text4}, {&f->Combo5, &f->Text5}, {&f->Combo6, &f->Text6}};
        const platform::Label* computed[] = {&f->Label28, &f->Label29, &f->Label30,
                                             &f->Label31, &f->Label32, &f->Label33};
        for (int i = 0; i < 6; ++i) {
            // Choosing a bar runs the row, which is what fills computed[i]; the retype on the next
            // line must come after it or it would copy an empty caption.
            in::choose(*rows[i].first, 4);
            // The computed caption is copied character for character, so the design spacing equals
            // the shown value and the check against the computed spacing does not refuse it.
            in::retype(*rows[i].second, computed[i]->caption());
        }
    }
    void calculate() {
        // The log is cleared first so messages() holds only this run's messages; the size checks
        // in completeCalculation and in the refusal cases rely on that.
        p.ui.clearLog();
        in::click(f->cmd1);
    }
    void completeCalculation() {
        fillRows();
        calculate();
        // The streamed text is evaluated only on failure, so messages()[0] is read only when at
        // least one message exists; it and the focused name show which check refused.
        ASSERT_EQ(p.ui.messages().size(), 0u) << p.ui.messages()[0].text << " " << focused();
        ASSERT_EQ(p.app.state.sectionCalcDone, 1);
    }
    // Each label is followed by "|", so a row whose four labels are all empty reads "||||". pos
    // indexes the table directly: A to F are the lbl rows and the seventh row is the lbl_t labels
    // of position G.
    std::string results(section::DesignPosition pos) {
        std::string all;
        const platform::Label* labels[7][4] = {
            {&f->lbl1, &f->lbl7, &f->lbl13, &f->lbl19},      {&f->lbl2, &f->lbl8, &f->lbl14, &f->lbl20},
            {&f->lbl3, &f->lbl9, &f->lbl15, &f->lbl21},      {&f->lbl4, &f->lbl10, &f->lbl16, &f->lbl22},
            {&f->lbl5, &f->lbl11, &f->lbl17, &f->lbl23},     {&f->lbl6, &f->lbl12, &f->lbl18, &f->lbl24},
            {&f->lbl_t1, &f->lbl_t2, &f->lbl_t3, &f->lbl_t4}};
        for (const platform::Label* l : labels[pos]) all += l->caption() + "|";
        return all;
    }
    // The state each withdrawal must leave: flag 0, cmd7 and chk1 disabled, save off. Preview and
    // print are not tied to the section flag and must simply match stabilityCheckDone.
    void expectUndone() {
        EXPECT_EQ(p.app.state.sectionCalcDone, 0);
        EXPECT_FALSE(f->cmd7.enabled());
        EXPECT_FALSE(f->chk1.enabled());
        EXPECT_FALSE(enabled(app::kToolbarSave));
        // Preview and print follow the stability check, as in the File menu.
        EXPECT_EQ(enabled(app::kToolbarPreview), p.app.stabilityCheckDone());
        EXPECT_EQ(enabled(app::kToolbarPrint), p.app.stabilityCheckDone());
    }
};

// ---- "応力度計算"

TEST_F(SectionUse, CompleteCalculationJudgesEveryRowAndOffersTheResults) {
    // Save is switched off first, so the later check that it stays off without a file name cannot
    // pass by accident.
    toolbar().setButtonEnabled(app::kToolbarSave, false);
    completeCalculation();
    // Rows A to F are all judged: an empty label after a row's first one would leave "||" in the
    // joined string.
    for (int pos = section::kPositionA; pos <= section::kPositionF; ++pos) {
        const std::string r = results(static_cast<section::DesignPosition>(pos));
        EXPECT_EQ(r.find("||"), std::string::npos) << pos << " " << r;
    }
    EXPECT_EQ(results(section::kPositionG), "||||");  // no key: G is not judged
    EXPECT_TRUE(f->cmd7.enabled());
    EXPECT_TRUE(f->chk1.enabled());
    EXPECT_TRUE(enabled(app::kToolbarPreview));
    EXPECT_TRUE(enabled(app::kToolbarPrint));
    EXPECT_FALSE(enabled(app::kToolbarSave));  // no file name yet
    // With a file name set, a second press of cmd1 on the still-filled rows turns save on.
    p.app.state.currentFileName = "wall.rcy";
    calculate();
    EXPECT_TRUE(enabled(app::kToolbarSave));
}

// One refusal case. arrange breaks one input of a complete calculation. message and title are
// expected in the single message box; title is empty where the box has none. focus names the
// control that must hold focus. caretAtStart asks for the caret at 0 with nothing selected.
struct Refusal {
    const char* name;
    std::function<void(SectionUse&)> arrange;
    const char* message;
    const char* title;
    const char* focus;
    bool caretAtStart;
};

TEST_F(SectionUse, ChecksStopAtTheFirstFailureWithItsMessageAndFocus) {
    // Order matters in the first two cases: with both KA and a bar missing only the KA is
    // reported, and with bars B and D missing only B, so the checks stop at the first failure.
    const Refusal cases[] = {
        {"no KA before a missing bar",
         [](SectionUse& t) {
             t.f->Text7.setText("");
             t.f->Combo2.setText("");
         },
         "主働土圧係数を入力又は計算してください。", "エラーメッセージ", "Text7", false},
        {"bars of B and D missing: B",
         [](SectionUse& t) {
             t.f->Combo2.setText("");
             t.f->Combo4.setText("");
         },
         "鉄筋の種類を選択してください。", "", "Combo2", false},
        {"spacing empty", [](SectionUse& t) { t.f->text4.setText(""); },
         "設計上の鉄筋の間隔を入力してください。", "", "text4", true},
        {"spacing 0", [](SectionUse& t) { t.f->Text5.setText("0"); },
         "設計上の鉄筋の間隔を入力してください。", "", "Text5", true},
        {"spacing negative", [](SectionUse& t) { t.f->Text1.setText("-100"); },
         "設計上の鉄筋の間隔を入力してください。", "", "Text1", true},
        {"spacing no number", [](SectionUse& t) { t.f->Text6.setText("abc"); }, "数値を入力してください。",
         "エラーメッセージ", "Text6", false},
        {"spacing above the computed one",
         [](SectionUse& t) {
             // nextafter toward a large value gives the next float above row C's computed spacing,
             // so the typed spacing is meant to sit just above the limit.
             t.f->text3.setText(
                 std::to_string(std::nextafter(t.p.app.section.computedSpacing[section::kPositionC], 1e9f)));
         },
         "設計の鉄筋の間隔を計算値よりも小さくしてください。", "", "text3", true},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        completeCalculation();
        c.arrange(*this);
        // arrange's edits can withdraw the calculation; the flag is set back to 1 so the checks
        // below show that the refused run itself leaves it at 1.
        p.app.state.sectionCalcDone = 1;
        calculate();
        const auto messages = p.ui.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(messages[0].style, 256);
        EXPECT_EQ(messages[0].title, std::string(c.title));
        EXPECT_EQ(focused(), c.focus);
        if (c.caretAtStart) {
            // The cast assumes focus is on a text box; every case with caretAtStart true (text4,
            // Text5, Text1, text3) focuses one.
            auto* box = static_cast<platform::TextBox*>(p.app.focusedControl());
            EXPECT_EQ(box->selStart(), 0);
            EXPECT_EQ(box->selLength(), 0);
        }
        // A refused run changes nothing but the stored spacings.
        EXPECT_EQ(p.app.state.sectionCalcDone, 1);
        // The spacings are stored before any check refuses. In the "spacing negative" case, for
        // example, designSpacing for A becomes -100, read back from Text1.
        EXPECT_EQ(p.app.section.designSpacing[section::kPositionA],
                  static_cast<float>(platform::readNumber(f->Text1.text())));
        // The form is unloaded and the fixture set up again, so no case's broken input leaks into
        // the next one.
        p.app.unload<Form7>();
        SetUp();
    }
}

TEST_F(SectionUse, SpacingEqualToTheUnroundedComputedOnePasses) {
    fillRows();
    const float computed = p.app.section.computedSpacing[section::kPositionB];
    // The computed spacing must have a fraction; otherwise the test could not tell a comparison
    // with the unrounded value from one with a rounded value.
    ASSERT_NE(computed, std::floor(computed));
    f->Text2.setText(std::to_string(computed));
    // The typed text must read back to exactly the computed float, so the run below compares equal
    // values and the "not above" check lets it pass.
    ASSERT_EQ(static_cast<float>(platform::readNumber(f->Text2.text())), computed);
    calculate();
    EXPECT_EQ(p.ui.messages().size(), 0u);
    EXPECT_EQ(p.app.state.sectionCalcDone, 1);
}

TEST_F(SectionUse, BarsAreChosenFromTheListOnly) {
    EXPECT_EQ(f->Combo1.style(), platform::ComboBox::Style::dropDownList);
    in::focus(f->Combo1);
    // In a drop-down list, typing changes nothing. The combo stays empty and no run fills Label28
    // until an item is chosen from the list.
    in::type(f->Combo1, "D13");
    EXPECT_EQ(f->Combo1.text(), "");
    EXPECT_EQ(f->Label28.caption(), "");
    in::choose(f->Combo1, 2);
    EXPECT_FALSE(f->Label28.caption().empty());
}

// ---- what each input withdraws

struct Withdrawal {
    const char* name;
    std::function<void(SectionUse&)> act;
    std::vector<section::DesignPosition> emptied;  // rows whose results go
};

TEST_F(SectionUse, EveryInputThatEmptiesResultsUndoesTheCalculation) {
    using namespace section;
    // Each case is one user input. emptied lists the rows whose four results must become "||||",
    // and every other row from A to F must keep its results. The chk_1 tick empties rows A and B;
    // the chk_2 tick empties row C only.
    const Withdrawal cases[] = {
        {"bar chosen", [](SectionUse& t) { in::choose(t.f->Combo3, 6); }, {kPositionC}},
        {"spacing clicked", [](SectionUse& t) { in::click(t.f->Text5); }, {kPositionE}},
        {"digit typed in a spacing",
         [](SectionUse& t) {
             in::focus(t.f->Text1);
             in::key(t.f->Text1, '9');
         },
         {kPositionA}},
        {"spacing pasted",
         [](SectionUse& t) {
             in::focus(t.f->Text6);
             in::paste(t.f->Text6, "150");
         },
         {kPositionF}},
        {"spacing deleted",
         [](SectionUse& t) {
             in::focus(t.f->text4);
             in::deleteKey(t.f->text4);
         },
         {kPositionD}},
        {"surcharge inertia ticked", [](SectionUse& t) { in::click(t.f->chk_1); }, {kPositionA, kPositionB}},
        {"heel cap ticked", [](SectionUse& t) { in::click(t.f->chk_2); }, {kPositionC}},
    };
    for (const Withdrawal& c : cases) {
        SCOPED_TRACE(c.name);
        completeCalculation();
        c.act(*this);
        expectUndone();
        // Position G is not looked at here; the default wall has no key row.
        for (int pos = kPositionA; pos <= kPositionF; ++pos) {
            const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), pos) != c.emptied.end();
            EXPECT_EQ(results(static_cast<DesignPosition>(pos)) == "||||", emptied) << pos;
        }
        p.app.unload<Form7>();
        SetUp();
    }
}

TEST_F(SectionUse, OptionsEmptyTheirRowsBarsAndSpacings) {
    completeCalculation();
    // Ticking chk_1 enables txt_1 and empties the bars, spacings and computed labels of rows A and
    // B; row E's spacing is left alone.
    in::click(f->chk_1);
    EXPECT_TRUE(f->txt_1.enabled());
    for (auto* bar : {&f->Combo1, &f->Combo2}) EXPECT_EQ(bar->listIndex(), -1);
    EXPECT_EQ(f->Text1.text() + f->Text2.text() + f->Label28.caption() + f->Label29.caption(), "");
    EXPECT_FALSE(f->Text5.text().empty());
    in::choose(f->Combo1, 4);
    // Typing a height into txt_1 empties row A's bar again, even after a fresh choice.
    in::retype(f->txt_1, "1");
    EXPECT_EQ(f->Combo1.listIndex(), -1);
    // Unticking empties txt_1 and disables it together with lbl_1 and lbl_2.
    in::click(f->chk_1);
    EXPECT_EQ(f->txt_1.text(), "");
    EXPECT_FALSE(f->txt_1.enabled());
    EXPECT_FALSE(f->lbl_1.enabled());
    EXPECT_FALSE(f->lbl_2.enabled());
    // A click into the height box clears nothing.
    in::click(f->chk_1);
    in::choose(f->Combo1, 4);
    in::click(f->txt_1);
    EXPECT_EQ(f->Combo1.listIndex(), 4);
}

TEST_F(SectionUse, SpacingBoxesEnterChainFollowsTheRowsTheWallHas) {
    // The heel, toe and key lengths decide which rows the screen shows. fromB, fromC and fromE
    // name the control Enter must reach from Text2, text3 and Text5. An empty name means that
    // box's row is absent.
    struct Wall {
        float heel, toe, key;
        const char* fromB;
        const char* fromC;
        const char* fromE;
    };
    const Wall walls[] = {
        {0.5f, 0.8f, 0, "text3", "Text5", "cmd1"},
        {1.0f, 1.0f, 0, "text3", "text4", "Text6"},
        {0, 0, 0.4f, "Text_t1", "", ""},
        {0, 0, 0, "cmd1", "", ""},
    };
    for (const Wall& w : walls) {
        p.app.geometry.heelLength = w.heel;
        p.app.geometry.toeLength = w.toe;
        p.app.geometry.keyHeight = w.key;
        // recordPositions and then showRowsOfTheWall must both run before Enter is pressed, so the
        // shown rows match the new geometry.
        section::recordPositions(p.app.geometry);
        f->showRowsOfTheWall();
        const std::pair<platform::TextBox*, const char*> steps[] = {
            {&f->Text2, w.fromB}, {&f->text3, w.fromC}, {&f->Text5, w.fromE}};
        for (const auto& [box, expected] : steps) {
            // An empty expected name skips the step. With a key only, for example, Text2's Enter
            // goes to Text_t1 and rows C and E are not tried.
            if (*expected == 0) continue;
            in::focus(*box);
            in::key(*box, in::kEnter);
            EXPECT_EQ(focused(), expected) << box->name() << " heel " << w.heel << " toe " << w.toe;
        }
    }
    in::focus(f->Text_t1);
    in::key(f->Text_t1, in::kEnter);
    EXPECT_EQ(focused(), "cmd1");
    // Enter in Text_t1 only moves focus to cmd1. No message appears because no calculation ran.
    EXPECT_EQ(p.ui.messages().size(), 0u);  // the button is not pressed
}

TEST_F(SectionUse, DoubleClickPlacesTheCaret) {
    for (platform::TextBox* box : {&f->Text1, &f->Text6, &f->Text7, &f->txt_1}) {
        SCOPED_TRACE(box->name());
        box->setText("250");
        in::doubleClick(*box);
        // For "250" the caret goes to the end (3) with nothing selected. For the 12-character text
        // it starts at 10 and selects the last two characters.
        EXPECT_EQ(box->selStart(), 3);
        EXPECT_EQ(box->selLength(), 0);
        box->setText("123456789012");
        in::doubleClick(*box);
        EXPECT_EQ(box->selStart(), 10);
        EXPECT_EQ(box->selLength(), 2);
    }
}

// ---- the section KA group

TEST_F(SectionUse, KaInputsEmptyTheRowsThatDependOnIt) {
    p.app.geometry.keyHeight = 0.4f;  // row G exists: the key's forces do not use KA
    section::recordPositions(p.app.geometry);
    p.app.geometry.keyWidth = 0.4f;
    p.app.stability.keyPassivePressure = 60;
    f->showRowsOfTheWall();
    in::choose(f->Combo7, 4);
    // Row G is filled the same way as the other rows: a bar chosen, then its computed spacing
    // copied into Text_t1.
    in::retype(f->Text_t1, f->Label34.caption());
    completeCalculation();
    ASSERT_FALSE(f->Label34.caption().empty());
    // A key in the box: rows A to F go, G stays; the drawing button too.
    in::focus(f->Text7);
    in::key(f->Text7, '5');
    // Row A's bar and row F's spacing are emptied, while the key row's bar (Combo7) keeps item 4.
    EXPECT_EQ(f->Combo1.listIndex(), -1);
    EXPECT_EQ(f->Text6.text(), "");
    EXPECT_EQ(f->Combo7.listIndex(), 4);
    EXPECT_EQ(p.app.state.sectionCalcDone, 0);
    EXPECT_FALSE(enabled(app::kToolbarSave));
    // Deleting without a key withdraws as well.
    fillRows();
    in::focus(f->Text7);
    // The caret is put at 0, so Delete removes the first character of the KA.
    f->Text7.setSelStart(0);
    in::deleteKey(f->Text7);
    EXPECT_EQ(f->Combo3.listIndex(), -1);
    EXPECT_EQ(f->Combo7.listIndex(), 4);
    // "直接入力": every row, the box selected for overtyping with its border.
    fillRows();
    // cmd4 switches to typed KA (opt1) and clears every row, the key row included. Text7 gets a
    // border and focus with its whole text selected.
    in::click(f->cmd4);
    EXPECT_TRUE(f->opt1.value());
    EXPECT_EQ(f->Text7.borderStyle(), platform::BorderStyle::fixedSingle);
    EXPECT_EQ(focused(), "Text7");
    EXPECT_EQ(f->Text7.selLength(), static_cast<int>(f->Text7.text().size()));
    EXPECT_EQ(f->Combo7.listIndex(), -1);
    EXPECT_EQ(f->Combo1.listIndex(), -1);
}

TEST_F(SectionUse, ComputedKaTakenOverByAClick) {
    completeCalculation();
    // cmd5 switches to the computed KA (opt2): the border goes, rows empty and the calculation is
    // undone.
    in::click(f->cmd5);
    EXPECT_TRUE(f->opt2.value());
    EXPECT_EQ(f->Text7.borderStyle(), platform::BorderStyle::none);
    EXPECT_EQ(f->Combo1.listIndex(), -1);
    expectUndone();  // the drawing and the single layer go with the calculation
    const std::string ka = f->Text7.text();
    // A click into Text7 takes the computed value over as a typed one. It switches back to opt1
    // with the same text and restores the border.
    in::click(f->Text7);
    EXPECT_TRUE(f->opt1.value());
    EXPECT_EQ(f->Text7.text(), ka);
    EXPECT_EQ(f->Text7.borderStyle(), platform::BorderStyle::fixedSingle);
}

// ---- back buttons

TEST_F(SectionUse, BackButtonsKeepEverything) {
    completeCalculation();
    // cmd3 hides this screen and shows Form4 with Text12 focused and the dimensions screen
    // current, while the flag and row A's results stay.
    in::click(f->cmd3);
    EXPECT_FALSE(f->visible());
    EXPECT_TRUE(p.form4.visible());
    EXPECT_EQ(focused(), "Text12");
    EXPECT_EQ(p.app.state.currentScreen, app::kDimensionsScreen);
    EXPECT_EQ(p.app.state.sectionCalcDone, 1);
    // A leading "|" would mean row A's first result label is empty.
    EXPECT_FALSE(results(section::kPositionA).starts_with("|"));
}

// ---- the cover dialog

struct CoverDialog : SectionUse {
    // Set by open to the loaded Form22; null before the first opening.
    Form22* d = nullptr;
    // Opens the dialog and lets `inside` act in it as the person.
    void open(std::function<void(Form22&)> inside) {
        // The action is queued before the click, so the scripted UI can hand it the modal form
        // when cmd6 shows it. The cast assumes that form is Form22.
        p.ui.modalActions.push_back([inside](platform::Form& form) { inside(static_cast<Form22&>(form)); });
        in::click(f->cmd6);
        d = p.app.loaded<Form22>();
    }
};

TEST_F(CoverDialog, OkChecksTheShownBoxesStoresAndRerunsTheRowsWithBars) {
    completeCalculation();
    p.app.geometry.keyHeight = 0;
    section::recordPositions(p.app.geometry);
    // First opening: OK with the boxes left empty is refused with the stem message. The key box is
    // hidden and its label disabled, since keyHeight is 0.
    open([](Form22& d) { in::click(d.cmd1); });
    ASSERT_EQ(p.ui.messages().size(), 1u);
    EXPECT_EQ(p.ui.messages()[0].text, "たて壁のかぶり厚さを入力してください。");
    EXPECT_EQ(p.ui.messages()[0].title, "エラーメッセージ");
    EXPECT_FALSE(d->text4.visible());
    EXPECT_FALSE(d->Label5.enabled());
    p.ui.clearLog();
    const float dBefore = p.app.section.effectiveDepth[section::kPositionA];
    open([](Form22& d) {
        in::retype(d.Text1, "62.5");
        in::retype(d.Text2, "70");
        in::retype(d.text3, "0");
        in::click(d.cmd1);
    });
    EXPECT_EQ(p.ui.messages().size(), 0u);  // the hidden key box is not asked for
    EXPECT_FALSE(d->visible());
    EXPECT_EQ(f->lbl_r1.caption(), "62.5");
    EXPECT_EQ(f->lbl_r3.caption(), "70");
    EXPECT_EQ(f->lbl_r5.caption(), "0");
    EXPECT_EQ(f->lbl_r7.caption(), "0");
    EXPECT_EQ(p.app.section.coverThickness[section::kPositionG], 0.0f);
    // The stem cover went from the default 60 to 62.5, so row A's effective depth must shrink. Row
    // A is then emptied and the calculation undone.
    EXPECT_LT(p.app.section.effectiveDepth[section::kPositionA], dBefore);
    EXPECT_EQ(results(section::kPositionA), "||||");
    expectUndone();
}

TEST_F(CoverDialog, LinesFollowTheWallAtEveryOpening) {
    p.app.geometry.heelLength = 0;
    section::recordPositions(p.app.geometry);
    open([](Form22& d) {
        // With no heel the heel cover box is hidden.
        EXPECT_FALSE(d.Text2.visible());
        in::retype(d.Text1, "60");
        in::retype(d.text3, "50");
        in::retype(d.text4, "40");
        // Enter in the toe box goes to the key box, from the key box to OK.
        in::key(d.text3, in::kEnter);
        in::click(d.cmd1);
    });
    ASSERT_EQ(p.ui.messages().size(), 0u);
    p.app.geometry.heelLength = 1.2f;
    p.app.geometry.toeLength = 0;
    section::recordPositions(p.app.geometry);
    open([](Form22& d) {
        EXPECT_TRUE(d.Text2.visible());
        EXPECT_TRUE(d.Label3.enabled());
        // With a heel and no toe, the heel line is shown and enabled and the toe box is hidden.
        // cmd2 then closes and unloads the dialog.
        EXPECT_FALSE(d.text3.visible());
        in::click(d.cmd2);
    });
    EXPECT_FALSE(p.app.isLoaded<Form22>());
    // Stem box with neither heel nor toe: the key box, else OK.
    p.app.geometry.heelLength = 0;
    p.app.geometry.keyHeight = 0.3f;
    section::recordPositions(p.app.geometry);
    std::string afterStem;
    open([&](Form22& d) {
        in::focus(d.Text1);
        in::key(d.Text1, in::kEnter);
        afterStem = p.app.focusedControl()->name();
        p.app.geometry.keyHeight = 0;
        section::recordPositions(p.app.geometry);
        // The key line is hidden while the dialog is open, so the second Enter from the stem box
        // finds no key box and goes to OK.
        d.showMember(d.Label5, d.text4, d.Label9, false);
        in::focus(d.Text1);
        in::key(d.Text1, in::kEnter);
        afterStem += "," + p.app.focusedControl()->name();
        in::closeBox(d);
    });
    EXPECT_EQ(afterStem, "text4,cmd1");
    EXPECT_FALSE(p.app.isLoaded<Form22>());
    // "60" is what the first opening stored; the close box leaves it.
    EXPECT_EQ(f->lbl_r1.caption(), "60");  // nothing stored by the close box
}

TEST_F(CoverDialog, DoubleClickPlacesTheCaretFurtherInTheStemBox) {
    p.app.geometry.keyHeight = 0.3f;  // every line shown
    section::recordPositions(p.app.geometry);
    std::vector<std::pair<int, int>> carets;
    open([&carets](Form22& d) {
        for (platform::TextBox* box : {&d.Text1, &d.Text2, &d.text3, &d.text4}) {
            // Forty characters in each box: the stem box puts the caret at 30 and selects 10, the
            // others at 10 and select 30.
            box->setText(std::string(40, '5'));
            in::doubleClick(*box);
            carets.push_back({box->selStart(), box->selLength()});
        }
        in::click(d.cmd2);
    });
    EXPECT_EQ(carets, (std::vector<std::pair<int, int>>{{30, 10}, {10, 30}, {10, 30}, {10, 30}}));
}

TEST_F(CoverDialog, WithoutKaOnlyTheCoversChange) {
    completeCalculation();
    // The KA deleted from its box: the rows it fed go with it.
    in::focus(f->Text7);
    // The whole KA is selected and deleted, which empties Text7 and the rows that used it.
    f->Text7.selectAll();
    in::deleteKey(f->Text7);
    ASSERT_EQ(f->Text7.text(), "");
    p.ui.clearLog();
    open([](Form22& d) {
        for (auto* box : {&d.Text1, &d.Text2, &d.text3}) in::retype(*box, "45");
        in::click(d.cmd1);
    });
    EXPECT_EQ(f->lbl_r2.caption(), "45");
    // Rows emptied by the KA deletion are not rerun by OK, so no KA message appears and Label28
    // stays empty.
    EXPECT_TRUE(p.ui.messages().empty()) << "no row is run, so none asks for the KA";
    EXPECT_EQ(f->Label28.caption(), "");
}

}  // namespace
