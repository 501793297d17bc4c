// The print-range dialog as an engineer uses it: the ranges and their drawing add-ons, the page
// numbers, OK's checks and what it prints, Cancel, and the commands that open it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/form15.h"
#include "app/mdi_form1.h"
#include "app/page_windows.h"
#include "platform/input.h"
#include "support/report_project.h"

namespace {

namespace in = platform::input;
using app::Form15;

// Each test starts from the wall that s.checkWall() leaves, with the message log emptied after it,
// so messages() holds only what the test itself provokes and can be compared as a whole list.
struct PrintDialog : ::testing::Test {
    previewtest::ReportProject s;

    void SetUp() override {
        s.checkWall();
        s.ui.clearLog();
    }
    Form15& dialog() { return s.app.form<Form15>(); }
    // The File menu's "印刷(&P)"; `inside` is what the engineer does in the dialog.
    void open(std::function<void(Form15&)> inside) {
        // The dialog is modal, so what the engineer does in it is queued before the menu opens it;
        // the action gets the shown form and casts it back to Form15.
        s.ui.modalActions.push_back([inside](platform::Form& f) { inside(static_cast<Form15&>(f)); });
        // The File menu is opened before its print item is chosen, as the engineer does it.
        in::menu(s.app.mdi().Men_F);
        in::menu(s.app.mdi().Men_FPrn);
    }
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& m : s.ui.messages()) out.push_back(m.text);
        return out;
    }
    // The page numbers of the last job's sheets.
    std::vector<std::string> numbers() {
        std::vector<std::string> out;
        // No job gives an empty list, unlike a printed but unnumbered sheet, which gives {""}; the
        // tests tell the two apart this way.
        if (s.printer.jobs.empty()) return out;
        for (const platform::DisplayList& sheet : s.printer.jobs.back()) {
            std::string number;
            // A sheet's number is the text run drawn at (5500, 15600); if several runs sit there
            // the last one wins, and a sheet without one yields an empty string.
            for (const platform::DisplayOp& op : sheet) {
                const auto* run = std::get_if<platform::TextRun>(&op);
                if (run && run->x == 5500 && run->y == 15600) number = run->text;
            }
            out.push_back(number);
        }
        return out;
    }
};

// Three openings: from the menu and then Cancel, then twice from the toolbar. Cancel and the close
// box unload the dialog, but hide() keeps it loaded, so the third opening finds opt1 still on.
TEST_F(PrintDialog, OpensFromTheFileMenuAndTheToolbarAsItWasLeft) {
    int opened = 0;
    open([&opened](Form15& d) {
        ++opened;
        EXPECT_TRUE(d.visible());
        EXPECT_TRUE(d.modal());
        // opt2 is chosen before Cancel so that the second opening can show Cancel dropped it.
        in::click(d.opt2);
        in::click(d.cmd2);
    });
    EXPECT_FALSE(s.app.isLoaded<Form15>()) << "Cancel unloads";
    in::click(s.app.mdi().Men_F);
    s.ui.modalActions.push_back([&opened](platform::Form& f) {
        auto& d = static_cast<Form15&>(f);
        ++opened;
        EXPECT_FALSE(d.opt2.value()) << "a fresh dialog after Cancel";
        in::click(d.opt1);
        // Hiding rather than unloading leaves the same form loaded for the next toolbar press.
        d.hide();
    });
    in::toolbarButton(s.app.mdi().Toolbar1, app::kToolbarPrint);
    s.ui.modalActions.push_back([&opened](platform::Form& f) {
        ++opened;
        EXPECT_TRUE(static_cast<Form15&>(f).opt1.value()) << "a hidden dialog keeps its choices";
        in::closeBox(f);
    });
    in::toolbarButton(s.app.mdi().Toolbar1, app::kToolbarPrint);
    EXPECT_EQ(opened, 3);
    EXPECT_FALSE(s.app.isLoaded<Form15>()) << "the close box unloads like Cancel";
    EXPECT_TRUE(s.printer.jobs.empty());
}

// Each case opens a fresh dialog, because the previous case ended with Cancel, and records chk1 to
// chk3. For example, "a tick given before a range" ticks chk2 and then picks opt3, which leaves
// only chk1 enabled and clears chk2's tick, giving {"0e", "0d", "0d"}.
TEST_F(PrintDialog, EachRangeKeepsOnlyItsOwnDrawingAddOn) {
    using Step = std::function<void(Form15&)>;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // chk1, chk2, chk3: value and enabled, as "1e" (ticked, enabled) or "0d" (clear, disabled).
        std::vector<std::string> addOns;
    };
    // Pointers to members let the table name any option or check box of the dialog, and each Step
    // clicks that control in the dialog it is given.
    auto opt = [](platform::OptionButton Form15::*o) { return Step([o](Form15& d) { in::click(d.*o); }); };
    auto chk = [](platform::CheckBox Form15::*c) { return Step([c](Form15& d) { in::click(d.*c); }); };
    const Case cases[] = {
        {"as created", {}, {"0e", "0e", "0e"}},
        {"a tick given before a range survives only in its own range",
         {chk(&Form15::chk2), opt(&Form15::opt3)},
         {"0e", "0d", "0d"}},
        {"the range's own tick stays", {chk(&Form15::chk1), opt(&Form15::opt3)}, {"1e", "0d", "0d"}},
        {"the drawing alone clears the add-on",
         {opt(&Form15::opt3), chk(&Form15::chk1), opt(&Form15::opt6)},
         {"0d", "0d", "0d"}},
        {"stability and section", {chk(&Form15::chk2), opt(&Form15::opt4)}, {"0d", "1e", "0d"}},
        {"everything", {opt(&Form15::opt5), chk(&Form15::chk3)}, {"0d", "0d", "1e"}},
        {"design conditions", {chk(&Form15::chk3), opt(&Form15::opt1)}, {"0d", "0d", "0d"}},
        {"stability", {opt(&Form15::opt5), opt(&Form15::opt2)}, {"0d", "0d", "0d"}},
        {"back to a range with an add-on", {opt(&Form15::opt2), opt(&Form15::opt4)}, {"0d", "0e", "0d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> states;
        open([&c, &states](Form15& d) {
            for (const Step& step : c.steps) step(d);
            for (const platform::CheckBox* box : {&d.chk1, &d.chk2, &d.chk3}) {
                // value() yields 0 or 1, so each entry reads like "1e" or "0d".
                states.push_back(std::to_string(box->value()) + (box->enabled() ? "e" : "d"));
            }
            in::click(d.cmd2);
        });
        EXPECT_EQ(states, c.addOns);
    }
}

// The number box and its labels follow chk_P. Unticking it empties the box, and ticking it again
// does not bring back the "3". Enter in the box only moves focus to OK.
TEST_F(PrintDialog, TheNumberBoxFollowsItsCheck) {
    open([this](Form15& d) {
        EXPECT_FALSE(d.txt_P.enabled());
        EXPECT_FALSE(d.lbl1.enabled());
        EXPECT_EQ(d.txt_P.imeMode(), platform::ImeMode::off);
        in::click(d.chk_P);
        EXPECT_TRUE(d.txt_P.enabled());
        EXPECT_TRUE(d.lbl1.enabled());
        EXPECT_TRUE(d.lbl2.enabled());
        in::retype(d.txt_P, "3");
        in::click(d.chk_P);
        EXPECT_EQ(d.txt_P.text(), "");
        EXPECT_FALSE(d.txt_P.enabled());
        EXPECT_FALSE(d.lbl2.enabled());
        in::click(d.chk_P);
        EXPECT_TRUE(d.txt_P.enabled());
        EXPECT_EQ(d.txt_P.text(), "");

        in::click(d.opt1);
        in::retype(d.txt_P, "12");
        in::key(d.txt_P, in::kEnter);
        EXPECT_EQ(s.app.focusedControl(), &d.cmd1) << "Enter moves to OK";
        EXPECT_EQ(d.txt_P.text(), "12");
        EXPECT_TRUE(d.visible()) << "without pressing it";
        in::click(d.cmd2);
    });
    EXPECT_EQ(s.printer.dialogsShown, 0);
}

// The first OK has a drawing add-on ticked but no range, so it shows the range message and focus
// stays on OK. The second has a range but an empty number box, so it shows the number message and
// sends focus into the box.
TEST_F(PrintDialog, OkRefusesWithoutARangeOrWithoutAFirstNumber) {
    open([this](Form15& d) {
        in::click(d.chk1);
        in::click(d.chk_P);
        in::retype(d.txt_P, "1");
        in::click(d.cmd1);
        EXPECT_TRUE(d.visible());
        EXPECT_EQ(s.app.focusedControl(), &d.cmd1) << "the message moves no focus";

        in::click(d.opt1);
        dimensionstest::Screen::retype(d.txt_P, "");
        in::click(d.cmd1);
        EXPECT_TRUE(d.visible());
        EXPECT_EQ(s.app.focusedControl(), &d.txt_P);
        in::click(d.cmd2);
    });
    EXPECT_EQ(messages(), (std::vector<std::string>{"印刷範囲を指定してください。",
                                                    "最初のページ番号を入力してください。"}));
    for (const auto& m : s.ui.messages()) {
        EXPECT_EQ(m.style, 256);
        EXPECT_EQ(m.title, "エラーメッセージ");
    }
    EXPECT_EQ(s.printer.dialogsShown, 0);
}

// Only the leading number of the box counts: "12ページ" gives 12, text with no leading number gives
// 0, and " 2.5" is stored as 2.5 but printed as 3. With the box unticked, 0 is stored and the
// sheet is unnumbered.
TEST_F(PrintDialog, PagesAreNumberedFromTheLeadingNumberOfTheBox) {
    struct Case {
        const char* typed;
        bool numbered;
        float first;
        std::string number;
    };
    const Case cases[] = {
        {"12ページ", true, 12, "－ 12 －"},
        {"ページ", true, 0, "－ 0 －"},
        {" 2.5", true, 2.5f, "－ 3 －"},
        {"", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // 99 is set before each case, so each expected first value shows that OK wrote it, the 0
        // of an unticked box included.
        s.app.state.firstPageNumber = 99;
        open([&c](Form15& d) {
            in::click(d.opt1);
            // OK only hides the dialog, so chk_P keeps its state from the previous case; it is
            // clicked only when that state differs from what the case needs.
            if (d.chk_P.value() != int(c.numbered)) in::click(d.chk_P);
            if (c.numbered) in::retype(d.txt_P, c.typed);
            in::click(d.cmd1);
        });
        EXPECT_TRUE(messages().empty());
        EXPECT_FALSE(dialog().visible()) << "OK hides the dialog";
        EXPECT_EQ(s.app.state.firstPageNumber, c.first);
        EXPECT_EQ(numbers(), (std::vector<std::string>{c.number}));
    }
}

// The message sends the engineer back into the box with its text selected: the number typed next
// replaces it, and OK prints.
TEST_F(PrintDialog, AFirstNumberBeyondAnyNumberIsRefusedWithItsName) {
    // "1e400" lies beyond any number, so OK refuses it with a message that names the first page
    // number. Focus goes back into the box with the text selected, so the "3" typed next (type,
    // not retype) replaces it.
    open([this](Form15& d) {
        in::click(d.opt1);
        in::click(d.chk_P);
        in::retype(d.txt_P, "1e400");
        in::click(d.cmd1);
        EXPECT_TRUE(d.visible()) << "nothing printed, the dialog stays";
        EXPECT_TRUE(s.printer.jobs.empty());
        EXPECT_EQ(s.app.focusedControl(), &d.txt_P);
        in::type(d.txt_P, "3");
        in::click(d.cmd1);
    });
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("最初のページ番号"), std::string::npos) << messages()[0];
    EXPECT_EQ(numbers(), (std::vector<std::string>{"－ 3 －"}));
}

// Every range that includes the section (opt3 to opt6) is refused with the same message while no
// section calculation exists, and firstPageNumber stays at 5. After that, opt2 prints a
// three-sheet job.
TEST_F(PrintDialog, RangesWithTheSectionNeedACompleteCalculation) {
    for (auto range : {&Form15::opt3, &Form15::opt4, &Form15::opt5, &Form15::opt6}) {
        // The log is cleared on each pass, so each range is expected to give exactly one message.
        s.ui.clearLog();
        s.app.state.firstPageNumber = 5;
        open([range](Form15& d) {
            in::click(d.*range);
            in::click(d.cmd1);
            EXPECT_TRUE(d.visible());
            in::click(d.cmd2);
        });
        EXPECT_EQ(messages(), (std::vector<std::string>{"断面の計算をしてください。"}));
        EXPECT_EQ(s.ui.messages().at(0).style, 256);
        EXPECT_EQ(s.ui.messages().at(0).title, "エラーメッセージ");
        EXPECT_EQ(s.app.state.firstPageNumber, 5) << "nothing changes";
    }
    EXPECT_EQ(s.printer.dialogsShown, 0);

    open([](Form15& d) {
        in::click(d.opt2);
        in::click(d.cmd1);
    });
    EXPECT_EQ(s.printer.jobs.size(), 1u) << "the stability chapter prints without the section";
    EXPECT_EQ(s.printer.jobs.at(0).size(), 3u);
}

// When the printer dialog is cancelled, no message appears and no job is made. When the device
// fails, one message names the page that could not be sent, and printing() is false afterwards.
TEST_F(PrintDialog, AFailedJobIsReportedOnceAndACancelledPrinterDialogSaysNothing) {
    s.printer.dialogAnswer = false;
    open([](Form15& d) {
        in::click(d.opt2);
        in::click(d.cmd1);
    });
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s.printer.dialogsShown, 1);
    EXPECT_TRUE(s.printer.jobs.empty());

    s.printer.dialogAnswer = true;
    s.printer.deviceWorks = false;
    // Pressing OK at once works only because the dialog still holds opt2 from the first opening; a
    // fresh dialog would refuse for want of a range.
    open([](Form15& d) { in::click(d.cmd1); });
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  "印刷できませんでした。\n「形状寸法・自重」のページ：プリンタに送れませんでした。"}));
    EXPECT_EQ(s.ui.messages().at(0).title, "エラーメッセージ");
    EXPECT_FALSE(s.printer.printing());
}

// Printing from a preview page's own menu, after a section calculation, with opt3 gives five
// sheets. The page stays shown, and its display list, copied before the print, is unchanged.
TEST_F(PrintDialog, APreviewPagePrintsTheSectionAndStaysAsItWas) {
    s.sectionCalculation();
    in::toolbarButton(s.app.mdi().Toolbar1, app::kToolbarPreview);
    auto& page = s.app.form<app::Form6>();
    ASSERT_TRUE(page.visible());
    const platform::DisplayList shown = page.Picture2.displayList();
    s.ui.modalActions.push_back([](platform::Form& f) {
        auto& d = static_cast<Form15&>(f);
        in::click(d.opt3);
        in::click(d.cmd1);
    });
    in::menu(page.Men_Prn);
    EXPECT_TRUE(messages().empty());
    ASSERT_EQ(s.printer.jobs.size(), 1u);
    EXPECT_EQ(s.printer.jobs[0].size(), 5u) << "first page, A and B, heel, toe, key";
    EXPECT_TRUE(page.visible());
    EXPECT_EQ(page.Picture2.displayList(), shown) << "the page is not drawn on";
}

}  // namespace
