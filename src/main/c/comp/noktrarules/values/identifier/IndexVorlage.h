#pragma once

#include "comp/noktrarules/values/identifier/IndexKombinationen.h"

namespace noktrarules_27_0 {

/// The token that takes the current row's index at its position.
inline constexpr std::string_view kTokenAktuelleZeile = "e";

/// The index tokens of an identifier text, read once to be used with any row: "3", "1-4", "-2" or "e".
class IndexVorlage {
public:
    /// Any other token throws `std::runtime_error`.
    explicit IndexVorlage(std::span<const std::string> tokens);

    /// An "e" beyond the row throws `std::runtime_error`.
    IndexKombinationen fuerZeile(IndexSicht zeile) const;

    /// Here "e", and "-2" behind the USB position, throw `std::runtime_error`.
    IndexKombinationen ohneZeile() const;

    /// The bounds with 0 for every "e"; good for what does not depend on the row, such as the number of rows.
    const IndexKombinationen& getGrenzen() const { return grenzen_; }

    /// Whether the tokens name one row, and the same whatever the current row is.
    bool istFesteZeile() const { return !brauchtZeile_ && !hatBereich_; }

private:
    IndexKombinationen grenzen_;
    std::vector<std::size_t> positionenAusZeile_;
    bool brauchtZeile_ = false;
    bool hatBereich_ = false;
};

/// A token of an index, a 32-bit integer. Anything else is a fault of the rule that names it, and throws
/// `std::runtime_error`, which the rule catches.
std::int32_t liesIndex(std::string_view token);

/// One position per token, without a filter. They throw what `IndexVorlage` throws.
IndexKombinationen erzeugeIndexKombinationen(const std::vector<std::string>& tokens);
IndexKombinationen erzeugeIndexKombinationen(const std::vector<std::string>& tokens, const IndexListe& zeile);

}  // namespace noktrarules_27_0
