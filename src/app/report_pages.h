#pragma once

namespace app {

class Application;

// Whether the section chapter and the drawing may be shown or printed: a section calculation that
// has run on the section screen as it stands, with the results of every position the wall has.
bool sectionReportReady(Application& app);
// The same, telling the engineer to calculate the section when it is not ready.
bool requireSectionReport(Application& app);

}  // namespace app
