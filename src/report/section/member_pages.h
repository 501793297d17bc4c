#pragma once

#include "calc/section_engine.h"
#include "platform/report_target.h"
#include "records/design_conditions.h"
#include "records/section_design.h"
#include "records/stability_results.h"
#include "records/wall_geometry.h"

namespace section {

// The choices the member pages print by, as the screens held them when the page was asked for.
struct MemberPageChoices {
    SectionChoices run;    // what the section calculation reads
    bool kaTyped = false;  // the section KA typed directly
    // The design spacings (mm) the last successful stress calculation checked; the pages print these,
    // never a box's later text.
    PositionValues designSpacing{};
};

// The records a member page prints; it writes none of them.
struct MemberPageRecords {
    const stability::WallGeometry& geometry;
    const stability::StabilityResults& stability;
    const conditions::DesignConditions& design;
    const SectionDesign& section;
};

// The member pages print from the current position: title, loads and forces, and the check of the
// chosen bars, each with the allowable steel stress its position was calculated with. A and B share
// a page, as C and D, and E and F; the key page stands alone.
//
// A quantity a page cannot form (a design spacing of 0, a value that is not a number) throws
// platform::CalcError; the lines printed before stay on the page.

// The stem at A (its middle) or B (its base).
void printStemPage(platform::ReportTarget& target, DesignPosition p, const MemberPageRecords& r,
                   const MemberPageChoices& c);
// The heel at C (its root) or D (its middle).
void printHeelPage(platform::ReportTarget& target, DesignPosition p, const MemberPageRecords& r,
                   const MemberPageChoices& c);
// The toe at E (its root) or F (its middle).
void printToePage(platform::ReportTarget& target, DesignPosition p, const MemberPageRecords& r,
                  const MemberPageChoices& c);
// The root of the shear key (G).
void printKeyPage(platform::ReportTarget& target, const MemberPageRecords& r, const MemberPageChoices& c);

}  // namespace section
