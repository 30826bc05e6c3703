#pragma once

#include <stdexcept>

namespace alvo::host {

/// Something that the user named cannot be used: a file, a library, an option. The message is one line of
/// UTF-8.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace alvo::host
