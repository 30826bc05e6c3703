/*
 * Reads text fields, cuts parts out of them, turns them into numbers and checks them against
 * patterns. The field methods get the text with getString and hand its open and not-relevant
 * states on to the result, so later checks still see them. textAlsZahl builds on teilText, and the
 * comparisons for QIMString unwrap the plain text and end in one shared overload.
 */
#include <stdexcept>

#include "comp/base/Ascii.h"
#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/values/basic/Regex.h"
#include "comp/noktrarules/values/operators/RuntimeController.h"

namespace noktrarules_27_0 {

namespace {

/// A number taken from a text can only grow when the field gets filled.
QIMRationalNumber mitZustandVon(const QIMString& text, const RationalNumber& zahl) {
    return QIMRationalNumber(zahl, text.isNichtPruefungsrelevant(), text.isOffen());
}

}  // namespace

// An empty text fits every pattern, and the regex is not even fetched for it.
Bedingungswert RuntimeController::entsprichtMuster(const QIMString& wert, std::string_view muster) {
    return wert.getWert().empty() || holeRegex(muster).matches(wert.getWert()) ? WAHR : FALSCH;
}

const Regex& RuntimeController::holeRegex(std::string_view muster) {
    return Regex::cached(muster);
}

Bedingungswert RuntimeController::vergleiche(std::int32_t code, std::string_view a, std::string_view b) {
    return vergleicheTexte(code, a, b) ? FALSCH : WAHR;
}

Bedingungswert RuntimeController::vergleiche(std::int32_t code, const QIMString& a, std::string_view b) {
    return vergleiche(code, a.getWert(), b);
}

Bedingungswert RuntimeController::vergleiche(std::int32_t code, std::string_view a, const QIMString& b) {
    return vergleiche(code, a, b.getWert());
}

Bedingungswert RuntimeController::vergleiche(std::int32_t code, const QIMString& a, const QIMString& b) {
    return vergleiche(code, a.getWert(), b.getWert());
}

// `von` counts from 0 and `bis` is exclusive; a `bis` below `von` means up to the end. From
// "ABCDEF", 2 and 4 give "CD", while 2 and 0 give "CDEF". A text shorter than `bis` gives an empty
// part and no error.
QIMString RuntimeController::teilText(const IdentifierSicht& feld, std::size_t von, std::size_t bis) const {
    const QIMString text = getString(feld);
    std::string teil;
    if (text.laenge() != 0 && bis <= text.laenge()) {
        // As `bis` is within the text here, this can only happen in the form that reads to the
        // end. A `von` equal to the length is allowed and gives an empty part.
        if (von > text.laenge()) {
            throw std::runtime_error(alvo::concat("Der Teiltext ab Stelle ", von,
                                                  " beginnt hinter dem Ende des Textes der Länge "_l9,
                                                  text.laenge(), '.'));
        }
        teil = text.getWert().substr(von, bis < von ? std::string::npos : bis - von);
    }
    return {std::move(teil), text.isOffen(), text.isNichtPruefungsrelevant()};
}

QIMRationalNumber RuntimeController::textAlsZahl(const IdentifierSicht& feld, std::size_t von,
                                                 std::size_t bis) const {
    const QIMString teil = teilText(feld, von, bis);
    const bool nurZiffern = std::ranges::all_of(teil.getWert(), alvo::ascii::isDigit);
    // A part with any character other than a digit becomes the default number, but still carries
    // the states of the text.
    return mitZustandVon(teil, nurZiffern ? RationalNumber(teil.getWert()) : RationalNumber());
}

QIMRationalNumber RuntimeController::laenge(const IdentifierSicht& feld) const {
    const QIMString text = getString(feld);
    return mitZustandVon(text, RationalNumber(static_cast<std::int64_t>(text.laenge())));
}

}  // namespace noktrarules_27_0
