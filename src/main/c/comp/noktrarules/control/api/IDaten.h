#pragma once

#include <string>

#include "comp/noktrarules/values/identifier/IIdentifier.h"

namespace noktrarules_27_0 {

/// Walks the values of a payload. A fresh iterator stands on the first one.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    /// Whether the iterator stands on a value. The other operations may be called only then.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;

    /// Belongs to the store.
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

/// The field values of one payload.
class IDaten {
public:
    virtual ~IDaten() = default;

    /// Empty when the field has no value.
    virtual std::string getWert(const IIdentifier* feld) const = 0;

    /// Where the field is, for messages and logs. Each store chooses its form.
    virtual std::string getFeldPfad(const IIdentifier* feld) const = 0;

    /// The caller owns the iterator, which must not outlive the store.
    virtual IDatenIterator* createIterator() const = 0;

    /// A store that does not override this is read-only and ignores the call.
    virtual void setWert(const IIdentifier& /*feld*/, std::string /*wert*/) {}
};

}  // namespace noktrarules_27_0
