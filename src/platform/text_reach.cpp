#include "platform/text_reach.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/page_recorder.h"
#include "platform/utf8.h"

namespace platform {
namespace {

// A character as the byte that leads it tells: how many bytes the decoder takes for it, how many
// half advances it takes at most (one when it is printable ASCII, which is half-width, two for
// anything else, since nothing is wider), and by how much it lowers a bound of two half advances
// for each byte.
struct Leads {
    std::array<std::uint8_t, 256> bytes, takes, gain;
};

constexpr Leads kLeads = [] {
    Leads out{};
    for (unsigned c = 0; c < 256; ++c) {
        const int bytes = utf8::sequenceLength(static_cast<unsigned char>(c));
        const int takes = c >= 0x20 && c <= 0x7E ? 1 : 2;
        out.bytes[c] = std::uint8_t(bytes);
        out.takes[c] = std::uint8_t(takes);
        out.gain[c] = std::uint8_t(2 * bytes - takes);
    }
    return out;
}();

// The bytes of eight (the first in the lowest byte) that are not printable ASCII, each marked by
// its high bit. Above a marked byte the marks may be wrong, so only the lowest one tells where the
// first such byte is: 7F and above set the high bit or carry it when one is added, and below 20 the
// subtraction of 20 borrows.
std::uint64_t notPrintable(std::uint64_t eight) {
    constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
    return (eight | (eight + ones) | ((eight - 0x20 * ones) & ~eight)) & highs;
}

bool printable(char c) { return c >= 0x20 && c <= 0x7E; }

// The bytes a text is read in at once where it holds as many: sixteen where SSE2 tells them
// together.
#if defined(__SSE2__)
constexpr std::ptrdiff_t kWide = 16;
#else
constexpr std::ptrdiff_t kWide = 8;
#endif

// How many of the eight bytes from `from` on are printable ASCII before the first that is not.
std::ptrdiff_t printableOfEight(const char* from) {
    std::uint64_t eight;
    std::memcpy(&eight, from, 8);
    const std::uint64_t others = notPrintable(eight);
    return others == 0 ? 8 : std::countr_zero(others) / 8;
}
// How many of the kWide bytes from `from` on are printable ASCII before the first that is not.
std::ptrdiff_t printableOfWide(const char* from) {
#if defined(__SSE2__)
    // Less 20, a printable byte is at most 5E, unsigned.
    const __m128i less =
        _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), _mm_set1_epi8(0x20));
    const __m128i printables = _mm_cmpeq_epi8(_mm_min_epu8(less, _mm_set1_epi8(0x5E)), less);
    return std::countr_zero(~static_cast<unsigned>(_mm_movemask_epi8(printables)));
#else
    return printableOfEight(from);
#endif
}

// textTakesAtMost, inline where a page's lines are counted. No character is wider than two half
// advances, none shorter than a byte.
inline bool takesAtMost(std::string_view text, long halfAdvances) {
    const std::size_t n = text.size();
    long atMost = 2 * long(n);
    if (atMost <= halfAdvances) return true;
    // The last places from which kWide bytes, eight, and four still lie within the text (none before
    // the first where it is shorter): told against them, the loops below add nothing to the place.
    const auto lastWide = std::ptrdiff_t(n) - kWide, last8 = std::ptrdiff_t(n) - 8,
               last4 = std::ptrdiff_t(n) - 4;
    std::ptrdiff_t i = 0;
    while (i <= last8) {
        // Printable ASCII, as most of a line's indentation and formulas are, kWide bytes at a time,
        // eight near the end.
        if constexpr (std::endian::native == std::endian::little) {
            const bool wide = i <= lastWide;
            const std::ptrdiff_t ascii =
                wide ? printableOfWide(text.data() + i) : printableOfEight(text.data() + i);
            atMost -= long(ascii);
            i += ascii;
            if (atMost <= halfAdvances) return true;
            if (ascii == (wide ? kWide : 8)) continue;
        }
        // Then character by character up to the next printable ASCII, while none can reach past
        // the end.
        if (i > last4) break;
        do {
            const auto lead = static_cast<unsigned char>(text[i]);
            atMost -= kLeads.gain[lead];
            i += kLeads.bytes[lead];
            if (atMost <= halfAdvances) return true;
        } while (i <= last4 && !printable(text[i]));
    }
    // The last few bytes: a character cut short by the end takes only the bytes there are.
    while (i < std::ptrdiff_t(n)) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const long bytes = std::min(long(kLeads.bytes[lead]), long(std::ptrdiff_t(n) - i));
        atMost -= 2 * bytes - kLeads.takes[lead];
        i += bytes;
        if (atMost <= halfAdvances) return true;
    }
    return false;
}

// Whether a text that takes at most `halfAdvances` half advances (of fewer than a million bytes,
// in a size from 0.01 to 10000) surely ends before the limit printed at x: textWidth adds up
// advances of `half` and of twice `half` (the doubling is exact), so such a text is at most
// halfAdvances * half wide, and its sum exceeds that by less than the margin here. Monotonic in
// `halfAdvances`.
bool surelyEndsBefore(double x, double halfAdvances, double fontSize, double limit) {
    return x + halfAdvances * (fontSize * 10) * (1 + 1e-9) + 1e-6 < limit;
}

}  // namespace

bool textTakesAtMost(std::string_view text, long halfAdvances) { return takesAtMost(text, halfAdvances); }

void EndsBefore::sizeFor(double fontSize) {
    size_ = fontSize;
    // textWidth adds up advances of half and of twice half a full advance (the doubling is exact),
    // one a character, so a text is at most a full advance a byte wide, and its sum exceeds that by
    // less than the margin here.
    byteReach_ = fontSize >= 0.01 && fontSize <= 1e4 ? fontSize * 20 * (1 + 1e-9)
                                                     : std::numeric_limits<double>::quiet_NaN();
    x_ = std::numeric_limits<double>::quiet_NaN();
}

bool EndsBefore::counting(double x, std::string_view text) {
    if (!(x == x_)) {
        x_ = x;
        // Half advances that surely end before the limit, and so do fewer: the test is monotonic.
        // Beyond what a text of fewer than a million bytes may take they are never asked about, and
        // not a number or below one there are none, nor in a size no count settles.
        const double room = (limit_ - x) / (size_ * 10);
        const bool some = !std::isnan(byteReach_) && room >= 1 && room < 2e6;
        allowed_ = some && surelyEndsBefore(x, double(long(room) - 1), size_, limit_) ? long(room) - 1 : -1;
    }
    if (allowed_ >= 0 && text.size() < 1'000'000 && takesAtMost(text, allowed_)) return true;
    return x + textWidth(text, size_) < limit_;
}

}  // namespace platform
