#pragma once

// What a person sees of a form: every control's visibility, enabled state and text or value, by
// name, so a test can say that an action left a screen exactly as it was.

#include <map>
#include <string>

#include "platform/form.h"

namespace formstate {

using State = std::map<std::string, std::string>;

// The form's controls, keyed "Form.control".
State of(const platform::Form& form);

// The differences from `before` to `after`, one "key: old -> new" line each; empty when equal.
std::string changes(const State& before, const State& after);

}  // namespace formstate
