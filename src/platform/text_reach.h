#pragma once

#include <string_view>

namespace platform {

// Whether a text (UTF-8, any bytes) printed at x ends before `limit`: exactly whether
// x + textWidth(text, fontSize) < limit, the rounding of the sum included. Fitting a page asks it of
// every line; most lines are answered by counting their characters, part of the way at that,
// without adding up their advances.
bool textEndsBefore(double x, std::string_view text, double fontSize, double limit);

}  // namespace platform
