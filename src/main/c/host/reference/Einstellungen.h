#pragma once

#include <optional>
#include <string>

#include "host/api/HostObjects.h"

namespace alvo::host {

/// The host's settings. It is also the host context: each service gets a copy and hands it back to the
/// factories.
struct Einstellungen : plugin2::iface::IHostKontext {
    std::optional<int> maxFehler;
    std::optional<int> maxHinweise;
    std::optional<int> schemaGeneration;
    std::string druckvorlage;  ///< Empty for the plug-in's own.
    std::string datenVerzeichnis = ".";
};

}  // namespace alvo::host
