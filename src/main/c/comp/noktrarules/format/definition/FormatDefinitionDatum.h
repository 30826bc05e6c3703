#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "comp/noktrarules/format/definition/FormatParameter.h"
#include "comp/noktrarules/format/definition/IFormatDefinition.h"

namespace noktrarules_27_0 {

/// A date, possibly a partially known one. It is checked in the layout of the delivery.
///
/// "Feldtyp", "Format" and "TeilBekanntArt" are `std::string`; "MinLaenge" and "MaxLaenge" are `int`.
class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const FormatParameterDatum& parameter);

    int pruefe(const FormalPruefungsKontext& kontext, const IMetaDataValidierung* meta) const override;

    int getFormatTyp() const override;

    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* defdaten) const override;

    /// The internal format of one date.
    virtual const std::string& getDatumsFormat() const { return format_; }

    /// What stands for the expected format in a message template.
    virtual std::string_view getFormatPlatzhalter() const { return "<dateFormat>"; }

    bool hasTeilBekanntArt() const;

protected:
    /// Sets the properties that describe the whole value.
    void beschreibe(std::string_view feldtyp, const std::string& format);

    bool istZuFrueh(std::int32_t datum) const;

    /// Reports an error whose message shows `format` in German letters.
    int melde(std::string_view key, int code, const std::string& format,
              const FormalPruefungsKontext& kontext) const;

private:
    std::string format_;
    bool jahrPruefen_;
    std::int32_t teilBekanntArt_;
};

}  // namespace noktrarules_27_0
