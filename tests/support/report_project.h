#pragma once

// Projects taken through their three screens as an engineer takes them, on walls with the members
// a report page depends on.

#include <string>

#include "section/form7.h"
#include "support/project_files.h"

namespace previewtest {

// The members a wall has, as typed (m); an empty key height means no key.
struct Members {
    std::string heel = "1.4";
    std::string toe = "0.4";
    std::string keyHeight = "0.3";
    std::string stemBottomWidth = "0.4";
};

struct ReportProject : projecttest::Project {
    // The residential design conditions and the passing wall with these members, checked for
    // stability in the normal case.
    void checkWall(const Members& members = {});
    // Both, then "断面計算 >" and the section calculated: a project whose every page can be made.
    void complete(const Members& members = {});

    section::Form7& f7() { return form7(); }
};

}  // namespace previewtest
