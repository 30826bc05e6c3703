#include "comp/noktrarules/values/basic/QIMRationalNumber.h"

#include <ostream>

namespace noktrarules_27_0 {
namespace {

/// The directions in which a result may still move.
struct Spielraum {
    bool groesser;
    bool kleiner;
};

QIMRationalNumber ergebnis(const QIMRationalNumber& a, const QIMRationalNumber& b, const RationalNumber& zahl,
                           Spielraum spielraum) {
    if (a.isUngueltig() || b.isUngueltig() || zahl.isUngueltig()) {
        return ZAHL_UNGUELTIG;
    }
    return QIMRationalNumber(zahl, a.isNichtPruefungsrelevant() || b.isNichtPruefungsrelevant(),
                             spielraum.groesser, spielraum.kleiner);
}

/// A product moves with one factor where the other is positive or may grow, and against it where the other is
/// negative or may shrink.
Spielraum spielraumDurch(const QIMRationalNumber& faktor, const QIMRationalNumber& anderer) {
    const bool mit = anderer.isPositiv() || anderer.kannGroesserWerden();
    const bool gegen = anderer.isNegativ() || anderer.kannKleinerWerden();
    return {(mit && faktor.kannGroesserWerden()) || (gegen && faktor.kannKleinerWerden()),
            (mit && faktor.kannKleinerWerden()) || (gegen && faktor.kannGroesserWerden())};
}

Spielraum spielraumDesProdukts(const QIMRationalNumber& a, const QIMRationalNumber& b) {
    const Spielraum durchA = spielraumDurch(a, b);
    const Spielraum durchB = spielraumDurch(b, a);
    return {durchA.groesser || durchB.groesser, durchA.kleiner || durchB.kleiner};
}

}  // namespace

QIMRationalNumber::QIMRationalNumber(const QIMString& text)
    : QIMRationalNumber(text.isOffen() || text.isNichtPruefungsrelevant() ? RationalNumber()
                                                                          : RationalNumber(text.getWert()),
                        text.isNichtPruefungsrelevant(), text.isOffen(), text.isOffen()) {}

void QIMRationalNumber::set(const RationalNumber& zahl, bool nichtPruefungsrelevant, bool kannGroesserWerden,
                            bool kannKleinerWerden) {
    *this = QIMRationalNumber(zahl, nichtPruefungsrelevant, kannGroesserWerden, kannKleinerWerden);
}

QIMRationalNumber QIMRationalNumber::operator+(const QIMRationalNumber& other) const {
    const bool groesser = kannGroesserWerden_ || other.kannGroesserWerden_;
    const bool kleiner = kannKleinerWerden_ || other.kannKleinerWerden_;
    return ergebnis(*this, other, zahl_ + other.zahl_, {groesser, kleiner});
}

QIMRationalNumber QIMRationalNumber::operator-(const QIMRationalNumber& other) const {
    const bool groesser = kannGroesserWerden_ || other.kannKleinerWerden_;
    const bool kleiner = kannKleinerWerden_ || other.kannGroesserWerden_;
    return ergebnis(*this, other, zahl_ - other.zahl_, {groesser, kleiner});
}

QIMRationalNumber QIMRationalNumber::operator*(const QIMRationalNumber& other) const {
    return ergebnis(*this, other, zahl_ * other.zahl_, spielraumDesProdukts(*this, other));
}

QIMRationalNumber QIMRationalNumber::operator/(const QIMRationalNumber& other) const {
    return ergebnis(*this, other, zahl_ / other.zahl_, spielraumDesProdukts(*this, other.kehrwert()));
}

QIMRationalNumber QIMRationalNumber::min(const QIMRationalNumber& other) const {
    const QIMRationalNumber& kleinere = *this < other ? *this : other;
    return ergebnis(*this, other, kleinere.zahl_,
                    {kleinere.kannGroesserWerden_, kannKleinerWerden_ || other.kannKleinerWerden_});
}

QIMRationalNumber QIMRationalNumber::max(const QIMRationalNumber& other) const {
    const QIMRationalNumber& groessere = *this > other ? *this : other;
    return ergebnis(*this, other, groessere.zahl_,
                    {kannGroesserWerden_ || other.kannGroesserWerden_, groessere.kannKleinerWerden_});
}

QIMRationalNumber QIMRationalNumber::abs() const {
    const bool kannZurNull = (isPositiv() && kannKleinerWerden_) || (isNegativ() && kannGroesserWerden_);
    return ergebnis(*this, *this, zahl_.abs(), {kannSichAendern(), kannZurNull});
}

QIMRationalNumber QIMRationalNumber::kehrwert() const {
    return QIMRationalNumber(zahl_.kehrwert(), nichtPruefungsrelevant_,
                             kannKleinerWerden_ || (isNegativ() && kannGroesserWerden_),
                             kannGroesserWerden_ || (isPositiv() && kannKleinerWerden_));
}

QIMRationalNumber QIMRationalNumber::runde(std::int32_t kommastellen, std::int32_t modus) const {
    if (isUngueltig()) {
        return ZAHL_UNGUELTIG;
    }
    return ergebnis(*this, *this, zahl_.runde(kommastellen, modus),
                    {kannGroesserWerden_, kannKleinerWerden_});
}

std::ostream& operator<<(std::ostream& out, const QIMRationalNumber& zahl) {
    return out << "[zahl: " << zahl.getZahl()
               << ";nichtPruefungsrelevant: " << int{zahl.isNichtPruefungsrelevant()}
               << ";kannGroesserWerden: " << int{zahl.kannGroesserWerden()}
               << ";kannKleinerWerden: " << int{zahl.kannKleinerWerden()} << ']';
}

}  // namespace noktrarules_27_0
