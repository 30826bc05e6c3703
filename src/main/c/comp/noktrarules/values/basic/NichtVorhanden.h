#pragma once

#include <cstdint>

namespace noktrarules_27_0 {

/// Stands for "none": the USB index of a field outside any USB, and the day number of no valid date.
inline constexpr std::int32_t kNichtVorhanden = -2;

}  // namespace noktrarules_27_0
