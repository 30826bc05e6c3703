#pragma once

#include "host/api/print/BaseObject.h"

namespace alvo::print2 {

/// Lets the print library create a `PrintClass` by name. The code of the allocator and of all it creates lies
/// in the plug-in, which keeps no reference to either.
template <typename PrintClass>
class Allocator final : public ObjectAllocator {
public:
    BaseObject* createInstance() const override { return new PrintClass; }
};

}  // namespace alvo::print2
