#pragma once

#include <string>

namespace noktrarules_27_0 {

/// The data kind and version that a payload's root element states.
class ISteuerungsInformation {
public:
    virtual ~ISteuerungsInformation() = default;

    virtual std::string getDatenart() const = 0;
    virtual std::string getVersion() const = 0;
    virtual void setDatenart(const std::string& datenart) = 0;
    virtual void setVersion(const std::string& version) = 0;
};

}  // namespace noktrarules_27_0
