#pragma once

#include <string_view>

#include "comp/noktrarules/format/verifier/IFeldtypVordefiniert.h"

namespace noktrarules_27_0 {

class FeldtypVordefiniertFactory {
public:
    static const FeldtypVordefiniertFactory& getInstance();

    /// The one verifier of a name from FeldtypNamen.h. Any other name throws `std::runtime_error`.
    const IFeldtypVordefiniert& getFeldtypVordefiniert(std::string_view typName) const;
};

}  // namespace noktrarules_27_0
