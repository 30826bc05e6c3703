#pragma once

#include <string_view>

namespace alvo::host {

enum ExitStatus : int {
    kExitAccepted = 0,
    kExitImplausible = 1,
    kExitUsage = 2,
    kExitFailure = 3,
};

/// What a result code means to a person and to a shell.
struct Outcome {
    int code;
    ExitStatus status;
    std::string_view meaning;
};

Outcome outcomeOf(int code);

}  // namespace alvo::host
