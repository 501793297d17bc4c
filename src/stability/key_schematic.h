#pragma once

#include "platform/report_target.h"
#include "records/stability_results.h"

namespace stability {

enum class KeyDialogKind { residentialLand, roadEarthwork };

// The ground reaction under the base of the key dialogs, not to scale: a trapezoid or a triangle
// pressed toward the toe (e ≥ 0) or the heel, with the reactions and lengths of the key check
// marked as each standard names them. A centred resultant (e = 0) presses the base uniformly. Drawn
// as the last stability run judged the reaction (the dialogs open only after one).
void drawReactionSchematic(platform::ReportTarget& target, KeyDialogKind kind, const StabilityResults& r);

}  // namespace stability
