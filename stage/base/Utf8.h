// UTF-8 text seen as characters. Each malformed byte counts as one U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stage::utf8 {

std::u32string decode(std::string_view text);
std::string encode(char32_t character);
std::string encode(std::u32string_view characters);

// The number of characters.
size_t length(std::string_view text);
// Like std::string::substr, counted in characters; empty past the end.
std::string substr(std::string_view text, size_t first, size_t count = std::string::npos);
// Removes the last character, if any.
void popBack(std::string& text);

}  // namespace stage::utf8
