/*
 * Builds mapping entries and hands them out. An entry keeps its identifiers in owning lists and
 * shows them through `MetaEntity` as plain pointers, which stay valid as long as the entry lives.
 * `uebergib` ends that ownership and leaves the entries to whoever receives the answer.
 */
#include "comp/noktrarules/meta/mapping/MetaZuordnung.h"

namespace noktrarules_27_0 {

namespace {

const std::set<std::string>& zuordnungsSchluessel() {
    // Static because the entities keep using the set through the pointer passed to them.
    static const std::set<std::string> menge{MetaZuordnung::KEY_Quelleinheit, MetaZuordnung::KEY_Zieleinheit,
                                             MetaZuordnung::KEY_BenutzerEntscheidet,
                                             MetaZuordnung::KEY_GruppenIDFuerNaechsteFreie};
    return menge;
}

std::vector<const IIdentifier*> zeigerAuf(const EigeneIdentifier& identifier) {
    std::vector<const IIdentifier*> zeiger;
    for (const auto& einer : identifier) {
        zeiger.push_back(einer.get());
    }
    return zeiger;
}

}  // namespace

MetaZuordnung::MetaZuordnung(EigeneIdentifier quellen, std::vector<Ziel> ziele, bool benutzerEntscheidet,
                             long gruppenId)
    : entity_(&zuordnungsSchluessel()), quellen_(std::move(quellen)), ziele_(std::move(ziele)) {
    // Built from the members, since the parameters have already been moved from. The texts are
    // copied, the identifiers only pointed to.
    Zieleinheit zieleinheit;
    for (const Ziel& ziel : ziele_) {
        zieleinheit.emplace_back(zeigerAuf(ziel.identifier), ziel.wert);
    }
    entity_.setWert(KEY_Quelleinheit, zeigerAuf(quellen_));
    entity_.setWert(KEY_Zieleinheit, std::move(zieleinheit));
    entity_.setWert(KEY_BenutzerEntscheidet, benutzerEntscheidet);
    entity_.setWert(KEY_GruppenIDFuerNaechsteFreie, gruppenId);
}

std::unique_ptr<MetaZuordnung> MetaZuordnung::fuerEinZiel(EigeneIdentifier quellen, const IIdentifier& ziel,
                                                          std::string wert, long gruppenId) {
    // Created with its size, because a `Ziel` owns its identifiers and cannot be copied out of an
    // initializer list.
    std::vector<Ziel> ziele(1);
    ziele.front().identifier.push_back(klone(ziel));
    ziele.front().wert = std::move(wert);
    return std::make_unique<MetaZuordnung>(std::move(quellen), std::move(ziele), false, gruppenId);
}

boost::any uebergib(std::vector<Zuordnungen> zuordnungen) {
    std::vector<std::vector<const IMetaZuordnung*>> zeiger;
    for (const Zuordnungen& liste : zuordnungen) {
        // An empty list keeps its place as an empty inner list, so positions match the input.
        zeiger.emplace_back();
        for (const auto& eintrag : liste) {
            zeiger.back().push_back(eintrag.get());
        }
    }
    boost::any antwort = std::move(zeiger);
    // Ownership passes only now that nothing can throw.
    for (Zuordnungen& liste : zuordnungen) {
        for (auto& eintrag : liste) {
            // Until here the `unique_ptr`s would free the entries on an exception; without the
            // release they would do so on return, and the answer would hold dangling pointers.
            static_cast<void>(eintrag.release());
        }
    }
    return antwort;
}

}  // namespace noktrarules_27_0
