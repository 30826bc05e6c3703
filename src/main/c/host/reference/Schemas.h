#pragma once

#include <map>
#include <string>

#include "host/api/Services.h"

namespace alvo::host {

/// The plug-in's top-level schema and all that it includes, by file name. The basis schemas of the two
/// headers are the host's own. A schema that neither has, or that is damaged, throws `std::runtime_error`.
std::map<std::string, std::string> sammleSchemas(const plugin2::iface::ISchemaResolverService& resolver);

}  // namespace alvo::host
