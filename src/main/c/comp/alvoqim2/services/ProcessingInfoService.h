#pragma once

#include <map>
#include <string>

#include "comp/alvoqim2/services/BasePluginService.h"

namespace alvo::qim2 {

/// Tells the host what the data type allows. A property keeps its first value, so "isBetaVersion" is "false"
/// for good.
class ProcessingInfoService final : public BasePluginService<iface::IProcessingInfoService> {
public:
    using BasePluginService::BasePluginService;

    bool getProperty(const std::string& name, std::string& wert) const override {
        const auto eintrag = eigenschaften_.find(name);
        if (eintrag == eigenschaften_.end()) {
            return false;
        }
        wert = eintrag->second;
        return true;
    }

    void setProperty(const std::string& name, const std::string& wert) override {
        eigenschaften_.try_emplace(name, wert);
    }

private:
    std::map<std::string, std::string> eigenschaften_{{"isBetaVersion", "false"}};
};

}  // namespace alvo::qim2
