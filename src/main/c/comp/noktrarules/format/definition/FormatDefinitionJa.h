#pragma once

#include "comp/noktrarules/format/definition/FormatParameter.h"
#include "comp/noktrarules/format/definition/IFormatDefinition.h"

namespace noktrarules_27_0 {

/// A box that can only be ticked: the one permitted value is the text for yes.
///
/// "MinLaenge" and "MaxLaenge" are `int`; "Feldtyp" and "WertWahr" are `std::string`.
class FormatDefinitionJa final : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const FormatParameterJa& parameter);

    int pruefe(const FormalPruefungsKontext& kontext, const IMetaDataValidierung* meta) const override;

    int getFormatTyp() const override;

    /// Where the delivery has its own text for yes, any value but the empty one counts as yes.
    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* defdaten) const override;

private:
    std::string wertWahr_;
};

}  // namespace noktrarules_27_0
