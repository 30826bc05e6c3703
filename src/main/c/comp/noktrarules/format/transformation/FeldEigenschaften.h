#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "comp/noktrarules/format/definition/Feldtypen.h"
#include "comp/noktrarules/meta/api/IMetaFeld.h"

namespace noktrarules_27_0 {

/// Throws `boost::bad_any_cast` unless the field has the property with exactly that type.
template <typename Typ = std::string>
const Typ& feldEigenschaft(const IMetaFeld* feld, const std::string& schluessel) {
    return boost::any_cast<const Typ&>(feld->getWert(schluessel));
}

inline bool hatFeldtyp(const IMetaFeld* feld, std::initializer_list<std::string_view> typen) {
    return std::ranges::find(typen, feldEigenschaft(feld, IMetaFeld::KEY_Feldtyp)) != typen.end();
}

}  // namespace noktrarules_27_0
