#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "comp/noktrarules/format/verifier/ustid/IUstIdNrValidator.h"

namespace noktrarules_27_0 {

/// The member states' rules by prefix, each created when it is first asked for.
class UstIdNrValidatorRegistry {
public:
    static UstIdNrValidatorRegistry& getInstance();

    /// Belongs to the registry; null for a prefix of no member state.
    const IUstIdNrValidator* getUstIdNrValidator(std::string_view praefix);

    /// Null for a prefix of no member state.
    static std::unique_ptr<IUstIdNrValidator> createUstIdNrValidator(std::string_view praefix);

private:
    std::map<std::string, std::unique_ptr<IUstIdNrValidator>, std::less<>> validatoren_;
};

}  // namespace noktrarules_27_0
