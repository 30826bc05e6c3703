#pragma once

#include <cstdint>
#include <string_view>

namespace noktrarules_27_0 {

/// The end of a period that an incomplete date stands for.
class DatumGrenze {
public:
    static const DatumGrenze ANFANG;
    static const DatumGrenze ENDE;

    static constexpr DatumGrenze fromAnfang(bool anfang) { return DatumGrenze(anfang ? 0 : 1); }

    /// The place of this end in a pair of dates.
    constexpr std::int32_t getIndex() const { return index_; }

    /// The month of a date that names none.
    constexpr std::string_view getStandardMonat() const { return index_ == 0 ? "01" : "12"; }

    friend bool operator==(DatumGrenze, DatumGrenze) = default;

private:
    constexpr explicit DatumGrenze(std::int32_t index) : index_(index) {}

    std::int32_t index_;
};

inline constexpr DatumGrenze DatumGrenze::ANFANG = fromAnfang(true);
inline constexpr DatumGrenze DatumGrenze::ENDE = fromAnfang(false);

}  // namespace noktrarules_27_0
