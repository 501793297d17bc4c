#pragma once

#include <limits>
#include <string_view>

namespace platform {

// textEndsBefore against one limit for text after text, as fitting a page asks it of each of its
// lines: most lines share the size of the line before, and most start where it did, so how far a
// byte of text surely reaches in that size, and how many half advances surely end before the limit
// from that start, are worked out once for all of them.
class EndsBefore {
public:
    explicit EndsBefore(double limit) : limit_(limit) {}
    // Inline, so that the walk over a page settles its many short lines without a call.
    bool operator()(double x, std::string_view text, double fontSize) {
        if (!(fontSize == size_)) sizeFor(fontSize);
        // No character takes more than a full advance, none less than a byte.
        if (text.size() < 1'000'000 && x + double(text.size()) * byteReach_ < limit_) return true;
        return counting(x, text);
    }

private:
    void sizeFor(double fontSize);
    // For a text its bytes do not settle.
    bool counting(double x, std::string_view text);

    double limit_;
    // The size of the text asked last (not a number at first, equal to no size) and how far a byte
    // of text in it surely reaches: a full advance and a margin that no rounding of a text of fewer
    // than a million bytes makes up; not a number outside the sizes from 0.01 to 10000.
    double size_ = std::numeric_limits<double>::quiet_NaN(), byteReach_ = 0;
    // Where the last text counted in that size started (not a number at first, equal to no start)
    // and the most half advances from there that surely end before the limit; -1 where counting
    // cannot tell.
    double x_ = std::numeric_limits<double>::quiet_NaN();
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
// leaves it open. It stops once the count and two for each byte not yet counted come within
// `halfAdvances`, told after each sixteen bytes where it reads them together; it counts exactly but
// for half-width katakana and broken or over-long sequences, which it takes for full-width.
bool textTakesAtMost(std::string_view text, long halfAdvances);

}  // namespace platform
