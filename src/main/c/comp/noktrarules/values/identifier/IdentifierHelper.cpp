#include "comp/noktrarules/values/identifier/IdentifierHelper.h"

#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/noktrarules/meta/api/IMetaDataValidierung.h"

namespace noktrarules_27_0 {

IdentifierNachName gruppiereNachName(const std::set<IdentifierImpl>& identifier) {
    IdentifierNachName nachName;
    for (const IdentifierImpl& einer : identifier) {
        nachName[einer.getName()].insert(einer);
    }
    return nachName;
}

bool isRelevantOderAlle(const IdentifierSicht& identifier, const IdentifierNachName* relevante) {
    if (relevante == nullptr) {
        return true;
    }
    const auto feld = relevante->find(identifier.name);
    const auto passt = [&](const IdentifierImpl& muster) { return muster.passtAuf(identifier); };
    return feld != relevante->end() && std::ranges::any_of(feld->second, passt);
}

IdentifierImpl erzeugeIdentifierFuerMeta(const IIdentifier& quelle, const IMetaDataValidierung* meta) {
    return {meta->getUniqueName(quelle.getName()), quelle.getIndices(), quelle.getUsbIndex()};
}

void erzeugeIndexZeile(const IdentifierSicht& identifier, IndexListe& zeile) {
    zeile.push_back(identifier.usbIndex);
    zeile.insert(zeile.end(), identifier.indices.begin(), identifier.indices.end());
}

IndexListe erzeugeIndexRaster(const IdentifierSicht& identifier) {
    IndexListe raster;
    erzeugeIndexZeile(identifier, raster);
    if (!identifier.indices.empty()) {
        raster.pop_back();
    }
    return raster;
}

std::int32_t letzterIndex(const IdentifierSicht& identifier) {
    if (identifier.indices.empty()) {
        throw std::runtime_error("Das Feld '" + identifier.name + "' hat keine Indices.");
    }
    return identifier.indices.back();
}

void pruefeIndexPosition(IndexSicht indices, std::size_t position) {
    if (position >= indices.size()) {
        throw std::runtime_error(alvo::concat("Eine Indexliste mit ", indices.size(),
                                              " Stellen hat keine Position ", position, '.'));
    }
}

std::int32_t indexAn(IndexSicht indices, std::size_t position) {
    pruefeIndexPosition(indices, position);
    return indices[position];
}

bool indexlisteKleiner(const IndexListe& a, const IndexListe& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

bool gleichAb(const IndexListe& a, const IndexListe& b, std::size_t start) {
    return a.size() == b.size() && start < a.size() &&
           std::ranges::equal(IndexSicht(a).subspan(start), IndexSicht(b).subspan(start));
}

}  // namespace noktrarules_27_0
