/*
 * Checks values whose validity depends on the master data. The federal tax number is handed to
 * `SteuernummerVerifier` with a mask of its own, while tax office and country code are simple
 * lookups.
 */
#include "comp/noktrarules/format/verifier/StammdatenVerifier.h"

#include "comp/noktrarules/control/api/IDefdatenSteuernummer.h"
#include "comp/noktrarules/format/verifier/SteuernummerVerifier.h"
#include "comp/noktrarules/values/basic/Ziffern.h"

namespace noktrarules_27_0 {

int BundessteuernummerVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    // Without a tax office in the form, the procedure is looked up with -1 in its place.
    constexpr SteuernummerVerifier::FormMuster kForm{.maske = "911608#######", .mitFinanzamt = false};
    const int fehlerId =
        SteuernummerVerifier::pruefeSteuernummer(wert, defdaten, kForm, /*finanzamtBekannt=*/true);
    // The more specific ids of `pruefeSteuernummer` are merged into one.
    return fehlerId == FehlerIds::kGueltig ? FehlerIds::kGueltig : FehlerIds::kBundessteuernummerUngueltig;
}

int BundesfinanzamtsnummerVerifier::pruefe(const std::string& wert,
                                           const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        return FehlerIds::kGueltig;
    }
    // Must come before the lookup, because `zahlenWert` is to read digits only.
    if (!istZiffernfolge(wert, 4)) {
        return FehlerIds::kFinanzamtAufbau;
    }
    return defdaten->istBundesfinanzamtsnummerBekannt(zahlenWert(wert)) ? FehlerIds::kGueltig
                                                                        : FehlerIds::kFinanzamtUnbekannt;
}

int LaenderkuerzelVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    // The null test comes first, so the lookup is never called without master data.
    return defdaten == nullptr || defdaten->istLaenderkuerzelBekannt(wert)
               ? FehlerIds::kGueltig
               : FehlerIds::kLaenderkuerzelUnbekannt;
}

}  // namespace noktrarules_27_0
