#pragma once

#include <map>
#include <string>
#include <vector>

#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

namespace noktrarules_27_0 {

class IMetaDatenartVZApp;
class IMetaFeld;

/// Field values as the callers of the mapping pass them, and as the mapping keeps them.
using WerteNachZeiger = std::map<PIIdentifier, std::string>;
using WerteNachIdentifier = std::map<IdentifierImpl, std::string>;

/// Of equal identifiers the first stays. None may be null.
WerteNachIdentifier wandleWerteUm(const WerteNachZeiger& werte);

/// By path or unique name; null when there is none.
const IMetaFeld* findeMetaFeld(const std::string& name, const IMetaDatenartVZApp& datenart);

/// The same, but an unknown field throws `std::runtime_error`.
const IMetaFeld& verlangeMetaFeld(const std::string& name, const IMetaDatenartVZApp& datenart);

/// The sum in the field's format, with its decimal places or as many of four as are needed. A field that is
/// no number throws `boost::bad_any_cast`, a sum beyond the range of numbers `std::runtime_error`.
std::string summiereWerte(const IMetaFeld& feld, const std::vector<std::string>& werte);

}  // namespace noktrarules_27_0
