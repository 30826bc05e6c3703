#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace noktrarules_27_0 {

/// An invalid number was asked for its integer value. Dividing by zero itself throws nothing.
class DivisionByZero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The rounding modes. Any other number rounds like `kKaufmaennisch`.
enum Rundungsmodus : std::int32_t {
    kKaufmaennisch = 0,  ///< Half away from zero.
    kAufrunden = 1,      ///< Towards plus infinity.
    kAbrunden = 2,       ///< Towards minus infinity.
};

/// An exact fraction of two 64-bit integers, or the invalid number.
///
/// A division by zero, an invalid operand and a result that does not fit in lowest terms all give the invalid
/// number. Every comparison with it is false, `!=` included. Zero keeps its denominator: 1/2 - 1/2 is 0/2.
class RationalNumber {
public:
    constexpr RationalNumber() = default;
    constexpr RationalNumber(std::int32_t wert) : zaehler_(wert) {}
    constexpr RationalNumber(std::uint32_t wert) : zaehler_(wert) {}
    constexpr RationalNumber(std::int64_t wert) : zaehler_(wert) {}
    RationalNumber(std::int32_t zaehler, std::int32_t nenner);

    /// Stores the fraction as it is; `nenner` must not be negative.
    constexpr RationalNumber(std::int64_t zaehler, std::int64_t nenner, bool gekuerzt, bool wertUngueltig)
        : zaehler_(zaehler),
          nenner_(nenner),
          gekuerzt_(gekuerzt),
          wertUngueltig_(wertUngueltig || nenner == 0) {}

    /// Reads leniently: "," or "." starts the decimals, a "-" anywhere negates, anything else is skipped.
    explicit RationalNumber(std::string_view dezimaltext);

    /// A copy is always in lowest terms.
    constexpr RationalNumber(const RationalNumber& other) { *this = other; }
    constexpr RationalNumber& operator=(const RationalNumber& other) {
        zaehler_ = other.zaehler_;
        nenner_ = other.nenner_;
        gekuerzt_ = other.gekuerzt_;
        wertUngueltig_ = other.wertUngueltig_;
        if (!gekuerzt_) {
            kuerze();
        }
        return *this;
    }

    constexpr std::int64_t getZaehler() const { return zaehler_; }
    constexpr std::int64_t getNenner() const { return nenner_; }
    constexpr bool isGekuerzt() const { return gekuerzt_; }
    constexpr bool isUngueltig() const { return wertUngueltig_; }
    void setUngueltig() { wertUngueltig_ = true; }

    /// Does nothing for a fraction that is marked as reduced, unless forced.
    void kuerze(bool erzwingen = false);

    RationalNumber& operator+=(const RationalNumber& other);
    RationalNumber& operator-=(const RationalNumber& other);
    RationalNumber& operator*=(const RationalNumber& other);
    RationalNumber& operator/=(const RationalNumber& other);
    RationalNumber operator-() const;
    RationalNumber abs() const;
    RationalNumber kehrwert() const;

    /// Throws `std::runtime_error` for a negative number of places.
    RationalNumber runde(std::int32_t kommastellen, std::int32_t modus) const;

    /// Rounded, with exactly that many places after a ",". Throws like `runde`.
    std::string toString(std::int32_t kommastellen, std::int32_t modus) const;

    /// As a fraction: "25/2", "3".
    std::string toString() const;

    /// Truncated towards zero. Throws `DivisionByZero` for the invalid number.
    std::int64_t toInt64() const;

private:
    std::int64_t zaehler_ = 0;
    std::int64_t nenner_ = 1;
    bool gekuerzt_ = true;
    bool wertUngueltig_ = false;
};

inline RationalNumber operator+(RationalNumber a, const RationalNumber& b) {
    return a += b;
}

inline RationalNumber operator-(RationalNumber a, const RationalNumber& b) {
    return a -= b;
}

inline RationalNumber operator*(RationalNumber a, const RationalNumber& b) {
    return a *= b;
}

inline RationalNumber operator/(RationalNumber a, const RationalNumber& b) {
    return a /= b;
}

inline RationalNumber abs(const RationalNumber& zahl) {
    return zahl.abs();
}

bool operator==(const RationalNumber& a, const RationalNumber& b);
bool operator!=(const RationalNumber& a, const RationalNumber& b);
bool operator<(const RationalNumber& a, const RationalNumber& b);
bool operator<=(const RationalNumber& a, const RationalNumber& b);
bool operator>(const RationalNumber& a, const RationalNumber& b);
bool operator>=(const RationalNumber& a, const RationalNumber& b);

std::ostream& operator<<(std::ostream& out, const RationalNumber& zahl);

/// The greatest common divisor, but 0 when either number is 0.
std::int64_t ggT(std::int64_t a, std::int64_t b);

/// 10 to the power of the absolute value. Throws `std::overflow_error` beyond 18.
std::int64_t zehnHoch(std::int32_t exponent);

}  // namespace noktrarules_27_0
