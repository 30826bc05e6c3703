#include "host/reference/Plugin.h"

#include <filesystem>

#include "comp/base/Concat.h"
#include "host/reference/HostError.h"
#include "host/reference/Log.h"

namespace alvo::host {

namespace {

posix::SharedLibrary load(const std::string& pfad) try {
    // The loader would look for a bare name in the system's folders.
    return posix::SharedLibrary(std::filesystem::absolute(pfad));
} catch (const std::runtime_error& error) {
    throw HostError(concat("cannot load the plug-in: ", error.what()));
}

}  // namespace

Plugin::Plugin(const std::string& pfad) : pfad_(pfad), library_(load(pfad)) {
    const auto initialize = find(plugin2::iface::kExportInitialize);
    std::string reason = "it refused";
    try {
        if (initialize(*this)) {
            return;
        }
    } catch (const std::exception& error) {
        // The exception's own code goes when the library does, so only its text may leave.
        reason = forDisplay(error.what());
    }
    throw HostError(concat("cannot start the plug-in ", pfad_, ": ", reason));
}

std::vector<std::int32_t> Plugin::getTypen() const {
    std::vector<std::int32_t> typen;
    find(plugin2::iface::kExportGetTypes)(typen);
    return typen;
}

void Plugin::setVersionen(const std::string& produkt, const std::string& datei,
                          const std::string& mindestensHost) {
    versionen_ = {produkt, datei, mindestensHost};
}

void Plugin::registriereService(int serviceTyp, const std::string& factoryName, const std::string& datenart,
                                const plugin2::iface::ServiceInformation& information) {
    registrierungen_.push_back({serviceTyp, factoryName, datenart, information});
}

const std::string& Plugin::getFactoryName(int serviceTyp) const {
    for (const Registrierung& registrierung : registrierungen_) {
        if (registrierung.serviceTyp == serviceTyp) {
            return registrierung.factoryName;
        }
    }
    throw HostError(concat("the plug-in ", pfad_, " registers no service of type ", serviceTyp));
}

void* Plugin::findSymbol(const std::string& name) const {
    if (void* symbol = library_.find(name)) {
        return symbol;
    }
    throw HostError(concat(pfad_, " is no plug-in: it does not export ", name));
}

}  // namespace alvo::host
