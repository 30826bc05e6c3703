/*
 * Turns the records of one mapping group into the entries that fill the target. First each record
 * is cut down to the repetitions that have source values, and records left without any are
 * dropped. Then every source unit of every record files its entries in a shared
 * `Zuordnungsergebnis`, as its kind of repetition demands. Only when all records are through are
 * sums merged across them and group ids without values removed, since both steps need the complete
 * set.
 */
#include "comp/noktrarules/meta/mapping/Zuordnungslauf.h"

#include <algorithm>
#include <limits>

#include "comp/noktrarules/meta/mapping/Zuordnungsergebnis.h"
#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"
#include "comp/noktrarules/meta/required/IdentifierMuster.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/identifier/IdentifierHelper.h"

namespace noktrarules_27_0 {

namespace {

/// How the values of a source unit become one text.
enum class Wertart { kVerkettet, kSumme, kEinzeln };

/// Keeps the repetitions in which a mapped source field has a value. Units of `kNurErsteGruppe` count only
/// when no other has one, and then only with their first.
void beschraenkeGruppenIds(Zuordnungsdatensatz& satz, const WerteNachIdentifier& quellwerte) {
    const Zuordnungsgruppe& gruppe = *satz.gruppe;
    std::set<int> belegt;
    std::set<int> ersatzweise;
    for (std::size_t einheit = 0; einheit < gruppe.quelleinheiten.size(); ++einheit) {
        // A unit without targets in this variant makes no entries, so its values must not keep a
        // repetition alive.
        if ((*satz.zieleinheiten)[einheit].zielfelder.empty()) {
            continue;
        }
        std::set<int>& ids = gruppe.wiederholungsarten[einheit] == kNurErsteGruppe ? ersatzweise : belegt;
        for (const auto& [identifier, wert] : quellwerte) {
            if (std::ranges::count(gruppe.quelleinheiten[einheit], identifier.getName(),
                                   &IdentifierImpl::getName) != 0) {
                // The repetition is read from the index at the unit's own position, because units
                // may count their repetitions at different places.
                ids.insert(indexAn(identifier.getIndices(), gruppe.indexPositionen[einheit]));
            }
        }
    }
    // If only units of `kNurErsteGruppe` have values, say in repetitions 3 and 5, the set is
    // ordered and just 3 is taken.
    if (belegt.empty() && !ersatzweise.empty()) {
        belegt.insert(*ersatzweise.begin());
    }
    // The ids that remain keep their order, on which `front()` relies later. With ids 1, 2, 3 and
    // values in 2 and 7 only 2 is left: 7 is not added, as the variant does not apply there.
    std::erase_if(satz.gruppenIds, [&](int id) { return !belegt.contains(id); });
}

// Takes the targets by value, since the indices are changed in the copy and the group's table must
// stay as it is for the next record.
EigeneIdentifier setzePlatzhalterEin(std::vector<IdentifierImpl> ziele, int platzhalterIndex) {
    for (IdentifierImpl& ziel : ziele) {
        IndexListe indices = ziel.getIndices();
        // Only the first free index is replaced: -1, -1 with placeholder index 4 becomes 4, -1. An
        // identifier without a free index is kept unchanged.
        if (const auto platzhalter = std::ranges::find(indices, kFreierIndex); platzhalter != indices.end()) {
            *platzhalter = platzhalterIndex;
            ziel.setIndices(indices);
        }
    }
    return klone(ziele);
}

/// Makes the entries of one source unit in one record, which has at least one group id.
class Einheit {
public:
    // Keeps references to all arguments but the number, so the object may live only as long as
    // they do; `verarbeiteDatensaetze` uses it as a temporary.
    Einheit(const Zuordnungsdatensatz& satz, std::size_t nummer, const WerteNachIdentifier& quellwerte,
            Zuordnungsergebnis& ergebnis)
        : satz_(satz),
          gruppe_(*satz.gruppe),
          nummer_(nummer),
          felder_(gruppe_.quelleinheiten[nummer]),
          beschreibung_((*satz.zieleinheiten)[nummer]),
          quellwerte_(quellwerte),
          ergebnis_(ergebnis) {}

    /// `allerersteId` is the smallest first group id of all records.
    void ordneEinheitZu(int allerersteId) {
        if (beschreibung_.zielfelder.empty()) {
            return;
        }
        const std::vector<int>& ids = satz_.gruppenIds;
        const int ersteId = ids.front();
        // Several fields make one joined text, a single one a value that can be converted.
        // `kSummeAllerGruppen` overrides this choice below.
        const Wertart wertart = felder_.size() > 1 ? Wertart::kVerkettet : Wertart::kEinzeln;
        switch (const int art = gruppe_.wiederholungsarten[nummer_]) {
            case kNurErsteGruppe:
                legeAb(ersteId, felderIn({ersteId}), wertart);
                break;
            case kJedeGruppe:
                for (const int id : ids) {
                    legeAb(id, felderIn({id}), wertart);
                }
                break;
            case kFestInJederGruppe:
                // Every repetition gets an entry, but without `wertFuerJedeGruppe` only the very
                // first has the value. With records for the ids 1, 4 and 2, 3, `allerersteId` is
                // 1: the entry under 1 carries the value, those under 4, 2 and 3 are empty.
                legeAb(ersteId, klone(felder_), wertart,
                       gruppe_.wertFuerJedeGruppe || ersteId == allerersteId);
                for (const int id : ids) {
                    if (id != ersteId) {
                        legeAb(id, klone(felder_), wertart, gruppe_.wertFuerJedeGruppe);
                    }
                }
                break;
            case kFestInErsterGruppe:
                // Other records make no entry at all here, unlike `kFestInJederGruppe`, which
                // files empty ones.
                if (ersteId == allerersteId) {
                    legeAb(ersteId, klone(felder_), wertart);
                }
                break;
            case kSummeAllerGruppen:
                // Reads the fields of all repetitions of this record but files one entry under its
                // first id. Sums across several records are formed later by
                // `fasseGruppenZusammen`.
                legeAb(ersteId, felderIn(ids), Wertart::kSumme);
                break;
            default:
                throw std::runtime_error(alvo::concat("Unbekannte Wiederholungsart ", art));
        }
    }

private:
    // Collects the unit's fields for each id in turn into the same list, so the sources follow the
    // order of the ids.
    EigeneIdentifier felderIn(const std::vector<int>& gruppenIds) const {
        EigeneIdentifier quellen;
        for (const int id : gruppenIds) {
            erzeugeIdentifierMitIndex(felder_, id, gruppe_.indexPositionen[nummer_], quellen);
        }
        return quellen;
    }

    // The value has to be determined before `quellen` is moved into the entry. Without `mitWert`
    // the entry still names its sources and targets, but its text is empty.
    void legeAb(int gruppenId, EigeneIdentifier quellen, Wertart wertart, bool mitWert = true) {
        auto ziele = bildeZieleinheit(mitWert ? bestimmeQuellwert(quellen, wertart) : "", wertart);
        ergebnis_.legeAb(gruppenId,
                         std::make_unique<MetaZuordnung>(std::move(quellen), std::move(ziele),
                                                         beschreibung_.benutzerEntscheidet, gruppenId));
    }

    // The first field stands for the whole unit, so its format also governs the sum.
    const IMetaFeld& getQuellfeld() const {
        return verlangeMetaFeld(felder_.front().getName(), *gruppe_.quellDatenart);
    }

    // Sources that are absent or null are left out, so no stray blanks arise: "A", nothing and "B"
    // give "A B". A single value passes through `join` unchanged. Without any value the result
    // stays empty even for a sum, instead of becoming 0.
    std::string bestimmeQuellwert(const EigeneIdentifier& quellen, Wertart wertart) const {
        std::vector<std::string> werte;
        for (const auto& quelle : quellen) {
            const auto wert = quellwerte_.find(IdentifierImpl(*quelle));
            if (wert != quellwerte_.end() && !istNull(wert->second)) {
                werte.push_back(wert->second);
            }
        }
        return wertart == Wertart::kSumme && !werte.empty() ? summiereWerte(getQuellfeld(), werte)
                                                            : join(werte, ' ');
    }

    // Each target description converts the same source value by itself, so the texts may differ
    // between descriptions but not among the identifiers within one.
    std::vector<MetaZuordnung::Ziel> bildeZieleinheit(const std::string& wert, Wertart wertart) const {
        std::vector<MetaZuordnung::Ziel> ziele;
        for (const Zielfeldbeschreibung& ziel : beschreibung_.zielfelder) {
            std::string text = konvertiereWert(ziel, wert, wertart);
            ziele.push_back(
                {setzePlatzhalterEin(ziel.zielIdentifier, satz_.platzhalterIndex), std::move(text)});
        }
        return ziele;
    }

    std::string konvertiereWert(const Zielfeldbeschreibung& ziel, const std::string& wert,
                                Wertart wertart) const {
        // No value means nothing to convert; this also lets entries made without a value pass
        // through.
        if (istNull(wert)) {
            return wert;
        }
        const IMetaFeld& zielfeld =
            verlangeMetaFeld(ziel.zielIdentifier.front().getName(), *gruppe_.zielDatenart);
        // Joined text is only cut to the target's length and not transformed: with a maximum of 5,
        // "Haupt 12" becomes "Haupt".
        if (wertart == Wertart::kVerkettet) {
            return wert.substr(0, lese<int>(zielfeld, MetaFeld::KEY_MaxLaenge));
        }
        const IMetaFeld& quellfeld = getQuellfeld();
        try {
            const std::string art = konvertierungsartToString(ziel.konvertierung.konvertierungsart);
            // The source field does the conversion and is given the target field, so both formats
            // are known. The flag comes from the description, not from `konvertierung`.
            return boost::any_cast<std::string>(quellfeld.getWertParams(
                MetaFeld::KEY_WertTransformation,
                {wert, &zielfeld, art, ziel.konvertierung.konstante, ziel.konvertierungsFlag}));
        } catch (const std::runtime_error&) {
            // Only `std::runtime_error` can be ignored this way. A `boost::bad_any_cast` is no
            // such error and passes on even with `fehlerIgnorieren`.
            if (ziel.fehlerIgnorieren) {
                return {};
            }
            throw;
        }
    }

    const Zuordnungsdatensatz& satz_;
    const Zuordnungsgruppe& gruppe_;
    std::size_t nummer_;
    const std::vector<IdentifierImpl>& felder_;
    const Zieleinheitsbeschreibung& beschreibung_;
    const WerteNachIdentifier& quellwerte_;
    Zuordnungsergebnis& ergebnis_;
};

}  // namespace

// The records are taken by value because their id lists are shortened and some are removed. They
// must all belong to the same group, since the group is read from the first one only.
Zuordnungen verarbeiteDatensaetze(std::vector<Zuordnungsdatensatz> datensaetze,
                                  const WerteNachIdentifier& quellwerte) {
    for (Zuordnungsdatensatz& satz : datensaetze) {
        beschraenkeGruppenIds(satz, quellwerte);
    }
    // Must precede the loop below and the work of `Einheit`, both of which call `front()` on the
    // ids.
    std::erase_if(datensaetze, [](const Zuordnungsdatensatz& satz) { return satz.gruppenIds.empty(); });
    if (datensaetze.empty()) {
        return {};
    }
    int allerersteId = std::numeric_limits<int>::max();
    for (const Zuordnungsdatensatz& satz : datensaetze) {
        // Computed over all records before the first is processed, as the smallest id may belong
        // to a later one: first ids 3 and 1 give 1.
        allerersteId = std::min(allerersteId, satz.gruppenIds.front());
    }

    const Zuordnungsgruppe& gruppe = *datensaetze.front().gruppe;
    Zuordnungsergebnis ergebnis(*gruppe.zielDatenart);
    for (const Zuordnungsdatensatz& satz : datensaetze) {
        for (std::size_t einheit = 0; einheit < gruppe.quelleinheiten.size(); ++einheit) {
            Einheit(satz, einheit, quellwerte, ergebnis).ordneEinheitZu(allerersteId);
        }
    }
    // A second pass, because entries for one target may come from different records: sums of 10
    // and 5 from two variants become one entry with 15.
    for (std::size_t einheit = 0; einheit < gruppe.quelleinheiten.size(); ++einheit) {
        const std::vector<IdentifierImpl>& felder = gruppe.quelleinheiten[einheit];
        if (gruppe.wiederholungsarten[einheit] == kSummeAllerGruppen && !felder.empty()) {
            ergebnis.fasseGruppenZusammen(felder.front().getName());
        }
    }
    // Comes after merging, which may have taken the only value from a group id.
    ergebnis.entferneLeereGruppen();
    return std::move(ergebnis).nimmEintraege();
}

}  // namespace noktrarules_27_0
