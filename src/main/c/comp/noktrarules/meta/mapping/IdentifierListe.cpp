#include "comp/noktrarules/meta/mapping/IdentifierListe.h"

#include <algorithm>

#include "comp/noktrarules/meta/model/Tabellen.h"
#include "comp/noktrarules/meta/required/IdentifierMuster.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

void pruefePosition(const IIdentifier& identifier, int position) {
    if (position < 0 || position >= std::ssize(identifier.getIndices())) {
        throw tabellenFehler("Das Feld '", identifier.getName(), "' hat keine Indexposition ", position, '.');
    }
}

}  // namespace

std::unique_ptr<IdentifierImpl> erzeugeIdentifier(std::string_view eintrag) {
    const IdentifierMuster muster(eintrag);
    return std::make_unique<IdentifierImpl>(muster.getName(), muster.getIndices(), kNichtVorhanden);
}

std::vector<IdentifierImpl> parseIdentifierListe(std::string_view text) {
    std::vector<IdentifierImpl> liste;
    if (!text.empty()) {
        for (const std::string& eintrag : split(text, ';')) {
            liste.push_back(std::move(*erzeugeIdentifier(eintrag)));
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

std::int32_t indexAn(const IIdentifier& identifier, int position) {
    pruefePosition(identifier, position);
    return identifier.getIndices()[position];
}

void erzeugeIdentifierMitIndex(const std::vector<IdentifierImpl>& identifier, std::int32_t index,
                               int position, EigeneIdentifier& liste) {
    for (const IdentifierImpl& original : identifier) {
        pruefePosition(original, position);
        IndexListe indices = original.getIndices();
        indices[position] = index;
        liste.push_back(
            std::make_unique<IdentifierImpl>(original.getName(), std::move(indices), original.getUsbIndex()));
    }
}

std::int32_t hoechsterIndex(const IIdentifier& identifier) {
    const IndexListe& indices = identifier.getIndices();
    return indices.empty() ? 1 : std::max(1, std::ranges::max(indices));
}

}  // namespace noktrarules_27_0
