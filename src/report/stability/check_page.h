#pragma once

#include <optional>

#include "calc/stability_engine.h"
#include "platform/report_target.h"
#include "records/check_methods.h"
#include "records/choices.h"
#include "records/design_conditions.h"
#include "records/stability_results.h"
#include "records/wall_geometry.h"

namespace stability {

// The choices the stability-check page prints by, as the screens held them when the page was asked
// for; a group with nothing chosen has no value.
struct CheckPageChoices : conditions::DesignCase {
    std::optional<NormalOverturning> normalOverturning;
    std::optional<SeismicOverturning> seismicOverturning;
    std::optional<SeismicSliding> seismicSliding;
    // From either check-method dialog, the no-deduction choice first (as the engine takes it).
    EffectiveWidth effectiveWidth = EffectiveWidth::none;
    // The two key options: "無し" and "有り".
    bool noKey = false;
    bool key = false;
};

// The stability-check page of the wall chapter from the top of a fresh page: overturning, bearing
// and sliding checks, the shear-key check, and the sketch of the base with its ground reaction. It
// prints the records as the last stability run left them and writes nothing.
//
// A quantity the page cannot form (a base width of 0, a value that is not a number) throws
// platform::CalcError; what was printed before stays on the page.
void printCheckPage(platform::ReportTarget& target, const conditions::DesignConditions& d,
                    const WallGeometry& g, const StabilityResults& r, const CheckPageChoices& c);

}  // namespace stability
