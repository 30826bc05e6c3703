#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// ISO-8859-15, the encoding of every run-time string.
namespace alvo::latin9 {

namespace detail {

struct Deviation {
    unsigned char byte;
    char32_t codePoint;
};

/// The bytes whose value is not their code point.
inline constexpr std::array<Deviation, 8> kDeviations{{
    {0xA4, U'€'},
    {0xA6, U'Š'},
    {0xA8, U'š'},
    {0xB4, U'Ž'},
    {0xB8, U'ž'},
    {0xBC, U'Œ'},
    {0xBD, U'œ'},
    {0xBE, U'Ÿ'},
}};

}  // namespace detail

constexpr char32_t decode(char character) {
    const auto byte = static_cast<unsigned char>(character);
    for (const detail::Deviation& deviation : detail::kDeviations) {
        if (deviation.byte == byte) {
            return deviation.codePoint;
        }
    }
    return byte;
}

/// Nothing for a character outside the set.
constexpr std::optional<char> encode(char32_t codePoint) {
    if (codePoint < 0x80) {
        return static_cast<char>(codePoint);
    }
    for (const detail::Deviation& deviation : detail::kDeviations) {
        if (deviation.codePoint == codePoint) {
            return static_cast<char>(deviation.byte);
        }
        if (deviation.byte == codePoint) {
            return std::nullopt;
        }
    }
    return codePoint <= 0xFF ? std::optional(static_cast<char>(codePoint)) : std::nullopt;
}

/// Reads the character at the start of a non-empty UTF-8 text and drops it from the text. Nothing when it
/// is malformed or outside the set.
constexpr std::optional<char> takeFromUtf8(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) {
        return static_cast<char>(lead);
    }
    // No character of the set takes more than three bytes.
    if (lead < 0xC2 || lead > 0xEF) {
        return std::nullopt;
    }
    const bool threeBytes = lead >= 0xE0;
    char32_t codePoint = lead & (threeBytes ? 0x0F : 0x1F);
    for (int missing = threeBytes ? 2 : 1; missing > 0; --missing) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = codePoint << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    const bool overlong = threeBytes && codePoint < 0x800;
    return overlong ? std::nullopt : encode(codePoint);
}

/// Nothing when the text is malformed or holds a character outside the set.
std::optional<std::string> fromUtf8(std::string_view utf8);

std::string toUtf8(std::string_view text);

namespace detail {

template <std::size_t N>
struct Literal {
    char bytes[N]{};
    std::size_t size = 0;

    consteval Literal(const char (&source)[N]) {
        for (std::string_view rest(source, N - 1); !rest.empty();) {
            // A compile error here means that the literal has a character outside ISO-8859-15.
            bytes[size++] = takeFromUtf8(rest).value();
        }
    }
};

template <Literal literal>
inline constexpr auto kStorage = [] {
    struct {
        char bytes[literal.size + 1]{};
    } storage;
    for (std::size_t i = 0; i < literal.size; ++i) {
        storage.bytes[i] = literal.bytes[i];
    }
    return storage;
}();

}  // namespace detail
}  // namespace alvo::latin9

/// `"März"_l9` is the literal in ISO-8859-15. Like a plain literal it is a static, zero-terminated array.
#if defined(__clang__) && __clang_major__ < 16
// With the standard form below, these versions may crash on a literal in the braced list of a vector.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
template <typename Char, Char... utf8>
constexpr const auto& operator""_l9() {
    constexpr Char source[] = {utf8..., 0};
    return alvo::latin9::detail::kStorage<alvo::latin9::detail::Literal(source)>.bytes;
}
#pragma clang diagnostic pop
#else
template <alvo::latin9::detail::Literal literal>
constexpr const auto& operator""_l9() {
    return alvo::latin9::detail::kStorage<literal>.bytes;
}
#endif
