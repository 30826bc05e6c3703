#pragma once

#include "comp/noktrarules/format/transformation/WertTransformation.h"

namespace noktrarules_27_0 {

// One transformation per type of source field. Callers get them from `getWertTransformation`.

class WertTransformationString : public WertTransformation {
public:
    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& information,
                                  const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    const Konvertierungsarten& getErlaubteKonvertierungsarten() const override;
};

/// The result has the target's decimal separator and at least its number of decimals.
class WertTransformationZahl : public WertTransformation {
public:
    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& information,
                                  const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    const Konvertierungsarten& getErlaubteKonvertierungsarten() const override;
};

/// Rewrites a date in the target's "Format", which may use the letters "ddMMyyyy" or "TTMMJJJJ". A target
/// that needs a part which the source lacks throws `std::exception`.
class WertTransformationDatum : public WertTransformation {
public:
    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& information,
                                  const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    const Konvertierungsarten& getErlaubteKonvertierungsarten() const override;
};

class WertTransformationDatumBereich : public WertTransformationDatum {
public:
    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& information,
                                  const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    const Konvertierungsarten& getErlaubteKonvertierungsarten() const override { return nurUebernahme(); }
};

class WertTransformationJa : public WertTransformation {
public:
    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& information,
                                  const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    const Konvertierungsarten& getErlaubteKonvertierungsarten() const override { return nurUebernahme(); }
};

/// Translates for a yes/no target only: a yes field gets the value as it is.
class WertTransformationJaNein : public WertTransformation {
public:
    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& information,
                                  const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    const Konvertierungsarten& getErlaubteKonvertierungsarten() const override { return nurUebernahme(); }
};

/// A value that the mapping lacks stays as it is.
class WertTransformationEnumeration : public WertTransformation {
public:
    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& information,
                                  const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    const Konvertierungsarten& getErlaubteKonvertierungsarten() const override;
};

class WertTransformationVordefiniert : public WertTransformation {
public:
    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation&, const IMetaFeld*,
                                  const IMetaFeld*) const override {
        return wert;
    }
    const Konvertierungsarten& getErlaubteKonvertierungsarten() const override { return nurUebernahme(); }
};

}  // namespace noktrarules_27_0
