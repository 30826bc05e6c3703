/*
 * Keeps an object's values under text keys, limited to a shared set of allowed keys. Reading
 * searches the stored entries and consults the key set only on a miss: an allowed key without a
 * value gives an empty any, an unknown one throws. Writing checks the key first and then keeps a
 * pointer to the set's element.
 */
#include "comp/noktrarules/meta/model/MetaEntity.h"

#include "comp/base/Concat.h"

namespace noktrarules_27_0 {

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(const std::string& schluessel) const {
    if (const boost::any* wert = sucheWert(schluessel)) {
        return *wert;
    }
    pruefeSchluessel(schluessel);
    // Static because the answer is a reference and must outlive the call.
    static const boost::any leer;
    return leer;
}

const boost::any* MetaEntity::sucheWert(const std::string& schluessel) const {
    for (const Eintrag& eintrag : werte_) {
        if (*eintrag.schluessel == schluessel) {
            return &eintrag.wert;
        }
    }
    return nullptr;
}

const std::string& MetaEntity::erlaubterSchluessel(const std::string& schluessel) const {
    const auto erlaubt = erlaubteSchluessel_->find(schluessel);
    if (erlaubt == erlaubteSchluessel_->end()) {
        throw SchluesselNichtDefiniertException(schluessel, this);
    }
    // The set's element, not the argument, which may be gone while an entry still points to it.
    return *erlaubt;
}

const boost::any& MetaEntity::setWert(const std::string& schluessel, boost::any wert) {
    const std::string* erlaubt = &erlaubterSchluessel(schluessel);
    for (Eintrag& eintrag : werte_) {
        // Comparing addresses is enough, as the set holds each text once.
        if (eintrag.schluessel == erlaubt) {
            return eintrag.wert = std::move(wert);
        }
    }
    return werte_.emplace_front(Eintrag{erlaubt, std::move(wert)}).wert;
}

SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(const std::string& schluessel,
                                                                     const MetaEntity* entity)
    : std::runtime_error(alvo::concat("Unbekannter Schluessel '", schluessel,
                                      "' beim Zugriff auf die Metadatenschnittstelle.")),
      schluessel_(schluessel),
      entity_(entity) {}

std::set<std::string> erzeugeSchluesselmenge(const char* const* tabelle) {
    std::set<std::string> menge;
    // Without the null entry at its end, the loop would run past the table.
    for (; *tabelle != nullptr; ++tabelle) {
        menge.emplace(*tabelle);
    }
    return menge;
}

}  // namespace noktrarules_27_0
