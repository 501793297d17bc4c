#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

// Number of characters (code points) of a UTF-8 text.
int length(std::string_view s);
// Byte offset of the character with this index, clamped to the text.
std::size_t offset(std::string_view s, int charIndex);
// The characters [start, start + count) of a UTF-8 text.
std::string mid(std::string_view s, int start, int count);
// How many bytes next() takes for the character this byte leads, where the text goes on that far:
// a longer sequence's lead takes the bytes after it whatever they are; anything else stands alone.
constexpr int sequenceLength(unsigned char lead) {
    return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}
// The character starting at byte `at`, moving `at` past it. Inline: text widths decode every
// character of a page.
inline char32_t next(std::string_view s, std::size_t& at) {
    const auto c = static_cast<unsigned char>(s[at]);
    const int extra = sequenceLength(c) - 1;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    std::size_t j = 1;
    for (; j <= static_cast<std::size_t>(extra) && at + j < s.size(); ++j) {
        cp = (cp << 6) | (static_cast<unsigned char>(s[at + j]) & 0x3F);
    }
    at += j;
    return cp;
}
// Splits a UTF-8 text into its characters.
std::basic_string<char32_t> decode(std::string_view s);
std::string encode(char32_t c);

}  // namespace platform::utf8
