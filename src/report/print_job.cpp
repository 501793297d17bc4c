/*
 * Runs a print job. printReport shows the printer dialog, starts the printer and has a PrintJob
 * run the chapter drivers the chosen range names. Each driver records the page it begins in
 * current_ and pages_, has the PageMaker fill it, prints its number and starts the next sheet.
 * pages_ lines the sheets up with their pages, so a failure in making or sending a page can name
 * that page. state_.pagesPrinted passes the number after the last section page on to the drawing.
 */
#include "report/print_job.h"

#include <algorithm>
#include <exception>

#include "platform/calc_error.h"
#include "platform/number_text.h"
#include "report/page_layout.h"

namespace report {
namespace {

std::string failure(ReportPage page, const std::string& reason) {
    return "印刷できませんでした。\n「" + std::string(pageTitle(page)) + "」のページ：" + reason;
}

}  // namespace

PrintJob::PrintJob(platform::Printer& printer, PageMaker& pages, const stability::WallGeometry& wall,
                   app::AppState& state, PrintChoices choices)
    : printer_(printer), maker_(pages), wall_(wall), state_(state), choices_(choices) {}

bool PrintJob::range(std::initializer_list<int> ranges) const {
    return std::find(ranges.begin(), ranges.end(), choices_.range) != ranges.end();
}

void PrintJob::run() {
    if (range({kConditionsRange, kWholeReportRange})) Pri_Ippan();
    if (range({kStabilityRange, kStabilityAndSectionRange, kWholeReportRange})) Pri_Keisan();
    if (range({kSectionRange, kStabilityAndSectionRange, kWholeReportRange})) Pri_Haikin();
    if (choices_.drawingAddOn) {
        // The section chapter starts no sheet after its last page, so the added drawing starts its
        // own; the drawing chosen alone prints on the first sheet.
        printer_.newPage();
        Pri_Haikinzu();
    }
    if (range({kDrawingRange})) Pri_Haikinzu();
}

void PrintJob::begin(ReportPage page) {
    current_ = page;
    pages_.push_back(page);
}

void PrintJob::fill(ReportPage page) {
    begin(page);
    maker_.fill(page, printer_.target());
}

void PrintJob::number(int offset) {
    if (!choices_.numbered) return;
    platform::ReportTarget& target = printer_.target();
    target.setCurrentX(kPageNumberX);
    target.setCurrentY(kPageNumberY);
    // With firstPageNumber 10 and offset 0 this prints "－ 10 －".
    target.print({"－ ", platform::formatNumber(double(state_.firstPageNumber) + offset, "0"), " －"});
}

void PrintJob::Pri_Ippan() {
    // The page is begun before the recompute, so a failure in recomputing names the conditions
    // page.
    begin(ReportPage::conditions);
    maker_.recompute(Recompute::designConditions);
    maker_.fill(ReportPage::conditions, printer_.target());
    number(0);
    printer_.newPage();
}

void PrintJob::Pri_Keisan() {
    // After the design conditions, the chapter numbers on from the second page.
    const int s = choices_.range == kWholeReportRange ? 1 : 0;
    begin(ReportPage::wallFigure);
    maker_.recompute(Recompute::wall);
    maker_.fill(ReportPage::wallFigure, printer_.target());
    number(s);
    printer_.newPage();
    fill(ReportPage::earthPressure);
    number(s + 1);
    printer_.newPage();
    fill(ReportPage::stabilityChecks);
    number(s + 2);
    printer_.newPage();
}

void PrintJob::Pri_Haikin() {
    // Whole report: one conditions page and three stability pages go before, so 4; stability and
    // section: 3; section alone: 0.
    int offset = choices_.range == kWholeReportRange           ? 4
                 : choices_.range == kStabilityAndSectionRange ? 3
                                                               : 0;
    bool first = true;
    for (ReportPage page : {ReportPage::sectionFirst, ReportPage::stemMembers, ReportPage::heelMembers,
                            ReportPage::toeMembers, ReportPage::keyMember}) {
        if (!pageExists(page, wall_)) continue;
        // The chapter starts on the sheet the previous chapter's last new page began.
        if (!first) printer_.newPage();
        first = false;
        fill(page);
        number(offset);
        // With offsets 4, 5 and 6 this leaves 7, and the drawing is numbered firstPageNumber + 7;
        // unnumbered, it stays at 0.
        if (choices_.numbered) state_.pagesPrinted = offset + 1;
        ++offset;
    }
}

void PrintJob::Pri_Haikinzu() {
    fill(ReportPage::drawing);
    number(state_.pagesPrinted);
}

std::string printReport(platform::Printer& printer, PageMaker& pages, const stability::WallGeometry& wall,
                        app::AppState& state, PrintChoices choices) {
    // Reset first, so a drawing printed without section pages is numbered at offset 0.
    state.pagesPrinted = 0;
    if (!printer.showPrinterDialog()) return {};
    PrintJob job(printer, pages, wall, state, choices);
    printer.start();
    try {
        job.run();
    } catch (const platform::CalcError& e) {
        printer.abort();
        // A calculation error is worded by the quantity it names; any other error by its own text.
        return failure(job.currentPage(), platform::calculationFailureMessage(e.quantity()));
    } catch (const std::exception& e) {
        printer.abort();
        return failure(job.currentPage(), e.what());
    }
    if (printer.end()) return {};
    const std::size_t sent = printer.sheetsSent();
    // sheetsSent is taken as the index of the first sheet not sent; when every begun sheet counts
    // as sent, the page being made is named.
    const ReportPage page = sent < job.pages().size() ? job.pages()[sent] : job.currentPage();
    return failure(page, "プリンタに送れませんでした。");
}

}  // namespace report
