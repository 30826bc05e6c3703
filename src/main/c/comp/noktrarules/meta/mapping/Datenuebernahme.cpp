/*
 * Sorts the values of an earlier data set into those that the data type accepts and those that it
 * does not. Both entry points check the parameter list in the same order, count, then null, then
 * type, and hand over to `uebernehmeWerte`, which visits the fields and asks `istWertUngueltig`
 * about each. An accepted value becomes a mapping entry from the identifier to itself; a rejected
 * one goes into the caller's map.
 */
#include "comp/noktrarules/meta/mapping/Datenuebernahme.h"

#include <algorithm>

#include "comp/noktrarules/control/api/IDefdatenSteuernummer.h"
#include "comp/noktrarules/meta/api/MetaDataHelper.h"
#include "comp/noktrarules/meta/mapping/SchluesselParameter.h"
#include "comp/noktrarules/meta/mapping/ZuordnungsWerte.h"
#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"

namespace noktrarules_27_0 {

namespace {

using namespace schluesselparameter;

constexpr const char* kTypWerte = "std::map<PIIdentifier, std::string>*";
constexpr long kGruppenIdDerUebernahme = 1;

// The type arguments stand in the order of the parameters. The count must have been checked
// before, since `parameter[...]` does not check its bounds.
template <typename... Objekte>
void pruefeKeineNull(const Parameter& parameter) {
    std::size_t position = 0;
    // The fold over `||` runs from left to right and stops at the first hit, so `position` stays
    // in step with the type.
    if ((istLeerOderNull<Objekte>(parameter[position++]) || ...)) {
        throw std::runtime_error(kKeineNull);
    }
}

bool liegtInGrenze(long index, long max) {
    return 0 < index && index <= max;
}

/// True when the indices do not fit. The fields of a source data type have no maxima to fit.
bool pruefeIndicesGegenMaxIndices(const IIdentifier& identifier, const IMetaFeld& feld) {
    // `std::ranges::equal` also compares the lengths. With maxima {1, 99}, the indices {1, 99}
    // fit, while {1, 100}, {0, 5} and {1} do not.
    const auto* maxIndices = leseFallsGesetzt<std::vector<long>>(feld, MetaFeld::KEY_MaxIndices);
    return maxIndices != nullptr && !std::ranges::equal(identifier.getIndices(), *maxIndices, liegtInGrenze);
}

bool istWertUngueltig(const IIdentifier& identifier, const std::string& wert,
                      const MetaDatenartVZApp& datenart, const IDefdatenSteuernummer* defdaten) {
    const IMetaFeld* feld = findeMetaFeld(identifier.getName(), datenart);
    // This comes before the other checks because they need the field or, as the USB look-up does
    // for a path, throw for an unknown one.
    if (feld == nullptr) {
        return true;
    }
    try {
        // Called for its exception alone; the answer is dropped. A value that fails the formal
        // check counts as invalid instead of ending the whole run.
        feld->getWertParams(MetaFeld::KEY_Validierung, {wert, defdaten});
    } catch (const std::runtime_error&) {
        return true;
    }
    if (pruefeIndicesGegenMaxIndices(identifier, *feld)) {
        return true;
    }
    const std::int32_t maxUsb = getMaxUSBFuerName(datenart.getMetaDataValidierung(), identifier.getName());
    // A field outside any USB accepts only an identifier without a USB index. Otherwise the index
    // counts from 1: with a maximum of 3, 1 to 3 fit and 0 or 4 do not.
    return maxUsb == kNichtVorhanden ? identifier.getUsbIndex() != kNichtVorhanden
                                     : !liegtInGrenze(identifier.getUsbIndex(), maxUsb);
}

std::vector<Zuordnungen> uebernehmeWerte(const IDaten& daten, const MetaDatenartVZApp& datenart,
                                         WerteNachZeiger& abgelehnt, const IDefdatenSteuernummer* defdaten) {
    std::vector<Zuordnungen> uebernommen;
    besucheFelder(daten, [&](const IIdentifier& identifier) {
        std::string wert = daten.getWert(&identifier);
        if (istWertUngueltig(identifier, wert, datenart, defdaten)) {
            // The key is the address of the data set's own identifier, so the map must not be used
            // after the data set is gone. An entry already there for that key keeps its value.
            abgelehnt.try_emplace(&identifier, std::move(wert));
            return;
        }
        EigeneIdentifier quelle;
        // The entry owns clones of source and target and therefore does not depend on the data
        // set's identifiers.
        quelle.push_back(klone(identifier));
        uebernommen.emplace_back().push_back(MetaZuordnung::fuerEinZiel(
            std::move(quelle), identifier, std::move(wert), kGruppenIdDerUebernahme));
    });
    return uebernommen;
}

}  // namespace

std::vector<Zuordnungen> berechneDatenuebernahmeInnerhalbVonVZ(const MetaDatenartVZApp& datenart,
                                                               const Parameter& parameter) {
    if (parameter.size() != 3) {
        throw anzahlMuss("3 sein.");
    }
    pruefeKeineNull<IDaten, IDefdatenSteuernummer, WerteNachZeiger>(parameter);
    const auto* daten = leseZeiger<IDaten>(parameter, 0, kTypDaten);
    const auto* defdaten = leseZeiger<IDefdatenSteuernummer>(parameter, 1, "IDefdatenSteuernummer");
    return uebernehmeWerte(*daten, datenart, *leseZeiger<WerteNachZeiger>(parameter, 2, kTypWerte), defdaten);
}

std::vector<Zuordnungen> berechneEinfuelldatenAusVorjahr(const MetaDatenartVZApp& datenart,
                                                         const Parameter& parameter) {
    if (parameter.size() != 4) {
        throw anzahlMuss("4 sein");
    }
    pruefeKeineNull<IDaten, WerteNachZeiger, IDefdatenSteuernummer, WerteNachZeiger>(parameter);
    const auto* daten = leseZeiger<IDaten>(parameter, 0, kTypDaten);
    // The result is dropped, as this map has no influence on the answer.
    leseZeiger<WerteNachZeiger>(parameter, 1, kTypWerte);
    const auto* defdaten = leseZeiger<IDefdatenSteuernummer>(parameter, 2, "IDefdatenSteuernummer*");
    return uebernehmeWerte(*daten, datenart, *leseZeiger<WerteNachZeiger>(parameter, 3, kTypWerte), defdaten);
}

}  // namespace noktrarules_27_0
