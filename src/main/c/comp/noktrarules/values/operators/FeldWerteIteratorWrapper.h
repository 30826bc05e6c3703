#pragma once

#include <memory>

#include "comp/noktrarules/control/api/IDaten.h"
#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

namespace noktrarules_27_0 {

class ILogger;

/// Walks the values of a payload and traces every step.
class FeldWerteIteratorWrapper {
public:
    /// Takes over the iterator. The logger is borrowed and may be null.
    FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator);
    virtual ~FeldWerteIteratorWrapper() = default;

    /// Whether the iterator stands on a value.
    bool hasNext() const { return iterator_->hasNext(); }
    void next();

    /// Logs an error and throws `std::runtime_error` when the iterator stands on no value.
    IdentifierImpl aktuellesElement() const { return IdentifierImpl(aktuellerIdentifier()); }

    /// The same without a copy; good until `next`.
    const IIdentifier& aktuellerIdentifier() const;

    /// Only while the iterator stands on a value.
    std::string aktuellerWert() const { return iterator_->getWert(); }

private:
    template <typename... Teile>
    void trace(const Teile&... teile) const;

    ILogger* logger_;
    std::unique_ptr<IDatenIterator> iterator_;
};

}  // namespace noktrarules_27_0
