#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "comp/alvoqim2/print/formatter/FieldContext.h"
#include "comp/util/StringHelpers.h"

namespace alvo::print2::businesslogic::formatter {

/// Turns the value of a field into the text that stands on the page. No formatter has any state.
class Formatter : public BaseObject {
public:
    /// The display text. `companion`, unless null, receives the plain text that goes beside the Kennzahl.
    /// Throws `std::out_of_range` for a value that is too short for its format.
    virtual std::string format(const FieldContext& context, std::string* companion) const = 0;

protected:
    static void setCompanion(std::string* companion, std::string text) {
        if (companion != nullptr) {
            *companion = std::move(text);
        }
    }
};

inline std::string nurZiffern(std::string_view text) {
    return util::digitsOnly(text);
}

}  // namespace alvo::print2::businesslogic::formatter
