#pragma once

#include <limits>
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

// textEndsBefore against one limit for text after text, as fitting a page asks it of each of its
// lines: most lines start where the one before did and share its size, and how many half advances
// surely end before the limit from there is worked out once for all of them.
class EndsBefore {
public:
    explicit EndsBefore(double limit) : limit_(limit) {}
    // Inline, so that the walk over a page settles its many short lines without a call.
    bool operator()(double x, std::string_view text, double fontSize) {
        // No character takes more than two half advances, none less than a byte.
        const bool counted = fontSize >= 0.01 && fontSize <= 1e4 && text.size() < 1'000'000;
        if (counted && surelyEndsBefore(x, 2 * double(text.size()), fontSize, limit_)) return true;
        return counting(x, text, fontSize, counted);
    }

private:
    // For a text its bytes do not settle.
    bool counting(double x, std::string_view text, double fontSize, bool counted);

    double limit_;
    // Where and in what size the last text counted started (not a number at first, equal to no
    // start), the half advances from there to the limit, and the most of them that surely end
    // before it; -1 where counting cannot tell.
    double x_ = std::numeric_limits<double>::quiet_NaN(), size_ = std::numeric_limits<double>::quiet_NaN();
    double room_ = 0;
    long allowed_ = -1;
};

// Whether a text (UTF-8, any bytes) printed at x ends before `limit`: exactly whether
// x + textWidth(text, fontSize) < limit, the rounding of the sum included. Most lines are answered
// by their bytes or by counting their characters, part of the way at that, without adding up their
// advances.
inline bool textEndsBefore(double x, std::string_view text, double fontSize, double limit) {
    return EndsBefore(limit)(x, text, fontSize);
}

// Whether a text's characters take at most `halfAdvances` half-width advances (a full-width
// character takes two), as far as counting them from the first tells: true is certain, false
// leaves it open. It stops as soon as the count and two for each byte not yet counted come within
// `halfAdvances`; it counts exactly but for half-width katakana and broken or over-long sequences,
// which it takes for full-width.
bool textTakesAtMost(std::string_view text, long halfAdvances);

}  // namespace platform
