#pragma once

#include "calc/section_engine.h"
#include "platform/report_target.h"
#include "report/section/member_pages.h"

namespace section {

// The choices the first page of the section chapter prints by, as the screens held them when the
// page was asked for.
struct OpeningPageChoices {
    SectionChoices run;       // what the section calculation reads
    bool kaTyped = false;     // the section KA typed directly
    bool kaComputed = false;  // the section KA computed
};

// The first page of the section chapter (HAIKIN), from the top of a fresh page: the heading, the
// scaled wall figure with its slab loads, ground reaction, labels and dimensions, then below the
// figure the neutral axis, the ground-reaction and slab-load values, the stem's angles and its
// earth pressure coefficient, typed or derived (Rankine, Coulomb or Mononobe-Okabe). Prints the
// stored results of the last section calculation and writes nothing back. Ends at 11 pt with solid
// lines.
//
// A quantity the page cannot form (a base of no width, a stem of no height, a value that is not a
// number) throws platform::CalcError; what was printed stays on the page.
void printSectionOpeningPage(platform::ReportTarget& target, const MemberPageRecords& r,
                             const OpeningPageChoices& c);

}  // namespace section
