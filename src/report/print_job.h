#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"
#include "records/app_state.h"
#include "records/wall_geometry.h"
#include "report/page_chain.h"

// The print job: which pages a chosen range prints, in which order, with which page numbers.
namespace report {

// The print ranges, numbered as the dialog's options opt1 to opt6; none while no option is on.
enum PrintRange : int {
    kNoRange = 0,
    kConditionsRange = 1,           // 設計条件
    kStabilityRange = 2,            // 安定計算
    kSectionRange = 3,              // 断面計算
    kStabilityAndSectionRange = 4,  // 安定計算・断面計算
    kWholeReportRange = 5,          // 設計条件・安定計算・断面計算
    kDrawingRange = 6,              // 略配筋図
};

// The print-range dialog as its OK leaves it.
struct PrintChoices {
    int range = kNoRange;       // a PrintRange
    bool drawingAddOn = false;  // one of the three "略配筋図" boxes ticked
    bool numbered = false;      // "ページ番号を付ける": each page numbered from firstPageNumber
};

// What a page's owner needs of the program: records made again from the screens, and a page filled
// by its content procedures from the top of an empty surface.
class PageMaker {
public:
    virtual ~PageMaker() = default;
    virtual void recompute(Recompute what) = 0;
    virtual void fill(ReportPage page, platform::ReportTarget& target) = 0;
};

// The drivers of one job, each printing its chapter on the printer's current sheet and starting
// the next sheet between its pages. A failure travels out of them; currentPage() then names the
// page that was being made.
class PrintJob {
public:
    PrintJob(platform::Printer& printer, PageMaker& pages, const stability::WallGeometry& wall,
             app::AppState& state, PrintChoices choices);

    // The drivers of the range, then the drawing when it is added or chosen alone. The printer's job
    // is started and is ended by the caller.
    void run();

    // Design conditions, from the screen again.
    void Pri_Ippan();
    // The stability chapter's three pages, from the wall computed again.
    void Pri_Keisan();
    // The section chapter: its first page, A and B, and the member pages of the wall.
    void Pri_Haikin();
    // The drawing, numbered after the section pages.
    void Pri_Haikinzu();

    ReportPage currentPage() const { return current_; }
    // The pages begun so far, in order: one sheet each.
    const std::vector<ReportPage>& pages() const { return pages_; }

private:
    void begin(ReportPage page);
    void fill(ReportPage page);
    // The page number at the foot of the current sheet, when the pages are numbered.
    void number(int offset);
    bool range(std::initializer_list<int> ranges) const;

    platform::Printer& printer_;
    PageMaker& maker_;
    const stability::WallGeometry& wall_;
    app::AppState& state_;
    PrintChoices choices_;
    ReportPage current_ = ReportPage::conditions;
    std::vector<ReportPage> pages_;
};

// The print command after the print-range dialog: the printer dialog, then the job on the printer.
// Returns an empty text when the job printed or the person cancelled the printer dialog; otherwise
// the job is dropped, nothing of it printed, and the text is the message that names the page that
// failed.
std::string printReport(platform::Printer& printer, PageMaker& pages, const stability::WallGeometry& wall,
                        app::AppState& state, PrintChoices choices);

}  // namespace report
