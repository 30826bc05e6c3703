/*
 * Checks the conditions that look values up in a set, in a list of fields or in a second list,
 * along with uniqueness and a comparison of beginnings. Each test loads sample values into a Lauf
 * and asks for a verdict as seen from the row kZeile. In a field name the part after the first @
 * is the usb and the rest are indices; an e takes its index from that row, and 1-2 spans a range.
 * Verdicts have three values, so a condition and its opposite are tested side by side: both can be
 * WAHR at once.
 */
#include <gtest/gtest.h>

#include "Lauf.h"

namespace noktrarules_27_0 {
namespace {

// A settled match decides the verdict wherever it stands in the set, even behind an open or
// invalid entry. Without one, an unsettled 7 makes zahlInMenge UNSICHER but leaves
// zahlNichtInMenge at WAHR, so neither may be computed by negating the other.
TEST(Mengen, ANumberIsLookedForAmongTheSettledEntries) {
    const QIMRationalNumber fuenf(5);
    const QIMRationalNumber sieben(7);
    const struct {
        const char* label;
        ZahlMenge menge;
        Bedingungswert inMenge;
        Bedingungswert nichtInMenge;
    } cases[] = {
        {"there", {fuenf, sieben}, WAHR, FALSCH},
        {"not there", {fuenf}, FALSCH, WAHR},
        {"empty set", {}, FALSCH, WAHR},
        {"there but unsettled", {QIMRationalNumber(7, false, true)}, UNSICHER, WAHR},
        {"there behind an unsettled entry", {ZAHL_OFFEN, sieben}, WAHR, FALSCH},
        {"entry not relevant", {QIMRationalNumber(7, true)}, WAHR, WAHR},
        {"there behind an invalid entry", {ZAHL_UNGUELTIG, sieben}, WAHR, FALSCH},
    };
    // The field holds 7.00 and the sets hold 7, so a match goes by numeric value and not by
    // spelling.
    const Lauf lauf(spalte("Betrag", {"7.00"}));
    for (const auto& [label, menge, inMenge, nichtInMenge] : cases) {
        SCOPED_TRACE(label);
        EXPECT_EQ(lauf.zahlInMenge(kZeile, "Betrag@-2@1@e", menge), inMenge);
        EXPECT_EQ(lauf.zahlNichtInMenge(kZeile, "Betrag@-2@1@e", menge), nichtInMenge);
    }
    EXPECT_EQ(lauf.zahlInMenge(kZeile, "Betrag@-2@1@2", {fuenf}), WAHR);
    EXPECT_EQ(lauf.zahlNichtInMenge(kZeile, "Betrag@-2@1@2", {QIMRationalNumber(0)}), WAHR);
}

// Unlike the number 7 above, a matching text whose first flag is set still gives a plain WAHR. An
// open entry only turns the verdict to UNSICHER when no entry matches.
TEST(Mengen, ATextIsLookedForAmongAllEntries) {
    const QIMString a("A", false, false);
    const struct {
        const char* label;
        TextMenge menge;
        Bedingungswert inMenge;
        Bedingungswert nichtInMenge;
    } cases[] = {
        {"there", {TEXT_OFFEN, {"X", true, false}}, WAHR, FALSCH},
        {"not there", {a}, FALSCH, WAHR},
        {"an open entry", {a, TEXT_OFFEN}, UNSICHER, WAHR},
        {"an entry not relevant", {a, TEXT_NICHT_PRUEFUNGSRELEVANT}, WAHR, WAHR},
    };
    const Lauf lauf(spalte("Text", {"X"}));
    for (const auto& [label, menge, inMenge, nichtInMenge] : cases) {
        SCOPED_TRACE(label);
        EXPECT_EQ(lauf.textInMenge(kZeile, "Text@-2@1@1", menge), inMenge);
        EXPECT_EQ(lauf.textNichtInMenge(kZeile, "Text@-2@1@1", menge), nichtInMenge);
    }
    EXPECT_EQ(lauf.textInMenge(kZeile, "Text@-2@1@2", {a}), WAHR);
    EXPECT_EQ(lauf.textNichtInMenge(kZeile, "Text@-2@1@2", {TEXT_OFFEN}), WAHR);
}

TEST(Mengen, ListsCompareByTheKindOfTheirFirstField) {
    const struct {
        const char* label;
        std::string feld;
        std::vector<std::string> zeilen;
        Bedingungswert eindeutig;
        Bedingungswert einWert;
        Bedingungswert alleWerte;
    } cases[] = {
        {"equal numbers", "Betrag", {"5.0", "5.00"}, FALSCH, WAHR, WAHR},
        {"the same as texts", "Text", {"5.0", "5.00"}, WAHR, FALSCH, FALSCH},
        {"equal texts", "Text", {"5", "5"}, FALSCH, WAHR, WAHR},
        {"one of two in the set", "Betrag", {"3", "1"}, WAHR, WAHR, FALSCH},
        {"an empty line", "Betrag", {"", "3"}, WAHR, UNSICHER, FALSCH},
        {"faulty lines", "Betrag", {kFehlerhaft, kFehlerhaft}, WAHR, WAHR, WAHR},
        {"too long to read", "Betrag", {std::string(30, '8'), std::string(30, '9')}, WAHR, FALSCH, FALSCH},
    };
    // The 30 digits are too long to read as a number, as are the two lines in the last case. Such
    // values must count neither as equal to each other nor as members of the set, or the last case
    // would change.
    const WertMenge werte{"1", "5", std::string(30, '7')};
    for (const auto& [label, feld, zeilen, eindeutig, einWert, alleWerte] : cases) {
        SCOPED_TRACE(label);
        const Lauf lauf(spalte(feld, zeilen));
        const FeldListe felder(feld + "@-2@1@1-2");
        EXPECT_EQ(lauf.werteEindeutig(kZeile, felder), eindeutig);
        EXPECT_EQ(lauf.einWertInMenge(kZeile, felder, werte), einWert);
        EXPECT_EQ(lauf.alleWerteInMenge(kZeile, felder, werte), alleWerte);
    }
    // With no fields at all nothing is repeated, so uniqueness holds, but there is no value that
    // could be in the set.
    EXPECT_EQ(Lauf().werteEindeutig(kZeile, ""), WAHR);
    EXPECT_EQ(Lauf().einWertInMenge(kZeile, "", werte), FALSCH);
}

TEST(Mengen, ValuesAreLookedForInASecondList) {
    const Lauf lauf(spalte("Betrag", {"1", "2"}) + spalte("Preis", {"2.0", "1", "3", "", kFehlerhaft}));
    const struct {
        const char* zweiteListe;
        Bedingungswert einWert;
        Bedingungswert alleWerte;
    } cases[] = {
        {"Preis@-2@1@1-2", WAHR, WAHR},         {"Preis@-2@1@2,Preis@-2@1@3", WAHR, FALSCH},
        {"Preis@-2@1@3", FALSCH, FALSCH},       {"Preis@-2@1@3-4", UNSICHER, UNSICHER},
        {"Preis@-2@1-9@3", UNSICHER, UNSICHER}, {"Preis@-2@1@3-5", WAHR, WAHR},
    };
    for (const auto& [zweiteListe, einWert, alleWerte] : cases) {
        SCOPED_TRACE(zweiteListe);
        EXPECT_EQ(lauf.einWertInFeldwerten(kZeile, "Betrag@-2@1@1-2", {zweiteListe}), einWert);
        EXPECT_EQ(lauf.alleWerteInFeldwerten(kZeile, "Betrag@-2@1@1-2", {zweiteListe}), alleWerte);
    }
    // Passing nothing to search in is an error and not a search that finds nothing.
    EXPECT_THROW(lauf.einWertInFeldwerten(kZeile, "Betrag@-2@1@1", {}), std::runtime_error);
}

// Neither 4 nor 7 is 5, so the unrestricted search fails. Once the checked fields name usb 1 and 2
// singly the condition holds instead, while an entry for usb 0 leaves the search over 1-9
// undecided. The unrestricted call comes first because nur changes lauf itself.
TEST(Mengen, ASearchOverUsbsNeedsAllOfThemChecked) {
    Lauf lauf(Werte{{"Umsatz@1@1@1", "4"}, {"Umsatz@2@1@1", "7"}});
    EXPECT_EQ(lauf.einWertInMenge(kZeile, "Umsatz@1-2@1@1", {"5"}), FALSCH);
    EXPECT_EQ(lauf.nur({"Umsatz@0@1@1"}).einWertInMenge(kZeile, "Umsatz@1-9@1@1", {"5"}), UNSICHER);
    EXPECT_EQ(lauf.nur({"Umsatz@1@1@1", "Umsatz@2@1@1"}).einWertInMenge(kZeile, "Umsatz@1-2@1@1", {"5"}),
              WAHR);
}

TEST(Mengen, TheSecondValueBeginsTheFirst) {
    const std::pair<std::vector<std::string>, Bedingungswert> cases[] = {
        {{"20151", "2015"}, WAHR}, {{"20151", "2016"}, FALSCH},     {{"20151", "201"}, FALSCH},
        {{"20", "20"}, WAHR},      {{"", "20151", "2016"}, FALSCH}, {{"20151", kFehlerhaft}, WAHR},
    };
    for (const auto& [zeilen, erwartet] : cases) {
        EXPECT_EQ(Lauf(spalte("Text", zeilen)).anfangGleich(kZeile, "Text@-2@1@1-9,Text@-2@1@2,Text@-2@1@3"),
                  erwartet)
            << testing::PrintToString(zeilen);
    }
}

}  // namespace
}  // namespace noktrarules_27_0
