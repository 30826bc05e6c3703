#pragma once

#include <algorithm>
#include <string_view>

#include "comp/base/Ascii.h"

namespace noktrarules_27_0 {

/// Whether the text is one or more digits and nothing else.
constexpr bool istZiffernfolge(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, alvo::ascii::isDigit);
}

constexpr bool istZiffernfolge(std::string_view text, std::size_t laenge) {
    return text.size() == laenge && istZiffernfolge(text);
}

/// In the mask "#" stands for a digit and any other character for itself.
constexpr bool passtZurMaske(std::string_view text, std::string_view maske) {
    return std::ranges::equal(text, maske, [](char zeichen, char soll) {
        return soll == '#' ? alvo::ascii::isDigit(zeichen) : zeichen == soll;
    });
}

constexpr bool istEinesVon(char zeichen, std::string_view auswahl) {
    return auswahl.find(zeichen) != std::string_view::npos;
}

constexpr int ziffernWert(char ziffer) {
    return ziffer - '0';
}

/// The number that at most nine digits spell; 0 for none. The caller has made sure that they are digits.
constexpr int zahlenWert(std::string_view ziffern) {
    int zahl = 0;
    for (const char ziffer : ziffern) {
        zahl = 10 * zahl + ziffernWert(ziffer);
    }
    return zahl;
}

}  // namespace noktrarules_27_0
