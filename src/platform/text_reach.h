#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/utf8.h"

namespace platform {

// What textTakesAtMost is made of: inline, as fitting a page counts the characters of line after
// line.
namespace reach {

// A character as the byte that leads it tells: how many bytes the decoder takes for it, and how
// many half advances it takes at most (one when it is printable ASCII, which is half-width, two for
// anything else, since nothing is wider).
struct Leads {
    std::array<std::uint8_t, 256> bytes, takes;
};

inline constexpr Leads kLeads = [] {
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
bool walkTakesAtMost(std::string_view text, long halfAdvances);

#if defined(__SSE2__)
inline __m128i sixteenAt(const char* from) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)); }

// For sixteen bytes of a text and the bytes one and two before each of them (zero before the
// text): by how much each lowers a bound of two half advances a byte, where every byte that
// continues a sequence is one that a lead of two or three bytes before it takes: one for printable
// ASCII, two for a byte that continues a character. `highest` keeps, at each of the sixteen
// places, the highest byte read there, or FF where that is not so: F0 or above at any place means
// that a byte leads four bytes or is F8-FF, or that a sequence is broken.
inline __m128i lowering(__m128i bytes, __m128i before1, __m128i before2, __m128i& highest) {
    // C0 and above take the byte after them, E0 and above the one after that too.
    const __m128i taken = _mm_or_si128(_mm_subs_epu8(before1, _mm_set1_epi8(char(0xBF))),
                                       _mm_subs_epu8(before2, _mm_set1_epi8(char(0xDF))));
    // Signed, 80-BF are the bytes below C0.
    const __m128i continues = _mm_cmplt_epi8(bytes, _mm_set1_epi8(char(0xC0)));
    const __m128i stray = _mm_cmpeq_epi8(_mm_cmpeq_epi8(taken, _mm_setzero_si128()), continues);
    // One running maximum keeps both, a mark and a byte of F0 and above staying at F0 or above.
    highest = _mm_max_epu8(_mm_max_epu8(highest, stray), bytes);
    // One added, the printable bytes 20-7E are 21-7F, the only ones above 20 signed; its mark, all
    // ones, counts one.
    const __m128i printable = _mm_cmpgt_epi8(_mm_add_epi8(bytes, _mm_set1_epi8(1)), _mm_set1_epi8(0x20));
    return _mm_sub_epi8(_mm_and_si128(continues, _mm_set1_epi8(2)), printable);
}

// What sixteen bytes lower the bound by together, the low half read as a whole so that its sum
// needs no widening.
inline long sum(__m128i lowerings) {
    const __m128i halves = _mm_sad_epu8(lowerings, _mm_setzero_si128());
    return _mm_cvtsi128_si64(halves) + _mm_extract_epi16(halves, 4);
}

// Which of sixteen bytes are counted (FF) and which are left out (0), read from where the bytes to
// count are as many as the FFs after it.
inline constexpr std::array<std::uint8_t, 32> kCounted = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// textTakesAtMost sixteen bytes at a time, where each byte that continues a sequence is one that a
// lead of two or three bytes before it takes. Then a character starts at each byte that does not
// continue one, and the bytes read lower the bound by what the characters they hold do when
// walked. Any other text, and one shorter than eighteen bytes, is walked. Its length alone is not
// told first: fitting a page asks only of texts that their bytes do not settle.
inline bool takesAtMost(std::string_view text, long halfAdvances) {
    const std::size_t n = text.size();
    long atMost = 2 * long(n);
    // The last sixteen are read with the two bytes before them.
    if (n < 18) return walkTakesAtMost(text, halfAdvances);
    const char* const data = text.data();
    __m128i highest = _mm_setzero_si128();
    const __m128i first = sixteenAt(data);
    atMost -= sum(lowering(first, _mm_slli_si128(first, 1), _mm_slli_si128(first, 2), highest));
    const auto loweringAt = [&](std::size_t at) {
        return lowering(sixteenAt(data + at), sixteenAt(data + at - 1), sixteenAt(data + at - 2), highest);
    };
    std::size_t at = 16;
    for (; atMost > halfAdvances && at + 16 <= n; at += 16) atMost -= sum(loweringAt(at));
    // The last few are read with the bytes before them, counted already and left out.
    if (atMost > halfAdvances && at < n)
        atMost -= sum(_mm_and_si128(loweringAt(n - 16),
                                    sixteenAt(reinterpret_cast<const char*>(kCounted.data()) + (n - at))));
    // Less 70, F0 and above are the bytes left with their top bit set.
    if (_mm_movemask_epi8(_mm_subs_epu8(highest, _mm_set1_epi8(0x70))) != 0)
        return walkTakesAtMost(text, halfAdvances);
    return atMost <= halfAdvances;
}
#else
inline bool takesAtMost(std::string_view text, long halfAdvances) {
    return walkTakesAtMost(text, halfAdvances);
}
#endif

}  // namespace reach

// Whether a text's characters take at most `halfAdvances` half-width advances (a full-width
// character takes two), as far as counting them from the first tells: true is certain, false
// leaves it open. It stops once the count and two for each byte not yet counted come within
// `halfAdvances`, told after each sixteen bytes where it reads them together; it counts exactly but
// for half-width katakana and broken or over-long sequences, which it takes for full-width.
inline bool textTakesAtMost(std::string_view text, long halfAdvances) {
    return reach::takesAtMost(text, halfAdvances);
}

// textEndsBefore against one limit for text after text, as fitting a page asks it of each of its
// lines: most lines share the size of the line before, and most start where it did, so how far a
// byte of text surely reaches in that size, and how many half advances surely end before the limit
// from that start, are worked out once for all of them.
class EndsBefore {
public:
    explicit EndsBefore(double limit) : limit_(limit) {}
    // Inline, so that the walk over a page settles its many short lines without a call, and counts
    // its long ones without one.
    bool operator()(double x, std::string_view text, double fontSize) {
        if (!(fontSize == size_)) sizeFor(fontSize);
        // No character takes more than a full advance, none less than a byte.
        if (text.size() < 1'000'000 && x + double(text.size()) * byteReach_ < limit_) return true;
        return counting(x, text);
    }

private:
    void sizeFor(double fontSize);
    // For a text its bytes do not settle.
    bool counting(double x, std::string_view text) {
        if (!(x == x_)) startAt(x);
        if (text.size() < 1'000'000 && textTakesAtMost(text, allowed_)) return true;
        return measuring(x, text);
    }
    // Works out the half advances that surely end before the limit from x.
    void startAt(double x);
    // For a text counting does not settle: its advances added up.
    bool measuring(double x, std::string_view text) const;

    double limit_;
    // The size of the text asked last (not a number at first, equal to no size) and how far a byte
    // of text in it surely reaches: a full advance and a margin that no rounding of a text of fewer
    // than a million bytes makes up; not a number outside the sizes from 0.01 to 10000.
    double size_ = std::numeric_limits<double>::quiet_NaN(), byteReach_ = 0;
    // Where the last text counted in that size started (not a number at first, equal to no start)
    // and the most half advances from there that surely end before the limit; -1 where counting
    // cannot tell, which no text takes as few as, so that it is counted without a test first.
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

}  // namespace platform
