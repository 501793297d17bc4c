#pragma once

#include "platform/report_target.h"
#include "records/design_conditions.h"
#include "records/stability_results.h"
#include "records/wall_geometry.h"
#include "report/stability/report_choices.h"

namespace stability {

// The first page of the wall chapter, lower half (JIJYUU), below the figure: "１）自 重" with the
// ruled self-weight table, the centroid lines and "２）上載荷重". Prints the stored results of the
// last stability run; computes only each part's weight and moments. Ends at 11 pt.
//
// Like the figure, it sets the backfill area to 0 in `r` for a wall without heel and back batter.
void printSelfWeight(platform::ReportTarget& t, const WallGeometry& g, const conditions::DesignConditions& d,
                     StabilityResults& r, const StabilityReportChoices& c);

}  // namespace stability
