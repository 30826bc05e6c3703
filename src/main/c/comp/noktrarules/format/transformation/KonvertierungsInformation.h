#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace noktrarules_27_0 {

/// What happens to a value that one field takes over from another. Rounding is to whole units.
enum class Konvertierungsart : std::int32_t {
    RUNDEN = 0,
    AUFRUNDEN = 1,
    ABRUNDEN = 2,
    TRUNCATE = 3,  ///< Cuts a text to the target's maximal length.
    VORZEICHEN_WECHSEL = 4,
    AUFRUNDEN_UND_VORZEICHEN_WECHSEL = 5,
    ABRUNDEN_UND_VORZEICHEN_WECHSEL = 6,
    RUNDEN_UND_VORZEICHEN_WECHSEL = 7,
    WERTE_ZUORDNUNG = 8,  ///< Through the source field's value mapping.
    FOLGE_JAHR = 9,
    KONSTANTE_ZUORDNUNG = 10,
    NONE = 11,  ///< Only rewrites the value in the target's form.
};

/// Case does not matter, and the empty name is `NONE`. An unknown one throws `std::runtime_error`.
Konvertierungsart parseKonvertierungsart(std::string_view name);

/// A value without a name throws `std::runtime_error`.
std::string konvertierungsartToString(Konvertierungsart art);

struct KonvertierungsInformation {
    Konvertierungsart konvertierungsart = Konvertierungsart::NONE;
    std::string konstante;              ///< The result of `KONSTANTE_ZUORDNUNG`.
    bool negativeWerteAufNull = false;  ///< For numbers: a negative result becomes zero.
};

}  // namespace noktrarules_27_0
