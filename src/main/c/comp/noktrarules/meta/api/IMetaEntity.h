#pragma once

#include <set>
#include <string>

#include <boost/any.hpp>

namespace noktrarules_27_0 {

/// An object of the meta model, read by key.
///
/// Values have an exact type, and `boost::any_cast` to another throws `boost::bad_any_cast`. Pointers are
/// always `X const*`, null ones too, and belong to the data type.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    virtual const std::set<std::string>* getErlaubteSchluessel() const = 0;
    virtual const std::string& getName() const = 0;

    /// Empty for a property that is not set. An unknown key throws `SchluesselNichtDefiniertException`.
    virtual const boost::any& getWert(const std::string& schluessel) const = 0;
};

}  // namespace noktrarules_27_0
