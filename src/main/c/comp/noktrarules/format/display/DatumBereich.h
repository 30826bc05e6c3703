#pragma once

#include <cstdint>
#include <vector>

#include "comp/noktrarules/control/support/ValidationLogger.h"

namespace noktrarules_27_0 {

/// The days from one day number to another, both included.
class DatumBereich {
public:
    /// Throws `std::runtime_error` when an end is `kNichtVorhanden`.
    DatumBereich(std::int32_t von, std::int32_t bis, const ValidationLogger& logger);

    bool istGueltig() const { return von_ <= bis_; }

    /// Whether the ranges share a day. One that ends before it starts overlaps nothing.
    bool ueberschneidet(const DatumBereich& anderer) const;
    bool ueberschneidetEinen(const std::vector<DatumBereich>& andere) const;

private:
    std::int32_t von_;
    std::int32_t bis_;
    ValidationLogger logger_;
};

}  // namespace noktrarules_27_0
