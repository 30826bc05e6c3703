#pragma once

#include "comp/alvoqim2/Namespaces.h"
#include "comp/noktrarules/control/api/IQIValidator.h"
#include "host/api/Services.h"

namespace alvo::qim2 {

/// What a registration tells the host about the rule set. A parameter that is unset, empty or of another type
/// gives no entry.
iface::ServiceInformation createServiceInformation(const rules::IQIValidator& validator);

}  // namespace alvo::qim2
