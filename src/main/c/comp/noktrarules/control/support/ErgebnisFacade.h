#pragma once

#include <string>
#include <vector>

#include "comp/noktrarules/control/api/IErgebnis.h"
#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

namespace noktrarules_27_0 {

struct ErgebnisFacadeEintrag {
    std::string regelNummer;
    int istHinweis;  ///< 1 for a hint, 0 for an error.
    std::string regelName;
    std::string text;
    IdentifierImpl feld;
    IdentifierImpl feld2;
    int art;
};

/// A sink that keeps its findings in memory. Neither identifier of a finding may be null.
class ErgebnisFacade : public IErgebnis {
public:
    void addHinweis(const std::string& regelName, const std::string& regelNummer, const IIdentifier* feld,
                    const IIdentifier* feld2, const std::string& text, int art) override;
    void addFehler(const std::string& regelName, const std::string& regelNummer, const IIdentifier* feld,
                   const IIdentifier* feld2, const std::string& text, int art) override;

    /// Hints count too.
    int getFehlerAnzahl(int art) const override { return getAnzahl({}, art); }

    /// The number of hints and errors of that category; the text restricts nothing.
    virtual int getAnzahl(const std::string& text, int art) const;

    /// In the order they were added.
    std::vector<ErgebnisFacadeEintrag> getEintraege() const { return eintraege_; }

private:
    void add(bool istHinweis, const std::string& regelName, const std::string& regelNummer,
             const IIdentifier* feld, const IIdentifier* feld2, const std::string& text, int art);

    std::vector<ErgebnisFacadeEintrag> eintraege_;
};

}  // namespace noktrarules_27_0
