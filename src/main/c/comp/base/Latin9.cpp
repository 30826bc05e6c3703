/*
 * Converts whole strings between UTF-8 and ISO-8859-15, one character at a time, with the mapping
 * left to the header.
 */
#include "comp/base/Latin9.h"

namespace alvo::latin9 {

std::optional<std::string> fromUtf8(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        // Each call drops at least one byte from `utf8`, which is what ends the loop.
        const std::optional<char> character = takeFromUtf8(utf8);
        if (!character) {
            return std::nullopt;
        }
        text += *character;
    }
    return text;
}

std::string toUtf8(std::string_view text) {
    std::string utf8;
    const auto put = [&utf8](char32_t byte) { utf8 += static_cast<char>(byte); };
    for (const char character : text) {
        const char32_t codePoint = decode(character);
        if (codePoint < 0x80) {
            put(codePoint);
            continue;
        }
        if (codePoint < 0x800) {
            put(0xC0 | codePoint >> 6);
        } else {
            // Three bytes are enough, as no code point here exceeds that of '€': 0x20AC becomes E2
            // 82 AC.
            put(0xE0 | codePoint >> 12);
            put(0x80 | (codePoint >> 6 & 0x3F));
        }
        put(0x80 | (codePoint & 0x3F));
    }
    return utf8;
}

}  // namespace alvo::latin9
