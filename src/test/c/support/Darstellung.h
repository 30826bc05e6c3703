#pragma once

#include <map>
#include <string>

#include "comp/noktrarules/format/display/DarstellungsInformation.h"

namespace support {

using DarstellungsWerte = std::map<std::string, std::string>;

inline noktrarules_27_0::DarstellungsInformation roheDarstellung(const DarstellungsWerte& werte) {
    noktrarules_27_0::DarstellungsInformation roh;
    for (const auto& [schluessel, wert] : werte) {
        roh.setWert(schluessel, wert);
    }
    return roh;
}

/// Evaluated for a data type of 2015 with a decimal point.
inline noktrarules_27_0::DarstellungsInformation darstellung(const DarstellungsWerte& werte = {}) {
    return {'.', roheDarstellung(werte), 2015};
}

/// The settings of a date layout, such as ("TMJ", ".", "-").
inline DarstellungsWerte datumsLayout(const char* reihenfolge, const char* trenner,
                                      const char* bereichTrenner, const char* nullenOptional = "n") {
    return {{"DatumReihenfolge", reihenfolge},
            {"DatumTrenner", trenner},
            {"DatumBereichTrenner", bereichTrenner},
            {"DatumNullenOptional", nullenOptional}};
}

}  // namespace support
