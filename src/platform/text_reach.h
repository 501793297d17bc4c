#pragma once

#include <string_view>

namespace platform {

// Whether a text (UTF-8, any bytes) printed at x ends before `limit`: exactly whether
// x + textWidth(text, fontSize) < limit, the rounding of the sum included. Fitting a page asks it of
// every line; most lines are answered by counting their characters, part of the way at that,
// without adding up their advances.
bool textEndsBefore(double x, std::string_view text, double fontSize, double limit);

// Whether a text's characters take at most `halfAdvances` half-width advances (a full-width
// character takes two), as far as counting them from the first tells: true is certain, false
// leaves it open. It stops as soon as the count and two for each byte not yet counted come within
// `halfAdvances`; it counts exactly but for half-width katakana and broken or over-long sequences,
// which it takes for full-width.
bool textTakesAtMost(std::string_view text, long halfAdvances);

}  // namespace platform
