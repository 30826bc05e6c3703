/*
 * Stands between the rules and the real sink: both reporting methods first store an entry of their
 * own and then forward the call unchanged. Hints and errors share one list in the order of their
 * arrival.
 */
#pragma once

#include <string>
#include <vector>

#include "comp/noktrarules/control/api/IErgebnis.h"
#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

namespace noktrarules_27_0 {

// Owns its texts and identifier, so it stays valid after the call that reported it. `istFehler`
// alone tells an error from a hint.
struct ErgebnisEintrag {
    std::string regelName;
    std::string regelNummer;
    IdentifierImpl feld;
    std::string text;
    int art;
    bool istFehler;
};

/// Passes every finding on to another sink and keeps a copy for the `TestfallRecorder`.
class ErgebnisWrapper : public IErgebnis {
public:
    /// `ziel` must outlive this object.
    explicit ErgebnisWrapper(IErgebnis& ziel) : ziel_(ziel) {}

    void addHinweis(const std::string& regelName, const std::string& regelNummer, const IIdentifier* feld,
                    const IIdentifier* feld2, const std::string& text, int art) override {
        // `feld` is dereferenced and must not be null; `feld2` is forwarded but not kept.
        eintraege_.push_back({regelName, regelNummer, IdentifierImpl(*feld), text, art, false});
        ziel_.addHinweis(regelName, regelNummer, feld, feld2, text, art);
    }

    void addFehler(const std::string& regelName, const std::string& regelNummer, const IIdentifier* feld,
                   const IIdentifier* feld2, const std::string& text, int art) override {
        eintraege_.push_back({regelName, regelNummer, IdentifierImpl(*feld), text, art, true});
        ziel_.addFehler(regelName, regelNummer, feld, feld2, text, art);
    }

    /// The other sink's count.
    int getFehlerAnzahl(int art) const override { return ziel_.getFehlerAnzahl(art); }

    const std::vector<ErgebnisEintrag>& getEintraege() const { return eintraege_; }

private:
    IErgebnis& ziel_;
    std::vector<ErgebnisEintrag> eintraege_;
};

}  // namespace noktrarules_27_0
