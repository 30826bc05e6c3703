#pragma once

#include <string>

#include "host/api/print/FormatState.h"
#include "host/api/print/FormatTemplateInstance.h"
#include "host/api/print/SimplyTypedMap.h"

namespace alvo::print2::formatting::finder {

/// A condition on which a part of a template depends.
class ALVO_API FormatConditionalAssignmentPredicate : public BaseObject {
public:
    /// `element` is the part in question. The plug-in's condition reads neither it nor the parameters, keeps
    /// nothing between calls and reads the global variables anew on each, so evaluate it after the fixation.
    virtual bool evaluate(FormatState* state, const FormatTemplateInstanceAbstract* element) = 0;

    /// False leaves `value` as it was.
    virtual bool getParameter(const std::string& name, std::string& value) const {
        return parameters_.getStringVariable(name, value);
    }

    virtual void setParameters(const SimplyTypedMap::Entries& parameters) {
        parameters_ = SimplyTypedMap(parameters);
    }

private:
    SimplyTypedMap parameters_;
};

}  // namespace alvo::print2::formatting::finder
