#pragma once

#include "comp/noktrarules/format/definition/FormatParameter.h"
#include "comp/noktrarules/format/definition/IFormatDefinition.h"

namespace noktrarules_27_0 {

/// A field that holds the text for yes or the text for no.
///
/// "MinLaenge" and "MaxLaenge" are `int`; "Feldtyp", "WertWahr" and "WertFalsch" are `std::string`.
class FormatDefinitionJaNein final : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const FormatParameterJaNein& parameter);

    int pruefe(const FormalPruefungsKontext& kontext, const IMetaDataValidierung* meta) const override;

    int getFormatTyp() const override;

    /// A value that is neither yes nor no stays as it is.
    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* defdaten) const override;

private:
    std::string wertWahr_;
    std::string wertFalsch_;
};

}  // namespace noktrarules_27_0
