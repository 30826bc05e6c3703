#pragma once

#include <iosfwd>
#include <utility>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include "host/api/Export.h"

namespace alvo::print2 {

/// The root of the print library's reference-counted objects. One that no pointer ever holds may live on the
/// stack. The count is not atomic.
class ALVO_API BaseObject {
public:
    BaseObject() = default;
    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;
    virtual ~BaseObject() = default;

    /// Describes the object for diagnostics.
    virtual void dump(std::ostream& out) const;

    void addReference() const { ++references_; }

    /// Drops one reference and answers how many are left. The last one takes the object with it.
    int release() const;

private:
    mutable int references_ = 0;
};

inline void intrusive_ptr_add_ref(const BaseObject* object) {
    object->addReference();
}

inline void intrusive_ptr_release(const BaseObject* object) {
    object->release();
}

template <typename Object>
using BaseIntrusivePtr = boost::intrusive_ptr<Object>;

template <typename Object, typename... Arguments>
BaseIntrusivePtr<Object> makeObject(Arguments&&... arguments) {
    return new Object(std::forward<Arguments>(arguments)...);
}

/// Creates the objects of one print class. It is registered as "Allocator" followed by the class's name.
class ALVO_API ObjectAllocator {
public:
    virtual ~ObjectAllocator() = default;

    /// A new object without a reference yet.
    virtual BaseObject* createInstance() const = 0;

    /// Called on every object that `createInstance` made, before its first use.
    virtual void initInstance(BaseObject* /*object*/) const {}
};

}  // namespace alvo::print2
