/*
 * Tests the view of a data block that printing uses. Values come from the block and properties
 * from the validator's meta data, which the tests change between calls to show that answers are
 * looked up each time. The cases also cover missing meta data, enumeration texts, and searching by
 * path or by unique name.
 */
#include "comp/alvoqim2/data/PrintDaten.h"

#include "comp/alvoqim2/CallFixture.h"
#include "comp/alvoqim2/data/MetaZugriff.h"
#include "comp/base/Latin9.h"

#include "support/Thrown.h"

namespace alvo::qim2 {
namespace {

using namespace std::string_literals;

class PrintDatenTest : public CallFixture {
protected:
    QIMDaten block{"/N[1]"};
    // Holds pointers to the block and to members of the base class, so it has to be declared after
    // `block`.
    const PrintDaten daten{&block, 0, 1, &validator, &vorgang.parameter, "out.pdf", &defdaten};
    const QIMIdentifier feld{"/A/B/C", {1, 2, 3}};
    // The subscript creates the entry, so this field is known to the meta data in every test of
    // the fixture.
    support::FakeMetaFeld& meta = validator.meta.felder["/A/B/C"];
};

TEST_F(PrintDatenTest, AnswersFromTheBlockAndTheFieldsMetaData) {
    block.setWert(feld, "12");
    // The entry is found for the indices {1, 2, 3} although its key is {1, 3}: the middle index
    // plays no part.
    meta.kennzahlen[{1, 3}] = "35";
    meta.sachbereiche[{1, 3}] = "11";
    meta.werte = {{"Feldtyp", "Zahl"s}, {"Sonderdruck", "S"s}, {"Format", "F"s}, {"ErsteSeiteFeld", true}};
    EXPECT_THAT((std::vector{daten.getWert(feld), daten.getFeldPfad(feld), daten.getKennzahl(feld),
                             daten.getSachbereich(feld), daten.getFeldtyp(feld), daten.getSonderdruck(feld),
                             daten.getFormat(feld)}),
                ElementsAre("12", "/N[1]/A[1]/B[2]/C[3]", "35", "11", "Zahl", "S", "F"));
    EXPECT_TRUE(daten.istErsteSeiteFeld(feld));
    // A known field without this property gives -1, whereas an unknown field gives 0.
    EXPECT_EQ(daten.getNachkommastellen(feld), -1);
    // Replaces the whole map, so "Format" is gone too and reading it below throws.
    meta.werte = {{"Nachkommastellen", 2}};
    EXPECT_EQ(daten.getNachkommastellen(feld), 2);
    EXPECT_THROW(daten.getFormat(feld), boost::bad_any_cast);
}

TEST_F(PrintDatenTest, AnUnknownFieldIsAWarningAndHasNoProperties) {
    const QIMIdentifier fremd("/X", {1, 1});
    EXPECT_EQ(daten.getKennzahl(fremd) + daten.getSachbereich(fremd) + daten.getFeldtyp(fremd), "");
    EXPECT_EQ(daten.getNachkommastellen(fremd), 0);
    EXPECT_FALSE(daten.istErsteSeiteFeld(fremd));
    EXPECT_EQ(daten.getOberflaechenwert("/X", "1"), "1");
    // One warning for each of the six questions above.
    EXPECT_EQ(host.log, std::vector(6, "3 Meta-Informationen zum Feld /X nicht gefunden"s));
}

TEST_F(PrintDatenTest, ShowsAnEnumerationValueByItsDisplayText) {
    meta.werte["EnumerationWerte"] = std::vector{"1"s, "2"s};
    // Without a list of display texts the answer is empty, and an error is logged.
    EXPECT_EQ(daten.getOberflaechenwert("/A/B/C", "2"), "");
    meta.werte["EnumerationOberflaechenwerte"] = std::vector{"ja"s};
    // One text for two values cannot be matched by position, so the value itself is returned with
    // a warning.
    EXPECT_EQ(daten.getOberflaechenwert("/A/B/C", "1"), "1");
    meta.werte["EnumerationOberflaechenwerte"] = std::vector{"ja"s, "nein"s};
    // "2" is the second value and gets the second text. "3" is not in the list and comes back
    // unchanged, without a log line.
    EXPECT_EQ(daten.getOberflaechenwert("/A/B/C", "2"), "nein");
    EXPECT_EQ(daten.getOberflaechenwert("/A/B/C", "3"), "3");
    EXPECT_THAT(host.log, ElementsAre("4 Oberflaechenwerte konnte nicht bestimmt werden, Feldname: /A/B/C",
                                      "3 Oberflaechenwerte sind inkonsistent für Feld /A/B/C"_l9));
}

TEST_F(PrintDatenTest, FindsAFieldByItsFirstInstanceOnly) {
    // This field has a value only at last index 2, so the search below must not find it.
    block.setWert(QIMIdentifier("/A/B/B", {1, 1, 2}), "nur die zweite");
    block.setWert(QIMIdentifier("/A/B/C", {1, 1, 1}), "erste");
    block.setWert(QIMIdentifier("/A/B/C", {1, 1, 2}), "zweite");
    block.setWert(QIMIdentifier("C", {1, 1}), "eindeutig");
    validator.meta.werte["Feldnamen_Eindeutig"] = false;

    std::shared_ptr<iface::IPrintDatenIterator> treffer;
    ASSERT_TRUE(daten.sucheFeld("/A/B/C", treffer));
    // The failed search must leave `treffer` on the earlier hit, which the next line reads.
    EXPECT_FALSE(daten.sucheFeld("/A/B/B", treffer));
    EXPECT_EQ(treffer->getWert(), "erste");
    treffer->next();
    EXPECT_EQ(daten.getWert(*treffer->getIdentifier()), "zweite");
    // A bare name is refused as long as names are not declared unique.
    EXPECT_THROW(daten.hatFeld("C"), std::invalid_argument);

    validator.meta.werte["Feldnamen_Eindeutig"] = true;
    EXPECT_TRUE(daten.hatFeld("C"));
    // With unique names the path is no longer found, although its values are still in the block.
    EXPECT_FALSE(daten.hatFeld("/A/B/C"));
}

TEST_F(PrintDatenTest, KnowsThePathOfAUniqueName) {
    validator.meta.felder["C"].werte["PfadName"] = "/A/B/C"s;
    // The subscript alone creates a known field without any properties.
    validator.meta.felder["OhnePfad"];
    std::string pfad = "alt";
    validator.meta.werte["Feldnamen_Eindeutig"] = false;
    EXPECT_FALSE(daten.getFeldPfadZuEindeutigemNamen("C", pfad));
    validator.meta.werte["Feldnamen_Eindeutig"] = true;
    EXPECT_FALSE(daten.getFeldPfadZuEindeutigemNamen("X", pfad));
    EXPECT_FALSE(daten.getFeldPfadZuEindeutigemNamen("OhnePfad", pfad));
    // None of the three failures may touch the output argument.
    EXPECT_EQ(pfad, "alt");
    EXPECT_TRUE(daten.getFeldPfadZuEindeutigemNamen("C", pfad));
    EXPECT_EQ(pfad, "/A/B/C");

    // The message joins the outer error and its cause, so both texts are compared.
    EXPECT_EQ(support::thrownBy([&] { ermittlePfadName("X", validator.meta); }),
              "Es liegen keine entsprechenden Meta-Informationen zum Feld \"X\" vor: "
              "Meta-Informationen zum Feld \"X\" koennen nicht geladen werden");
}

}  // namespace
}  // namespace alvo::qim2
