#pragma once

#include "platform/report_target.h"

namespace app {

// The program's icon, a cantilever wall in section on its base, drawn in a 555-twip square.
void drawProgramIcon(platform::ReportTarget& target);

}  // namespace app
