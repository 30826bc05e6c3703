/*
 * Builds mapping groups from static tables and turns a group into records for one set of values.
 * The constructors copy arrays that end with a marker or have a given length into vectors, and
 * throw where a table lacks something that later steps index blindly. At run time the definition
 * decides which variants apply and for which repetitions, and `erzeugeDatensaetze` ties each of
 * them to its target units.
 */
#include "comp/noktrarules/meta/mapping/Zuordnungsgruppe.h"

#include <algorithm>

#include "comp/noktrarules/meta/mapping/IdentifierListe.h"
#include "comp/noktrarules/meta/model/Tabellen.h"

namespace noktrarules_27_0 {

namespace {

std::runtime_error gruppenFehler(const Zuordnungsgruppe& gruppe, const char* text) {
    return tabellenFehler("Zuordnungsgruppe ", gruppe.schluessel, ": ", text);
}

}  // namespace

Zielfeldbeschreibung::Zielfeldbeschreibung(std::string_view zielIdentifier,
                                           KonvertierungsInformation konvertierung, bool konvertierungsFlag,
                                           bool fehlerIgnorieren)
    : zielIdentifier(parseIdentifierListe(zielIdentifier)),
      konvertierung(std::move(konvertierung)),
      vorhanden(true),
      konvertierungsFlag(konvertierungsFlag),
      fehlerIgnorieren(fehlerIgnorieren) {
    // `this->` is needed because the parameter of the same name hides the member. An empty list is
    // refused since the conversion later takes the first identifier to find the target field.
    if (this->zielIdentifier.empty()) {
        throw tabellenFehler("Ein Zielfeld fehlt.");
    }
}

Zieleinheitsbeschreibung::Zieleinheitsbeschreibung(const Zielfeldbeschreibung* zielfelder,
                                                   bool benutzerEntscheidet)
    : benutzerEntscheidet(benutzerEntscheidet) {
    // Stops at the first element that is not `vorhanden`, which a default-constructed one is not.
    // A null pointer gives a unit without targets, which the mapping skips.
    for (const auto* zielfeld = zielfelder; zielfeld != nullptr && zielfeld->vorhanden; ++zielfeld) {
        this->zielfelder.push_back(*zielfeld);
    }
}

Zuordnungsgruppe::Zuordnungsgruppe(int schluessel, const char* const* quelleinheiten,
                                   const Zieleinheitsbeschreibung* const* zielvarianten,
                                   std::string_view benoetigteZielfelder, std::size_t anzahlVarianten,
                                   std::size_t anzahlZieleinheiten, const IMetaDatenartVZApp* zielDatenart,
                                   bool wertFuerJedeGruppe, std::vector<int> wiederholungsarten,
                                   std::vector<int> indexPositionen)
    : schluessel(schluessel),
      zielDatenart(zielDatenart),
      benoetigteZielfelder(parseIdentifierListe(benoetigteZielfelder)),
      wertFuerJedeGruppe(wertFuerJedeGruppe),
      wiederholungsarten(std::move(wiederholungsarten)),
      indexPositionen(std::move(indexPositionen)) {
    for (const auto* text = quelleinheiten; text != nullptr && *text != nullptr; ++text) {
        this->quelleinheiten.push_back(parseIdentifierListe(*text));
    }
    // The shortest of the three lists must cover all source units: with 3 units, 3 target units, 3
    // kinds of repetition but only 2 index positions the minimum is 2, and this throws. Surplus
    // entries are allowed.
    if (std::min({anzahlZieleinheiten, this->wiederholungsarten.size(), this->indexPositionen.size()}) <
        this->quelleinheiten.size()) {
        throw gruppenFehler(*this, "Angaben zu einer Quelleinheit fehlen.");
    }
    for (std::size_t i = 0; i < anzahlVarianten; ++i) {
        if (zielvarianten == nullptr || zielvarianten[i] == nullptr) {
            throw gruppenFehler(*this, "Eine Variante fehlt.");
        }
        // Copies `anzahlZieleinheiten` elements. The array's real length cannot be checked here,
        // so the table must hold at least that many.
        this->zielvarianten.emplace_back(zielvarianten[i], zielvarianten[i] + anzahlZieleinheiten);
    }
}

// Compares names only; indices play no part, so a field counts in whichever repetition it is
// filled.
bool Zuordnungsgruppe::liestEinesVon(const std::set<std::string>& feldnamen) const {
    return std::ranges::any_of(quelleinheiten, [&](const std::vector<IdentifierImpl>& einheit) {
        return std::ranges::any_of(
            einheit, [&](const IdentifierImpl& feld) { return feldnamen.contains(feld.getName()); });
    });
}

std::vector<Zuordnungsdatensatz> Zuordnungsgruppe::erzeugeDatensaetze(
    const WerteNachIdentifier& quellwerte, const WerteNachIdentifier& zielwerte,
    IQuelldatenartDefinition& definition) const {
    // `quellDatenart` is null after construction and is set later by the definition, hence the
    // check at use rather than in the constructor.
    if (quellDatenart == nullptr || zielDatenart == nullptr) {
        throw gruppenFehler(*this, "Eine Datenart fehlt.");
    }
    const Gruppenauswertung auswertung = definition.bewerteGruppe(schluessel, quellwerte, zielwerte);
    std::vector<Zuordnungsdatensatz> datensaetze;
    for (const auto& [variante, gruppenIds] : auswertung.varianten) {
        // Variants count from 0: with 3 of them, 0 to 2 are valid. `std::ssize` is signed, so the
        // comparison with the `int` stays signed too.
        if (variante < 0 || variante >= std::ssize(zielvarianten)) {
            throw gruppenFehler(*this, "Eine Variante fehlt.");
        }
        // The record points to this group and into its `zielvarianten`, so changing that vector
        // would invalidate it. The placeholder index is shared by all records of the evaluation.
        datensaetze.push_back({this, &zielvarianten[variante], gruppenIds, auswertung.platzhalterIndex});
    }
    return datensaetze;
}

}  // namespace noktrarules_27_0
