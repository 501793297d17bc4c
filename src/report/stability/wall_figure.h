#pragma once

#include "platform/report_target.h"
#include "records/design_conditions.h"
#include "records/stability_results.h"
#include "records/wall_geometry.h"
#include "report/stability/report_choices.h"

namespace stability {

// The first page of the wall chapter, upper half (KEIJYOU), from the top of a fresh page: the
// chapter and section headings, the cross-section drawn to scale with its dimensions, surcharges,
// slope mark and part numbers, and the closing lines with α, θ and H. Leaves 11 pt, solid lines and
// the position below its last line.
//
// A wall without heel and without back batter has no backfill part: its area is set to 0 in `r`,
// where the self-weight table and the later pages read it.
void printWallFigure(platform::ReportTarget& t, const WallGeometry& g, const conditions::DesignConditions& d,
                     StabilityResults& r, const StabilityReportChoices& c);

// True when a wall without heel has no back batter either, so nothing lies above the base behind
// the stem: the test both halves of the page make before the backfill part.
bool backfillVanishes(const WallGeometry& g);

}  // namespace stability
