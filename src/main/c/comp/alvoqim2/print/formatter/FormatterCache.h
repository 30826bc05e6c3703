#pragma once

#include <string>

#include "comp/alvoqim2/print/formatter/Formatter.h"

namespace alvo::print2::businesslogic::formatter {

/// The shared formatter for a field format; never null. It goes when the plug-in is unloaded, so no reference
/// to it may reach the host. An unknown name is logged, each time, and overwritten with "String".
const Formatter* getFormatter(std::string& formatName);

}  // namespace alvo::print2::businesslogic::formatter
