#pragma once

#include <map>
#include <string>
#include <utility>

namespace alvo::print2 {

/// Texts by name: the parameters of a template element, or what a fixation exports.
class SimplyTypedMap {
public:
    using Entries = std::map<std::string, std::string>;

    SimplyTypedMap() = default;
    explicit SimplyTypedMap(Entries entries) : entries_(std::move(entries)) {}

    /// False leaves `value` as it was.
    bool getStringVariable(const std::string& name, std::string& value) const {
        const auto entry = entries_.find(name);
        if (entry != entries_.end()) {
            value = entry->second;
        }
        return entry != entries_.end();
    }

    void setStringVariable(const std::string& name, const std::string& value) { entries_[name] = value; }

    const Entries& getEntries() const { return entries_; }

private:
    Entries entries_;
};

}  // namespace alvo::print2
