#include "comp/noktrarules/meta/model/FeldBeschreibungKopie.h"

namespace noktrarules_27_0 {

namespace {

const std::uint32_t* kopiere(const std::uint32_t* werte, std::uint32_t anzahl,
                             std::vector<std::uint32_t>& ziel) {
    if (werte == nullptr) {
        return nullptr;
    }
    ziel.assign(werte, werte + anzahl);
    return ziel.data();
}

}  // namespace

FeldBeschreibungKopie::FeldBeschreibungKopie(const MetaFeldBeschreibung& original) : kopie_(original) {
    for (std::size_t i = 0; i < std::size(kTexte); ++i) {
        if (const char* text = original.*kTexte[i]; text != nullptr) {
            texte_[i] = text;
            kopie_.*kTexte[i] = texte_[i].c_str();
        }
    }
    kopie_.vordruckPflichtfeld =
        kopiere(original.vordruckPflichtfeld, original.anzahlVordruckPflichtfeld, vordruckPflichtfeld_);
    kopie_.pflichtfeld = kopiere(original.pflichtfeld, original.anzahlPflichtfeld, pflichtfeld_);
}

}  // namespace noktrarules_27_0
