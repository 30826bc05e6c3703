/*
 * Checks the comparisons of numbers, dates and texts that are chosen by a numeric operator code.
 * Numbers answer whether the relation holds, as WAHR, FALSCH or UNSICHER, while dates and texts
 * answer with a bool that is true when it is violated. Tables of cases pass through the helper
 * that builds numbers from short marked texts, and the last test covers the codes that a kind of
 * value does not accept.
 */
#include "comp/noktrarules/values/basic/Vergleiche.h"

#include <gtest/gtest.h>

#include "comp/noktrarules/values/basic/NichtVorhanden.h"

#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

using support::thrownBy;

/// A number followed by ">" if it may grow, "<" if it may shrink and "?" if it is not relevant.
QIMRationalNumber zahl(std::string_view text) {
    // The marks are looked up anywhere in the text and are not cut off before it goes to
    // RationalNumber, so the cases depend on its parser coping with them.
    const auto hat = [&](char zeichen) { return text.find(zeichen) != text.npos; };
    return QIMRationalNumber(RationalNumber(text), hat('?'), hat('>'), hat('<'));
}

TEST(Vergleiche, EachCodeStandsForItsRelation) {
    // Whether it holds for a left side that is less, equal and greater.
    const char* const gilt[] = {"yyn", "nyn", "nyy", "yny", "ynn", "nny"};
    // Row is the code, column the left side 0, 1 or 2 against 1. Row 0, "yyn", holds for less and
    // equal, so code 0 is <=; codes 1 to 5 are ==, >=, !=, < and >.
    for (std::int32_t code = 0; code <= 5; ++code) {
        for (std::int32_t links = 0; links <= 2; ++links) {
            const bool soll = gilt[code][links] == 'y';
            EXPECT_EQ(vergleicheZahlen(code, QIMRationalNumber(links), zahl("1")), soll ? WAHR : FALSCH)
                << code;
            // The expectation is negated because a date comparison reports the violation: code 4
            // with equal days does not hold and so gives true.
            EXPECT_EQ(vergleicheDaten(code, 2457023 + links, 2457024), !soll) << code;
        }
    }
    EXPECT_TRUE(vergleicheTexte(1, "abc", "ABC"));
    EXPECT_FALSE(vergleicheTexte(3, "abc", "ABC"));
}

TEST(Vergleiche, AViolationIsUncertainWhileANumberMayMoveTheRightWay) {
    const struct {
        const char* a;
        std::int32_t code;
        const char* b;
        Bedingungswert soll;
    } cases[] = {
        {"5<", 0, "3", UNSICHER},
        {"5>", 0, "3<", FALSCH},
        {"5", 0, "3?", WAHR},
        {"3", 4, "3>", UNSICHER},
        {"3", 2, "5<", UNSICHER},
        {"3<", 5, "3>", FALSCH},
        {"3>", 5, "3", UNSICHER},
        {"3>", 1, "5", UNSICHER},
        {"3", 1, "5>", FALSCH},
        {"5", 1, "3>", UNSICHER},
        {"4", 3, "4<", UNSICHER},
        {"100", 8, "110", WAHR},
        {"100", 8, "110,01", FALSCH},
        {"100>", 8, "110,01", UNSICHER},
        {"105", 9, "100", WAHR},
        {"105,01", 9, "100", FALSCH},
        {"2", 10, "0", WAHR},
        {"2,01", 10, "0", FALSCH},
        {"1", 11, "0", WAHR},
        {"1,01", 11, "0", FALSCH},
        // Neither the differences of these fit, nor some of the sums that would bound them.
        {"9000000000000000000", 8, "-9000000000000000000", FALSCH},
        {"1,000000000000000001", 8, "20", FALSCH},
        {"1,000000000000000001>", 8, "20", UNSICHER},
        {"92233720368547757,99", 8, "1000000000000000000", FALSCH},
        {"5,000000000000000001", 8, "-4,5", WAHR},
        {"10,5", 11, "9,000000000000000001", FALSCH},
    };
    // 5 <= 3 is violated, yet a 5 that may shrink can still meet it, so it is UNSICHER; a 5 that
    // may grow cannot. Codes 8 to 11 allow a difference of 10, 5, 2 and 1, bounds included: 100
    // and 110 pass, 110,01 fails.
    for (const auto& [a, code, b, soll] : cases) {
        EXPECT_EQ(vergleicheZahlen(code, zahl(a), zahl(b)), soll) << a << " code " << code << " " << b;
    }
}

TEST(Vergleiche, AnUnsuitableCodeThrowsOnlyWhenBothValuesAreThere) {
    const std::string fehlerhaft = "Fehlerhafte Codeerzeugung: ";
    // The texts are compared exactly, and they differ by type: the number variant ends without the
    // line break that the other two have.
    EXPECT_EQ(thrownBy([] { vergleicheZahlen(6, zahl("1"), zahl("1")); }),
              fehlerhaft + "Unbekannter Vergleichsoperator <6>");
    EXPECT_EQ(thrownBy([] { vergleicheDaten(8, 1, 1); }),
              fehlerhaft + "Unbekannter Vergleichsoperator <8>\n");
    EXPECT_EQ(thrownBy([] { vergleicheTexte(12, "a", "a"); }),
              fehlerhaft + "Unbekannter Vergleichsoperator <12>\n");
    EXPECT_EQ(thrownBy([] { vergleicheTexte(0, "a", "a"); }),
              fehlerhaft + "Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    EXPECT_EQ(thrownBy([] { vergleicheTexte(8, "a", "a"); }),
              fehlerhaft + "Aufruf eines ToleranzVergleichs mit Stringparametern");

    // With one value missing, the same codes do not throw and report no violation, which is WAHR
    // for numbers but false for dates.
    EXPECT_EQ(vergleicheZahlen(6, zahl("1"), ZAHL_UNGUELTIG), WAHR);
    EXPECT_FALSE(vergleicheDaten(8, 1, kNichtVorhanden));
    EXPECT_FALSE(vergleicheTexte(0, "", "a"));
}

}  // namespace
}  // namespace noktrarules_27_0
