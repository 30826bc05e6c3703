#pragma once

#include "comp/noktrarules/format/definition/FormatParameter.h"
#include "comp/noktrarules/format/definition/IFormatDefinition.h"
#include "comp/noktrarules/format/verifier/IFeldtypVordefiniert.h"

namespace noktrarules_27_0 {

/// An identifier of a predefined type, checked and converted by that type's verifier.
///
/// An unknown type name throws `std::runtime_error` from the first check, not from the constructor. What the
/// verifier throws passes through.
///
/// "MinLaenge" and "MaxLaenge" are `int`; "Feldtyp" is the type name, a `std::string`.
class FormatDefinitionVordefiniert final : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const FormatParameterVordefiniert& parameter);

    int pruefe(const FormalPruefungsKontext& kontext, const IMetaDataValidierung* meta) const override;

    int getFormatTyp() const override;

    /// Converts tax numbers only, and only when the settings ask for it. What cannot be converted stays.
    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* defdaten) const override;

private:
    struct Pruefergebnis {
        int fehlerId;
        int ergebnis;   ///< The answer of the check unless `geprueft`.
        bool geprueft;  ///< False when the check was skipped or has already reported.
    };

    Pruefergebnis pruefeVordefiniert(const FormalPruefungsKontext& kontext) const;
    int pruefeLaenge(const FormalPruefungsKontext& kontext) const;
    Konvertierung konvertiereVordefiniert(const std::string& wert, const DarstellungsInformation& darstellung,
                                          bool nachDarstellung, const IDefdatenSteuernummer* defdaten) const;
    bool konvertiertSteuernummer(const DarstellungsInformation& darstellung) const;
    const IFeldtypVordefiniert& verifier() const;

    int minLaenge_;
    int maxLaenge_;
    std::string typName_;
};

}  // namespace noktrarules_27_0
