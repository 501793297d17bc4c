#include "platform/text_reach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/page_recorder.h"
#include "platform/utf8.h"

namespace platform {
namespace {

// A character as the byte that leads it tells: how many bytes the decoder takes for it, and how
// many half advances it takes at most (one when it is printable ASCII, which is half-width, two for
// anything else, since nothing is wider).
struct Leads {
    std::array<std::uint8_t, 256> bytes, takes;
};

constexpr Leads kLeads = [] {
    Leads out{};
    for (unsigned c = 0; c < 256; ++c) {
        const int bytes = utf8::sequenceLength(static_cast<unsigned char>(c));
        const int takes = c >= 0x20 && c <= 0x7E ? 1 : 2;
        out.bytes[c] = std::uint8_t(bytes);
        out.takes[c] = std::uint8_t(takes);
    }
    return out;
}();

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

#if defined(__SSE2__)
__m128i sixteenAt(const char* from) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)); }

// For sixteen bytes of a text and the bytes one and two before each of them (zero before the
// text): by how much each lowers a bound of two half advances a byte, where every byte that
// continues a sequence is one that a lead of two or three bytes before it takes: one for printable
// ASCII, two for a byte that continues a character. Where that is not so, or a byte leads four
// bytes or is F8-FF, `broken` gets a mark.
__m128i lowering(__m128i bytes, __m128i before1, __m128i before2, __m128i& broken) {
    // C0 and above take the byte after them, E0 and above the one after that too.
    const __m128i taken = _mm_or_si128(_mm_subs_epu8(before1, _mm_set1_epi8(char(0xBF))),
                                       _mm_subs_epu8(before2, _mm_set1_epi8(char(0xDF))));
    // Signed, 80-BF are the bytes below C0.
    const __m128i continues = _mm_cmplt_epi8(bytes, _mm_set1_epi8(char(0xC0)));
    const __m128i stray = _mm_cmpeq_epi8(_mm_cmpeq_epi8(taken, _mm_setzero_si128()), continues);
    broken = _mm_or_si128(broken, _mm_or_si128(stray, _mm_subs_epu8(bytes, _mm_set1_epi8(char(0xEF)))));
    // Less 20, a printable byte is at most 5E, unsigned; its mark, all ones, counts one.
    const __m128i less = _mm_sub_epi8(bytes, _mm_set1_epi8(0x20));
    const __m128i printable = _mm_cmpeq_epi8(_mm_min_epu8(less, _mm_set1_epi8(0x5E)), less);
    return _mm_sub_epi8(_mm_and_si128(continues, _mm_set1_epi8(2)), printable);
}

// What sixteen bytes lower the bound by together.
long sum(__m128i lowerings) {
    const __m128i halves = _mm_sad_epu8(lowerings, _mm_setzero_si128());
    return _mm_cvtsi128_si32(halves) + _mm_extract_epi16(halves, 4);
}

// Which of sixteen bytes are counted (FF) and which are left out (0), read from where the bytes to
// count are as many as the FFs after it.
constexpr std::array<std::uint8_t, 32> kCounted = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// textTakesAtMost, inline where a page's lines are counted: sixteen bytes at a time, where each
// byte that continues a sequence is one that a lead of two or three bytes before it takes. Then a
// character starts at each byte that does not continue one, and the bytes read lower the bound by
// what the characters they hold do when walked. Any other text, and one shorter than eighteen
// bytes, is walked.
inline bool takesAtMost(std::string_view text, long halfAdvances) {
    const std::size_t n = text.size();
    long atMost = 2 * long(n);
    if (atMost <= halfAdvances) return true;
    // The last sixteen are read with the two bytes before them.
    if (n < 18) return walkTakesAtMost(text, halfAdvances);
    const char* const data = text.data();
    __m128i broken = _mm_setzero_si128();
    const __m128i first = sixteenAt(data);
    atMost -= sum(lowering(first, _mm_slli_si128(first, 1), _mm_slli_si128(first, 2), broken));
    const auto loweringAt = [&](std::size_t at) {
        return lowering(sixteenAt(data + at), sixteenAt(data + at - 1), sixteenAt(data + at - 2), broken);
    };
    std::size_t at = 16;
    for (; atMost > halfAdvances && at + 16 <= n; at += 16) atMost -= sum(loweringAt(at));
    // The last few are read with the bytes before them, counted already and left out.
    if (atMost > halfAdvances && at < n)
        atMost -= sum(_mm_and_si128(loweringAt(n - 16),
                                    sixteenAt(reinterpret_cast<const char*>(kCounted.data()) + (n - at))));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(broken, _mm_setzero_si128())) != 0xFFFF)
        return walkTakesAtMost(text, halfAdvances);
    return atMost <= halfAdvances;
}
#else
inline bool takesAtMost(std::string_view text, long halfAdvances) {
    return walkTakesAtMost(text, halfAdvances);
}
#endif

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
