/*
 * Turns text into identifiers and copies identifiers into lists that own them. Reading goes
 * through `leseIdentifier`, which leaves the parsing to `IdentifierMuster` and sets no USB index;
 * the owning variants then move or clone the result onto the heap.
 */
#include "comp/noktrarules/meta/mapping/IdentifierListe.h"

#include <algorithm>

#include "comp/noktrarules/meta/required/IdentifierMuster.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/identifier/IdentifierHelper.h"

namespace noktrarules_27_0 {

namespace {

IdentifierImpl leseIdentifier(std::string_view eintrag) {
    const IdentifierMuster muster(eintrag);
    return {muster.getName(), muster.getIndices(), kNichtVorhanden};
}

}  // namespace

std::unique_ptr<IdentifierImpl> erzeugeIdentifier(std::string_view eintrag) {
    return std::make_unique<IdentifierImpl>(leseIdentifier(eintrag));
}

std::vector<IdentifierImpl> parseIdentifierListe(std::string_view text) {
    std::vector<IdentifierImpl> liste;
    if (!text.empty()) {
        // "A[1];B[2,3]" gives two identifiers, in the order of the text.
        for (const std::string& eintrag : split(text, ';')) {
            liste.push_back(leseIdentifier(eintrag));
        }
    }
    return liste;
}

EigeneIdentifier erzeugeIdentifierListe(std::string_view text) {
    return klone(parseIdentifierListe(text));
}

EigeneIdentifier klone(const std::vector<IdentifierImpl>& identifier) {
    EigeneIdentifier kopien;
    for (const IdentifierImpl& original : identifier) {
        kopien.push_back(klone(original));
    }
    return kopien;
}

void erzeugeIdentifierMitIndex(const std::vector<IdentifierImpl>& identifier, std::int32_t index,
                               int position, EigeneIdentifier& liste) {
    for (const IdentifierImpl& original : identifier) {
        IndexListe indices = original.getIndices();
        // Must come before the write, because `indices[position]` does not check its bounds. If it
        // throws, the copies appended for earlier identifiers stay in `liste`.
        pruefeIndexPosition(indices, position);
        // Index 3 at position 1 turns [1,0] into [1,3]; the original keeps its indices.
        indices[position] = index;
        liste.push_back(
            std::make_unique<IdentifierImpl>(original.getName(), std::move(indices), original.getUsbIndex()));
    }
}

std::int32_t hoechsterIndex(const IIdentifier& identifier) {
    const IndexListe& indices = identifier.getIndices();
    // `std::ranges::max` must not be given an empty range, hence the separate case. [2,5] gives 5
    // and [0,0] gives 1.
    return indices.empty() ? 1 : std::max(1, std::ranges::max(indices));
}

}  // namespace noktrarules_27_0
