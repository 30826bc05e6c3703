/*
 * Resolves variables through a chain of scopes linked by `enclosing_`. Reads and writes both
 * search from the inside outwards, but a write stops short of the global scope.
 */
#include "host/api/print/FormatStateVariables.h"

namespace alvo::print2 {

FormatStateVariables::FormatStateVariables(BaseIntrusivePtr<FormatStateVariables> enclosing)
    : enclosing_(std::move(enclosing)), depth_(enclosing_ ? enclosing_->depth_ + 1 : 0) {}

bool FormatStateVariables::hasVariable(const std::string& name) const {
    return find(name) != nullptr;
}

bool FormatStateVariables::getStringVariable(const std::string& name, std::string& value) const {
    const Value* found = find(name);
    if (found == nullptr) {
        return false;
    }
    if (const auto* text = std::get_if<std::string>(found)) {
        value = *text;
    } else if (const auto* number = std::get_if<int>(found)) {
        value = std::to_string(*number);
    } else {
        value = std::to_string(std::get<unsigned>(*found));
    }
    return true;
}

bool FormatStateVariables::getIntVariable(const std::string& name, int& value) const {
    // `std::get_if` accepts the null pointer that `find` gives for an unknown name, so that case
    // and a value of another type end alike.
    const int* number = std::get_if<int>(find(name));
    if (number != nullptr) {
        value = *number;
    }
    return number != nullptr;
}

const FormatStateVariables::Value* FormatStateVariables::find(const std::string& name) const {
    const auto entry = values_.find(name);
    if (entry != values_.end()) {
        return &entry->second;
    }
    // The innermost holder wins, which is how a local variable shadows a global one.
    return enclosing_ ? enclosing_->find(name) : nullptr;
}

void FormatStateVariables::set(const std::string& name, Value value) {
    FormatStateVariables* holder = this;
    // From a field scope at depth 2, a flag held at depth 1 is changed there. If the walk reaches
    // depth 0, the value goes into the scope it started from, even when the global one has that
    // name.
    while (holder->depth_ > 0 && !holder->values_.contains(name)) {
        holder = holder->enclosing_.get();
    }
    (holder->depth_ > 0 ? holder : this)->values_[name] = std::move(value);
}

}  // namespace alvo::print2
