#pragma once

#include <optional>

#include "platform/report_target.h"
#include "records/choices.h"
#include "records/design_conditions.h"

namespace conditions {

// The choices chapter 1 prints by, as the option buttons held them when it was asked for.
struct Chapter1Choices : DesignCase {
    bool kaTyped = false;                         // KA typed directly
    bool kaComputed = false;                      // KA computed
    bool muTyped = false;                         // μ typed directly
    bool muTanPhi = false;                        // μ = tan φB
    std::optional<SeismicLoadMethod> loadMethod;  // read in the seismic case only
};

// Report chapter 1, "§１．設計条件", from the top of a fresh page: print statements only, in the
// font the caller set. Prints the record as it stands and computes nothing.
void printChapter1(platform::ReportTarget& target, const DesignConditions& d, const Chapter1Choices& c);

}  // namespace conditions
