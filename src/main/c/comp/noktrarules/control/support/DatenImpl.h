#pragma once

#include <map>
#include <string>

#include "comp/noktrarules/control/api/IDaten.h"
#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

namespace noktrarules_27_0 {

/// Field values in memory, in the order of their identifiers, for checks that have no payload.
class DatenImpl : public IDaten {
public:
    using Werte = std::map<IdentifierImpl, std::string>;

    std::string getWert(const IIdentifier* feld) const override;

    /// The name, the first and the last index and, if there is one, the USB index: "Name_0/1.3@4". An index
    /// that the identifier lacks is written as 1.
    std::string getFeldPfad(const IIdentifier* feld) const override;

    IDatenIterator* createIterator() const override;

    /// A field keeps its first value.
    void setWert(const IIdentifier& feld, std::string wert) override;

private:
    Werte werte_;
};

class DatenIteratorImpl : public IDatenIterator {
public:
    explicit DatenIteratorImpl(const DatenImpl::Werte& werte)
        : position_(werte.begin()), ende_(werte.end()) {}

    bool hasNext() const override { return position_ != ende_; }
    void next() override { ++position_; }
    const IIdentifier* getIdentifier() const override { return &position_->first; }
    std::string getWert() const override { return position_->second; }

private:
    DatenImpl::Werte::const_iterator position_;
    DatenImpl::Werte::const_iterator ende_;
};

}  // namespace noktrarules_27_0
