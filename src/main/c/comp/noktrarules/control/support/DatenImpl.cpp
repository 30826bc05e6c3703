#include "comp/noktrarules/control/support/DatenImpl.h"

#include <utility>

#include "comp/base/Concat.h"

namespace noktrarules_27_0 {

std::string DatenImpl::getWert(const IIdentifier* feld) const {
    const auto eintrag = werte_.find(IdentifierImpl(*feld));
    return eintrag == werte_.end() ? std::string() : eintrag->second;
}

std::string DatenImpl::getFeldPfad(const IIdentifier* feld) const {
    const IndexListe& indices = feld->getIndices();
    std::string pfad = alvo::concat(feld->getName(), '/', indices.empty() ? 1 : indices.front(), '.',
                                    indices.size() < 2 ? 1 : indices.back());
    if (feld->getUsbIndex() != kNichtVorhanden) {
        pfad += alvo::concat('@', feld->getUsbIndex());
    }
    return pfad;
}

IDatenIterator* DatenImpl::createIterator() const {
    return new DatenIteratorImpl(werte_);
}

void DatenImpl::setWert(const IIdentifier& feld, std::string wert) {
    werte_.try_emplace(IdentifierImpl(feld), std::move(wert));
}

}  // namespace noktrarules_27_0
