/*
 * Converts between UTF-8 bytes and code points. Decoding, counting and cutting all advance through
 * take(), so they agree on what one character is, even in malformed text. Cutting returns the
 * original bytes, without replacing malformed ones.
 */
#include "stage/base/Utf8.h"

#include <array>
#include <bit>

namespace stage::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The first character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kFirstOfLength = {0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// Reads one character off the front of a text that is not empty.
char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte is given up at first, so after a failure the next call starts at the very
    // next byte.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits count the bytes of the sequence: 0xC3 is 11000011, so one byte follows.
    // A stray continuation byte such as 0x80 gives 0 and is refused.
    const size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || following > text.size()) return kReplacement;
    // For 0xC3 0xA9 the mask 0x1F leaves 3, and 3 << 6 | 0x29 makes 0xE9.
    char32_t value = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        value = value << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms, such as 0xC0 0x80 for 0, along with surrogates.
    if (value < kFirstOfLength[following] || !isCharacter(value)) return kReplacement;
    text.remove_prefix(following);
    return value;
}

std::string_view skip(std::string_view text, size_t count) {
    for (; count > 0 && !text.empty(); --count) take(text);
    return text;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += take(text);
    return characters;
}

std::string encode(char32_t character) {
    if (!isCharacter(character)) character = kReplacement;
    // The search stops at 0 at the latest, because the table starts with 0.
    size_t following = 3;
    while (character < kFirstOfLength[following]) --following;
    if (following == 0) return {static_cast<char>(character)};

    // For 0xE9 one byte follows: 0xFF80 >> 1 | 3 is 0x7FC3, and the cast keeps 0xC3.
    std::string bytes{static_cast<char>(0xFF80 >> following | character >> (6 * following))};
    while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
    return bytes;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += encode(character);
    return text;
}

size_t length(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) take(text);
    return count;
}

std::string substr(std::string_view text, size_t first, size_t count) {
    text = skip(text, first);
    // What remains after `count` more characters is exactly what has to go from the end.
    text.remove_suffix(skip(text, count).size());
    return std::string(text);
}

void popBack(std::string& text) {
    if (!text.empty()) text = substr(text, 0, length(text) - 1);
}

}  // namespace stage::utf8
