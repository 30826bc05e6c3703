/*
 * Runs the program: parses the arguments, sets up the log and the factories, loads the plug-in,
 * carries out the command and turns its result code into the exit status.
 */
#include <iostream>

#include "host/api/ResultCodes.h"
#include "host/cli/Commands.h"
#include "host/cli/Outcome.h"
#include "host/reference/HostError.h"
#include "host/reference/HostFactories.h"

namespace alvo::host {
namespace {

/// Catches while the plug-in is still loaded: an exception's code may be the plug-in's.
int resultCodeOf(const Plugin& plugin, const Options& options) {
    try {
        return runCommand(plugin, options);
    } catch (const HostError&) {
        // Has to precede the handler for `std::exception`, its base class, so that `main` can
        // report it as status 2.
        throw;
    } catch (const std::exception& error) {
        Log::instance().write(error.what(), Level::Error);
    } catch (...) {
        Log::instance().write("an exception of unknown type", Level::Error);
    }
    return plugin2::iface::kAllgemeinerFehler;
}

ExitStatus run(const Options& options) {
    Log::instance().configure(std::cerr, options.logLevel);
    installFactories();
    // The temporary `Plugin` lives until the end of this statement, so it outlasts the command and
    // the handlers in `resultCodeOf`.
    const Outcome outcome = outcomeOf(resultCodeOf(Plugin(options.plugin), options));
    std::cerr << "code " << outcome.code << ": " << outcome.meaning << '\n';
    return outcome.status;
}

}  // namespace
}  // namespace alvo::host

int main(int argc, char** argv) {
    using namespace alvo::host;
    try {
        const std::optional<Options> options = parseCommandLine(argc, argv);
        // Empty options mean that help was printed, which is a success.
        return options ? run(*options) : kExitAccepted;
    } catch (const HostError& error) {
        std::cerr << "alvo-host: " << error.what() << '\n';
        return kExitUsage;
    }
}
