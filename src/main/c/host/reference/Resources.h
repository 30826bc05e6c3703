#pragma once

#include <string>

#include "comp/base/EmbeddedFile.h"

namespace alvo::host {

// The files in `resources/`.
extern const EmbeddedFile kStammdaten;
extern const EmbeddedFile kTransferHeaderSchema;
extern const EmbeddedFile kNutzdatenHeaderSchema;

/// A damaged stream throws `std::runtime_error`.
std::string inflated(const EmbeddedFile& file);

}  // namespace alvo::host
