#pragma once

#include <algorithm>
#include <span>

#include "comp/noktrarules/values/identifier/IIdentifier.h"

namespace noktrarules_27_0 {

/// Borrowed indices, or a borrowed index row.
using IndexSicht = std::span<const std::int32_t>;

/// What `std::string_view` is to a text: a borrowed identifier, to look a value up without building one.
struct IdentifierSicht {
    IdentifierSicht(const IIdentifier& identifier)
        : name(identifier.getName()), usbIndex(identifier.getUsbIndex()), indices(identifier.getIndices()) {}

    /// `zeile` starts with the USB index and must not be empty.
    IdentifierSicht(const std::string& name, IndexSicht zeile)
        : name(name), usbIndex(zeile.front()), indices(zeile.subspan(1)) {}

    bool operator==(const IdentifierSicht& andere) const {
        return usbIndex == andere.usbIndex && name == andere.name &&
               std::ranges::equal(indices, andere.indices);
    }

    const std::string& name;
    std::int32_t usbIndex;
    IndexSicht indices;
};

}  // namespace noktrarules_27_0
