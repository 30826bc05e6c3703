#pragma once

#include <string>
#include <string_view>

namespace noktrarules_27_0 {

/// The text with the five characters that XML reserves written as entities.
std::string xmlZeichenMaskieren(std::string_view text);

}  // namespace noktrarules_27_0
