/*
 * Names an object's dynamic type for diagnostics and destroys the object when its last reference
 * goes.
 */
#include "host/api/print/BaseObject.h"

#include <ostream>
#include <typeinfo>

#include <boost/core/demangle.hpp>

namespace alvo::print2 {

void BaseObject::dump(std::ostream& out) const {
    out << boost::core::demangle(typeid(*this).name());
}

int BaseObject::release() const {
    // Kept in a local because the member dies with the object.
    const int left = --references_;
    if (left == 0) {
        delete this;
    }
    return left;
}

}  // namespace alvo::print2
