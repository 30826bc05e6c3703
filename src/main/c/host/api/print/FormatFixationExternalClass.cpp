/*
 * Gives fixations their shared access to a printout's state: its variable stores, its data service
 * and, built on the latter, the export of a field's value.
 */
#include "host/api/print/FormatFixationExternalClass.h"

namespace alvo::print2 {

bool FormatFixationExternalClass::exportDataField(FormatState* state, const std::string& kennung,
                                                  SimplyTypedMap* exports, const std::string& variable,
                                                  bool optional, const std::string& prefix) {
    BaseIntrusivePtr<DataSetServiceALVODataImpl> service;
    BaseIntrusivePtr<DataField> field;
    // The service is set only if the first call succeeds, so the order of the two tests matters. A
    // missing service counts like a missing field: an optional export still succeeds.
    if (!getDataSetService(state, service) || !service->getDataField(kennung, field)) {
        return optional;
    }
    // A field that exists but is empty still exports the prefix alone.
    exports->setStringVariable(variable, prefix + field->getWert());
    return true;
}

bool FormatFixationExternalClass::getVariables(FormatState* state, FormatState::variable_scope_t scope,
                                               BaseIntrusivePtr<FormatStateVariables>& variables) {
    return state != nullptr && state->getVariables(scope, variables);
}

bool FormatFixationExternalClass::getDataSetService(FormatState* state,
                                                    BaseIntrusivePtr<DataSetServiceALVODataImpl>& service) {
    if (state == nullptr) {
        return false;
    }
    // The cast gives null both for an unregistered name and for a service of another class, so one
    // check covers both.
    service = boost::dynamic_pointer_cast<DataSetServiceALVODataImpl>(
        state->getService(DataSetServiceALVODataImpl::kServiceName));
    return service != nullptr;
}

}  // namespace alvo::print2
