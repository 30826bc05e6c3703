#pragma once

#include <string>
#include <string_view>

#include "comp/alvoqim2/print/formatter/Formatter.h"

namespace alvo::print2::businesslogic::formatter {

/// Shows a number with a decimal comma and thousands points. The unit "ha/a/m" makes it an area; the unit
/// "JJJJ" makes it a year, which stays as it is and leaves the companion untouched.
class ZahlFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* companion) const override;

    static std::string punktZuKomma(std::string_view zahl);

    /// A number without a comma counts cents: "12345" gives "123,45" and "-5" gives "-0,05". One with a comma
    /// is filled up to two decimals.
    static std::string formatCent(std::string_view zahl);

    /// Square metres as hectares, ares and square metres: "12345" gives "1/23/45".
    static std::string formatHaAM(std::string_view quadratmeter);

    /// "-1234567,89" gives "-1.234.567,89". Throws `std::out_of_range` for the empty text.
    static std::string formatTausender(std::string_view zahl);
};

class GeldMitCentFormatter final : public ZahlFormatter {};

class GeldOhneCentFormatter final : public ZahlFormatter {};

}  // namespace alvo::print2::businesslogic::formatter
