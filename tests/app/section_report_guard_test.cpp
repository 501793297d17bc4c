// The section chapter and the drawing are made only from a section calculation that is complete and
// matches the section screen.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/report_pages.h"
#include "platform/input.h"
#include "support/section_screen.h"

namespace {

namespace in = platform::input;
using sectiontest::SectionProcedures;

// Drives the section screen through its fixture's `f` (the screen) and `p` (the project);
// `calculate` is the one path that leaves a complete calculation behind.
struct SectionReportGuard : SectionProcedures {
    // Bars and spacings in rows A to F (the wall has heel and toe, no key), then "応力度計算".
    void calculate() {
        const std::pair<platform::ComboBox*, platform::TextBox*> rows[] = {
            {&f->Combo1, &f->Text1}, {&f->Combo2, &f->Text2}, {&f->Combo3, &f->text3},
            {&f->Combo4, &f->text4}, {&f->Combo5, &f->Text5}, {&f->Combo6, &f->Text6}};
        const platform::Label* computed[] = {&f->Label28, &f->Label29, &f->Label30,
                                             &f->Label31, &f->Label32, &f->Label33};
        // Each row takes bar choice 4, then its spacing is retyped to the caption of that row's
        // computed-spacing label, so every design spacing equals what the screen computed.
        for (int i = 0; i < 6; ++i) {
            in::choose(*rows[i].first, 4);
            in::retype(*rows[i].second, computed[i]->caption());
        }
        in::click(f->cmd1);
        ASSERT_EQ(p.ui.messages().size(), 0u);
        ASSERT_EQ(p.app.state.sectionCalcDone, 1);
        // Clearing the log means later checks count only messages raised after the calculation.
        p.ui.clearLog();
    }
};

// A project of its own for each case of a table.
struct Scene : SectionReportGuard {
    // The empty override makes the fixture constructible outside `TEST_F`, so each table case can
    // build a fresh project.
    void TestBody() override {}
};

TEST_F(SectionReportGuard, ACompleteCalculationIsReady) {
    calculate();
    EXPECT_TRUE(app::sectionReportReady(p.app));
    EXPECT_TRUE(app::requireSectionReport(p.app));
    EXPECT_TRUE(p.ui.messages().empty());
}

TEST(SectionReportGuardCases, AnythingLessIsRefusedWithTheRequest) {
    struct Case {
        const char* what;
        std::function<void(SectionReportGuard&)> after;
    };
    // Each case either skips the calculation or changes one input after it, leaving the
    // calculation absent or stale.
    const Case cases[] = {
        {"never calculated", [](SectionReportGuard&) {}},
        {"a spacing retyped",
         [](SectionReportGuard& t) {
             t.calculate();
             in::retype(t.f->Text2, "100");
         }},
        {"a bar chosen again",
         [](SectionReportGuard& t) {
             t.calculate();
             in::choose(t.f->Combo3, 5);
         }},
        {"a position without its verdict",
         [](SectionReportGuard& t) {
             t.calculate();
             t.f->lbl22.setCaption("");
         }},
        {"the section KA edited",
         [](SectionReportGuard& t) {
             t.calculate();
             in::retype(t.f->Text7, "0.3");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene t;
        // `SetUp` is called by hand because gtest does not run this object's fixture steps.
        t.SetUp();
        c.after(t);
        t.p.ui.clearLog();
        EXPECT_FALSE(app::sectionReportReady(t.p.app));
        EXPECT_FALSE(app::requireSectionReport(t.p.app));
        const auto messages = t.p.ui.messages();
        // Both guards ran, yet only one message is expected, so `sectionReportReady` stays silent
        // and only `requireSectionReport` shows the request.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "断面の計算をしてください。");
        EXPECT_EQ(messages[0].style, 256);
        EXPECT_EQ(messages[0].title, "エラーメッセージ");
    }
}

TEST(SectionReportGuardWithoutScreen, AskingDoesNotMakeTheSectionScreen) {
    stabilitytest::Project p;
    p.app.unload<section::Form7>();
    // With the screen unloaded, the flag alone would claim a finished calculation.
    p.app.state.sectionCalcDone = 1;  // as a stale flag would leave it
    const int screen = p.app.state.currentScreen;
    EXPECT_FALSE(app::sectionReportReady(p.app));
    // Asking must neither load the section screen nor switch the current screen.
    EXPECT_FALSE(p.app.isLoaded<section::Form7>());
    EXPECT_EQ(p.app.state.currentScreen, screen);
}

}  // namespace
