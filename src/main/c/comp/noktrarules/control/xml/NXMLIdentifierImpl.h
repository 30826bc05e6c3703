#pragma once

#include <string_view>

#include "comp/noktrarules/values/basic/NichtVorhanden.h"
#include "comp/noktrarules/values/identifier/IIdentifier.h"

namespace noktrarules_27_0 {

/// An element of a payload: its path, and for each element on it which of its equally named siblings it is.
class NXMLIdentifierImpl final : public IIdentifier {
public:
    NXMLIdentifierImpl(std::string name, IndexListe indices);
    explicit NXMLIdentifierImpl(const IIdentifier& anderer);

    const std::string& getName() const override { return name_; }
    const IndexListe& getIndices() const override { return indices_; }
    std::int32_t getUsbIndex() const override { return kNichtVorhanden; }
    const std::string& getNamensraum() const override;
    NXMLIdentifierImpl* clone() const override { return new NXMLIdentifierImpl(*this); }

    /// Moves down to a child.
    void betrete(std::string_view element, std::int32_t index);

    /// Takes back the last `betrete`.
    void verlasse();

private:
    std::string name_;
    IndexListe indices_;
};

}  // namespace noktrarules_27_0
