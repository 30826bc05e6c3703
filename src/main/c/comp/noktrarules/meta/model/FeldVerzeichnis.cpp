#include "comp/noktrarules/meta/model/FeldVerzeichnis.h"

#include "comp/noktrarules/meta/model/MetaFeld.h"

namespace noktrarules_27_0 {

namespace {

template <typename Tabelle>
const MetaFeld* suche(const Tabelle& tabelle, typename Tabelle::key_type schluessel) {
    const auto treffer = tabelle.find(schluessel);
    return treffer != tabelle.end() ? treffer->second : nullptr;
}

}  // namespace

FeldVerzeichnis::FeldVerzeichnis(bool feldnamenEindeutig) : feldnamenEindeutig_(feldnamenEindeutig) {}

FeldVerzeichnis::~FeldVerzeichnis() = default;

const MetaFeld& FeldVerzeichnis::fuegeHinzu(std::unique_ptr<MetaFeld> neu, Grenzen grenzen) {
    const MetaFeld* feld = felder_.emplace_back(std::move(neu)).get();
    nachId_.try_emplace(feld->getValidierungsNummer(), feld);
    const MetaFeld*& unterPfad = nachPfad_[feld->getPfadName()] = feld;
    const auto eintrag =
        nachUniqueName_.try_emplace(feld->getUniqueName(), Eintrag{feld, &unterPfad, grenzen});
    eintrag.first->second.feld = feld;
    return *feld;
}

const MetaFeld* FeldVerzeichnis::sucheNachId(std::int32_t id) const {
    return suche(nachId_, id);
}

const MetaFeld* FeldVerzeichnis::sucheNachPfad(std::string_view pfad) const {
    return suche(nachPfad_, pfad);
}

const MetaFeld* FeldVerzeichnis::sucheNachUniqueName(std::string_view uniqueName) const {
    return getEintrag(uniqueName).feld;
}

const MetaFeld* FeldVerzeichnis::sucheNachNameOderPfad(std::string_view nameOderPfad) const {
    return nameOderPfad.starts_with('/') ? sucheNachPfad(nameOderPfad) : sucheNachUniqueName(nameOderPfad);
}

const MetaFeld* FeldVerzeichnis::sucheEindeutig(std::string_view uniqueName) const {
    const Eintrag& eintrag = getEintrag(uniqueName);
    return feldnamenEindeutig_ && eintrag.feld != nullptr ? *eintrag.unterErstemPfad : eintrag.feld;
}

FeldVerzeichnis::Grenzen FeldVerzeichnis::getGrenzen(std::string_view uniqueName) const {
    return getEintrag(uniqueName).grenzen;
}

const FeldVerzeichnis::Eintrag& FeldVerzeichnis::getEintrag(std::string_view uniqueName) const {
    static constexpr Eintrag kUnbekannt;
    const auto treffer = nachUniqueName_.find(uniqueName);
    return treffer != nachUniqueName_.end() ? treffer->second : kUnbekannt;
}

}  // namespace noktrarules_27_0
