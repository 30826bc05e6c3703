#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "comp/util/NumberTexts.h"
#include "comp/util/StringHelpers.h"

/// What the formats of dates and times share.
namespace alvo::util::pattern {

inline std::string digits(std::int32_t number, std::size_t width) {
    return zeroPad(std::to_string(number), width);
}

/// What is replaced, and by what.
using Token = std::pair<std::string_view, std::string>;

/// Replaces one token after the other.
inline std::string expand(std::string_view pattern, std::span<const Token> tokens) {
    std::string text(pattern);
    for (const auto& [token, value] : tokens) {
        text = replaceAll(text, token, value);
    }
    return text;
}

}  // namespace alvo::util::pattern
