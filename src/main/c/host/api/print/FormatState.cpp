/*
 * Keeps the variable stores and named services of a printout, and swaps the local store as scopes
 * open and close.
 */
#include "host/api/print/FormatState.h"

namespace alvo::print2 {

FormatState::LocalScope::LocalScope(FormatState& state) : state_(state), previous_(state.locals_) {
    // The first scope encloses the globals, a nested one the scope before it. Scopes must end in
    // reverse order, as each puts back the store it found.
    state_.locals_ = makeObject<FormatStateVariables>(previous_ ? previous_ : state_.globals_);
}

FormatState::LocalScope::~LocalScope() {
    state_.locals_ = std::move(previous_);
}

bool FormatState::getVariables(variable_scope_t scope,
                               BaseIntrusivePtr<FormatStateVariables>& variables) const {
    // Any other scope value gives null, which also overwrites what the caller passed in.
    variables = scope == kGlobalScope ? globals_ : scope == kLocalScope ? locals_ : nullptr;
    return variables != nullptr;
}

BaseIntrusivePtr<BaseObject> FormatState::getService(const std::string& name) const {
    const auto entry = services_.find(name);
    return entry == services_.end() ? nullptr : entry->second;
}

void FormatState::setService(const std::string& name, BaseIntrusivePtr<BaseObject> service) {
    services_[name] = std::move(service);
}

}  // namespace alvo::print2
