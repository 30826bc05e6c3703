#pragma once

#include <set>
#include <string>
#include <string_view>

#include "comp/noktrarules/format/transformation/KonvertierungsInformation.h"

namespace noktrarules_27_0 {

class IMetaFeld;

/// Turns the value of one type of source field into a value for a target field. It checks neither.
class WertTransformation {
public:
    using Konvertierungsarten = std::set<Konvertierungsart>;

    virtual ~WertTransformation() = default;

    /// `KONSTANTE_ZUORDNUNG` suits every type; another kind that the type does not accept throws
    /// `std::runtime_error`. A field that lacks a property it needs throws `boost::bad_any_cast`.
    std::string transformiere(const std::string& wert, const KonvertierungsInformation& information,
                              const IMetaFeld* quelle, const IMetaFeld* ziel) const;

    /// Throws `std::runtime_error` for a kind that the type does not accept.
    void pruefeKonvertierungsart(Konvertierungsart art, std::string_view feldName) const;

    /// `transformiere` for a kind that was accepted.
    virtual std::string transformiereWert(const std::string& wert,
                                          const KonvertierungsInformation& information,
                                          const IMetaFeld* quelle, const IMetaFeld* ziel) const = 0;

    virtual const Konvertierungsarten& getErlaubteKonvertierungsarten() const = 0;

protected:
    /// The kinds of a type whose values can only be taken over or replaced.
    static const Konvertierungsarten& nurUebernahme();
};

/// The transformation for a source field's "Feldtyp". An unknown type throws `std::runtime_error`.
const WertTransformation& getWertTransformation(std::string_view feldtyp);

}  // namespace noktrarules_27_0
