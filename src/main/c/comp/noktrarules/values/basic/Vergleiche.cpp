#include "comp/noktrarules/values/basic/Vergleiche.h"

#include <optional>
#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/noktrarules/values/basic/NichtVorhanden.h"

namespace noktrarules_27_0 {
namespace {

/// Holds a product of two 64-bit integers, and the difference of two such products.
__extension__ using Wide = __int128;

/// Nothing for a code that is none of the six plain relations.
template <typename Wert>
std::optional<bool> relationGilt(std::int32_t code, const Wert& a, const Wert& b) {
    switch (code) {
        case kKleinerGleich:
            return a <= b;
        case kGleich:
            return a == b;
        case kGroesserGleich:
            return a >= b;
        case kUngleich:
            return a != b;
        case kKleiner:
            return a < b;
        case kGroesser:
            return a > b;
        default:
            return std::nullopt;
    }
}

std::optional<std::int32_t> toleranz(std::int32_t code) {
    constexpr std::int32_t kToleranzen[] = {10, 5, 2, 1};
    if (code < kToleranz10 || code > kToleranz1) {
        return std::nullopt;
    }
    return kToleranzen[code - kToleranz10];
}

[[noreturn]] void throwUnbekannt(std::int32_t code, std::string_view ende) {
    throw std::runtime_error(
        alvo::concat("Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <", code, '>', ende));
}

/// Whether two valid numbers lie at most `abstand` apart, decided on the cross products, so that it holds
/// also where a - b does not fit. Both products are below 2^126, so their difference fits; `abstand` times
/// the product of the denominators might not, so the difference is divided instead.
bool liegenHoechstens(std::int32_t abstand, const RationalNumber& a, const RationalNumber& b) {
    const Wide zaehler = Wide{a.getZaehler()} * b.getNenner() - Wide{b.getZaehler()} * a.getNenner();
    const Wide nenner = Wide{a.getNenner()} * b.getNenner();
    const Wide betrag = zaehler < 0 ? -zaehler : zaehler;
    const Wide vielfaches = betrag / abstand;
    return vielfaches < nenner || (vielfaches == nenner && betrag % abstand == 0);
}

bool giltFuerZahlen(std::int32_t code, const RationalNumber& a, const RationalNumber& b) {
    if (const std::optional<bool> gilt = relationGilt(code, a, b)) {
        return *gilt;
    }
    if (const std::optional<std::int32_t> abstand = toleranz(code)) {
        const RationalNumber differenz = abs(a - b);
        return differenz.isUngueltig() ? liegenHoechstens(*abstand, a, b) : differenz <= *abstand;
    }
    throwUnbekannt(code, "");
}

Bedingungswert unsicherWenn(bool heilbar) {
    return heilbar ? UNSICHER : FALSCH;
}

/// For `kleiner`, which would have to catch up with `groesser`.
Bedingungswert bewerteRueckstand(const QIMRationalNumber& kleiner, const QIMRationalNumber& groesser) {
    return unsicherWenn(kleiner.kannGroesserWerden() || groesser.kannKleinerWerden());
}

}  // namespace

Bedingungswert vergleicheZahlen(std::int32_t code, const QIMRationalNumber& a, const QIMRationalNumber& b) {
    if (a.isUngueltig() || b.isUngueltig() || a.isNichtPruefungsrelevant() || b.isNichtPruefungsrelevant() ||
        giltFuerZahlen(code, a.getZahl(), b.getZahl())) {
        return WAHR;
    }
    switch (code) {
        case kKleinerGleich:
        case kKleiner:
            return bewerteRueckstand(b, a);
        case kGroesserGleich:
        case kGroesser:
            return bewerteRueckstand(a, b);
        case kUngleich:
            return unsicherWenn(a.kannSichAendern() || b.kannSichAendern());
        default:
            return bewerteUnsicherheit(a, b);
    }
}

bool vergleicheDaten(std::int32_t code, std::int32_t a, std::int32_t b) {
    if (a == kNichtVorhanden || b == kNichtVorhanden) {
        return false;
    }
    if (const std::optional<bool> gilt = relationGilt(code, a, b)) {
        return !*gilt;
    }
    throwUnbekannt(code, "\n");
}

bool vergleicheTexte(std::int32_t code, std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) {
        return false;
    }
    if (const std::optional<bool> gilt = relationGilt(code, a, b)) {
        if (code != kGleich && code != kUngleich) {
            throw std::runtime_error(
                "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
        }
        return !*gilt;
    }
    if (toleranz(code)) {
        throw std::runtime_error(
            "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
    }
    throwUnbekannt(code, "\n");
}

Bedingungswert bewerteUnsicherheit(const QIMRationalNumber& a, const QIMRationalNumber& b) {
    return a < b ? bewerteRueckstand(a, b) : bewerteRueckstand(b, a);
}

}  // namespace noktrarules_27_0
