// The print job: sheets exist only where output follows, a new sheet starts at the top-left corner,
// an aborted or failed job leaves nothing behind.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display_dump.h"
#include "platform/recording_printer.h"

using namespace platform;

namespace {

// The text of each sheet, run by run.
std::vector<std::vector<std::string>> texts(const std::vector<DisplayList>& sheets) {
    // Each sheet gets its own entry even if it holds no text or line, so an empty sheet would show
    // as {} rather than vanish; ops other than TextRun and LineOp are left out.
    std::vector<std::vector<std::string>> out;
    for (const DisplayList& sheet : sheets) {
        out.emplace_back();
        for (const DisplayOp& op : sheet) {
            if (const auto* run = std::get_if<TextRun>(&op)) out.back().push_back(run->text);
            // A LineOp has no text, so it is recorded as the word "line", in its place among the
            // sheet's runs.
            if (std::holds_alternative<LineOp>(op)) out.back().push_back("line");
        }
    }
    return out;
}

using Sheets = std::vector<std::vector<std::string>>;

TEST(Printer, ASheetOnlyWhereOutputFollows) {
    struct Case {
        const char* name;
        std::function<void(Printer&)> job;
        Sheets sheets;
    };
    const Case cases[] = {
        {"one sheet", [](Printer& p) { p.target().print({"a"}); }, {{"a"}}},
        {"nothing printed", [](Printer&) {}, {}},
        {"only the state set and a beep",
         [](Printer& p) {
             // Font size, position and a beep put nothing on a sheet, so this job expects no
             // sheets at all.
             p.target().setFontSize(14);
             p.target().setCurrentY(3000);
             p.target().beep();
         },
         {}},
        {"a new page at the end",
         [](Printer& p) {
             p.target().print({"a"});
             p.newPage();
         },
         {{"a"}}},
        {"new pages in a row",
         [](Printer& p) {
             // The leading newPage and the doubled one before the line open no blank sheets,
             // because a sheet starts only where output follows; the result is two sheets.
             p.newPage();
             p.target().print({"a"});
             p.newPage();
             p.newPage();
             p.target().line(0, 0, 100, 100);
         },
         {{"a"}, {"line"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrinter printer;
        printer.start();
        EXPECT_TRUE(printer.printing());
        c.job(printer);
        EXPECT_TRUE(printer.end());
        EXPECT_FALSE(printer.printing());
        // An empty expectation means the job never reaches the device, not that a job with zero
        // sheets is sent; end() still reports success.
        if (c.sheets.empty()) {
            EXPECT_TRUE(printer.jobs.empty()) << "no job reaches the device";
        } else {
            ASSERT_EQ(printer.jobs.size(), 1u);
            EXPECT_EQ(texts(printer.jobs[0]), c.sheets);
        }
    }
}

TEST(Printer, ANewSheetStartsAtTheCornerWithTheStateTheLastOneLeft) {
    RecordingPrinter printer;
    printer.start();
    EXPECT_EQ(printer.target().fontSize(), kPrinterFontSize);
    printer.target().setFontSize(14);
    printer.target().setCurrentX(500);
    // Printing at x 500 first shows that newPage resets the position rather than keeping it.
    printer.target().print({"一"});
    printer.newPage();
    EXPECT_EQ(printer.target().currentX(), 0);
    EXPECT_EQ(printer.target().currentY(), 0);
    printer.target().print({"二"});
    ASSERT_TRUE(printer.end());
    ASSERT_EQ(printer.jobs.at(0).size(), 2u);
    // The run on the second sheet starts at the corner yet keeps the font size 14 set before the
    // break.
    EXPECT_EQ(dumpDisplayList(printer.jobs[0][1]), dumpDisplayList({TextRun{0, 0, 14, kBlack, "二"}}));

    printer.start();
    EXPECT_EQ(printer.target().fontSize(), kPrinterFontSize) << "a new job starts afresh";
}

TEST(Printer, AnAbortedFailedOrRestartedJobLeavesNothing) {
    RecordingPrinter printer;
    printer.start();
    printer.target().print({"a"});
    printer.newPage();
    printer.target().print({"b"});
    // abort discards both sheets already built, and the later end() sends nothing.
    printer.abort();
    EXPECT_FALSE(printer.printing());
    EXPECT_TRUE(printer.end()) << "ending after an abort sends nothing";
    EXPECT_TRUE(printer.jobs.empty());

    printer.start();
    printer.target().print({"dropped"});
    // Starting again while a job is open throws away its sheets, so only "kept" reaches the
    // device.
    printer.start();
    printer.target().print({"kept"});
    ASSERT_TRUE(printer.end());
    EXPECT_EQ(texts(printer.jobs.at(0)), (Sheets{{"kept"}}));

    // With the device failing, end() returns false and printing stops, and jobs still holds only
    // the earlier job.
    printer.deviceWorks = false;
    printer.start();
    printer.target().print({"c"});
    EXPECT_FALSE(printer.end());
    EXPECT_FALSE(printer.printing());
    EXPECT_EQ(printer.jobs.size(), 1u);
}

TEST(Printer, ABeepOnASheetSoundsAndAFailedDeviceSaysWhichSheet) {
    RecordingPrinter printer;
    int beeps = 0;
    printer.setBeepSink([&beeps] { ++beeps; });
    for (int job = 0; job < 2; ++job) {
        printer.start();
        printer.target().print({"a"});
        printer.target().beep();
        printer.newPage();
        printer.target().beep();
        ASSERT_TRUE(printer.end());
    }
    // Two jobs beep twice each. The beep after newPage sounds but opens no sheet, so each job
    // sends one sheet, and sheetsSent reports 1.
    EXPECT_EQ(beeps, 4) << "every job's sheets beep";
    EXPECT_EQ(printer.sheetsSent(), 1u);

    printer.deviceWorks = false;
    // The device fails at sheet index 1 of the three queued, so sheetsSent counts only the one
    // sheet before it.
    printer.failingSheet = 1;
    printer.start();
    for (const char* text : {"a", "b", "c"}) {
        printer.target().print({text});
        printer.newPage();
    }
    EXPECT_FALSE(printer.end());
    EXPECT_EQ(printer.sheetsSent(), 1u);
}

}  // namespace
