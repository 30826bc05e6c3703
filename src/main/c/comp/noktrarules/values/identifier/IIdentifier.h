#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace noktrarules_27_0 {

/// One index per nesting level; an index row has the USB index in front of them.
using IndexListe = std::vector<std::int32_t>;

/// In a pattern, the index or USB index that matches any other.
inline constexpr std::int32_t kBeliebigerIndex = 0;

/// The address of one field value.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    /// The element path in a payload's identifiers, the field's unique name in those of the rules.
    virtual const std::string& getName() const = 0;

    /// Indices count from 1.
    virtual const IndexListe& getIndices() const = 0;

    /// `kNichtVorhanden` when the field lies in no USB (Untersachbereich, a repeated area of the payload).
    virtual std::int32_t getUsbIndex() const = 0;

    virtual const std::string& getNamensraum() const = 0;

    /// The caller owns the copy.
    virtual IIdentifier* clone() const = 0;
};

using PIIdentifier = const IIdentifier*;

/// Ordered by address. Whoever fills the set owns the identifiers.
using PIIdentifierMenge = std::set<PIIdentifier>;

}  // namespace noktrarules_27_0
