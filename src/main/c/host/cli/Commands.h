#pragma once

#include "host/cli/CommandLine.h"
#include "host/reference/Plugin.h"

namespace alvo::host {

/// Carries out the command and answers its result code. A file that cannot be used throws `HostError`.
int runCommand(const Plugin& plugin, const Options& options);

}  // namespace alvo::host
