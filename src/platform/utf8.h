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
// The character starting at byte `at`, moving `at` past it.
char32_t next(std::string_view s, std::size_t& at);
// Splits a UTF-8 text into its characters.
std::basic_string<char32_t> decode(std::string_view s);
std::string encode(char32_t c);

}  // namespace platform::utf8
