#pragma once

#include <string_view>

#include "platform/caret.h"

namespace platform {

class TextBox;

// A box's text as a 4-byte real field stores it: its leading number, rounded to the nearest float.
// A number beyond the float range throws a CalcError naming `quantity` and the box, which gets the
// focus after the message with its text shown as `caret` says.
float readSingle(const TextBox& box, std::string_view quantity = {}, Caret caret = Caret::atStart);

}  // namespace platform
