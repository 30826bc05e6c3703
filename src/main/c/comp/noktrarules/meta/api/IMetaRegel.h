#pragma once

#include <map>
#include <vector>

#include "comp/noktrarules/meta/api/IMetaEntity.h"

namespace noktrarules_27_0 {

class IMetaFeld;

/// The description of one rule; the rule's logic is code of the rule set.
class IMetaRegel : public IMetaEntity {
public:
    using ReferenzierteFelder = std::map<std::string, const std::vector<const IMetaFeld*>>;

    /// A computed property. Wrong parameters throw `std::runtime_error`.
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const = 0;

    virtual const ReferenzierteFelder& getReferenzierteFelder() const = 0;
};

}  // namespace noktrarules_27_0
