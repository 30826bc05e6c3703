/*
 * Exercises the basic operations that rules are built from: reading a field with its state,
 * turning names into identifiers, spanning rows, sizing the index mask, and rounding, cutting and
 * comparing values. Tests that read fields go through a Lauf filled with sample columns, while the
 * static operations are called on values directly. An empty field and an irrelevant one both read
 * as 0 but carry different marks, which zeige appends to the number. Those marks have to survive
 * the later operations, because they decide whether a comparison is certain.
 */
#include <gmock/gmock.h>

#include "Lauf.h"
#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/values/operators/FeldReferenz.h"

#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

TEST(RuntimeController, AValueCarriesTheStateOfItsField) {
    Lauf lauf(spalte("Betrag", {"12.50", "", kFehlerhaft, "4"}));
    lauf.nur({"Betrag@-2@0@1", "Betrag@-2@1@2", "Betrag@-2@1@3"});
    const struct {
        const char* feld;
        WertStatus status;
        const char* text;
        const char* zahl;
        const char* laenge;
        const char* ersterIndex;
    } cases[] = {
        {"Betrag@-2@1@1", kHatWert, "12.50", "25/2", "5", "1"},
        {"Betrag@-2@1@2", kOhneWert, "", "0+-", "0+", "0?"},
        {"Betrag@-2@1@3", kNichtRelevant, "", "0?", "0?", "0?"},
        {"Betrag@-2@1@4", kNichtRelevant, "", "0?", "0?", "0?"},
    };
    for (const auto& [feld, status, text, zahl, laenge, ersterIndex] : cases) {
        SCOPED_TRACE(feld);
        EXPECT_EQ(lauf.wertStatus(id(feld)), status);
        EXPECT_EQ(lauf.istRelevant(id(feld)), status != kNichtRelevant);
        EXPECT_EQ(lauf.getWertText(id(feld)), text);
        EXPECT_EQ(zeige(lauf.getZahl(id(feld))), zahl);
        // Going through the text must keep the marks, so an empty field still differs from a real
        // 0.
        EXPECT_EQ(zeige(QIMRationalNumber(lauf.getString(id(feld)))), zahl);
        EXPECT_EQ(zeige(lauf.laenge(id(feld))), laenge);
        EXPECT_EQ(zeige(lauf.ersterIndex(id(feld))), ersterIndex);
    }
}

// The second identifier has a usb but no index, so there is nothing to return and the call throws.
TEST(RuntimeController, ReadsNoFirstIndexThatIsNotThere) {
    const Lauf lauf(Werte{{"Betrag@-2@3@1", "1"}, {"Betrag@-2", "1"}});
    EXPECT_EQ(zeige(lauf.ersterIndex(id("Betrag@-2@3@1"))), "3");
    EXPECT_THROW(lauf.ersterIndex(id("Betrag@-2")), std::runtime_error);
}

TEST(RuntimeController, BuildsIdentifiersFromTextAndRow) {
    // The row is usb, index, line. The e in last place takes the 3 from the same place of the row,
    // while the written 5 wins over the row's 1.
    EXPECT_EQ(Lauf::erzeugeIdentifier({-2, 1, 3}, "Kz35@-2@5@e"), IdentifierImpl("Kz35", {5, 3}, -2));
    // A range is refused because one identifier names one field, and 2147483648 is one more than a
    // 32-bit int can hold.
    const std::pair<const char*, const char*> falscheIndices[] = {
        {"Kz35@-2@x", "x"}, {"Kz35@-2@1-3", "1-3"}, {"Kz35@-2@", ""}, {"Kz35@-2@2147483648", "2147483648"}};
    for (const auto& [text, index] : falscheIndices) {
        // The init capture gives the lambda a variable of its own, since C++17 does not let it
        // capture a structured binding.
        EXPECT_EQ(support::thrownBy([text = text] { Lauf::erzeugeIdentifier(kZeile, text); }),
                  alvo::concat("Fehlerhafte Codeerzeugung: Ungültiger Index <"_l9, index, '>'))
            << text;
    }
    // The last text asks for an e in fourth place, which a row of three entries cannot supply.
    for (const char* text : {"", "Kz35", "Kz35@-2@1@1@e"}) {
        EXPECT_THROW(Lauf::erzeugeIdentifier(kZeile, text), std::runtime_error) << text;
    }
}

// Places before the start keep the row's own numbers, and those from the start on run from 1 to
// the highest index in the payload. From start 2 the row 7, 2 is kept and the rest spans 4 * 5
// combinations, beginning at 7, 2, 1, 1. From start 0 the usb bound is 1, although the payload's
// usb is -2.
TEST(RuntimeController, SpansTheRowsOfThePayloadFromAPositionOn) {
    const Lauf lauf(Werte{{"Betrag@-2@3@4@5", "1"}});
    const auto obergrenzen = [&](std::size_t start) {
        const IndexKombinationen zeilen = lauf.erzeugeKombinationenAb({7, 2, 2, 2}, start);
        return IndexListe(zeilen.getObergrenzen().begin(), zeilen.getObergrenzen().end());
    };
    EXPECT_EQ(obergrenzen(2), (IndexListe{7, 2, 4, 5}));
    EXPECT_EQ(obergrenzen(0), (IndexListe{1, 3, 4, 5}));
    EXPECT_EQ(lauf.erzeugeKombinationenAb({7, 2, 2, 2}, 2).begin().next(), (IndexListe{7, 2, 1, 1}));
    EXPECT_THROW(lauf.erzeugeKombinationenAb({}, 0), std::runtime_error);
}

// The mask has one place for the usb and one for each index: the longer name has a usb and five
// indices, hence 6. With nothing checked it still has 3 places.
TEST(RuntimeController, SizesTheMaskForTheLongestCheckedIdentifier) {
    EXPECT_EQ(Lauf().nur({}).getIndexMaske(), IndexMaske(3));
    EXPECT_EQ(Lauf().nur({"A@-2@1@1@1@1@1", "B@-2@1"}).getIndexMaske(), IndexMaske(6));
}

// The field Nr tells usbs apart by its value. With 4 and 5 the check passes; with 4 twice it fails
// and reports the skipped rule exactly once.
TEST(RuntimeController, SkipsARuleWhenUsbsCannotBeToldApart) {
    EXPECT_TRUE(Lauf({{"Nr@1@1@1", "4"}, {"Nr@2@1@1", "5"}}, {"Nr"}).pruefeUsbIndexFelder());

    Lauf doppelt({{"Nr@1@1@1", "4"}, {"Nr@2@1@1", "4"}}, {"Nr"});
    EXPECT_FALSE(doppelt.pruefeUsbIndexFelder());
    EXPECT_THAT(doppelt.uebersprungen,
                testing::ElementsAre(
                    "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind."));
}

TEST(RuntimeController, RoundsAndComparesNumbers) {
    const Lauf lauf(spalte("Betrag", {"-2.5", "2.4"}));
    const IdentifierImpl negativ = id("Betrag@-2@1@1");
    const IdentifierImpl positiv = id("Betrag@-2@1@2");
    EXPECT_TRUE(lauf.istZahlReferenz(FeldReferenz("Betrag@-2@1@1")));
    EXPECT_FALSE(lauf.istZahlReferenz(FeldReferenz("Datum@-2@1@1")));

    // Two results are joined into one text, so -32 means -3 and 2. The half in -2.5 is rounded
    // away from zero.
    EXPECT_EQ(zeige(lauf.runden(negativ, 0)) + zeige(lauf.runden(positiv, 0)), "-32");
    // Up and down follow the number line and not the size: -2.5 goes up to -2 and down to -3.
    EXPECT_EQ(zeige(lauf.aufrunden(negativ, 0)) + zeige(lauf.aufrunden(positiv, 0)), "-23");
    EXPECT_EQ(zeige(lauf.abrunden(negativ, 0)), "-3");
    EXPECT_EQ(zeige(Lauf::abrunden(QIMRationalNumber("2.59"), 1)), "5/2");
    EXPECT_EQ(zeige(lauf.betrag(negativ)), "5/2");
    EXPECT_EQ(zeige(lauf.betrag(id("Betrag@-2@1@3"))), "0+-");
    EXPECT_EQ(zeige(Lauf::betrag(QIMRationalNumber(-2, false, false, true))), "2+");
    // The operator comes first, then the left operand. This asks whether 2.4 is less than -2.5;
    // with the operands swapped it would hold.
    EXPECT_EQ(Lauf::vergleiche(kKleiner, lauf.getZahl(positiv), lauf.getZahl(negativ)), FALSCH);
    EXPECT_EQ(Lauf::vergleiche(kKleiner, lauf.getZahl(positiv), ZAHL_OFFEN), UNSICHER);
}

// Positions count from 0 and the end is exclusive, so 2 to 6 of 2015A1 gives 15A1. An end of 0
// means up to the end of the text, and an end beyond the text gives an empty result, but a start
// beyond it throws.
TEST(RuntimeController, CutsTexts) {
    const Lauf lauf(spalte("Text", {"2015A1"}));
    const IdentifierImpl text = id("Text@-2@1@1");
    EXPECT_EQ(lauf.teilText(text, 2, 6).getWert(), "15A1");
    EXPECT_EQ(lauf.teilText(text, 4, 7).getWert(), "");
    EXPECT_EQ(lauf.teilText(text, 4, 0).getWert(), "A1");
    EXPECT_EQ(support::thrownBy([&] { lauf.teilText(text, 7, 0); }),
              "Der Teiltext ab Stelle 7 beginnt hinter dem Ende des Textes der Länge 6."_l9);

    // Places 1 to 3 are 015, which reads as 15. A part with letters in it reads as 0 and does not
    // throw.
    EXPECT_EQ(zeige(lauf.textAlsZahl(text, 1, 4)), "15");
    EXPECT_EQ(zeige(lauf.textAlsZahl(text, 0, 6)), "0");
    // The field is empty, so the result stays open, and the start beyond its end raises no error
    // here.
    EXPECT_EQ(zeige(lauf.textAlsZahl(id("Text@-2@1@2"), 1, 0)), "0+");
}

// The pattern has to match the whole text: two digits do not match 123. An open text satisfies a
// pattern it cannot be tested against, but a malformed pattern throws.
TEST(RuntimeController, MatchesAndComparesTexts) {
    const QIMString ziffern("123", false, false);
    EXPECT_EQ(Lauf::entsprichtMuster(ziffern, "[0-9]{3}"), WAHR);
    EXPECT_EQ(Lauf::entsprichtMuster(ziffern, "[0-9]{2}"), FALSCH);
    EXPECT_EQ(Lauf::entsprichtMuster(TEXT_OFFEN, "[0-9]{2}"), WAHR);
    EXPECT_THROW(Lauf::entsprichtMuster(ziffern, "("), std::runtime_error);

    EXPECT_EQ(Lauf::vergleiche(kGleich, ziffern, "123"), WAHR);
    EXPECT_EQ(Lauf::vergleiche(kGleich, "12", ziffern), FALSCH);
    EXPECT_EQ(Lauf::vergleiche(kUngleich, ziffern, ziffern), FALSCH);
}

}  // namespace
}  // namespace noktrarules_27_0
