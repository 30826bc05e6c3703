#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/Sandbox.h"

namespace support {

/// Runs the built `alvo-host` in an empty folder.
class HostProgram : public testing::Test {
protected:
    ProgramResult host(std::vector<std::string> arguments, const std::string& input = "") const {
        arguments.insert(arguments.begin(), ALVO_HOST_PROGRAM);
        return sandbox.run(arguments, input);
    }

    ProgramResult check(const std::string& document, std::vector<std::string> options = {}) const {
        options.insert(options.begin(), {"check", "-"});
        return host(options, document);
    }

    static std::string example(const std::string& name) {
        return ALVO_SOURCE_DIR "/examples/" + name + ".xml";
    }

    /// The result code in the last line of standard error; -1 when that line has none.
    static int codeOf(const ProgramResult& result) {
        const std::string line = result.err.substr(result.err.rfind('\n', result.err.size() - 2) + 1);
        return line.starts_with("code ") ? std::stoi(line.substr(5)) : -1;
    }

    Sandbox sandbox;
};

}  // namespace support
