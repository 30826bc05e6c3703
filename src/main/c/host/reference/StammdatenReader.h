#pragma once

#include <string_view>

#include "host/reference/Stammdaten.h"

namespace alvo::host {

/// Reads master data in the form of `resources/stammdaten.toml`. A fault throws `HostError` with `quelle` and
/// the line.
Stammdaten leseStammdaten(std::string_view toml, std::string_view quelle);

/// The master data that the host carries.
Stammdaten eingebauteStammdaten();

}  // namespace alvo::host
