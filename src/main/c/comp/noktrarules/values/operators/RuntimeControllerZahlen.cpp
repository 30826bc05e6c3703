/*
 * Rounds numbers, takes their absolute value, compares them and reads the first index of a field.
 * The overloads for a field fetch its number with getZahl and pass it to the static overloads, so
 * both ways follow the same rules.
 */
#include "comp/noktrarules/values/identifier/IdentifierHelper.h"
#include "comp/noktrarules/values/operators/RuntimeController.h"

namespace noktrarules_27_0 {

QIMRationalNumber RuntimeController::runden(const QIMRationalNumber& zahl, std::int32_t kommastellen) {
    return zahl.runden(kommastellen);
}

QIMRationalNumber RuntimeController::aufrunden(const QIMRationalNumber& zahl, std::int32_t kommastellen) {
    return zahl.aufrunden(kommastellen);
}

QIMRationalNumber RuntimeController::abrunden(const QIMRationalNumber& zahl, std::int32_t kommastellen) {
    return zahl.abrunden(kommastellen);
}

QIMRationalNumber RuntimeController::betrag(const QIMRationalNumber& zahl) {
    // `abs` would rule out that a 0 shrinks, but an open field stays open in both directions.
    const bool offen = zahl == ZAHL_OFFEN && zahl.kannGroesserWerden() && zahl.kannKleinerWerden();
    // A number is returned untouched only if it equals ZAHL_OFFEN and can move both ways. One that
    // equals it but can move in a single direction still goes through abs().
    return offen ? zahl : zahl.abs();
}

QIMRationalNumber RuntimeController::runden(const IdentifierSicht& feld, std::int32_t kommastellen) const {
    return runden(getZahl(feld), kommastellen);
}

QIMRationalNumber RuntimeController::aufrunden(const IdentifierSicht& feld, std::int32_t kommastellen) const {
    return aufrunden(getZahl(feld), kommastellen);
}

QIMRationalNumber RuntimeController::abrunden(const IdentifierSicht& feld, std::int32_t kommastellen) const {
    return abrunden(getZahl(feld), kommastellen);
}

QIMRationalNumber RuntimeController::betrag(const IdentifierSicht& feld) const {
    return betrag(getZahl(feld));
}

// The verdict of vergleicheZahlen is passed on unchanged, including any uncertainty it expresses.
Bedingungswert RuntimeController::vergleiche(std::int32_t code, const QIMRationalNumber& a,
                                             const QIMRationalNumber& b) {
    return vergleicheZahlen(code, a, b);
}

// The index is given only for a field that has a value. Otherwise the result is the not-relevant
// number and not 0, so callers can't mistake it for an index.
QIMRationalNumber RuntimeController::ersterIndex(const IdentifierSicht& feld) const {
    return wertStatus(feld) == kHatWert ? QIMRationalNumber(indexAn(feld.indices, 0))
                                        : ZAHL_NICHT_PRUEFUNGSRELEVANT;
}

}  // namespace noktrarules_27_0
