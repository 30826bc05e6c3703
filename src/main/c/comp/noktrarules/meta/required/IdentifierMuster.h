#pragma once

#include <string_view>

#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

namespace noktrarules_27_0 {

/// In the tables of a rule set, an index or USB index that is filled in when the reference is used.
inline constexpr std::int32_t kFreierIndex = -1;

/// Each free index takes the one at its position in `vorgabe`, if there is one.
IndexListe fuelleFreieIndices(IndexListe indices, const IndexListe& vorgabe);

/// A reference to a field with free positions.
class IdentifierMuster {
public:
    /// Reads "Name[1,-1]", or "Name[-1][1,-1]" with a USB index in the first brackets. A text of another form
    /// throws `std::runtime_error`, an index that is no integer `boost::bad_lexical_cast`.
    explicit IdentifierMuster(std::string_view text);

    const std::string& getName() const { return name_; }
    const IndexListe& getIndices() const { return indices_; }

    /// 1 when the text gives none.
    std::int32_t getUsbIndex() const { return usbIndex_; }

    /// Counted from 0.
    std::set<std::int32_t> getFreieIndexPositionen() const;

    /// The free positions are filled from `indices`. The result has a USB index only when the pattern's is
    /// free and `usbIndex` is not `kBeliebigerIndex`.
    IdentifierImpl erzeugeIdentifierImpl(const IndexListe& indices, std::int32_t usbIndex) const;

private:
    std::string name_;
    IndexListe indices_;
    std::int32_t usbIndex_ = 1;
};

}  // namespace noktrarules_27_0
