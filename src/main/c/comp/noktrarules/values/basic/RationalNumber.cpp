#include "comp/noktrarules/values/basic/RationalNumber.h"

#include <algorithm>
#include <compare>
#include <numeric>
#include <ostream>
#include <utility>

#include "comp/base/Ascii.h"
#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"

namespace noktrarules_27_0 {
namespace {

/// Holds the sum of two products of 64-bit integers.
__extension__ using Wide = __int128;

constexpr std::int32_t kMaxZehnerExponent = 18;
/// The largest power of ten that a wide number holds with room for one more digit.
constexpr std::int32_t kMaxWideZehnerExponent = 37;
/// The decimals of a fraction with a 64-bit denominator end within 62 places or never: such a denominator has
/// at most 62 factors 2 and 27 factors 5.
constexpr std::int32_t kLetzteEndlicheStelle = 62;
constexpr std::string_view kUngueltigerWert = "Ungültiger Wert"_l9;

bool fits(Wide wert) {
    return wert >= INT64_MIN && wert <= INT64_MAX;
}

Wide betrag(Wide wert) {
    return wert < 0 ? -wert : wert;
}

/// Of two positive numbers. Wide division is slow, so it is used only until both fit a machine word.
Wide gcd(Wide a, Wide b) {
    while (!fits(a) || !fits(b)) {
        if (b == 0) {
            return a;
        }
        a = std::exchange(b, a % b);
    }
    return std::gcd(static_cast<std::int64_t>(a), static_cast<std::int64_t>(b));
}

/// Stores the fraction in lowest terms. Where there is no such number, `ziel` only turns invalid.
RationalNumber& assign(RationalNumber& ziel, Wide zaehler, Wide nenner) {
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    if (zaehler == 0) {
        nenner = fits(nenner) ? nenner : 1;
    } else if (nenner > 1) {
        const Wide teiler = gcd(betrag(zaehler), nenner);
        zaehler /= teiler;
        nenner /= teiler;
    }
    if (ziel.isUngueltig() || nenner == 0 || !fits(zaehler) || !fits(nenner)) {
        ziel.setUngueltig();
    } else {
        ziel = {static_cast<std::int64_t>(zaehler), static_cast<std::int64_t>(nenner), true, false};
    }
    return ziel;
}

/// Passes the invalidity of `b` on to `a` and tells whether there is anything left to compute.
bool bothValid(RationalNumber& a, const RationalNumber& b) {
    if (b.isUngueltig()) {
        a.setUngueltig();
    }
    return !a.isUngueltig();
}

RationalNumber& add(RationalNumber& a, Wide zaehler, std::int64_t nenner) {
    if (a.getNenner() == nenner) {
        return assign(a, a.getZaehler() + zaehler, nenner);
    }
    const std::int64_t teiler = ggT(a.getNenner(), nenner);
    const Wide faktorA = nenner / teiler;
    const Wide faktorB = a.getNenner() / teiler;
    return assign(a, a.getZaehler() * faktorA + zaehler * faktorB, nenner * faktorB);
}

std::partial_ordering compare(const RationalNumber& a, const RationalNumber& b) {
    if (a.isUngueltig() || b.isUngueltig()) {
        return std::partial_ordering::unordered;
    }
    return Wide{a.getZaehler()} * b.getNenner() <=> Wide{b.getZaehler()} * a.getNenner();
}

void requireKommastellen(std::int32_t kommastellen, std::string_view methode) {
    if (kommastellen < 0) {
        throw std::runtime_error(
            alvo::concat("Fehlerhafter Aufruf: die Methode RationalNumber::", methode,
                         " darf nicht mit einem negativen Wert für 'kommastellen' aufgerufen werden."_l9));
    }
}

/// Whether cutting off `rest`/`nenner` of the last place has to be made up for by one more of it.
bool roundsAwayFromZero(std::int32_t modus, bool negativ, Wide rest, Wide nenner) {
    switch (modus) {
        case kAufrunden:
            return rest != 0 && !negativ;
        case kAbrunden:
            return rest != 0 && negativ;
        default:
            return 2 * rest >= nenner;
    }
}

Wide wideZehnHoch(std::int32_t exponent) {
    Wide potenz = 1;
    for (std::int32_t rest = exponent; rest > 0; --rest) {
        potenz *= 10;
    }
    return potenz;
}

/// Rounds a reduced, valid `zahl` to more places than a 64-bit scale has, digit by digit. Only a result whose
/// lowest terms fit is valid: one whose decimals end within the places, or one whose rounded places cancel
/// against enough of the scale.
RationalNumber rundeUeberDieSkala(RationalNumber zahl, std::int32_t kommastellen, std::int32_t modus) {
    const Wide nenner = zahl.getNenner();
    const bool negativ = zahl.getZaehler() < 0;
    const Wide ganz = betrag(zahl.getZaehler()) / nenner;
    Wide rest = betrag(zahl.getZaehler()) % nenner;
    Wide stellen = 0;
    const std::int32_t letzteStelle = std::min(kommastellen, kLetzteEndlicheStelle);
    for (std::int32_t stelle = 1; stelle <= letzteStelle && rest != 0; ++stelle) {
        rest *= 10;
        if (stelle <= kMaxWideZehnerExponent) {
            stellen = stellen * 10 + rest / nenner;
        }
        rest %= nenner;
    }
    if (rest == 0) {
        return zahl;
    }
    // A number with a 64-bit denominator lies farther than 2^-126 from any other such number, and rounding to
    // 38 places moves by less than that.
    if (kommastellen > kMaxWideZehnerExponent) {
        zahl.setUngueltig();
        return zahl;
    }
    // The fraction is above 2^-63, so its first 19 places are not all 0 and `stellen` is positive.
    stellen += roundsAwayFromZero(modus, negativ, rest, nenner) ? 1 : 0;
    const Wide skala = wideZehnHoch(kommastellen);
    const Wide teiler = gcd(stellen, skala);
    const Wide gekuerzterNenner = skala / teiler;
    if (!fits(gekuerzterNenner)) {
        zahl.setUngueltig();
        return zahl;
    }
    const Wide zaehler = ganz * gekuerzterNenner + stellen / teiler;
    return assign(zahl, negativ ? -zaehler : zaehler, gekuerzterNenner);
}

}  // namespace

RationalNumber::RationalNumber(std::int32_t zaehler, std::int32_t nenner)
    : RationalNumber(zaehler, nenner, true, false) {
    assign(*this, zaehler, nenner);
}

RationalNumber::RationalNumber(std::string_view dezimaltext) {
    constexpr Wide kRoomForOneDigit = Wide{1} << 123;
    Wide zaehler = 0;
    Wide nenner = 1;
    bool negativ = false;
    bool nachKomma = false;
    for (const char zeichen : dezimaltext) {
        if (!alvo::ascii::isDigit(zeichen)) {
            negativ |= zeichen == '-';
            nachKomma |= zeichen == ',' || zeichen == '.';
        } else if (std::max(zaehler, nenner) < kRoomForOneDigit) {
            zaehler = zaehler * 10 + (zeichen - '0');
            nenner *= nachKomma ? 10 : 1;
        } else if (zeichen != '0' || !nachKomma) {
            setUngueltig();
        }
    }
    assign(*this, negativ ? -zaehler : zaehler, nenner);
}

void RationalNumber::kuerze(bool erzwingen) {
    if (gekuerzt_ && !erzwingen) {
        return;
    }
    if (const std::int64_t teiler = ggT(zaehler_, nenner_); teiler > 1) {
        zaehler_ /= teiler;
        nenner_ /= teiler;
    }
    gekuerzt_ = true;
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& other) {
    return bothValid(*this, other) ? add(*this, other.zaehler_, other.nenner_) : *this;
}

RationalNumber& RationalNumber::operator-=(const RationalNumber& other) {
    return bothValid(*this, other) ? add(*this, -Wide{other.zaehler_}, other.nenner_) : *this;
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& other) {
    return bothValid(*this, other)
               ? assign(*this, Wide{zaehler_} * other.zaehler_, Wide{nenner_} * other.nenner_)
               : *this;
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& other) {
    return bothValid(*this, other)
               ? assign(*this, Wide{zaehler_} * other.nenner_, Wide{nenner_} * other.zaehler_)
               : *this;
}

RationalNumber RationalNumber::operator-() const {
    RationalNumber ergebnis = *this;
    if (ergebnis.zaehler_ == INT64_MIN) {
        ergebnis.setUngueltig();
    } else {
        ergebnis.zaehler_ = -ergebnis.zaehler_;
    }
    return ergebnis;
}

RationalNumber RationalNumber::abs() const {
    return zaehler_ < 0 ? -*this : *this;
}

RationalNumber RationalNumber::kehrwert() const {
    RationalNumber ergebnis = *this;
    return assign(ergebnis, nenner_, zaehler_);
}

RationalNumber RationalNumber::runde(std::int32_t kommastellen, std::int32_t modus) const {
    requireKommastellen(kommastellen, "runde");
    RationalNumber ergebnis = *this;
    if (wertUngueltig_) {
        return ergebnis;
    }
    const Wide skala = zehnHoch(std::min(kommastellen, kMaxZehnerExponent));
    const Wide skaliert = betrag(zaehler_) * skala;
    const Wide rest = skaliert % nenner_;
    if (rest != 0 && kommastellen > kMaxZehnerExponent) {
        return rundeUeberDieSkala(ergebnis, kommastellen, modus);
    }
    const bool negativ = zaehler_ < 0;
    const Wide gerundet = skaliert / nenner_ + (roundsAwayFromZero(modus, negativ, rest, nenner_) ? 1 : 0);
    return assign(ergebnis, negativ ? -gerundet : gerundet, skala);
}

std::string RationalNumber::toString(std::int32_t kommastellen, std::int32_t modus) const {
    requireKommastellen(kommastellen, "toString");
    const RationalNumber gerundet = runde(kommastellen, modus);
    if (gerundet.wertUngueltig_) {
        return std::string(kUngueltigerWert);
    }
    // Ten times a remainder of a 64-bit denominator fits a wide number.
    const Wide nenner = gerundet.nenner_;
    Wide rest = betrag(gerundet.zaehler_);
    std::string text = alvo::concat(gerundet.zaehler_ < 0 ? "-" : "",
                                    static_cast<std::uint64_t>(rest / nenner), kommastellen > 0 ? "," : "");
    for (std::int32_t stelle = 0; stelle < kommastellen; ++stelle) {
        rest = rest % nenner * 10;
        text += static_cast<char>('0' + static_cast<int>(rest / nenner));
    }
    return text;
}

std::string RationalNumber::toString() const {
    if (wertUngueltig_) {
        return std::string(kUngueltigerWert);
    }
    return nenner_ == 1 ? alvo::concat(zaehler_) : alvo::concat(zaehler_, '/', nenner_);
}

std::int64_t RationalNumber::toInt64() const {
    if (wertUngueltig_) {
        throw DivisionByZero(alvo::concat("In Class RationalNumber. [Zaehler=", zaehler_, ", Nenner=",
                                          nenner_, ", Gekuerzt=", int{gekuerzt_}, ", WertUngueltig=1]"));
    }
    return zaehler_ / nenner_;
}

bool operator==(const RationalNumber& a, const RationalNumber& b) {
    return std::is_eq(compare(a, b));
}

bool operator!=(const RationalNumber& a, const RationalNumber& b) {
    return a < b || b < a;
}

bool operator<(const RationalNumber& a, const RationalNumber& b) {
    return std::is_lt(compare(a, b));
}

bool operator<=(const RationalNumber& a, const RationalNumber& b) {
    return std::is_lteq(compare(a, b));
}

bool operator>(const RationalNumber& a, const RationalNumber& b) {
    return b < a;
}

bool operator>=(const RationalNumber& a, const RationalNumber& b) {
    return b <= a;
}

std::ostream& operator<<(std::ostream& out, const RationalNumber& zahl) {
    return out << zahl.toString();
}

std::int64_t ggT(std::int64_t a, std::int64_t b) {
    return a == 0 || b == 0 ? 0 : static_cast<std::int64_t>(gcd(betrag(a), betrag(b)));
}

std::int64_t zehnHoch(std::int32_t exponent) {
    if (betrag(exponent) > kMaxZehnerExponent) {
        throw std::overflow_error(alvo::concat("10 hoch ", exponent, " ist nicht darstellbar."));
    }
    std::int64_t potenz = 1;
    for (std::int32_t rest = std::abs(exponent); rest > 0; --rest) {
        potenz *= 10;
    }
    return potenz;
}

}  // namespace noktrarules_27_0
