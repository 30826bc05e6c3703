#pragma once

#include <string>

#include "comp/alvoqim2/Namespaces.h"
#include "comp/noktrarules/meta/api/IMetaDatenartVZApp.h"
#include "comp/noktrarules/meta/api/IMetaFeld.h"

namespace alvo::qim2 {

// Typed access to a rule set's meta data. An answer of another type throws `boost::bad_any_cast`.

/// Null for a field that the data type does not know.
const rules::IMetaFeld* sucheMetaFeld(const rules::IMetaDatenartVZApp& meta, const std::string& nameOderPfad);

/// A property that must be set.
template <typename Wert>
const Wert& getEigenschaft(const rules::IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<const Wert&>(entity.getWert(schluessel));
}

/// Null for a property that is not set.
template <typename Wert>
const Wert* sucheEigenschaft(const rules::IMetaEntity& entity, const std::string& schluessel) {
    const boost::any& wert = entity.getWert(schluessel);
    return wert.empty() ? nullptr : &boost::any_cast<const Wert&>(wert);
}

/// The field's element path. Every failure, a wrong type too, throws `std::runtime_error`.
std::string ermittlePfadName(const std::string& feldname, const rules::IMetaDatenartVZApp& meta);

}  // namespace alvo::qim2
