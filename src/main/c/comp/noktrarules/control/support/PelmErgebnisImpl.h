#pragma once

#include <string>

#include "comp/noktrarules/control/api/IErgebnis.h"

namespace noktrarules_27_0 {

/// A filter in front of another sink: it drops the reports of test identification numbers.
class PelmErgebnisImpl : public IErgebnis {
public:
    /// `ziel` must outlive this object.
    explicit PelmErgebnisImpl(IErgebnis* ziel) : ziel_(ziel) {}

    void addHinweis(const std::string& regelName, const std::string& regelNummer, const IIdentifier* feld,
                    const IIdentifier* feld2, const std::string& text, int art) override;
    void addFehler(const std::string& regelName, const std::string& regelNummer, const IIdentifier* feld,
                   const IIdentifier* feld2, const std::string& text, int art) override;
    int getFehlerAnzahl(int art) const override { return ziel_->getFehlerAnzahl(art); }

private:
    IErgebnis* ziel_;
};

}  // namespace noktrarules_27_0
