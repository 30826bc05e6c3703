#pragma once

#include "comp/base/EmbeddedFile.h"

namespace alvo::ustva {

// The files of resources/; CMakeLists.txt says which is which.

extern const EmbeddedFile kTransferSchema;
extern const EmbeddedFile kNutzdatenSchema;
extern const EmbeddedFile kDruckvorlage;

}  // namespace alvo::ustva
