#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "comp/noktrarules/values/basic/QIMString.h"
#include "comp/noktrarules/values/basic/RationalNumber.h"

namespace noktrarules_27_0 {

/// A number as the rules see it: whether it is relevant for the running check, and in which direction it may
/// still move as empty fields get filled. Arithmetic carries that state on; comparisons ignore it.
///
/// An invalid operand or result gives `ZAHL_UNGUELTIG`, except in `kehrwert`, which keeps the state.
class QIMRationalNumber {
public:
    constexpr explicit QIMRationalNumber(const RationalNumber& zahl, bool nichtPruefungsrelevant = false,
                                         bool kannGroesserWerden = false, bool kannKleinerWerden = false)
        : zahl_(zahl),
          nichtPruefungsrelevant_(nichtPruefungsrelevant),
          kannGroesserWerden_(kannGroesserWerden),
          kannKleinerWerden_(kannKleinerWerden) {}
    constexpr explicit QIMRationalNumber(std::int32_t zahl, bool nichtPruefungsrelevant = false,
                                         bool kannGroesserWerden = false, bool kannKleinerWerden = false)
        : QIMRationalNumber(RationalNumber(zahl), nichtPruefungsrelevant, kannGroesserWerden,
                            kannKleinerWerden) {}

    /// A wider integer would be cut off silently: pass it as a `RationalNumber`.
    explicit QIMRationalNumber(std::int64_t, bool = false, bool = false, bool = false) = delete;

    explicit QIMRationalNumber(std::string_view dezimaltext) : zahl_(dezimaltext) {}

    /// An open text is a 0 that may move either way; one that is not relevant is a 0 that is not relevant.
    explicit QIMRationalNumber(const QIMString& text);

    constexpr QIMRationalNumber(const QIMRationalNumber&) = default;
    constexpr QIMRationalNumber& operator=(const QIMRationalNumber&) = default;
    // g++ 12 rejects constants of a class whose virtual destructor is defaulted.
    constexpr virtual ~QIMRationalNumber() {}

    const RationalNumber& getZahl() const { return zahl_; }
    bool isNichtPruefungsrelevant() const { return nichtPruefungsrelevant_; }
    bool kannGroesserWerden() const { return kannGroesserWerden_; }
    bool kannKleinerWerden() const { return kannKleinerWerden_; }
    bool kannSichAendern() const { return kannGroesserWerden_ || kannKleinerWerden_; }
    bool isUngueltig() const { return zahl_.isUngueltig(); }
    bool isNegativ() const { return zahl_ < 0; }
    bool isPositiv() const { return zahl_ > 0; }

    void set(const RationalNumber& zahl, bool nichtPruefungsrelevant, bool kannGroesserWerden,
             bool kannKleinerWerden);

    bool operator==(const QIMRationalNumber& other) const { return zahl_ == other.zahl_; }
    bool operator!=(const QIMRationalNumber& other) const { return zahl_ != other.zahl_; }
    bool operator<(const QIMRationalNumber& other) const { return zahl_ < other.zahl_; }
    bool operator<=(const QIMRationalNumber& other) const { return zahl_ <= other.zahl_; }
    bool operator>(const QIMRationalNumber& other) const { return zahl_ > other.zahl_; }
    bool operator>=(const QIMRationalNumber& other) const { return zahl_ >= other.zahl_; }

    QIMRationalNumber operator+(const QIMRationalNumber& other) const;
    QIMRationalNumber operator-(const QIMRationalNumber& other) const;
    QIMRationalNumber operator*(const QIMRationalNumber& other) const;
    QIMRationalNumber operator/(const QIMRationalNumber& other) const;

    /// On a tie both choose `other`.
    QIMRationalNumber min(const QIMRationalNumber& other) const;
    QIMRationalNumber max(const QIMRationalNumber& other) const;
    QIMRationalNumber abs() const;
    QIMRationalNumber kehrwert() const;

    /// `modus` is a `Rundungsmodus`. A valid number throws `std::runtime_error` for negative places.
    QIMRationalNumber runde(std::int32_t kommastellen, std::int32_t modus) const;
    QIMRationalNumber runden(std::int32_t kommastellen) const { return runde(kommastellen, kKaufmaennisch); }
    QIMRationalNumber aufrunden(std::int32_t kommastellen) const { return runde(kommastellen, kAufrunden); }
    QIMRationalNumber abrunden(std::int32_t kommastellen) const { return runde(kommastellen, kAbrunden); }

    /// Throws `DivisionByZero` for the invalid number.
    std::int64_t toInt64() const { return zahl_.toInt64(); }

private:
    RationalNumber zahl_;
    bool nichtPruefungsrelevant_ = false;
    bool kannGroesserWerden_ = false;
    bool kannKleinerWerden_ = false;
};

std::ostream& operator<<(std::ostream& out, const QIMRationalNumber& zahl);

inline constexpr QIMRationalNumber ZAHL_OFFEN{0, false, true, true};
inline constexpr QIMRationalNumber ZAHL_NICHT_PRUEFUNGSRELEVANT{0, true, false, false};
inline constexpr QIMRationalNumber ZAHL_UNGUELTIG{RationalNumber(0, 0, true, true)};

}  // namespace noktrarules_27_0
