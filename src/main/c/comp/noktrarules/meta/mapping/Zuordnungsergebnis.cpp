/*
 * Collects the entries of one mapping group and tidies them up before they are handed out. Entries
 * are filed first, then summands for the same target are merged, then group ids without a value
 * are dropped, and at last the entries are moved out. Merging must come before dropping, because
 * it takes entries away from later group ids and may leave these without a value.
 */
#include "comp/noktrarules/meta/mapping/Zuordnungsergebnis.h"

#include <algorithm>

#include "comp/noktrarules/meta/mapping/ZuordnungsWerte.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

// Needs an entry with at least one target that has at least one identifier, since `front()` is
// undefined on an empty vector.
const IIdentifier& erstesZiel(const MetaZuordnung& eintrag) {
    return *eintrag.getZiele().front().identifier.front();
}

bool hatWert(const MetaZuordnung& eintrag) {
    return std::ranges::any_of(eintrag.getZiele(), [](const auto& ziel) { return !istNull(ziel.wert); });
}

}  // namespace

void Zuordnungsergebnis::legeAb(int gruppenId, std::unique_ptr<const MetaZuordnung> eintrag) {
    eintraege_.emplace(gruppenId, std::move(eintrag));
}

void Zuordnungsergebnis::fasseGruppenZusammen(const std::string& quellfeld) {
    // Keeps iterators, which stay valid in a multimap while other elements are erased. Merging one
    // target's entries therefore does not disturb the lists of the next.
    std::map<std::string, std::vector<Eintraege::iterator>> nachZielfeld;
    for (auto platz = eintraege_.begin(); platz != eintraege_.end(); ++platz) {
        const MetaZuordnung& eintrag = *platz->second;
        // Only the first source is compared, as it stands for the whole unit. Entries with several
        // targets stay as they are.
        if (!eintrag.getQuellen().empty() && eintrag.getQuellen().front()->getName() == quellfeld &&
            eintrag.getZiele().size() == 1) {
            nachZielfeld[erstesZiel(eintrag).getName()].push_back(platz);
        }
    }
    for (const auto& [zielfeld, summanden] : nachZielfeld) {
        if (summanden.size() > 1) {
            summiere(summanden);
        }
    }
}

void Zuordnungsergebnis::summiere(const std::vector<Eintraege::iterator>& summanden) {
    std::map<std::int32_t, const IIdentifier*> quelleNachIndex;
    std::vector<std::string> werte;
    for (const auto platz : summanden) {
        for (const auto& quelle : platz->second->getQuellen()) {
            // Orders the sources by ascending index, whatever order the entries came in; of
            // several with the same index only the first is kept.
            quelleNachIndex.try_emplace(hoechsterIndex(*quelle), quelle.get());
        }
        werte.push_back(platz->second->getZiele().front().wert);
    }
    EigeneIdentifier quellen;
    for (const auto& [index, quelle] : quelleNachIndex) {
        quellen.push_back(klone(*quelle));
    }

    // `erster` refers to the pointer inside the multimap, so assigning to it below replaces the
    // entry without changing its place or group id.
    auto& [gruppenId, erster] = *summanden.front();
    const IMetaFeld& zielfeld = verlangeMetaFeld(erstesZiel(*erster).getName(), zielDatenart_);
    // Entries without a value merge to none, not to a 0 that the target may refuse.
    std::string summe;
    if (!std::ranges::all_of(werte, istNull)) {
        summe = summiereWerte(zielfeld, werte);
        // Called for its exception only: values that fit singly may add up to one that the target
        // refuses.
        zielfeld.getWertParams(MetaFeld::KEY_Validierung, {summe});
    }

    // The new entry is complete before the assignment destroys the old one, so reading the target
    // from `*erster` is still valid here.
    erster = MetaZuordnung::fuerEinZiel(std::move(quellen), erstesZiel(*erster), summe, gruppenId);
    std::for_each(summanden.begin() + 1, summanden.end(), [&](auto platz) { eintraege_.erase(platz); });
}

void Zuordnungsergebnis::entferneLeereGruppen() {
    // The decision is made per group id: an entry without a value stays when another under the
    // same id has one.
    std::set<int> mitWert;
    for (const auto& [gruppenId, eintrag] : eintraege_) {
        if (hatWert(*eintrag)) {
            mitWert.insert(gruppenId);
        }
    }
    std::erase_if(eintraege_, [&](const auto& platz) { return !mitWert.contains(platz.first); });
}

// Leaves null pointers behind in the multimap, so the object must not be used afterwards; the `&&`
// makes callers say so with `std::move`.
Zuordnungen Zuordnungsergebnis::nimmEintraege() && {
    Zuordnungen alle;
    for (auto& [gruppenId, eintrag] : eintraege_) {
        alle.push_back(std::move(eintrag));
    }
    return alle;
}

}  // namespace noktrarules_27_0
