#pragma once

#include <vector>

#include "comp/noktrarules/meta/api/IMetaEntity.h"

namespace noktrarules_27_0 {

/// The meta data of one data type for one assessment period and application.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    /// A query with parameters, such as a field by its path. A miss is a null pointer of the type asked for;
    /// wrong parameters throw `std::runtime_error`.
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const = 0;

    virtual bool istSonderfall() const { return false; }
};

}  // namespace noktrarules_27_0
