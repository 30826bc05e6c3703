#pragma once

#include <optional>
#include <string>

#include "host/api/print/BaseObject.h"
#include "host/api/print/SimplyTypedMap.h"

namespace alvo::print2 {

/// An object that a template's configuration names and gives parameters.
class ALVO_API XMLConfigComponent : public BaseObject {
public:
    virtual const std::string& getName() const { return name_; }
    virtual int getTypeCode() const { return typeCode_; }
    virtual void setName(const std::string& name) { name_ = name; }
    virtual void setParameters(const SimplyTypedMap& parameters) { parameters_ = parameters; }

    /// The component's `variable` entries; null until they are set.
    virtual const SimplyTypedMap* getParameters() const { return parameters_ ? &*parameters_ : nullptr; }

    virtual void setTypeCode(int typeCode) { typeCode_ = typeCode; }

private:
    std::string name_;
    int typeCode_ = 0;
    std::optional<SimplyTypedMap> parameters_;
};

}  // namespace alvo::print2
