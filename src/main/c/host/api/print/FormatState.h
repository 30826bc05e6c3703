#pragma once

#include <map>
#include <string>

#include "host/api/print/FormatStateVariables.h"

namespace alvo::print2 {

/// What the print classes see of a running printout: its variables and its services.
class ALVO_API FormatState {
public:
    enum variable_scope_t : int { kGlobalScope = 1, kLocalScope = 2 };

    /// While one of these lives, the local store is a new scope inside the one before.
    class ALVO_API LocalScope {
    public:
        explicit LocalScope(FormatState& state);
        ~LocalScope();
        LocalScope(const LocalScope&) = delete;
        LocalScope& operator=(const LocalScope&) = delete;

    private:
        FormatState& state_;
        BaseIntrusivePtr<FormatStateVariables> previous_;
    };

    explicit FormatState(BaseIntrusivePtr<FormatStateVariables> globals = nullptr)
        : globals_(std::move(globals)) {}

    /// False when there is no such store, as for the local one outside any `LocalScope`.
    bool getVariables(variable_scope_t scope, BaseIntrusivePtr<FormatStateVariables>& variables) const;

    /// Null outside any `LocalScope`.
    const BaseIntrusivePtr<FormatStateVariables>& getLocals() const { return locals_; }

    /// Null when there is none of that name.
    BaseIntrusivePtr<BaseObject> getService(const std::string& name) const;
    void setService(const std::string& name, BaseIntrusivePtr<BaseObject> service);

private:
    BaseIntrusivePtr<FormatStateVariables> globals_;
    BaseIntrusivePtr<FormatStateVariables> locals_;
    std::map<std::string, BaseIntrusivePtr<BaseObject>> services_;
};

}  // namespace alvo::print2
