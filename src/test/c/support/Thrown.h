#pragma once

#include <stdexcept>
#include <string>

namespace support {

/// The message of the `Exception` that `action` throws, or "(nothing thrown)". Other exceptions pass.
template <typename Exception = std::runtime_error, typename Action>
std::string thrownBy(Action&& action) {
    try {
        action();
    } catch (const Exception& exception) {
        return exception.what();
    }
    return "(nothing thrown)";
}

}  // namespace support
