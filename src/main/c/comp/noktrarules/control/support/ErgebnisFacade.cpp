#include "comp/noktrarules/control/support/ErgebnisFacade.h"

#include <algorithm>
#include <memory>

namespace noktrarules_27_0 {

void ErgebnisFacade::addHinweis(const std::string& regelName, const std::string& regelNummer,
                                const IIdentifier* feld, const IIdentifier* feld2, const std::string& text,
                                int art) {
    add(true, regelName, regelNummer, feld, feld2, text, art);
}

void ErgebnisFacade::addFehler(const std::string& regelName, const std::string& regelNummer,
                               const IIdentifier* feld, const IIdentifier* feld2, const std::string& text,
                               int art) {
    add(false, regelName, regelNummer, feld, feld2, text, art);
}

int ErgebnisFacade::getAnzahl(const std::string& /*text*/, int art) const {
    return static_cast<int>(std::ranges::count(eintraege_, art, &ErgebnisFacadeEintrag::art));
}

void ErgebnisFacade::add(bool istHinweis, const std::string& regelName, const std::string& regelNummer,
                         const IIdentifier* feld, const IIdentifier* feld2, const std::string& text,
                         int art) {
    const std::unique_ptr<const IIdentifier> erstes(feld);
    const std::unique_ptr<const IIdentifier> zweites(feld2);
    eintraege_.push_back({regelNummer, istHinweis ? 1 : 0, regelName, text, IdentifierImpl(*erstes),
                          IdentifierImpl(*zweites), art});
}

}  // namespace noktrarules_27_0
