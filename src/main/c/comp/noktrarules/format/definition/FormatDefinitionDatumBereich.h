#pragma once

#include "comp/noktrarules/format/definition/FormatDefinitionDatum.h"

namespace noktrarules_27_0 {

/// Two dates in one value, the first not after the second. "Format" and the lengths describe the whole value.
class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const FormatParameterDatumBereich& parameter);

    int pruefe(const FormalPruefungsKontext& kontext, const IMetaDataValidierung* meta) const override;
    int getFormatTyp() const override;
    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* defdaten) const override;
    std::string_view getFormatPlatzhalter() const override { return "<timeIntervalFormat>"; }

    /// Of the internal form.
    const std::string& getBereichTrenner() const { return bereichTrenner_; }

    /// A `BereichsArt`.
    std::int32_t getBereichsArt() const { return bereichsArt_; }

private:
    std::string bereichTrenner_;
    std::int32_t bereichsArt_;
};

}  // namespace noktrarules_27_0
