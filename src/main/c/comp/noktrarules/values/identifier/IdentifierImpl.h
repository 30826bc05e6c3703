#pragma once

#include "comp/noktrarules/values/basic/NichtVorhanden.h"
#include "comp/noktrarules/values/identifier/IdentifierSicht.h"

namespace noktrarules_27_0 {

class IMetaDataValidierung;

/// An identifier whose indices come as two lists, to be run together.
struct IdentifierTeile {
    std::string name;
    IndexListe ersteIndices;
    IndexListe zweiteIndices;
    std::int32_t usbIndex = kNichtVorhanden;
};

/// The runtime's own identifier, a plain value. Its namespace is always "DEFAULT".
class IdentifierImpl final : public IIdentifier {
public:
    IdentifierImpl(std::string name, IndexListe indices, std::int32_t usbIndex);

    /// From an index row, which starts with the USB index; an empty one throws `std::runtime_error`.
    /// With `nurName` the row is not looked at and the identifier has neither indices nor USB index.
    IdentifierImpl(std::string name, const IndexListe& zeile, bool nurName);

    explicit IdentifierImpl(const IdentifierTeile& teile);
    explicit IdentifierImpl(const IIdentifier& anderer);
    explicit IdentifierImpl(const IdentifierSicht& sicht);

    /// With the index 1 on every further nesting level of the field.
    IdentifierImpl(const IMetaDataValidierung* meta, const std::string& name, std::int32_t usbIndex,
                   std::int32_t ersterIndex);

    const std::string& getName() const override { return name_; }
    const IndexListe& getIndices() const override { return indices_; }
    std::int32_t getUsbIndex() const override { return usbIndex_; }
    const std::string& getNamensraum() const override;
    IdentifierImpl* clone() const override { return new IdentifierImpl(*this); }

    void setIndices(const IndexListe& indices) { indices_ = indices; }
    void setUsbIndex(std::int32_t usbIndex) { usbIndex_ = usbIndex; }

    /// Whether this identifier, read as a pattern, covers `konkret`. With `meta`, the index 1 of a level that
    /// occurs at most once also covers an index left at 0.
    bool passtAuf(const IdentifierSicht& konkret, const IMetaDataValidierung* meta = nullptr) const;

    bool operator==(const IdentifierImpl& anderer) const;

    /// By name, USB index and indices.
    bool operator<(const IdentifierImpl& anderer) const;

private:
    IndexListe indices_;
    std::string name_;
    std::int32_t usbIndex_;
};

}  // namespace noktrarules_27_0
