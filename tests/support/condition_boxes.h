#pragma once

// What the tests expect of each input box of the design-conditions screen, written once and apart
// from the screen's own table, so that a row of the screen that lost its quantity, field or line is
// caught.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "conditions/form3.h"
#include "platform/controls.h"
#include "records/design_conditions.h"

namespace conditionstest {

struct ConditionBox {
    platform::TextBox conditions::Form3::*box;
    const char* name;
    // The number as a message names it under the residential standard; nullptr for the site.
    const char* quantity;
    // Where "寸法の入力 >" stores it.
    std::variant<std::string conditions::DesignConditions::*, float conditions::DesignConditions::*> field;
    // Its line in the project file, from 1.
    int fileLine;

    platform::TextBox& in(conditions::Form3& f) const { return f.*box; }
};

// In the order of the screen's Enter chain (the short-term ft is on it in the seismic case only).
const std::vector<ConditionBox>& conditionBoxes();
const ConditionBox& conditionBox(std::string_view name);

}  // namespace conditionstest
