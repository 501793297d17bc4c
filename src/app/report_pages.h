#pragma once

#include "platform/report_target.h"
#include "report/page_chain.h"

namespace app {

class Application;

// The screens' procedures behind the report's pages, as the preview, the drawing window and the print
// job run them.

// Rebuilds records from the screens: the design conditions (Form3.HENSUU) or the wall and its
// stability (Form4.DANMEM_1).
void recompute(Application& app, report::Recompute what);

// Fills a page with its content procedures, in their order, from the top of an empty target whose
// printable area is pageWidth x pageHeight twips, laid out on that paper (the drawing keeps within
// it). A failure travels out, leaving on the target what was printed before it.
void fillPage(Application& app, report::ReportPage page, platform::ReportTarget& target, double pageWidth,
              double pageHeight);

// Whether the section chapter and the drawing may be shown or printed: a section calculation that
// has run on the section screen as it stands, with the results of every position the wall has.
bool sectionReportReady(Application& app);
// The same, telling the engineer to calculate the section when it is not ready.
bool requireSectionReport(Application& app);

}  // namespace app
