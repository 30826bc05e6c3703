#include "comp/alvoqim2/data/PrintDaten.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/data/MetaZugriff.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/api/IQIValidator.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"

namespace alvo::qim2 {

using rules::MetaFeld;

PrintDaten::PrintDaten(const QIMDaten* block, int index, int anzahl, rules::IQIValidator* validator,
                       const iface::IVorgangsParameter* parameter, std::string dateiname,
                       const iface::IDefdaten* defdaten)
    : block_(block),
      index_(index),
      anzahl_(anzahl),
      validator_(validator),
      parameter_(parameter),
      defdaten_(defdaten),
      dateiname_(std::move(dateiname)) {}

const rules::IMetaFeld* PrintDaten::metaFeld(const std::string& name) const {
    const rules::IMetaFeld* feld = sucheMetaFeld(*validator_->getMetaDaten(), name);
    if (feld == nullptr) {
        log(Level::Warning, "Meta-Informationen zum Feld ", name, " nicht gefunden");
    }
    return feld;
}

template <typename Wert>
Wert PrintDaten::eigenschaft(const iface::IPrintIdentifier& feld, const std::string& schluessel) const {
    const rules::IMetaFeld* meta = metaFeld(feld.getName());
    return meta != nullptr ? getEigenschaft<Wert>(*meta, schluessel) : Wert();
}

QIMIdentifier PrintDaten::ersteInstanz(const std::string& feldname) const {
    const auto ebenen = istFeldnameEindeutig() ? 2 : std::ranges::count(feldname, '/');
    return {feldname, rules::IndexListe(ebenen, 1)};
}

std::string PrintDaten::getWert(const iface::IPrintIdentifier& feld) const {
    return block_->getWert(dynamic_cast<const rules::IIdentifier*>(&feld));
}

iface::IPrintDatenIterator* PrintDaten::createIterator() const {
    return block_->createPrintIterator();
}

std::string PrintDaten::getFeldPfad(const iface::IPrintIdentifier& feld) const {
    return block_->getFeldPfad(dynamic_cast<const rules::IIdentifier*>(&feld));
}

std::string PrintDaten::getKennzahl(const iface::IPrintIdentifier& feld) const {
    const rules::IMetaFeld* meta = metaFeld(feld.getName());
    return meta != nullptr ? meta->getKZ(feld.getIndices().front(), feld.getIndices().back()) : "";
}

std::string PrintDaten::getFeldtyp(const iface::IPrintIdentifier& feld) const {
    return eigenschaft<std::string>(feld, MetaFeld::KEY_Feldtyp);
}

std::string PrintDaten::getSachbereich(const iface::IPrintIdentifier& feld) const {
    const rules::IMetaFeld* meta = metaFeld(feld.getName());
    return meta != nullptr ? meta->getSB(feld.getIndices().front(), feld.getIndices().back()) : "";
}

std::string PrintDaten::getOberflaechenwert(const std::string& feldname, const std::string& wert) const {
    const rules::IMetaFeld* meta = metaFeld(feldname);
    if (meta == nullptr) {
        return wert;
    }
    using Texte = std::vector<std::string>;
    const Texte* werte = sucheEigenschaft<Texte>(*meta, MetaFeld::KEY_EnumerationWerte);
    const Texte* anzeigen = sucheEigenschaft<Texte>(*meta, MetaFeld::KEY_EnumerationOberflaechenwerte);
    if (werte == nullptr || anzeigen == nullptr) {
        log(Level::Error, "Oberflaechenwerte konnte nicht bestimmt werden, Feldname: ", feldname);
        return {};
    }
    if (werte->size() != anzeigen->size()) {
        log(Level::Warning, "Oberflaechenwerte sind inkonsistent für Feld "_l9, feldname);
        return wert;
    }
    const auto treffer = std::ranges::find(*werte, wert);
    return treffer != werte->end() ? (*anzeigen)[treffer - werte->begin()] : wert;
}

std::string PrintDaten::getSonderdruck(const iface::IPrintIdentifier& feld) const {
    return eigenschaft<std::string>(feld, MetaFeld::KEY_Sonderdruck);
}

std::string PrintDaten::getFormat(const iface::IPrintIdentifier& feld) const {
    return eigenschaft<std::string>(feld, MetaFeld::KEY_Format);
}

int PrintDaten::getNachkommastellen(const iface::IPrintIdentifier& feld) const {
    const rules::IMetaFeld* meta = metaFeld(feld.getName());
    if (meta == nullptr) {
        return 0;
    }
    const int* stellen = sucheEigenschaft<int>(*meta, MetaFeld::KEY_Nachkommastellen);
    return stellen != nullptr ? *stellen : -1;
}

bool PrintDaten::istErsteSeiteFeld(const iface::IPrintIdentifier& feld) const {
    return eigenschaft<bool>(feld, MetaFeld::KEY_ErsteSeiteFeld);
}

bool PrintDaten::istFeldnameEindeutig() const {
    return getEigenschaft<bool>(*validator_->getMetaDaten(),
                                rules::MetaDatenartVZApp::KEY_Feldnamen_Eindeutig);
}

bool PrintDaten::sucheFeld(const std::string& feldname,
                           std::shared_ptr<iface::IPrintDatenIterator>& treffer) const {
    const QIMDatenIterator position = block_->sucheFeld(ersteInstanz(feldname));
    if (position.hasNext()) {
        treffer = std::make_shared<QIMDatenIterator>(position);
    }
    return position.hasNext();
}

bool PrintDaten::hatFeld(const std::string& feldname) const {
    return block_->istFeldVorhanden(ersteInstanz(feldname));
}

bool PrintDaten::getFeldPfadZuEindeutigemNamen(const std::string& name, std::string& pfad) const {
    if (!istFeldnameEindeutig()) {
        return false;
    }
    try {
        pfad = ermittlePfadName(name, *validator_->getMetaDaten());
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace alvo::qim2
