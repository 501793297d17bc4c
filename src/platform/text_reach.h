#pragma once

#include <string_view>

namespace platform {

// Whether a text that takes at most `halfAdvances` half advances (of fewer than a million bytes,
// in a size from 0.01 to 10000) surely ends before the limit printed at x: textWidth adds up
// advances of `half` and of twice `half` (the doubling is exact), so such a text is at most
// halfAdvances * half wide, and its sum exceeds that by less than the margin here. Monotonic in
// `halfAdvances`.
inline bool surelyEndsBefore(double x, double halfAdvances, double fontSize, double limit) {
    return x + halfAdvances * (fontSize * 10) * (1 + 1e-9) + 1e-6 < limit;
}

// textEndsBefore for a text its bytes do not settle.
bool textEndsBeforeCounting(double x, std::string_view text, double fontSize, double limit);

// Whether a text (UTF-8, any bytes) printed at x ends before `limit`: exactly whether
// x + textWidth(text, fontSize) < limit, the rounding of the sum included. Fitting a page asks it of
// every line; most lines are answered by their bytes or by counting their characters, part of the
// way at that, without adding up their advances. Inline, so that the walk over a page settles its
// many short lines without a call.
inline bool textEndsBefore(double x, std::string_view text, double fontSize, double limit) {
    // No character takes more than two half advances, none less than a byte.
    const bool counted = fontSize >= 0.01 && fontSize <= 1e4 && text.size() < 1'000'000;
    if (counted && surelyEndsBefore(x, 2 * double(text.size()), fontSize, limit)) return true;
    return textEndsBeforeCounting(x, text, fontSize, limit);
}

// Whether a text's characters take at most `halfAdvances` half-width advances (a full-width
// character takes two), as far as counting them from the first tells: true is certain, false
// leaves it open. It stops as soon as the count and two for each byte not yet counted come within
// `halfAdvances`; it counts exactly but for half-width katakana and broken or over-long sequences,
// which it takes for full-width.
bool textTakesAtMost(std::string_view text, long halfAdvances);

}  // namespace platform
