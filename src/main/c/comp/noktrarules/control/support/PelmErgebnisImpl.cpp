#include "comp/noktrarules/control/support/PelmErgebnisImpl.h"

#include <string_view>

namespace noktrarules_27_0 {

namespace {

constexpr std::string_view kTestIdNummer = "testIDNummer";

/// Whether the finding is dropped, in which case its identifiers are gone.
bool verwirf(const std::string& regelNummer, const IIdentifier* feld, const IIdentifier* feld2) {
    if (regelNummer != kTestIdNummer) {
        return false;
    }
    delete feld;
    delete feld2;
    return true;
}

}  // namespace

void PelmErgebnisImpl::addHinweis(const std::string& regelName, const std::string& regelNummer,
                                  const IIdentifier* feld, const IIdentifier* feld2, const std::string& text,
                                  int art) {
    if (!verwirf(regelNummer, feld, feld2)) {
        ziel_->addHinweis(regelName, regelNummer, feld, feld2, text, art);
    }
}

void PelmErgebnisImpl::addFehler(const std::string& regelName, const std::string& regelNummer,
                                 const IIdentifier* feld, const IIdentifier* feld2, const std::string& text,
                                 int art) {
    if (!verwirf(regelNummer, feld, feld2)) {
        ziel_->addFehler(regelName, regelNummer, feld, feld2, text, art);
    }
}

}  // namespace noktrarules_27_0
