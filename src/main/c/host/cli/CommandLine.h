#pragma once

#include <optional>
#include <string>

#include "host/reference/Einstellungen.h"
#include "host/reference/Log.h"
#include "host/reference/Vorgang.h"

namespace alvo::host {

enum class Command { Check, Print, Info, Schemas, SelectLists };

/// What the command line asks for. Paths are as the user wrote them; other texts are ISO-8859-15.
struct Options {
    Command command = Command::Check;
    std::string document;  ///< "-" for standard input.
    std::string schemaDirectory;
    std::string field;

    std::string plugin;
    std::optional<std::string> masterData;
    std::optional<std::string> makerId;
    Level logLevel = Level::Warning;
    Auftrag auftrag;
    Einstellungen einstellungen;
};

/// Nothing when help was asked for, and printed. Wrong usage throws `HostError`.
std::optional<Options> parseCommandLine(int argc, const char* const* argv);

}  // namespace alvo::host
