/*
 * Answers two queries on a source data type: which target entries its values produce, and which
 * target fields must be known for that. Both check their parameters first, then collect the names
 * of the filled source fields and let `betroffeneGruppen` pick the mapping groups that read one of
 * them. For the entries, each such group makes its records from the source and target values, and
 * `verarbeiteDatensaetze` turns these into entries. For the needed fields, the source is validated
 * first, and the groups' own lists are merged.
 */
#include "comp/noktrarules/meta/mapping/ZuordnungsFunktionen.h"

#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/api/IQIValidator.h"
#include "comp/noktrarules/control/mode/ValidierungsModus.h"
#include "comp/noktrarules/control/support/PelmErgebnisImpl.h"
#include "comp/noktrarules/control/support/PelmLoggerImpl.h"
#include "comp/noktrarules/meta/mapping/SchluesselParameter.h"
#include "comp/noktrarules/meta/mapping/Zuordnungslauf.h"
#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

using namespace schluesselparameter;

constexpr const char* kQuellfelderFehlen = "die Quellfelder enthalten und darf nicht empty sein.";

void pruefeIndexAnzahl(const IIdentifier& identifier, bool feldnamenEindeutig) {
    // Without unique names the name is a path that needs one index per '/': "a/b/c" needs 2.
    // Unique names contain no path to count, so the number is fixed at 2.
    const std::size_t erwartet = feldnamenEindeutig ? 2 : zaehleZeichen(identifier.getName(), '/');
    if (identifier.getIndices().size() != erwartet) {
        throw std::runtime_error(alvo::concat("Anzahl der Indizes für Feld "_l9, identifier.getName(),
                                              " muss ", erwartet, " sein."));
    }
}

void pruefeFeldParameter(const IIdentifier& identifier, const std::string& wert,
                         const IMetaDatenartVZApp& datenart) {
    const IMetaFeld& feld = verlangeMetaFeld(identifier.getName(), datenart);
    pruefeIndexAnzahl(identifier, lese<bool>(datenart, MetaDatenartVZApp::KEY_Feldnamen_Eindeutig));
    // The result is dropped; the call is made for the exception that a refused value raises.
    feld.getWertParams(MetaFeld::KEY_Validierung, {wert});
}

// Checks each entry before anything is computed, so one bad value stops the whole request. The
// null check comes first because the later steps and the error texts dereference the identifier.
void pruefeKeyParameter(const WerteNachZeiger& werte, const IMetaDatenartVZApp& datenart) {
    for (const auto& [identifier, wert] : werte) {
        if (identifier == nullptr) {
            throw std::runtime_error(kKeineNull);
        }
        // `npos` also results for the empty string, so this one test covers both empty and blank
        // values.
        if (wert.find_first_not_of(" \t\n\r") == std::string::npos) {
            throw std::runtime_error(alvo::concat(
                "Für das Feld "_l9, identifier->getName(), " wurde ein ungültiger Wert übergeben. "_l9,
                "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt."));
        }
        pruefeFeldParameter(*identifier, wert, datenart);
    }
}

// The returned pointers refer to groups that belong to the definition; only the local list is
// filtered.
std::vector<Zuordnungsgruppe*> betroffeneGruppen(IQuelldatenartDefinition& definition,
                                                 const std::set<std::string>& feldnamen) {
    std::vector<Zuordnungsgruppe*> gruppen;
    definition.getZuordnungsgruppen(gruppen);
    std::erase_if(gruppen, [&](const Zuordnungsgruppe* gruppe) { return !gruppe->liestEinesVon(feldnamen); });
    return gruppen;
}

/// Of equal identifiers the first.
PIIdentifierMenge sammleZielfelder(const std::vector<Zuordnungsgruppe*>& gruppen) {
    // Compares the identifiers by value, while the result holds pointers. The pointers lead into
    // the groups' `benoetigteZielfelder`, not into this local set, so they stay valid after the
    // return.
    IdentifierMenge gesehen;
    PIIdentifierMenge zielfelder;
    for (const Zuordnungsgruppe* gruppe : gruppen) {
        for (const IdentifierImpl& zielfeld : gruppe->benoetigteZielfelder) {
            if (gesehen.insert(zielfeld).second) {
                zielfelder.insert(&zielfeld);
            }
        }
    }
    return zielfelder;
}

}  // namespace

std::vector<Zuordnungen> berechneZuordnungEinfuelldaten(IQuelldatenartDefinition& definition,
                                                        const Parameter& parameter) {
    // Has to come before any access by index, as `parameter[0]` and `parameter[1]` are not
    // bounds-checked.
    if (parameter.size() != 2) {
        throw anzahlMuss("2 sein");
    }
    if (parameter[0].empty()) {
        throw parameterMuss(0, kQuellfelderFehlen);
    }
    if (parameter[1].empty()) {
        throw parameterMuss(1, "die Zielfelder enthalten und darf nicht empty sein.");
    }
    // The pointer form gives null for a wrong type, so that both parameters can share one message
    // below.
    const auto* quelle = boost::any_cast<WerteNachZeiger>(&parameter[0]);
    const auto* ziel = boost::any_cast<WerteNachZeiger>(&parameter[1]);
    if (quelle == nullptr || ziel == nullptr) {
        throw std::runtime_error(
            "Die zusätzlich zum Schlüssel übergebenen Parameter müssen vom Typ std::map<PIIdentifier, std::string> sein."_l9);
    }
    const IMetaDatenartVZApp& quellDatenart = *definition.getMetaDaten();
    pruefeKeyParameter(*quelle, quellDatenart);
    // The target data type is not a parameter: it is looked up from the source's, and the target
    // values are checked against its fields.
    pruefeKeyParameter(*ziel,
                       *lese<const IMetaDatenartVZApp*>(quellDatenart, MetaDatenartVZApp::KEY_ZielDatenart));

    // Only after the checks, because `wandleWerteUm` dereferences every identifier.
    const WerteNachIdentifier quellwerte = wandleWerteUm(*quelle);
    const WerteNachIdentifier zielwerte = wandleWerteUm(*ziel);
    std::set<std::string> feldnamen;
    for (const auto& [identifier, wert] : quellwerte) {
        feldnamen.insert(identifier.getName());
    }
    std::vector<Zuordnungen> antwort;
    // Each group is worked out on its own. One that yields no entries leaves no gap, so a position
    // in the answer does not tell which group it came from.
    for (const Zuordnungsgruppe* gruppe : betroffeneGruppen(definition, feldnamen)) {
        Zuordnungen eintraege =
            verarbeiteDatensaetze(gruppe->erzeugeDatensaetze(quellwerte, zielwerte, definition), quellwerte);
        if (!eintraege.empty()) {
            antwort.push_back(std::move(eintraege));
        }
    }
    return antwort;
}

std::optional<PIIdentifierMenge> berechneBenoetigteZielFelder(IQuelldatenartDefinition& definition,
                                                              const Parameter& parameter) {
    if (parameter.size() != 2 && parameter.size() != 3) {
        throw anzahlMuss("zwei oder drei sein.");
    }
    // Null and empty are refused here; a wrong type passes this test and is reported by
    // `leseZeiger` below, before the validation starts.
    if (istLeerOderNull<IDaten>(parameter[0])) {
        throw parameterMuss(0, kQuellfelderFehlen);
    }
    if (istLeerOderNull<IErgebnis>(parameter[1])) {
        throw parameterMuss(1, "eine Instanz von IErgebnis enthalten und darf nicht null sein.");
    }
    const IDaten& daten = *leseZeiger<IDaten>(parameter, 0, kTypDaten);
    PelmErgebnisImpl ergebnis(leseZeiger<IErgebnis>(parameter, 1, "IErgebnis*"));
    PelmLoggerImpl logger(parameter.size() == 3 ? leseZeiger<ILogger>(parameter, 2, "const ILogger*")
                                                : nullptr);

    // The findings go through `ergebnis`, which was built on the caller's `IErgebnis`. Only
    // findings of type `WERT_FEHLER` end the query below; with others alone it goes on.
    definition.getValidator()->checkAll(daten, {}, ergebnis, ValidierungsModus(), logger);
    if (ergebnis.getFehlerAnzahl(WERT_FEHLER) > 0) {
        return PIIdentifierMenge();
    }
    // Names suffice, since `liestEinesVon` ignores indices; several repetitions of one field leave
    // one name.
    std::set<std::string> feldnamen;
    besucheFelder(daten, [&](const IIdentifier& identifier) { feldnamen.insert(identifier.getName()); });
    const std::vector<Zuordnungsgruppe*> gruppen = betroffeneGruppen(definition, feldnamen);
    // The two empty answers differ: `nullopt` means that no group reads a filled field, while an
    // empty set can also come from groups that need no target fields.
    return gruppen.empty() ? std::nullopt : std::optional(sammleZielfelder(gruppen));
}

}  // namespace noktrarules_27_0
