#pragma once

#include <string>

#include "comp/alvoqim2/Namespaces.h"
#include "comp/noktrarules/control/api/ISteuerungsInformation.h"

namespace alvo::qim2 {

/// Receives the data kind and version of a payload from the payload reader.
class QimSteuerungsInformation final : public rules::ISteuerungsInformation {
public:
    std::string getDatenart() const override { return datenart_; }
    std::string getVersion() const override { return version_; }
    void setDatenart(const std::string& datenart) override { datenart_ = datenart; }
    void setVersion(const std::string& version) override { version_ = version; }

private:
    std::string datenart_;
    std::string version_;
};

}  // namespace alvo::qim2
