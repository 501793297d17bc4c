#pragma once

// The walls the report's layout is held to paper with: between them the long lines of every page
// (both standards, both cases, every seismic load method, the vertical component counted and not,
// reactions pressed at the heel and at the toe, e < 0, haunch, slope, fence, key, front surcharge,
// heel and toe of 1 m and longer) and both kinds of drawing; each carried through the screens to a
// complete section calculation.

#include <optional>
#include <vector>

#include "support/project_files.h"
#include "support/wall_pages.h"

namespace layouttest {

struct LayoutCase {
    const char* name;
    wallpages::PageCase page;
    std::optional<stabilitytest::KeyInput> key = std::nullopt;  // none: no key
    // The back surcharge's inertia counted on the stem (section screen), at this height.
    const char* stemSurchargeInertia = nullptr;
    bool singleLayer = false;
};

const std::vector<LayoutCase>& layoutCases();

// Enters the case on the screens of the project, checks the wall and calculates the section; the
// test fails on any message.
void enterCase(projecttest::Project& p, const LayoutCase& c);

}  // namespace layouttest
