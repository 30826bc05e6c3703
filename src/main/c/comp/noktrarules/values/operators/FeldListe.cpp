/*
 * Splits field texts into references and resolves each to its shared template. Both lists and
 * groups are read through `einmalGelesen`, so a `FeldListe` is only a span over stored pointers.
 */
#include "comp/noktrarules/values/operators/FeldListe.h"

#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/noktrarules/values/basic/EinmalGelesen.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/operators/FeldReferenz.h"

namespace noktrarules_27_0 {

namespace {

std::vector<std::string> teile(std::string_view text, char trenner) {
    // The empty text yields no part, so `liesListe` never looks up an empty reference for it.
    return text.empty() ? std::vector<std::string>() : split(text, trenner);
}

std::vector<const ReferenzVorlage*> liesListe(std::string_view text) {
    std::vector<const ReferenzVorlage*> referenzen;
    for (const std::string& referenz : teile(text, ',')) {
        referenzen.push_back(&ReferenzVorlage::fuer(referenz));
    }
    return referenzen;
}

std::vector<FeldListe> liesGruppen(std::string_view text) {
    std::vector<FeldListe> gruppen;
    for (const std::string& gruppe : teile(text, ';')) {
        // Otherwise the group would pass as a valid empty list.
        if (gruppe.empty()) {
            throw std::runtime_error(alvo::concat("Die Gruppenliste '", text, "' hat eine leere Gruppe."));
        }
        gruppen.emplace_back(gruppe);
    }
    return gruppen;
}

}  // namespace

FeldListe::FeldListe(std::string_view text) : referenzen_(einmalGelesen<liesListe>(text)) {}

// Joining lets a split list share the stored reading of its text: "a" and "b" become "a,b".
FeldListe::FeldListe(const std::vector<std::string>& texte) : FeldListe(join(texte, ',')) {}

const std::vector<FeldListe>& FeldListe::gruppen(std::string_view text) {
    return einmalGelesen<liesGruppen>(text);
}

}  // namespace noktrarules_27_0
