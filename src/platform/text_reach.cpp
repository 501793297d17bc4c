#include "platform/text_reach.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "platform/page_recorder.h"

namespace platform {
namespace reach {

// textTakesAtMost character by character, as the decoder takes them.
bool walkTakesAtMost(std::string_view text, long halfAdvances) {
    const std::size_t n = text.size();
    long atMost = 2 * long(n);
    for (std::size_t i = 0; i < n && atMost > halfAdvances;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A character cut short by the end takes only the bytes there are.
        const long bytes = std::min(long(kLeads.bytes[lead]), long(n - i));
        atMost -= 2 * bytes - kLeads.takes[lead];
        i += std::size_t(bytes);
    }
    return atMost <= halfAdvances;
}

}  // namespace reach

namespace {

// Whether a text that takes at most `halfAdvances` half advances (of fewer than a million bytes,
// in a size from 0.01 to 10000) surely ends before the limit printed at x: textWidth adds up
// advances of `half` and of twice `half` (the doubling is exact), so such a text is at most
// halfAdvances * half wide, and its sum exceeds that by less than the margin here. Monotonic in
// `halfAdvances`.
bool surelyEndsBefore(double x, double halfAdvances, double fontSize, double limit) {
    return x + halfAdvances * (fontSize * 10) * (1 + 1e-9) + 1e-6 < limit;
}

}  // namespace

void EndsBefore::sizeFor(double fontSize) {
    size_ = fontSize;
    // textWidth adds up advances of half and of twice half a full advance (the doubling is exact),
    // one a character, so a text is at most a full advance a byte wide, and its sum exceeds that by
    // less than the margin here.
    byteReach_ = fontSize >= 0.01 && fontSize <= 1e4 ? fontSize * 20 * (1 + 1e-9)
                                                     : std::numeric_limits<double>::quiet_NaN();
    x_ = std::numeric_limits<double>::quiet_NaN();
}

void EndsBefore::startAt(double x) {
    x_ = x;
    // Half advances that surely end before the limit, and so do fewer: the test is monotonic.
    // Beyond what a text of fewer than a million bytes may take they are never asked about, and
    // not a number or below one there are none, nor in a size no count settles.
    const double room = (limit_ - x) / (size_ * 10);
    const bool some = !std::isnan(byteReach_) && room >= 1 && room < 2e6;
    allowed_ = some && surelyEndsBefore(x, double(long(room) - 1), size_, limit_) ? long(room) - 1 : -1;
}

bool EndsBefore::measuring(double x, std::string_view text) const {
    return x + textWidth(text, size_) < limit_;
}

}  // namespace platform
