/*
 * Checks the conditions that ask whether fields are filled, from two neighbouring lines up to
 * ranges of billions of rows. The helper urteile runs seven such conditions over one field list
 * and joins their verdicts into a string, so a single comparison covers them together. The later
 * tests cover rows outside the sample values, restriction to checked fields, and whether a top
 * element has values for an index and a usb.
 */
#include <gtest/gtest.h>

#include "Lauf.h"

namespace noktrarules_27_0 {
namespace {

/// One letter per operator, in the order of the tables below.
std::string urteile(const Lauf& lauf, const FeldListe& felder) {
    std::string text;
    for (const auto bedingung :
         {&Lauf::istEinFeldLeer, &Lauf::keinFeldLeer, &Lauf::gemeinsamAngegeben, &Lauf::wertVorhanden,
          &Lauf::keinWertVorhanden, &Lauf::hoechstensEinWert, &Lauf::genauEinWert}) {
        // The verdict itself is the index, which relies on FALSCH, UNSICHER and WAHR having the
        // values 0, 1 and 2.
        text += "FUW"[(lauf.*bedingung)(kZeile, felder)];
    }
    return text;
}

// A faulty field counts in favour of a condition unless the other field decides it: with a filled
// neighbour keinWertVorhanden stays FALSCH. An empty field leaves keinFeldLeer at UNSICHER, not
// FALSCH, since it may still be filled.
TEST(Praesenz, JudgesTwoInstancesHoweverTheyAreNamed) {
    const struct {
        const char* label;
        std::vector<std::string> zeilen;
        // istEinFeldLeer, keinFeldLeer, gemeinsamAngegeben, wertVorhanden, keinWertVorhanden,
        // hoechstensEinWert, genauEinWert
        const char* erwartet;
    } cases[] = {
        {"both empty", {"", ""}, "WUWUWWU"},
        {"first filled", {"1", ""}, "WUUWFWW"},
        {"second filled", {"", "2"}, "WUUWFWW"},
        {"both filled", {"1", "2"}, "FWWWFFF"},
        {"faulty and empty", {kFehlerhaft, ""}, "WUWWWWW"},
        {"faulty and filled", {kFehlerhaft, "2"}, "WWWWFWW"},
    };
    // The three spellings name the same two fields: both in one text, as a range with e filled
    // from kZeile, and as separate list entries.
    for (const auto& [label, zeilen, erwartet] : cases) {
        const Lauf lauf(spalte("Betrag", zeilen));
        EXPECT_EQ(urteile(lauf, "Betrag@-2@1@1,Betrag@-2@1@2"), erwartet) << label;
        EXPECT_EQ(urteile(lauf, "Betrag@e@e@1-2"), erwartet) << label;
        EXPECT_EQ(urteile(lauf, std::vector<std::string>{"Betrag@-2@1@e", "Betrag@-2@1@2"}), erwartet)
            << label;
    }
    // Without fields none is empty, so the first verdict is FALSCH and the second WAHR.
    EXPECT_EQ(urteile(Lauf(), ""), "FWWUWWU");
}

TEST(Praesenz, RowsBeyondThePayloadAreEmptyOrCutOff) {
    Lauf lauf(spalte("Betrag", {"1", "2"}));
    EXPECT_EQ(urteile(lauf, "Betrag@-2@1@1-99"), "WUUWFFF");
    EXPECT_EQ(lauf.keinWertVorhanden(kZeile, "Preis@-2@1-99999@1-99999"), WAHR);

    // The lines from 3 on are not relevant, but only a mask that fixes the line keeps them in the walk.
    lauf.nur({"Preis@-2@1@1", "Preis@-2@1@2"});
    EXPECT_EQ(lauf.wertVorhanden(kZeile, "Preis@-2@1@1-9"), UNSICHER);
    // The irrelevant lines now take part and count in favour of the condition, so it holds
    // although Preis has no value.
    lauf.nur({"Preis@-2@1@1", "Preis@-2@1@2"}, {2});
    EXPECT_EQ(lauf.wertVorhanden(kZeile, "Preis@-2@1@1-9"), WAHR);
}

TEST(Praesenz, FindsTheOneValueOfAVastSparseRange) {
    // The range spans 99999 * 99999, almost ten billion, combinations; visiting them one by one
    // would never finish in a test run.
    const Lauf lauf(Werte{{"Betrag@-2@99999@99999", "1"}});
    EXPECT_EQ(lauf.keinWertVorhanden(kZeile, "Betrag@-2@1-99999@1-99999"), FALSCH);
    EXPECT_EQ(zeige(lauf.anzahl(kZeile, "Betrag@-2@1-99999@1-99999")), "1+");
}

// Index 0 and usb 0 stand for whichever there is. Index 4 occurs only under usb 2, so asking for
// index 4 with usb 1 finds nothing even though each occurs on its own.
TEST(Praesenz, KnowsWhereATopElementHasValues) {
    Lauf lauf(Werte{{"Umsatz@1@1@3", "1"}, {"Umsatz@2@4@1", "1"}});
    const struct {
        const char* name;
        std::int32_t index;
        std::int32_t usb;
        bool hatWerte;
    } cases[] = {
        {"Anlage", 0, 0, false}, {"Betrieb", 0, 0, true},  {"Betrieb", 4, 0, true}, {"Betrieb", 3, 0, false},
        {"Betrieb", 0, 2, true}, {"Betrieb", 0, 3, false}, {"Betrieb", 4, 2, true}, {"Betrieb", 4, 1, false},
    };
    for (const auto& [name, index, usb, hatWerte] : cases) {
        SCOPED_TRACE(testing::Message() << name << ' ' << index << ' ' << usb);
        EXPECT_EQ(lauf.keineWerteFuer(name, index, usb), hatWerte ? FALSCH : WAHR);
        // Absent values leave werteFuer at UNSICHER, while the opposite condition is a firm WAHR.
        EXPECT_EQ(lauf.werteFuer(name, index, usb), hatWerte ? WAHR : UNSICHER);
    }
    // With no checked fields the condition holds even for an element that has no values.
    EXPECT_EQ(lauf.nur({}).werteFuer("Anlage", 0, 0), WAHR);
}

}  // namespace
}  // namespace noktrarules_27_0
