/*
 * Counts, indexes and slices UTF-8 text by taking each byte that is not a continuation byte as the
 * start of a character, and encodes one code point as UTF-8; decode splits a whole text with
 * next().
 */
#include "platform/utf8.h"

namespace platform::utf8 {
namespace {

// Continuation bytes are 80-BF, the pattern 10xxxxxx.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

// For example, "aé" is 61 C3 A9, which has two bytes that are not continuations, so its length is
// 2.
int length(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) {
        if (!isContinuation(c)) ++n;
    }
    return n;
}

std::size_t offset(std::string_view s, int charIndex) {
    // An index at or below zero gives 0, and one past the last character gives s.size().
    if (charIndex <= 0) return 0;
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(s[i]))) {
            if (n == charIndex) return i;
            ++n;
        }
    }
    return s.size();
}

std::string mid(std::string_view s, int start, int count) {
    const std::size_t from = offset(s, start);
    const std::size_t to = offset(s, start + count);
    return std::string(s.substr(from, to - from));
}

std::basic_string<char32_t> decode(std::string_view s) {
    std::basic_string<char32_t> out;
    // next() always moves i forward, so the loop ends; a sequence cut short by the end takes only
    // the bytes there are.
    for (std::size_t i = 0; i < s.size();) out.push_back(next(s, i));
    return out;
}

std::string encode(char32_t c) {
    std::string out;
    // The byte count is chosen by range: for example, U+3042 is below 0x10000, so it becomes E3 81
    // 82.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

}  // namespace platform::utf8
