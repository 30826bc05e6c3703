#pragma once

#include <string>

#include "comp/alvoqim2/print/formatter/DefaultFormatter.h"

namespace alvo::print2::businesslogic::formatter {

/// Completes the patterns "MM" and "TT.MM." with the assessment year, and shows "JJJJMMTT" as "TT.MM.JJJJ".
class DatumFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* companion) const override;
};

/// Shows a range as it is. The companion is its digits or, for three fields, days and months of the part that
/// lies in the assessment year.
class DatumBereichFormatter final : public DatumFormatter {
public:
    std::string format(const FieldContext& context, std::string* companion) const override;
};

}  // namespace alvo::print2::businesslogic::formatter
