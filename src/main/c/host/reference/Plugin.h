#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "comp/base/Posix.h"
#include "host/api/PluginExports.h"
#include "host/reference/Einstellungen.h"

namespace alvo::host {

/// A plug-in library, loaded and initialised. Services, and all else that came from it, must be gone before
/// it is.
class Plugin : private plugin2::iface::IPluginRegistrierung {
public:
    struct Versionen {
        std::string produkt;
        std::string datei;
        std::string mindestensHost;
    };

    struct Registrierung {
        int serviceTyp;
        std::string factoryName;
        std::string datenart;
        plugin2::iface::ServiceInformation information;
    };

    /// Throws `HostError` when the file is no plug-in or refuses to start.
    explicit Plugin(const std::string& pfad);

    const Versionen& getVersionen() const { return versionen_; }
    const std::vector<Registrierung>& getRegistrierungen() const { return registrierungen_; }
    std::vector<std::int32_t> getTypen() const;

    /// Creates the service through the export that was registered for it; throws `HostError` when there is
    /// none.
    template <typename Service>
    std::unique_ptr<Service> createService(const Einstellungen& einstellungen = {}) const {
        const plugin2::iface::Export<plugin2::iface::ServiceFactory<Service>> factory{
            getFactoryName(Service::kServiceTyp).c_str()};
        const auto create = find(factory);
        return std::unique_ptr<Service>(create(new Einstellungen(einstellungen)));
    }

    /// Throws `HostError` when the library has no such export.
    template <typename Function>
    Function* find(const plugin2::iface::Export<Function>& function) const {
        return function.from(findSymbol(function.name));
    }

private:
    void setVersionen(const std::string& produkt, const std::string& datei,
                      const std::string& mindestensHost) override;
    void registriereService(int serviceTyp, const std::string& factoryName, const std::string& datenart,
                            const plugin2::iface::ServiceInformation& information) override;

    const std::string& getFactoryName(int serviceTyp) const;
    void* findSymbol(const std::string& name) const;

    std::string pfad_;
    posix::SharedLibrary library_;
    Versionen versionen_;
    std::vector<Registrierung> registrierungen_;
};

}  // namespace alvo::host
