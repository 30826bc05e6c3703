#pragma once

#include <cstdint>
#include <memory>

#include "comp/noktrarules/format/definition/IFormatDefinition.h"

namespace noktrarules_27_0 {

/// The format of a `FormatArt`, from the parameter record of that kind; null for any other number. A pattern
/// that is no regular expression throws `std::runtime_error`.
std::unique_ptr<IFormatDefinition> createFormatDefinition(std::int32_t art, const void* parameter);

}  // namespace noktrarules_27_0
