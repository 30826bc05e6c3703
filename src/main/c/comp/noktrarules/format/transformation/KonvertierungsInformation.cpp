#include "comp/noktrarules/format/transformation/KonvertierungsInformation.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "comp/base/Ascii.h"
#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"

namespace noktrarules_27_0 {

namespace {

/// By value.
constexpr std::array<std::string_view, 12> kNamen{
    "RUNDEN",
    "AUFRUNDEN",
    "ABRUNDEN",
    "TRUNCATE",
    "VORZEICHEN_WECHSEL",
    "AUFRUNDEN_UND_VORZEICHEN_WECHSEL",
    "ABRUNDEN_UND_VORZEICHEN_WECHSEL",
    "RUNDEN_UND_VORZEICHEN_WECHSEL",
    "WERTE_ZUORDNUNG",
    "FOLGE_JAHR",
    "KONSTANTE_ZUORDNUNG",
    "NONE",
};

}  // namespace

Konvertierungsart parseKonvertierungsart(std::string_view name) {
    if (name.empty()) {
        return Konvertierungsart::NONE;
    }
    for (std::size_t wert = 0; wert < kNamen.size(); ++wert) {
        if (std::ranges::equal(name, kNamen[wert], {}, alvo::ascii::toUpper)) {
            return static_cast<Konvertierungsart>(wert);
        }
    }
    throw std::runtime_error(alvo::concat("Die Konvertierungsart '", name, "' wird nicht unterstützt."_l9));
}

std::string konvertierungsartToString(Konvertierungsart art) {
    const auto wert = static_cast<std::size_t>(art);
    if (wert >= kNamen.size()) {
        throw std::runtime_error("Unbekannte KovnertierungsArt.");
    }
    return std::string(kNamen[wert]);
}

}  // namespace noktrarules_27_0
