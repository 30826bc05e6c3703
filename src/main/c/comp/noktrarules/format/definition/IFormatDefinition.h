#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "comp/noktrarules/control/api/FormalPruefungsKontext.h"

namespace noktrarules_27_0 {

class IMetaDataValidierung;

/// The format of one field: it checks a single value and converts it between its internal form and the
/// display form of a delivery.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;

    /// 0 for a valid value. Otherwise it reports one formal error and answers 1, or 2 for a test
    /// identification number. No bad value throws, but for a tax number in display form that lacks its "@".
    virtual int pruefe(const FormalPruefungsKontext& kontext, const IMetaDataValidierung* meta) const = 0;

    /// By a key of `IMetaFeld`; empty for one that the format does not know.
    virtual const boost::any& getEigenschaft(const std::string& schluessel) const;

    /// The empty text, or zero in the field's number format. `darstellung` holds raw settings and may be
    /// null.
    virtual std::string getNullWert(const IMetaDataValidierung* /*meta*/,
                                    const DarstellungsInformation* /*darstellung*/) const {
        return {};
    }

    /// A `FormatArt`; both kinds of enumeration answer `kFormatString`.
    virtual int getFormatTyp() const = 0;

    /// `darstellung` holds evaluated settings; `defdaten` may be null.
    virtual std::string konvertiere(const std::string& wert, const DarstellungsInformation& /*darstellung*/,
                                    bool /*nachDarstellung*/,
                                    const IDefdatenSteuernummer* /*defdaten*/) const {
        return wert;
    }

protected:
    /// Adds or replaces a property. `schluessel` is not copied: pass a constant.
    void setEigenschaft(std::string_view schluessel, boost::any wert);

    boost::any leererWert_;

private:
    std::vector<std::pair<std::string_view, boost::any>> eigenschaften_;
};

}  // namespace noktrarules_27_0
