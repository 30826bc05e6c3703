/*
 * Exercises fractions of two 64-bit integers: reading, reducing, arithmetic, comparison, rounding
 * and output. A result that does not fit becomes an invalid number that spreads through later
 * operations instead of wrapping around. Fixed tables cover the special cases first; then the same
 * operations run on edge values and random operands and are compared with integers of unlimited
 * size.
 */
#include "comp/noktrarules/values/basic/RationalNumber.h"

#include <array>
#include <random>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include "comp/base/Latin9.h"

#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

const std::string kUngueltig = "Ungültiger Wert"_l9;

TEST(RationalNumber, ReadsLenientlyButNeverWraps) {
    // The first dot or comma starts the decimals and a later one is skipped, so "1.2,5" is 1.25. A
    // minus counts even between digits. The values 18446744073709551617 and
    // 340282366920938463463374607431768211457 are 2^64 + 1 and 2^128 + 1, which would silently
    // become 1 if the reader wrapped. Surplus zeros at either end must not make a number invalid.
    const std::pair<std::string, std::string> cases[] = {
        {"12,50", "25/2"},
        {"12.50", "25/2"},
        {"1.2,5", "5/4"},
        {"1-2", "-12"},
        {"", "0"},
        {"abc", "0"},
        {"0.00", "0/100"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854775808", kUngueltig},
        {"18446744073709551617", kUngueltig},
        {"340282366920938463463374607431768211457", kUngueltig},
        {"0.0000000000000000001", kUngueltig},
        {std::string(99, '0') + "1.5" + std::string(99, '0'), "3/2"},
        {"1.5" + std::string(99, '0') + "1", kUngueltig},
        {"0." + std::string(99, '0'), "0"},
    };
    for (const auto& [text, bruch] : cases) {
        EXPECT_EQ(RationalNumber(text).toString(), bruch) << text;
    }
}

TEST(RationalNumber, IsReducedWhenBuiltFromTwoIntegersOrCopied) {
    EXPECT_EQ(RationalNumber(4, -6).toString(), "-2/3");
    // The quotient is one more than INT32_MAX, so the sign must be changed in 64 bits.
    EXPECT_EQ(RationalNumber(INT32_MIN, -1).toString(), "2147483648");
    EXPECT_EQ(RationalNumber(UINT32_MAX).toString(), "4294967295");
    // A zero keeps the denominator of the calculation, so code must not expect 0/1.
    EXPECT_EQ((RationalNumber(1, 2) - RationalNumber(1, 2)).toString(), "0/2");

    // Built with these flags the fraction stays as given, and only the copy is reduced.
    const RationalNumber ungekuerzt(4, 6, false, false);
    EXPECT_EQ(ungekuerzt.toString(), "4/6");
    EXPECT_EQ(RationalNumber(ungekuerzt).toString(), "2/3");

    // The third argument claims that the fraction is already in lowest terms. Plain reduction
    // trusts that claim and does nothing; only the forced one recomputes.
    RationalNumber angeblichGekuerzt(4, 6, true, false);
    angeblichGekuerzt.kuerze();
    EXPECT_EQ(angeblichGekuerzt.toString(), "4/6");
    angeblichGekuerzt.kuerze(true);
    EXPECT_EQ(angeblichGekuerzt.toString(), "2/3");
}

TEST(RationalNumber, TheInvalidNumberSpreadsAndComparesToNothing) {
    const RationalNumber eins = 1;
    // The three ways to an invalid number here are a zero denominator, a division by zero and the
    // reciprocal of zero.
    for (const RationalNumber& x : {RationalNumber(7, 0), eins / 0, RationalNumber().kehrwert()}) {
        for (const RationalNumber& ergebnis : {x + 1, eins + x, eins - x, x * 0, eins * x, eins / x, -x,
                                               abs(x), x.kehrwert(), x.runde(2, 0)}) {
            EXPECT_TRUE(ergebnis.isUngueltig());
        }
        // Unlike a floating-point NaN, an invalid number also answers false to "not equal", so a
        // negated comparison is no substitute for the opposite operator.
        EXPECT_FALSE(x == RationalNumber(x) || x != 1 || x < 1 || x <= 1 || x > 1 || x >= 1);
        EXPECT_EQ(x.toString(2, 0), kUngueltig);
    }
    // Conversion to an integer is where invalidity finally throws; the message still shows the
    // numerator and denominator from before the division.
    EXPECT_EQ(support::thrownBy<DivisionByZero>([] { (RationalNumber(5) / 0).toInt64(); }),
              "In Class RationalNumber. [Zaehler=5, Nenner=1, Gekuerzt=1, WertUngueltig=1]");
}

TEST(RationalNumber, RoundsAndWritesDecimalPlaces) {
    // Mode 0 rounds halves away from zero, mode 1 towards positive and mode 2 towards negative
    // infinity, so -2.5 becomes -2 in mode 1 and -2.1 becomes -3 in mode 2. A result of zero loses
    // its minus sign. The long rows have scaled values beyond 64 bits, but their text must still
    // be exact.
    const struct {
        const char* zahl;
        std::int32_t stellen;
        std::int32_t modus;
        const char* text;
    } cases[] = {
        {"2.345", 2, 0, "2,35"},
        {"-2.345", 2, 0, "-2,35"},
        {"2.3449", 2, 0, "2,34"},
        {"-0.005", 2, 0, "-0,01"},
        {"-0.001", 2, 0, "0,00"},
        {"2.5", 0, 7, "3"},
        {"2.1", 0, 1, "3"},
        {"-2.5", 0, 1, "-2"},
        {"2", 0, 1, "2"},
        {"2.9", 0, 2, "2"},
        {"-2.1", 0, 2, "-3"},
        {"-2", 0, 2, "-2"},
        {"999999999999999", 4, 0, "999999999999999,0000"},
        {"-9223372036854775808", 1, 0, "-9223372036854775808,0"},
        {"0.999999999999999999", 20, 0, "0,99999999999999999900"},
        {"0.0000000000000524288", 19, 0, "0,0000000000000524288"},
    };
    for (const auto& [zahl, stellen, modus, text] : cases) {
        EXPECT_EQ(RationalNumber(zahl).toString(stellen, modus), text) << zahl << " mode " << modus;
    }
    // Beyond 18 places a result is valid where its lowest terms fit.
    EXPECT_TRUE(RationalNumber(1, 3).runde(19, 0).isUngueltig());
    // Rounding down gives 6666666666666666666 / 10^19, and halving both sides makes it fit. For
    // 1/3 the numerator shares no factor with 10^19, so nothing can be cancelled and the result is
    // invalid.
    EXPECT_EQ(RationalNumber(2, 3).runde(19, kAbrunden).toString(),
              "3333333333333333333/5000000000000000000");
    // The fraction 1 / 2^62 has exactly 62 decimal places, so nothing is rounded here.
    EXPECT_EQ(RationalNumber(1, INT64_C(1) << 62, true, false).toString(62, 0),
              "0,00000000000000000021684043449710088680149056017398834228515625");
    // Conversion cuts towards zero, unlike rounding down, which would give -4.
    EXPECT_EQ(RationalNumber(-7, 2).toInt64(), -3);
}

TEST(RationalNumber, RefusesNegativePlaces) {
    EXPECT_EQ(
        support::thrownBy([] { RationalNumber().runde(-1, 0); }),
        "Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem negativen Wert für 'kommastellen' aufgerufen werden."_l9);
    EXPECT_NE(
        support::thrownBy([] { RationalNumber(1, 0).toString(-1, 0); }).find("RationalNumber::toString"),
        std::string::npos);
}

TEST(RationalNumber, Helpers) {
    EXPECT_EQ(ggT(-12, 18), 6);
    // A zero as first argument gives 0 rather than the other number, so a caller must not divide
    // by the result unchecked.
    EXPECT_EQ(ggT(0, 5), 0);
    // The sign of the exponent is ignored; 10^18 is the largest power of ten that fits.
    EXPECT_EQ(zehnHoch(-18), 1'000'000'000'000'000'000);
    EXPECT_THROW(zehnHoch(19), std::overflow_error);
}

using Big =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

/// The same fraction in integers that never overflow.
struct Exact {
    Big zaehler;
    Big nenner;
};

Exact exact(const RationalNumber& zahl) {
    return {zahl.getZaehler(), zahl.getNenner()};
}

/// The number is the exact one in lowest terms, or invalid because that does not exist or does not fit.
bool agrees(const RationalNumber& zahl, Exact soll) {
    // The order of the checks matters: a zero denominator means invalid whatever the numerator is,
    // and zero is compared by value because it may be stored as 0/2.
    if (soll.nenner == 0) {
        return zahl.isUngueltig();
    }
    if (soll.zaehler == 0) {
        return zahl == 0;
    }
    // Giving the divisor the sign of the denominator moves the sign to the numerator: 4/-6 is
    // divided by -2 and becomes -2/3. Hence the denominator needs only an upper limit below.
    const Big teiler = gcd(abs(soll.zaehler), abs(soll.nenner)) * soll.nenner.sign();
    soll = {soll.zaehler / teiler, soll.nenner / teiler};
    if (soll.zaehler < INT64_MIN || soll.zaehler > INT64_MAX || soll.nenner > INT64_MAX) {
        return zahl.isUngueltig();
    }
    return !zahl.isUngueltig() && soll.zaehler == zahl.getZaehler() && soll.nenner == zahl.getNenner();
}

template <typename Zahl>
std::array<bool, 6> relationen(const Zahl& a, const Zahl& b) {
    return {(a < b), (a <= b), (a == b), (a != b), (a >= b), (a > b)};
}

std::vector<RationalNumber> operanden() {
    std::vector<RationalNumber> zahlen;
    // 3037000500 is the smallest integer whose square exceeds INT64_MAX, and INT64_MIN has no
    // positive counterpart in 64 bits.
    for (const std::int64_t zaehler : {INT64_MIN, INT64_MIN + 1, INT64_C(-1), INT64_C(0), INT64_C(1),
                                       INT64_C(3037000500), INT64_C(1) << 62, INT64_MAX}) {
        for (const std::int64_t nenner : {INT64_C(1), INT64_C(2), INT64_C(100), INT64_MAX - 1, INT64_MAX}) {
            zahlen.push_back(RationalNumber(zaehler, nenner, false, false));
        }
    }
    std::mt19937_64 zufall(2015);
    const auto beliebigGross = [&] {
        const std::uint64_t bits = zufall();
        // The shift of 1 to 63 bits spreads the values over all magnitudes and keeps them
        // non-negative, so negating one cannot overflow.
        return static_cast<std::int64_t>(bits >> (1 + zufall() % 63));
    };
    for (int i = 0; i < 80; ++i) {
        const std::int64_t zaehler = i % 2 == 0 ? beliebigGross() : -beliebigGross();
        // The lower bound of 1 keeps zero denominators out of the operands.
        zahlen.push_back(RationalNumber(zaehler, std::max<std::int64_t>(beliebigGross(), 1), false, false));
    }
    return zahlen;
}

TEST(RationalNumber, ArithmeticAgreesWithUnboundedIntegers) {
    const std::vector<RationalNumber> zahlen = operanden();
    for (const RationalNumber& a : zahlen) {
        const auto [az, an] = exact(a);
        ASSERT_TRUE(agrees(-a, {-az, an})) << a;
        ASSERT_TRUE(agrees(abs(a), {abs(az), an})) << a;
        ASSERT_TRUE(agrees(a.kehrwert(), {an, az})) << a;
        for (const RationalNumber& b : zahlen) {
            const auto [bz, bn] = exact(b);
            // The denominators are positive, so comparing the cross products orders the fractions
            // correctly; the same two products are also the exact quotient.
            const Big links = az * bn;
            const Big rechts = bz * an;
            // ASSERT stops at the first mismatch, which avoids a flood of messages from the 14400
            // pairs.
            ASSERT_TRUE(agrees(a + b, {links + rechts, an * bn})) << a << " + " << b;
            ASSERT_TRUE(agrees(a - b, {links - rechts, an * bn})) << a << " - " << b;
            ASSERT_TRUE(agrees(a * b, {az * bz, an * bn})) << a << " * " << b;
            ASSERT_TRUE(agrees(a / b, {links, rechts})) << a << " / " << b;
            ASSERT_EQ(relationen(a, b), relationen(links, rechts)) << a << " and " << b;
        }
    }
}

TEST(RationalNumber, RoundingAgreesWithUnboundedIntegers) {
    // Integer division cuts towards zero, so negative numerators are shifted first: -7/2 becomes
    // (-7 - 2 + 1) / 2 = -4. This needs a positive n.
    const auto floorOf = [](const Big& z, const Big& n) { return (z < 0 ? z - n + 1 : z) / n; };
    for (const RationalNumber& zahl : operanden()) {
        // The counts surround the points where behaviour can change: 10^18 still fits 64 bits and
        // 10^19 does not.
        for (const unsigned stellen : {0U, 2U, 9U, 18U, 19U, 20U, 37U, 38U, 62U, 63U, 1000U}) {
            const Big skala = pow(Big(10), stellen);
            const Big z = zahl.getZaehler() * skala;
            const Big n = zahl.getNenner();
            // Adds one half to the magnitude, rounds down and restores the sign: -5/2 gives
            // floor(12 / 4) = 3, hence -3.
            const Big halbAuf = floorOf(2 * abs(z) + n, 2 * n) * z.sign();
            ASSERT_TRUE(agrees(zahl.runde(stellen, kKaufmaennisch), {halbAuf, skala})) << zahl;
            ASSERT_TRUE(agrees(zahl.runde(stellen, kAufrunden), {-floorOf(-z, n), skala})) << zahl;
            ASSERT_TRUE(agrees(zahl.runde(stellen, kAbrunden), {floorOf(z, n), skala})) << zahl;
        }
    }
}

}  // namespace
}  // namespace noktrarules_27_0
