#include "comp/noktrarules/meta/model/Abfrage.h"

#include <memory>

namespace noktrarules_27_0 {

boost::any uebergibKopien(const std::vector<IdentifierImpl>& identifier) {
    std::vector<std::unique_ptr<IdentifierImpl>> kopien;
    PIIdentifierMenge menge;
    for (const IdentifierImpl& original : identifier) {
        menge.insert(kopien.emplace_back(std::make_unique<IdentifierImpl>(original)).get());
    }
    boost::any antwort = std::move(menge);
    for (auto& kopie : kopien) {
        static_cast<void>(kopie.release());
    }
    return antwort;
}

}  // namespace noktrarules_27_0
