/*
 * Checks short dates against a mask and the calendar; a month without a day is completed with the
 * first, so both forms share one test.
 */
#include "comp/noktrarules/format/verifier/KurzdatumVerifier.h"

#include "comp/noktrarules/values/basic/Kalender.h"
#include "comp/noktrarules/values/basic/NichtVorhanden.h"
#include "comp/noktrarules/values/basic/Ziffern.h"

namespace noktrarules_27_0 {

namespace {

int pruefeTTMMJJ(std::string_view wert) {
    const auto teil = [&](std::size_t position) { return zahlenWert(wert.substr(position, 2)); };
    // The mask comes first because `teil` needs digits. "29.02.24" is then read as 29, 2 and 2024.
    const bool gueltig =
        passtZurMaske(wert, "##.##.##") && erzeugeDatum(teil(0), teil(3), 2000 + teil(6)) != kNichtVorhanden;
    return gueltig ? FehlerIds::kGueltig : FehlerIds::kDatumUngueltig;
}

}  // namespace

int DatumMMJJVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    return pruefeTTMMJJ("01." + wert);
}

int DatumTTMMJJVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    return pruefeTTMMJJ(wert);
}

}  // namespace noktrarules_27_0
