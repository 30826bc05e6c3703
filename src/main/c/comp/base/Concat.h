/*
 * Joins its arguments into one string, appending them from left to right through overloads for
 * text and for integral types.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace alvo {

namespace detail {

inline void appendPiece(std::string& text, std::string_view piece) {
    text += piece;
}

template <std::integral Piece>
void appendPiece(std::string& text, Piece piece) {
    static_assert(!std::same_as<Piece, bool>, "say which words stand for true and false");
    // `char` is an integral type too; without this branch 'A' would be appended as "65".
    if constexpr (std::same_as<Piece, char>) {
        text += piece;
    } else {
        text += std::to_string(piece);
    }
}

}  // namespace detail

/// Texts, characters and integers (decimal, never grouped) run together.
template <typename... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    (detail::appendPiece(text, pieces), ...);
    return text;
}

}  // namespace alvo
