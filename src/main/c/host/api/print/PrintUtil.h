#pragma once

#include <string>
#include <vector>

#include "host/api/Export.h"

namespace alvo::print2 {

/// Appends the parts between any of the separator characters, without white space around them. Empty parts
/// are left out, so a list in a template may run over several lines.
ALVO_API void PrintUtil_splitStringX(const std::string& text, const std::string& separators,
                                     std::vector<std::string>& parts);

}  // namespace alvo::print2
