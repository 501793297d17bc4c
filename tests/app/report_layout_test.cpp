// The printed report held to paper, wall by wall: the whole report (design conditions, stability,
// section and the drawing, numbered) printed on an A4 sheet of Qt's PDF printer, and every sheet
// checked as a reader sees it: each text inside the printable area, no text over another and no
// line through a figure's label or number, nothing on the page number's band, and the sheet's number on it;
// and each figure read true: every dimension number on its own row, every label on what it names.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/recording_printer.h"
#include "support/figure_reading.h"
#include "support/layout_walls.h"
#include "support/printing.h"
#include "support/sheet_layout.h"

namespace layouttest {

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

namespace {

class ReportLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ReportLayout, EverySheetHoldsOnPaper) {
    const LayoutCase& c = GetParam();
    platform::RecordingPrinter printer(kA4Pdf);
    projecttest::Project p(&printer);
    enterCase(p, c);
    printtest::printEverything(p);
    for (const std::string& m : p.takeMessages()) ADD_FAILURE() << "message: " << m;
    ASSERT_EQ(printer.jobs.size(), 1u);
    const auto& sheets = printer.jobs.front();
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        for (const std::string& fault :
             sheetFaults(sheets[i], kA4Pdf.printableWidth, kA4Pdf.printableHeight, int(i) + 1))
            ADD_FAILURE() << "sheet " << i + 1 << ": " << fault;
    }
    for (const FigureReading& figure : figureReadings(p, c)) {
        const auto sheet = std::find_if(sheets.begin(), sheets.end(), [&](const platform::DisplayList& s) {
            return std::any_of(s.begin(), s.end(), [&](const platform::DisplayOp& op) {
                const auto* run = std::get_if<platform::TextRun>(&op);
                return run && run->text.find(figure.page) != std::string::npos;
            });
        });
        if (sheet == sheets.end()) {
            ADD_FAILURE() << "no sheet holds the " << figure.name;
            continue;
        }
        for (const std::string& fault : readingFaults(*sheet, figure))
            ADD_FAILURE() << "sheet " << sheet - sheets.begin() + 1 << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Walls, ReportLayout, ::testing::ValuesIn(layoutCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace layouttest
