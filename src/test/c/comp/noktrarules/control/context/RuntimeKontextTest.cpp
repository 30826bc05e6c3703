/*
 * Checks how a RuntimeKontext keeps values, faulty fields, unknown fields and the extent of the
 * indices. The tests fill the context through one of its writing calls and read it back, partly
 * under another name for the same field: a payload path such as /Betrieb/Umsatz on one side, the
 * short name of the rules on the other. The fixture gives every test its own meta data with three
 * fields and a context that starts without data.
 */
#include "comp/noktrarules/control/context/RuntimeKontext.h"

#include <memory>

#include <gtest/gtest.h>

#include "support/FakeMetaData.h"

namespace noktrarules_27_0 {
namespace {

class RuntimeKontextTest : public testing::Test {
protected:
    support::FakeMetaData meta{{{"Betrag", "/Anlage/Betrag", {3, 9}},
                                {"Tief", "/Anlage/Teil/Tief", {3, 9, 9}},
                                {"Umsatz", "/Betrieb/Umsatz", {1, 1}, nullptr, 9}}};
    // Declared after meta, because members are initialised in declaration order and the context is
    // built from the address of meta.
    RuntimeKontext kontext{&meta};
};

TEST_F(RuntimeKontextTest, KeepsTheFirstValueOfEachInstanceInBothForms) {
    const IdentifierImpl betrag("Betrag", {1, 2}, -2);
    const IdentifierImpl leer("Betrag", {2, 1}, -2);
    kontext.setWert(betrag, "1,50", "1.50");
    // The second value for the same instance must not replace the first, neither in the rule form
    // nor in the display form.
    kontext.setWert(betrag, "2,00", "2.00");
    kontext.setWert(leer, "", "");

    EXPECT_EQ(kontext.getWert(betrag), "1.50");
    EXPECT_EQ(kontext.getAnzeigeWert(betrag), "1,50");
    // An empty string still counts as a value. The same indices under USB 1 instead of -2, or with
    // one index too few, name other instances and find nothing.
    EXPECT_TRUE(kontext.hatWert(leer));
    EXPECT_FALSE(kontext.hatWert(IdentifierImpl("Betrag", {1, 2}, 1)));
    EXPECT_EQ(kontext.getWert(IdentifierImpl("Betrag", {1}, -2)), "");
}

TEST_F(RuntimeKontextTest, FaultyFieldsReachTheRulesTranslated) {
    const IdentifierImpl imPayload("/Betrieb/Umsatz", {1, 1}, 7);
    const IdentifierImpl inRegeln("Umsatz", {1, 1}, 1);
    kontext.addFehlerhaftesFeld(imPayload);
    // Takes the faulty fields over in the form of the rules: the path becomes the short name, and
    // payload USB 7, the first one met, becomes USB 1. The field then exists but has no value.
    kontext.uebernehmeFehlerhafteFelder();
    EXPECT_TRUE(kontext.isVorhanden(inRegeln));
    EXPECT_FALSE(kontext.hatWert(inRegeln));

    PIIdentifierMenge kopien;
    kontext.getFehlerhafteFelder(kopien);
    ASSERT_EQ(kopien.size(), 1U);
    // The set holds raw pointers to copies that belong to the caller, so the test has to free the
    // one it receives. The copy is still in payload form.
    const std::unique_ptr<const IIdentifier> kopie(*kopien.begin());
    EXPECT_EQ(IdentifierImpl(*kopie), imPayload);
}

TEST_F(RuntimeKontextTest, KeepsTheFirstUnknownFieldOfAName) {
    kontext.addUnbekanntesFeld(IdentifierImpl("/X", {5}, -2));
    kontext.addUnbekanntesFeld(IdentifierImpl("/X", {1}, -2));
    EXPECT_EQ(kontext.getUnbekannteFelder().at("/X").getIndices(), IndexListe{5});
}

TEST_F(RuntimeKontextTest, MeasuresTheExtentOfTheData) {
    const auto ausdehnung = [&] {
        return IndexListe{kontext.getMaxIndex(0), kontext.getMaxIndex(1),       kontext.getMaxIndex(2),
                          kontext.getMaxIndex(3), kontext.getMaxLetzterIndex(), kontext.getAnzahlGesamt()};
    };
    // Without data, position 0 yields 0 but positions 1 to 3 yield 1, while the largest last index
    // and the total are 0.
    EXPECT_EQ(ausdehnung(), (IndexListe{0, 1, 1, 1, 0, 0}));

    kontext.registriere(IdentifierImpl("Betrag", {1, 7}, -2));
    kontext.registriere(IdentifierImpl("Betrag", {2, 1}, -2));
    kontext.registriere(IdentifierImpl("Tief", {1, 4, 2}, -2));
    kontext.registriere(IdentifierImpl("Umsatz", {}, 3));
    // Position 0 is the USB, here 3. A last index counts apart from the inner ones: the 7 of {1,
    // 7} becomes the largest last index and leaves position 2 to the 4 of {1, 4, 2}.
    EXPECT_EQ(ausdehnung(), (IndexListe{3, 2, 4, 1, 7, 3}));
    EXPECT_EQ(kontext.getAnzahlFuerFeld("Anlage", -2), 3);
    EXPECT_EQ(kontext.getAnzahlFuerFeld("Anlage", 1), 0);
    EXPECT_TRUE(kontext.hatFeldWerte("Betrieb"));
    // The question is about a segment of the path above the field, so the field's own name finds
    // nothing.
    EXPECT_FALSE(kontext.hatFeldWerte("Betrag"));
}

TEST_F(RuntimeKontextTest, CountsUsbsByTheirNumbersWhereThereAreIndexFields) {
    meta.usbIndexFelder = {"Umsatz"};
    // The fixture's context was built before the index field was set, so a new one is built from
    // the changed meta data.
    RuntimeKontext mitIndexFeld(&meta);
    mitIndexFeld.getUebersetzung().registriereUsbIndexFeld(IdentifierImpl("Umsatz", {1, 1}, 1), "8");
    mitIndexFeld.registriere(IdentifierImpl("Umsatz", {1, 1}, 2));
    EXPECT_EQ(mitIndexFeld.getAnzahlGesamt(), 1);
}

}  // namespace
}  // namespace noktrarules_27_0
