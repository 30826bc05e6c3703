#pragma once

#include "comp/noktrarules/meta/api/IMetaEntity.h"

namespace noktrarules_27_0 {

/// One mapping entry: which source values go into which target fields.
class IMetaZuordnung : public IMetaEntity {};

}  // namespace noktrarules_27_0
