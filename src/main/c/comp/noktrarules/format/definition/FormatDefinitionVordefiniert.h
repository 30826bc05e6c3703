#pragma once

#include <cstdint>

#include "comp/noktrarules/format/definition/IFormatDefinition.h"

namespace noktrarules_27_0 {

/// The parameter record of `kFormatVordefiniert`.
struct FormatParameterVordefiniert {
    std::int32_t minLaenge = 0;
    std::int32_t maxLaenge = 0;
    const char* typName = "";
};

/// An identifier of a predefined type, checked and converted by that type's verifier.
///
/// An unknown type name throws `std::runtime_error` from the first check, not from the constructor. What the
/// verifier throws passes through.
class FormatDefinitionVordefiniert final : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const FormatParameterVordefiniert& parameter);

    int pruefe(const FormalPruefungsKontext& kontext, const IMetaDataValidierung* meta) const override;

    /// "MinLaenge" and "MaxLaenge" are `int`; "Feldtyp" is the type name, a `std::string`.
    const boost::any& getEigenschaft(const std::string& schluessel) const override;

    std::string getNullWert(const IMetaDataValidierung*, const DarstellungsInformation*) const override {
        return {};
    }
    int getFormatTyp() const override;

    /// Converts tax numbers only, and only when the settings ask for it. What cannot be converted stays.
    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* defdaten) const override;

private:
    int minLaenge_;
    int maxLaenge_;
    std::string typName_;
};

}  // namespace noktrarules_27_0
