#pragma once

#include <string_view>
#include <vector>

namespace noktrarules_27_0 {

/// What the member states' rules share beyond Pruefziffern.h.
class UstIdNrValidatorBase {
public:
    /// The value of each digit; empty when the text holds anything else.
    static std::vector<int> toZiffern(std::string_view text);

    /// The digit sum of twice the digit.
    static constexpr int luhnVerdopplung(int ziffer) { return 2 * ziffer % 10 + ziffer / 5; }

    /// The check digit that Luhn's procedure appends to these digits.
    static int luhnPruefziffer(std::string_view ziffern);

    /// Whether that day exists in the latest year, up to the current one, that ends in the two digits.
    static bool istGeburtstag(int tag, int monat, int zweistelligesJahr);
};

}  // namespace noktrarules_27_0
