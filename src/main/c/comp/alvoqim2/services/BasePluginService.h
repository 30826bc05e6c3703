#pragma once

#include <memory>

#include "comp/alvoqim2/Namespaces.h"
#include "host/api/HostObjects.h"
#include "host/api/Services.h"

namespace alvo::qim2 {

/// What every service has in common: it takes over the host context that it is created with.
template <typename Service>
class BasePluginService : public Service {
public:
    explicit BasePluginService(iface::IHostKontext* hostKontext) : hostKontext_(hostKontext) {}

    iface::IHostKontext* getHost() const override { return hostKontext_.get(); }
    iface::IHostKontext* getKontext() const override { return hostKontext_.get(); }

private:
    std::unique_ptr<iface::IHostKontext> hostKontext_;
};

}  // namespace alvo::qim2
