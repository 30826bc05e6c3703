#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace noktrarules_27_0 {

// Check-digit arithmetic. Every text handed in must consist of digits.

/// Weights count from the first digit on, and the sum ends with the shorter of the two lists.
std::int64_t gewichteteSumme(std::string_view ziffern, std::span<const int> gewichte);

inline std::int64_t gewichteteSumme(std::string_view ziffern, std::initializer_list<int> gewichte) {
    return gewichteteSumme(ziffern, std::span(gewichte));
}

/// The remainder of a number of any length.
int divisionsRest(std::string_view ziffern, int teiler);

/// Turns a sum into a check digit. An answer above 9 means that no check digit fits.
using PruefzifferRegel = int (*)(std::int64_t summe);

constexpr int zehnerRest(std::int64_t summe) {
    return static_cast<int>(summe % 10);
}

constexpr int zehnerErgaenzung(std::int64_t summe) {
    return (10 - zehnerRest(summe)) % 10;
}

constexpr int elferRest(std::int64_t summe) {
    return static_cast<int>(summe % 11);
}

constexpr int elferErgaenzung(std::int64_t summe) {
    return (11 - elferRest(summe)) % 11;
}

template <PruefzifferRegel regel>
constexpr int zehnAlsNull(std::int64_t summe) {
    return regel(summe) % 10;
}

/// Whether the last digit is what `regel` makes of the weighted sum of the others.
bool pruefzifferStimmt(std::string_view nummer, std::initializer_list<int> gewichte, PruefzifferRegel regel);

/// Whether the last digit is the check digit of the others by ISO 7064 MOD 11,10.
bool erfuelltMod11_10(std::string_view nummer);

}  // namespace noktrarules_27_0
