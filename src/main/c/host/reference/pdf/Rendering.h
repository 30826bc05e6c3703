#pragma once

#include <string>

#include "host/api/IPrintDaten.h"
#include "host/api/print/VariableNames.h"
#include "host/reference/pdf/ClassRegistry.h"
#include "host/reference/pdf/Template.h"

namespace alvo::host {

/// The PDF of one payload block. Throws `std::runtime_error`, and lets pass what the print classes throw.
std::string renderPdf(const Template& source, const ClassRegistry& classes,
                      const plugin2::iface::IPrintDaten& daten, print2::PrintMode mode);

}  // namespace alvo::host
