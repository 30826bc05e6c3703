/*
 * Checks the aggregates over field references: counts, extremes, sums, products and counted
 * groups. Each result is printed with marks that say whether missing values could still raise or
 * lower it, or whether it is not relevant at all, and these marks are the main point of the
 * tables. Values are put into a Lauf, which may then be narrowed to a partial check to see which
 * aggregates give up.
 */
#include <gtest/gtest.h>

#include "Lauf.h"

namespace noktrarules_27_0 {
namespace {

/// anzahl, hoechsterBelegterIndex, maxWert, minWert, summe, and how often the text and the number 4 occur.
std::string zahlen(const Lauf& lauf, const FeldListe& felder) {
    std::string text;
    // The member pointers fix the order of the first five results in every expected text.
    for (const auto aggregat :
         {&Lauf::anzahl, &Lauf::hoechsterBelegterIndex, &Lauf::maxWert, &Lauf::minWert, &Lauf::summe}) {
        text += zeige((lauf.*aggregat)(kZeile, felder)) + ' ';
    }
    return text + zeige(lauf.anzahlGleicherTexte("4", kZeile, felder)) + ' ' +
           zeige(lauf.anzahlGleicherZahlen(QIMRationalNumber(4), kZeile, felder));
}

TEST(Aggregate, SayWhereMissingValuesCouldMoveThem) {
    const struct {
        const char* label;
        std::vector<std::string> zeilen;
        const char* felder;
        const char* erwartet;
    } cases[] = {
        {"complete", {"4", "7", "4.0"}, "Betrag@-2@1@1-3", "3 3 7 4 15 1 2"},
        {"all negative", {"-4", "-7"}, "Betrag@-2@1@1,Betrag@-2@1@2", "2 2 -4 -7 -11 0 0"},
        {"a gap", {"4", "", "5"}, "Betrag@-2@1@1-3", "2+ 3 5+ 4- 9+- 1+ 1+"},
        {"rows cut off", {"4", "7"}, "Betrag@-2@1@1-9", "2+ 2+ 7+ 4- 11+- 1+ 1+"},
        {"no value", {}, "Betrag@-2@1@1", "0+ 0+ 0+- 0+- 0+- 0+ 0+"},
        {"no field", {"4"}, "", "0 0 0 0 0 0 0"},
        {"a faulty value", {"4", kFehlerhaft, "5"}, "Betrag@-2@1@1-3", "0? 0? 0? 0? 0? 0? 0?"},
    };
    // In "a gap" the missing line could raise the count or the maximum and move the sum both ways,
    // but the highest index is exact because the last line, 3, is filled. In "complete", 4.0
    // equals the number 4 but not the text, hence 1 and 2. The negative case would show a maximum
    // that starts from 0.
    for (const auto& [label, zeilen, felder, erwartet] : cases) {
        EXPECT_EQ(zahlen(Lauf(spalte("Betrag", zeilen)), felder), erwartet) << label;
    }
}

TEST(Aggregate, APossibleCountBeyondAllIntegersStillLeavesRoom) {
    const char* riesig = "Betrag@1-2147483647@1-2147483647@1-2147483647";
    // One such reference covers about 2^93 fields, far beyond 64 bits. The result must still be
    // open upwards, as a wrapped count might look complete.
    EXPECT_EQ(zeige(Lauf().anzahl(kZeile, std::vector<std::string>{riesig, riesig})), "0+");
}

TEST(Aggregate, GiveUpOverUsbsThatAPartialCheckLeavesOut) {
    Lauf lauf(Werte{{"Umsatz@1@1@1", "4"}, {"Umsatz@2@1@1", "7"}});
    EXPECT_EQ(zahlen(lauf, "Umsatz@1-9@1@1"), "2+ 1 7+ 4- 11+- 1+ 1+");
    // An index of 0 covers any USB, so this partial check changes nothing.
    EXPECT_EQ(zahlen(lauf.nur({"Umsatz@0@1@1"}), "Umsatz@1-9@1@1"), "2+ 1 7+ 4- 11+- 1+ 1+");

    lauf.nur({"Umsatz@1@1@1", "Umsatz@2@1@1"});
    // Only USBs 1 and 2 are named here, so a range up to 9 includes some that are left out. The
    // first five aggregates give up, while the two counts of equal values merely stay open.
    EXPECT_EQ(zahlen(lauf, "Umsatz@1-9@1@1"), "0? 0? 0? 0? 0? 1+ 1+");
    // With both USBs named, only anzahl gives up; the counts of equal values follow once the
    // context is told that not all USBs are relevant.
    EXPECT_EQ(zahlen(lauf, "Umsatz@1-2@1@1"), "0? 1 7 4 11 1 1");
    lauf.kontext.setNichtAlleUsbsRelevant(true);
    EXPECT_EQ(zahlen(lauf, "Umsatz@1-2@1@1"), "0? 1 7 4 11 0? 0?");
    EXPECT_EQ(zahlen(lauf, "Umsatz@1@1@e"), "1 1 4 4 4 1 1");
}

TEST(Aggregate, ARowOfAGroupCountsOnce) {
    const char* zeilen = "Zeile@-2@1-3,Betrag@-2@0@1,Preis@-2@0@1";
    const char* zweiGruppen = "A@-2@1,Betrag@-2@1@1,Preis@-2@1@1;B@-2@1,Text@-2@1@1";
    const Werte beide = spalte("Betrag", {"1"}) + spalte("Preis", {"1"});
    const struct {
        const char* label;
        Werte werte;
        const char* gruppen;
        const char* erwartet;
    } cases[] = {
        {"rows 1 and 3", beide + Werte{{"Preis@-2@3@1", "1"}}, zeilen, "2+"},
        {"one of two groups", beide, zweiGruppen, "1+"},
        {"both groups", beide + spalte("Text", {"x"}), zweiGruppen, "2"},
        {"faulty before the value", spalte("Betrag", {kFehlerhaft}) + spalte("Preis", {"1"}), zeilen, "0?"},
        {"faulty behind the value", spalte("Betrag", {"1"}) + spalte("Preis", {kFehlerhaft}), zeilen, "1+"},
        {"no group", beide, "", "0"},
        {"a driver over lines", spalte("Betrag", {"1", "1", "1"}), "Zeile@-2@1@1-3,Betrag@-2@1@1", "3"},
        {"a driver over lines cut off", spalte("Betrag", {"1", "", "1"}), "Zeile@-2@1@1-9,Betrag@-2@1@1",
         "2+"},
        {"a driver over a level and the lines", spalte("Betrag", {"", "", "1"}) + Werte{{"Text@-2@3@1", "x"}},
         "Zeile@-2@1-9@1-9,Betrag@-2@1@1,Text@-2@1@1", "2+"},
        {"a driver over the lines of one field and a level of another", spalte("Betrag", {"1", "1", "1"}),
         "Zeile@-2@1@1-9,Betrag@-2@1@1,Text@-2@1@1@1", "3+"},
    };
    for (const auto& [label, werte, gruppen, erwartet] : cases) {
        EXPECT_EQ(zeige(Lauf(werte).anzahlWerte(kZeile, gruppen)), erwartet) << label;
    }
    // Both fields of the group must belong to the partial check; with Preis left out the count is
    // given up.
    EXPECT_EQ(zeige(Lauf(beide).nur({"Betrag@-2@0@0"}).anzahlWerte(kZeile, zeilen)), "0?");
    EXPECT_EQ(zeige(Lauf(beide).nur({"Betrag@-2@0@0", "Preis@-2@0@0"}).anzahlWerte(kZeile, zeilen)), "1+");
}

TEST(Aggregate, CountInstancesOfATopElementAndUsbs) {
    Lauf lauf(
        Werte{{"Umsatz@1@1@1", "1"}, {"Umsatz@1@1@2", "1"}, {"Umsatz@1@5@1", "1"}, {"Umsatz@7@1@1", "1"}});
    // Lines of the same instance are not counted separately, so Umsatz@1@1@1 and Umsatz@1@1@2 add
    // one together.
    EXPECT_EQ(zeige(lauf.anzahlFuerFeld("Betrieb", 1)), "2+");
    EXPECT_EQ(zeige(lauf.anzahlFuerFeld("Betrieb", 3)), "0+");
    EXPECT_EQ(zeige(lauf.anzahlGesamt()), "2+");
    lauf.nur({});
    EXPECT_EQ(zeige(lauf.anzahlFuerFeld("Betrieb", 1)), "0?");
    EXPECT_EQ(zeige(lauf.anzahlGesamt()), "0?");
}

TEST(Aggregate, FoldASet) {
    const ZahlMenge menge{QIMRationalNumber(2, false, true), QIMRationalNumber(9), QIMRationalNumber(4)};
    // The largest value is 9, but the 2 may grow beyond it, so the open mark of any member can
    // carry over to the maximum.
    EXPECT_EQ(zeige(Lauf::maxWertAusMenge(menge)), "9+");
    EXPECT_EQ(zeige(Lauf::minWertAusMenge(menge)), "2+");
    EXPECT_EQ(zeige(Lauf::maxWertAusMenge({})), "0");
}

TEST(Aggregate, MultiplyTheFirstAndTheLastReferenceRowByRow) {
    const Lauf lauf(spalte("Betrag", {"2", "4", "1"}) + spalte("Preis", {"3", "5", "0"}) +
                    spalte("Text", {"9", kFehlerhaft}));
    const std::pair<const char*, const char*> cases[] = {
        {"Betrag@-2@1@1-3,Preis@-2@1@1-3", "26"},
        {"Betrag@-2@1@1-3,Preis@-2@1@2", "10"},
        {"Betrag@-2@1@1-3,Text@-2@1@1-9,Preis@-2@1@1-3", "26+-"},
        {"Betrag@-2@1@1,Preis@-2@2@1", "0+-"},
        {"Betrag@-2@1@1-3,Text@-2@1@1-3", "0?"},
        {"Betrag@-2@1@1-3", "21"},
        {"", "0"},
    };
    // Rows are paired in order: 2*3 + 4*5 + 1*0 = 26. A single row of Preis ends the pairing after
    // the first, 2*5 = 10. A reference in the middle is no factor, so its 9 does not enter the 26.
    // A lone reference is both first and last and is squared: 4 + 16 + 1 = 21.
    for (const auto& [felder, erwartet] : cases) {
        EXPECT_EQ(zeige(lauf.summeProdukte(kZeile, felder)), erwartet) << felder;
    }
}

}  // namespace
}  // namespace noktrarules_27_0
