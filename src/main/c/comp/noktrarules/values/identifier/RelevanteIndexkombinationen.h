#pragma once

#include <map>

#include "comp/noktrarules/values/identifier/IdentifierSicht.h"

namespace noktrarules_27_0 {

/// The index rows of a payload that hold values, so that a loop over wide ranges can skip the others.
class RelevanteIndexkombinationen {
public:
    void hinzufuegen(const IIdentifier& identifier);

    /// Whether some row starts with `anfang`, which has the USB index first.
    bool enthaelt(IndexSicht anfang) const;

private:
    struct Lexikografisch {
        using is_transparent = void;
        bool operator()(IndexSicht a, IndexSicht b) const {
            return std::ranges::lexicographical_compare(a, b);
        }
    };

    std::map<std::int32_t, std::set<IndexListe, Lexikografisch>> indicesNachUsb_;
};

}  // namespace noktrarules_27_0
