#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "comp/noktrarules/format/definition/FormatParameter.h"
#include "comp/noktrarules/format/definition/IFormatDefinition.h"

namespace noktrarules_27_0 {

/// A number or an amount of money: an optional minus sign, digits, and decimals as the parameters say.
///
/// "Feldtyp" is a `std::string`; "MinLaenge", "MaxLaenge", "Vorkommastellen", "Nachkommastellen" and
/// "MaxNachkommastellen" are `int`; "NullErlaubt", "FuehrendeNullen" and "Vorzeichen" are `bool`.
class FormatDefinitionZahl : public IFormatDefinition {
public:
    /// The texts of `parameter` must outlive the format.
    explicit FormatDefinitionZahl(const FormatParameterZahl& parameter);

    int pruefe(const FormalPruefungsKontext& kontext, const IMetaDataValidierung* meta) const override;

    /// With decimals only when their number is fixed: a format with "2 to 2" of them answers "0".
    std::string getNullWert(const IMetaDataValidierung* meta,
                            const DarstellungsInformation* darstellung) const override;

    int getFormatTyp() const override;

    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* defdaten) const override;

    /// The point (0) or the comma (1) as a regular expression. Another index throws `std::out_of_range`.
    static std::string_view dezimalTrennerMuster(std::size_t index);

private:
    FormatParameterZahl parameter_;
};

/// Whether the field's format is exactly a `FormatDefinitionZahl`; false for an unknown field.
bool isZahlFeld(const IMetaDataValidierung* meta, const std::string& uniqueName);

}  // namespace noktrarules_27_0
