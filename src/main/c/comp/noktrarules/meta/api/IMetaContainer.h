#pragma once

#include "comp/noktrarules/meta/api/IMetaEntity.h"

namespace noktrarules_27_0 {

/// An element of a data type that holds fields and further containers.
class IMetaContainer : public IMetaEntity {};

}  // namespace noktrarules_27_0
