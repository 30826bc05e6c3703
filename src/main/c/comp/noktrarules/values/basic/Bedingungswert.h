#pragma once

#include <cstdint>

namespace noktrarules_27_0 {

/// The answer of a condition. A rule reports for anything but `WAHR`.
enum Bedingungswert : std::int32_t {
    FALSCH = 0,    ///< Violated.
    UNSICHER = 1,  ///< Violated, but values that are still missing could cure it.
    WAHR = 2,      ///< Holds, or needs a value that is not relevant for the running check.
};

}  // namespace noktrarules_27_0
