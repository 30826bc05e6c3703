#pragma once

#include <list>
#include <string>

#include "host/api/print/DataSetServiceALVODataImpl.h"
#include "host/api/print/FormatState.h"
#include "host/api/print/SimplyTypedMap.h"

namespace alvo::print2 {

/// Computes, before the first page, the variables that a template prints at fixed places.
class ALVO_API FormatFixationExternalClass : public BaseObject {
public:
    /// The names of the fixations that ran before.
    using Predecessors = std::list<std::string>;

    /// `parameters` are the `variable` entries of the template's fixation element; what goes into `exports`
    /// becomes a global variable. A `PrintException` aborts the printout.
    virtual void evaluate(FormatState* state, Predecessors predecessors, SimplyTypedMap* parameters,
                          SimplyTypedMap* exports) = 0;

    /// Called once, before `evaluate`.
    virtual void init(FormatState* state) = 0;

    /// Sets `variable` to `prefix` and the field's value. A field that the data lack sets nothing, and gives
    /// false unless it is optional.
    virtual bool exportDataField(FormatState* state, const std::string& kennung, SimplyTypedMap* exports,
                                 const std::string& variable, bool optional, const std::string& prefix);

    static bool getVariables(FormatState* state, FormatState::variable_scope_t scope,
                             BaseIntrusivePtr<FormatStateVariables>& variables);
    static bool getDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceALVODataImpl>& service);
};

}  // namespace alvo::print2
