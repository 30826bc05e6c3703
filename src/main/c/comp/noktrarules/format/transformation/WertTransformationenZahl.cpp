/*
 * Converts the text of a decimal number from the form of a source field into that of a target
 * field. The source's separator first becomes a comma, then `rechne` rounds, changes the sign,
 * puts in a constant or only pads with zeros. A negative result can then be replaced by zero, and
 * the comma becomes the target's separator as the last step. The target's field properties decide
 * how many decimals are written.
 */
#include <algorithm>
#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/format/transformation/FeldEigenschaften.h"
#include "comp/noktrarules/format/transformation/WertTransformationen.h"
#include "comp/noktrarules/values/basic/RationalNumber.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

using enum Konvertierungsart;

namespace {

/// What `RationalNumber` writes. Numbers have it here until they get the target's separator.
constexpr char kKomma = ',';

// Both stay 0 for a target that is neither number nor money field. `mindestens` 0 means that no
// number of decimals is fixed.
struct Stellen {
    int mindestens = 0;
    int hoechstens = 0;
};

Stellen nachkommastellenVon(const IMetaFeld* feld) {
    if (!hatFeldtyp(feld, {kTypZahl, kTypGeldBetragMitCent, kTypGeldBetragOhneCent})) {
        return {};
    }
    return {feldEigenschaft<int>(feld, IMetaFeld::KEY_Nachkommastellen),
            feldEigenschaft<int>(feld, IMetaFeld::KEY_MaxNachkommastellen)};
}

int zaehleNachkommastellen(std::string_view text) {
    const std::size_t trenner = text.find_first_of(".,");
    return trenner == text.npos ? 0 : static_cast<int>(text.size() - trenner - 1);
}

std::string mitNachkommastellen(std::string text, int stellen) {
    // The comma must be there before the zeros: "5" with two decimals becomes "5," and then
    // "5,00". A text with more decimals than asked is not cut.
    if (stellen > 0 && text.find_first_of(".,") == std::string::npos) {
        text += kKomma;
    }
    return text.append(std::max(stellen - zaehleNachkommastellen(text), 0), '0');
}

/// A target without a fixed number of decimals keeps as many of the value's as it takes.
std::string mitAnderemVorzeichen(const std::string& text, Stellen stellen) {
    const RationalNumber zahl = -RationalNumber(text);
    if (stellen.mindestens != 0) {
        return zahl.toString(stellen.mindestens, kKaufmaennisch);
    }
    // The value 1,2345 with `hoechstens` 2 is written with min(4, 2) = 2 decimals.
    return entferneNachkommaNullen(
        zahl.toString(std::min(zaehleNachkommastellen(text), stellen.hoechstens), kKaufmaennisch), 0);
}

std::string rechne(const std::string& text, const KonvertierungsInformation& information, Stellen stellen) {
    // The value is rounded to a whole number before the sign is applied, so the mode judges the
    // value as it came in.
    const auto gerundet = [&](Rundungsmodus modus, int vorzeichen) {
        return (RationalNumber(text).runde(0, modus) * vorzeichen).toString(stellen.mindestens, modus);
    };
    switch (information.konvertierungsart) {
        case NONE:
            return mitNachkommastellen(text, stellen.mindestens);
        case RUNDEN:
            return gerundet(kKaufmaennisch, 1);
        case AUFRUNDEN:
            return gerundet(kAufrunden, 1);
        case ABRUNDEN:
            return gerundet(kAbrunden, 1);
        case VORZEICHEN_WECHSEL:
            return mitAnderemVorzeichen(text, stellen);
        case RUNDEN_UND_VORZEICHEN_WECHSEL:
            return gerundet(kKaufmaennisch, -1);
        case AUFRUNDEN_UND_VORZEICHEN_WECHSEL:
            return gerundet(kAufrunden, -1);
        case ABRUNDEN_UND_VORZEICHEN_WECHSEL:
            return gerundet(kAbrunden, -1);
        // The text is ignored, but the constant still passes the test for a minus sign and the
        // change of separator in `transformiereWert`.
        case KONSTANTE_ZUORDNUNG:
            return information.konstante;
        default:
            throw std::runtime_error(
                alvo::concat("Konvertierungsart '", static_cast<int>(information.konvertierungsart),
                             "' für Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt."_l9));
    }
}

}  // namespace

std::string WertTransformationZahl::transformiereWert(const std::string& wert,
                                                      const KonvertierungsInformation& information,
                                                      const IMetaFeld* quelle, const IMetaFeld* ziel) const {
    const Stellen stellen = nachkommastellenVon(ziel);
    const char quellTrenner = feldEigenschaft<char>(quelle, IMetaFeld::KEY_DezimalTrenner);
    const char zielTrenner = feldEigenschaft<char>(ziel, IMetaFeld::KEY_DezimalTrenner);

    std::string ergebnis = rechne(ersetzeZeichen(wert, quellTrenner, kKomma), information, stellen);
    // The test sees the result, not the input: with a change of sign, 5 turns into -5 and then
    // zero, while -5 stays 5. With `mindestens` 2 the zero is "0,00".
    if (information.negativeWerteAufNull && ergebnis.find('-') != std::string::npos) {
        ergebnis = mitNachkommastellen("0", stellen.mindestens);
    }
    return ersetzeZeichen(ergebnis, kKomma, zielTrenner);
}

auto WertTransformationZahl::getErlaubteKonvertierungsarten() const -> const Konvertierungsarten& {
    static const Konvertierungsarten arten{
        NONE,      VORZEICHEN_WECHSEL,
        RUNDEN,    RUNDEN_UND_VORZEICHEN_WECHSEL,
        AUFRUNDEN, AUFRUNDEN_UND_VORZEICHEN_WECHSEL,
        ABRUNDEN,  ABRUNDEN_UND_VORZEICHEN_WECHSEL,
    };
    return arten;
}

}  // namespace noktrarules_27_0
