#pragma once

#include <map>
#include <string>
#include <variant>

#include "host/api/print/BaseObject.h"

namespace alvo::print2 {

/// The variables of one scope. Scopes nest, and the outermost is the global one.
///
/// A read sees the enclosing scopes. A write changes the variable where an enclosing local scope holds it and
/// otherwise makes one that ends with this scope. So a field's variables never reach the next field, while a
/// flag of its block does; a global variable is only ever shadowed.
class ALVO_API FormatStateVariables : public BaseObject {
public:
    explicit FormatStateVariables(BaseIntrusivePtr<FormatStateVariables> enclosing = nullptr);

    bool hasVariable(const std::string& name) const;

    /// A number reads as its decimal text. False leaves `value` as it was.
    bool getStringVariable(const std::string& name, std::string& value) const;

    /// False, with `value` as it was, unless the variable holds an int.
    bool getIntVariable(const std::string& name, int& value) const;

    void setStringVariable(const std::string& name, const std::string& value) { set(name, value); }
    void setIntVariable(const std::string& name, int value) { set(name, value); }
    void setUnsignedVariable(const std::string& name, unsigned value) { set(name, value); }

    /// How deep the scope lies; 0 for the global one.
    int getContextId() const { return depth_; }

private:
    using Value = std::variant<std::string, int, unsigned>;

    const Value* find(const std::string& name) const;
    void set(const std::string& name, Value value);

    BaseIntrusivePtr<FormatStateVariables> enclosing_;
    int depth_;
    std::map<std::string, Value> values_;
};

}  // namespace alvo::print2
