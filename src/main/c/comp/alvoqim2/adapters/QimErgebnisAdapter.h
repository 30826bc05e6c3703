#pragma once

#include <string>

#include "comp/alvoqim2/data/QIMDaten.h"
#include "comp/alvoqim2/result/VorgangsErgebnis.h"
#include "comp/noktrarules/control/api/IErgebnis.h"

namespace alvo::qim2 {

/// Turns the findings of one rules run into records of the call's result, and counts them.
class QimErgebnisAdapter final : public rules::IErgebnis {
public:
    QimErgebnisAdapter(const iface::IVorgangsParameter& parameter, const QIMDaten& block,
                       VorgangsErgebnis& ergebnis);

    void addHinweis(const std::string& regelName, const std::string& regelNummer,
                    const rules::IIdentifier* feld, const rules::IIdentifier* feld2, const std::string& text,
                    int art) override;

    /// In a test case, a test identification number is no error and is dropped.
    void addFehler(const std::string& regelName, const std::string& regelNummer,
                   const rules::IIdentifier* feld, const rules::IIdentifier* feld2, const std::string& text,
                   int art) override;

    /// Errors only; 0 for an unknown category.
    int getFehlerAnzahl(int art) const override;

    int getHinweisAnzahl() const { return hinweise_; }

private:
    Fehlerdatensatz datensatz(const std::string& regelName, const std::string& regelNummer,
                              const rules::IIdentifier& feld, const std::string& text) const;

    bool testfall_;
    const QIMDaten& block_;
    VorgangsErgebnis& ergebnis_;
    int hinweise_ = 0;
    int auslassungsFehler_ = 0;
    int wertFehler_ = 0;
};

}  // namespace alvo::qim2
