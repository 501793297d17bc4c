#pragma once

#include "platform/report_target.h"
#include "records/design_conditions.h"
#include "records/stability_results.h"
#include "records/wall_geometry.h"
#include "report/stability/report_choices.h"

namespace stability {

// The earth-pressure page of the wall chapter (Doatu), from the top of a fresh page: "３）擁壁に及ぼす
// 土圧" with KA as typed or derived, the seismic coefficients and the derivation of δ where they
// apply, the resultants with their points of application, and the ruled load summary "４）荷重の
// 集計". Prints the stored results; computes only what it prints. Ends at 11 pt with solid lines.
void printEarthPressurePage(platform::ReportTarget& t, const WallGeometry& g,
                            const conditions::DesignConditions& d, const StabilityResults& r,
                            const StabilityReportChoices& c);

// How δ on the virtual back face was obtained (jDERUTA), at its fixed place on the earth-pressure
// page: δ = φ when β + θk reaches φ, else the derivation through the auxiliary angle Δ (at 10 pt,
// ending at 11 pt).
void printWallFrictionDerivation(platform::ReportTarget& t, const conditions::DesignConditions& d);

}  // namespace stability
