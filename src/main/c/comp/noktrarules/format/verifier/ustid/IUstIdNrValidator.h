#pragma once

#include <string>
#include <string_view>

namespace noktrarules_27_0 {

/// One member state's rule for its VAT identification numbers.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;

    /// Takes the number without its prefix. Whatever the text, it never throws.
    virtual bool istGueltig(std::string_view nummer) const = 0;

    /// The prefix, which for Greece is "EL".
    virtual std::string getLaenderkennung() const = 0;
};

}  // namespace noktrarules_27_0
