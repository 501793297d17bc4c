#pragma once

#include "platform/form.h"

namespace platform::qt {

// The control Tab (forward) or Shift+Tab moves the focus to from `from`: the next control that can
// take the focus, by TabIndex (declaration order among equal indexes), wrapping around. Of a group
// of option buttons only the one that is on is a stop, when one is. nullptr when there is none.
Control* nextInTabOrder(const Form& form, const Control* from, bool forward);

}  // namespace platform::qt
