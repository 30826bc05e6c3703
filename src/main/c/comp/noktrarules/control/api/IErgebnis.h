#pragma once

#include <string>

#include "comp/noktrarules/values/identifier/IIdentifier.h"

namespace noktrarules_27_0 {

/// The categories of a finding.
inline constexpr int AUSLASSUNGS_FEHLER = 0;
inline constexpr int WERT_FEHLER = 1;

/// Receives the findings of one validation run.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    /// Takes over both identifiers, also when it drops the finding. They are two copies of the same.
    virtual void addHinweis(const std::string& regelName, const std::string& regelNummer,
                            const IIdentifier* feld, const IIdentifier* feld2, const std::string& text,
                            int art) = 0;

    /// As `addHinweis`. A formal error has the rule name "formalePruefung" and its key as the rule number.
    virtual void addFehler(const std::string& regelName, const std::string& regelNummer,
                           const IIdentifier* feld, const IIdentifier* feld2, const std::string& text,
                           int art) = 0;

    /// The number of findings of that category so far.
    virtual int getFehlerAnzahl(int art) const = 0;
};

}  // namespace noktrarules_27_0
