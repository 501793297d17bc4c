// The print job: which sheets a range prints, in which order, numbered how, and how a job that
// fails or is cancelled ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/calc_error.h"
#include "platform/recording_printer.h"
#include "report/print_job.h"

namespace {

using report::PrintChoices;

// Pages that say who ran: each content procedure of a page prints its name on the page.
struct Pages final : report::PageMaker {
    // Must point at the geometry before fill runs, since fill dereferences it; Job::print sets it
    // on every call.
    const stability::WallGeometry* wall = nullptr;
    // Every procedure that ran, in order, recompute steps included; a failing one is recorded too,
    // so it is the last entry.
    std::vector<std::string> calls;
    std::string failIn;  // this procedure fails with a calculation error

    // The name is recorded before the throw, so a failed job still shows where it stopped.
    // Recompute passes no target, so it prints nothing.
    void step(const std::string& name, platform::ReportTarget* target) {
        calls.push_back(name);
        if (name == failIn) throw platform::CalcError("division by zero", "PA");
        if (target) target->print({name});
    }
    // Design conditions map to HENSUU and any other recompute to DANMEM_1, which is the order
    // DriversRecomputeBeforeTheirPages checks.
    void recompute(report::Recompute what) override {
        step(what == report::Recompute::designConditions ? "HENSUU" : "DANMEM_1", nullptr);
    }
    void fill(report::ReportPage page, platform::ReportTarget& target) override {
        // Indexed by the integer value of report::Content, so the sixteen names must stay in the
        // order of its enumerators.
        static const char* const names[] = {
            "Ippan", "KEIJYOU", "JIJYUU", "Doatu", "KENTOU", "HAIKIN",   "A",          "B",
            "C",     "D",       "E",      "F",     "G",      "Haikinzu", "Haikinzu_D", "Haikinzu_S"};
        for (report::Content c : report::pageContent(page, *wall, 2))
            step(names[static_cast<int>(c)], &target);
    }
};

// Sets only heel, toe and key; every other field keeps its default.
stability::WallGeometry wall(float heel, float toe, float key) {
    stability::WallGeometry w;
    w.heelLength = heel;
    w.toeLength = toe;
    w.keyHeight = key;
    return w;
}

// Each sheet as its texts joined by "+"; a page number shows where it stands.
std::vector<std::string> sheets(const std::vector<platform::DisplayList>& job) {
    std::vector<std::string> out;
    for (const platform::DisplayList& sheet : job) {
        std::string text;
        for (const platform::DisplayOp& op : sheet) {
            // Only text runs count; other display operations in a sheet are skipped.
            const auto* run = std::get_if<platform::TextRun>(&op);
            if (!run) continue;
            if (!text.empty()) text += "+";
            text += run->text;
            // Page numbers are the runs that start with a full-width dash, such as "－ 5 －". Each
            // one must sit at the same place and size.
            if (run->text.starts_with("－")) {
                EXPECT_EQ(run->x, 5500);
                EXPECT_EQ(run->y, 15600);
                EXPECT_EQ(run->size, 11);
            }
        }
        out.push_back(text);
    }
    return out;
}

// Owns the printer, page maker, geometry and state together, so each case starts from a fresh
// printer with no recorded jobs.
struct Job {
    platform::RecordingPrinter printer;
    Pages procedures;
    stability::WallGeometry geometry;
    app::AppState state;

    // Prints and returns the message; the sheets of the job are in printer.jobs.
    std::string print(PrintChoices choices, float first = 0) {
        // The first number is a float; the 2.5 case shows it rounded to 3 on the sheet.
        state.firstPageNumber = first;
        procedures.wall = &geometry;
        return report::printReport(printer, procedures, geometry, state, choices);
    }
    std::vector<std::string> lastJob() const {
        // A cancelled dialog or a dropped job leaves no recorded job, and that gives an empty list
        // here.
        return printer.jobs.empty() ? std::vector<std::string>{} : sheets(printer.jobs.back());
    }
};

TEST(PrintJob, SheetsAndNumbersOfEachRange) {
    struct Case {
        const char* name;
        // Read from the case names: range, then whether the drawing prints, then whether pages are
        // numbered.
        PrintChoices choices;
        float first;
        stability::WallGeometry wall;
        std::vector<std::string> sheets;
        int pagesPrinted;
    };
    // Across these cases, the heel adds C and D, the toe adds E and F, and the key adds G. A+B
    // comes with the section chapter even for a wall with none of them. A heel or toe under a
    // metre loses its second sheet (D, F).
    const stability::WallGeometry all = wall(1.6f, 1.2f, 0.3f);
    const Case cases[] = {
        {"design conditions from 1: one sheet, no empty one after the driver's new page",
         {1, false, true},
         1,
         all,
         {"Ippan+－ 1 －"},
         0},
        {"stability chapter from 5",
         {2, false, true},
         5,
         all,
         {"KEIJYOU+JIJYUU+－ 5 －", "Doatu+－ 6 －", "KENTOU+－ 7 －"},
         0},
        {"everything from 1, heel, toe and key, with the drawing",
         {5, true, true},
         1,
         all,
         {"Ippan+－ 1 －", "KEIJYOU+JIJYUU+－ 2 －", "Doatu+－ 3 －", "KENTOU+－ 4 －", "HAIKIN+－ 5 －",
          "A+B+－ 6 －", "C+D+－ 7 －", "E+F+－ 8 －", "G+－ 9 －", "Haikinzu+－ 10 －"},
         9},
        {"section chapter from 10, heel and key, with the drawing",
         {3, true, true},
         10,
         wall(1.6f, 0, 0.3f),
         {"HAIKIN+－ 10 －", "A+B+－ 11 －", "C+D+－ 12 －", "G+－ 13 －", "Haikinzu+－ 14 －"},
         4},
        {"stability and section chapters, heel and toe shorter than a metre",
         {4, false, true},
         1,
         wall(0.8f, 0.5f, 0),
         {"KEIJYOU+JIJYUU+－ 1 －", "Doatu+－ 2 －", "KENTOU+－ 3 －", "HAIKIN+－ 4 －", "A+B+－ 5 －",
          "C+－ 6 －", "E+－ 7 －"},
         7},
        {"a heel and a toe of exactly 1 m print their middles",
         {3, false, false},
         0,
         wall(1, 1, 0),
         {"HAIKIN", "A+B", "C+D", "E+F"},
         0},
        {"section chapter of a wall with neither heel, toe nor key, with the drawing",
         {3, true, true},
         1,
         wall(0, 0, 0),
         {"HAIKIN+－ 1 －", "A+B+－ 2 －", "Haikinzu+－ 3 －"},
         2},
        {"the drawing alone from 7", {6, false, true}, 7, all, {"Haikinzu+－ 7 －"}, 0},
        {"a first number of 2.5 shows rounded",
         {2, false, true},
         2.5f,
         all,
         {"KEIJYOU+JIJYUU+－ 3 －", "Doatu+－ 4 －", "KENTOU+－ 5 －"},
         0},
        {"a negative first number", {1, false, true}, -2, all, {"Ippan+－ -2 －"}, 0},
        {"numbering off: the same pages without numbers",
         {5, true, false},
         1,
         all,
         {"Ippan", "KEIJYOU+JIJYUU", "Doatu", "KENTOU", "HAIKIN", "A+B", "C+D", "E+F", "G", "Haikinzu"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Job job;
        job.geometry = c.wall;
        // Starting from 99 shows that each case writes the count, the zeros included. In these
        // cases it ends as the sheets before the drawing when the section chapter prints numbered,
        // and 0 otherwise.
        job.state.pagesPrinted = 99;
        EXPECT_EQ(job.print(c.choices, c.first), "");
        // One job per print. The sheet comparison below relies on it being the only one.
        ASSERT_EQ(job.printer.jobs.size(), 1u);
        EXPECT_EQ(job.lastJob(), c.sheets);
        EXPECT_EQ(job.state.pagesPrinted, c.pagesPrinted);
    }
}

// With no heel, toe or key, range 5 ends at A and B. HENSUU must run before Ippan, and DANMEM_1
// before KEIJYOU.
TEST(PrintJob, DriversRecomputeBeforeTheirPages) {
    Job job;
    job.geometry = wall(0, 0, 0);
    job.print({5, false, false});
    EXPECT_EQ(job.procedures.calls,
              (std::vector<std::string>{"HENSUU", "Ippan", "DANMEM_1", "KEIJYOU", "JIJYUU", "Doatu", "KENTOU",
                                        "HAIKIN", "A", "B"}));
    job.procedures.calls.clear();
    job.print({4, false, false});
    EXPECT_EQ(job.procedures.calls.front(), "DANMEM_1")
        << "the stability driver does not derive the conditions";
}

// The section job from 1 prints five sheets and stores 5, yet the drawing job from 7 still shows
// 7. Its number comes from its own first number, not 1 + 5.
TEST(PrintJob, TheDrawingAfterASectionJobIsNumberedFromTheStartOfItsOwnJob) {
    Job job;
    job.geometry = wall(1.6f, 1.2f, 0.3f);
    job.print({3, false, true}, 1);
    EXPECT_EQ(job.state.pagesPrinted, 5);
    job.print({6, false, true}, 7);
    EXPECT_EQ(job.lastJob(), (std::vector<std::string>{"Haikinzu+－ 7 －"}));
}

TEST(PrintJob, ACancelledPrinterDialogPrintsNothingAndSaysNothing) {
    Job job;
    // Refusing the dialog must stop the job before any procedure runs, and return an empty
    // message.
    job.printer.dialogAnswer = false;
    EXPECT_EQ(job.print({5, true, true}, 1), "");
    EXPECT_EQ(job.printer.dialogsShown, 1);
    EXPECT_TRUE(job.procedures.calls.empty());
    EXPECT_TRUE(job.printer.jobs.empty());
    EXPECT_FALSE(job.printer.printing());
}

TEST(PrintJob, AFailingPageDropsTheJobAndIsNamed) {
    struct Case {
        const char* failIn;
        const char* page;
    };
    const Case cases[] = {
        {"HENSUU", "設計条件"},     {"DANMEM_1", "形状寸法・自重"}, {"JIJYUU", "形状寸法・自重"},
        {"KENTOU", "安定性の検討"}, {"HAIKIN", "断面計算"},         {"D", "かかと版（Ｃ・Ｄ）"},
        {"G", "突起（Ｇ）"},        {"Haikinzu", "略配筋図"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failIn);
        Job job;
        job.geometry = wall(1.6f, 1.2f, 0.3f);
        job.procedures.failIn = c.failIn;
        const std::string message = job.print({5, true, true}, 1);
        EXPECT_EQ(message, std::string("印刷できませんでした。\n「") + c.page +
                               "」のページ：数値を計算できませんでした：PA\n入力した値を確認してください。");
        EXPECT_EQ(job.procedures.calls.back(), c.failIn) << "nothing runs after the failure";
        EXPECT_TRUE(job.printer.jobs.empty()) << "the job is dropped, not left open";
        EXPECT_FALSE(job.printer.printing());
    }
}

TEST(PrintJob, ADeviceFailureNamesTheSheetItFailedAt) {
    Job job;
    // Heel only, range 4: six sheets, the count checked at the end. The failure at failingSheet 3
    // is named after the section-chapter page.
    job.geometry = wall(1.6f, 0, 0);
    job.printer.deviceWorks = false;
    job.printer.failingSheet = 3;
    EXPECT_EQ(job.print({4, false, true}, 1),
              "印刷できませんでした。\n「断面計算」のページ：プリンタに送れませんでした。");
    EXPECT_FALSE(job.printer.printing());

    // failingSheet stays at 3, yet once the device works again the next job prints all six sheets.
    job.printer.deviceWorks = true;
    EXPECT_EQ(job.print({4, false, true}, 1), "") << "the next job prints";
    EXPECT_EQ(job.lastJob().size(), 6u);
}

}  // namespace
