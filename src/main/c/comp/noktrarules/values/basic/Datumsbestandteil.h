#pragma once

#include <string>
#include <string_view>

namespace noktrarules_27_0 {

/// The day, the month or the year of a date.
class Datumsbestandteil {
public:
    static const Datumsbestandteil JAHR;
    static const Datumsbestandteil MONAT;
    static const Datumsbestandteil TAG;

    /// By its German initial 'J', 'M' or 'T'; any other throws `std::runtime_error`.
    static const Datumsbestandteil& fuerZeichen(char zeichen);

    /// The letter in a date format.
    constexpr char getZeichen() const { return zeichen_; }

    /// What stands for the part in a partially known date.
    std::string getUnbekanntWert() const { return std::string(unbekanntWert_); }

    constexpr bool isGleich(const Datumsbestandteil& anderer) const { return zeichen_ == anderer.zeichen_; }
    constexpr bool kommtVorIn(std::string_view format) const { return format.find(zeichen_) != format.npos; }

private:
    constexpr Datumsbestandteil(char zeichen, std::string_view unbekanntWert)
        : zeichen_(zeichen), unbekanntWert_(unbekanntWert) {}

    char zeichen_;
    std::string_view unbekanntWert_;
};

inline constexpr Datumsbestandteil Datumsbestandteil::JAHR{'y', "0000"};
inline constexpr Datumsbestandteil Datumsbestandteil::MONAT{'M', "00"};
inline constexpr Datumsbestandteil Datumsbestandteil::TAG{'d', "00"};

}  // namespace noktrarules_27_0
