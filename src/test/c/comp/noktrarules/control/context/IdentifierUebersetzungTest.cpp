/*
 * Translates field identifiers between the form of the data, with full paths and arbitrary usb
 * indices, and the form of the rules, with short names and usb indices numbered from 1.
 * Registration comes first and fixes the numbers; translating a usb that is still unknown adds a
 * further one. When a data type names a field as its usb index field, the value of that field
 * identifies the usb in place of the index in the data.
 */
#include "comp/noktrarules/control/context/IdentifierUebersetzung.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "support/FakeMetaData.h"

namespace noktrarules_27_0 {
namespace {

support::FakeMetaData datenart(std::vector<std::string> usbIndexFelder) {
    support::FakeMetaData meta({{"Jahr", "/Kopf/Jahr", {1, 1}},
                                {"Nr", "/Betrieb/Nr", {2, 1}, nullptr, 9},
                                {"Umsatz", "/Betrieb/Umsatz", {2, 1}, nullptr, 9},
                                {"Miete", "/Haus/Miete", {1, 1}, nullptr, 9}});
    meta.usbIndexFelder = std::move(usbIndexFelder);
    return meta;
}

IdentifierImpl feld(const char* name, std::int32_t usbIndex, std::int32_t ersterIndex = 1) {
    return {name, {ersterIndex, 1}, usbIndex};
}

TEST(IdentifierUebersetzung, NumbersUsbsInTheOrderMet) {
    const support::FakeMetaData meta = datenart({});
    IdentifierUebersetzung uebersetzung(&meta);
    // The usbs 7 and 3 become 1 and 2, and the repeated 7 adds nothing. The text "kein Index" does
    // no harm because this data type has no index field.
    for (const std::int32_t usb : {7, 3, 7}) {
        uebersetzung.registriereUsbIndexFeld(feld("Umsatz", usb), "kein Index");
    }

    std::set<IdentifierImpl> regelform;
    // The unknown 5 gets the next number, 3. The numbering is shared by all groups, so 3 of Miete
    // becomes 2 as well. The values 0 and -2 stay as they are, and so does the index of Jahr.
    uebersetzung.uebersetzeRelevante({feld("Umsatz", 7), feld("Umsatz", 5), feld("Umsatz", 0),
                                      feld("Miete", 3), feld("Miete", -2), feld("Jahr", 7)},
                                     regelform);
    EXPECT_EQ(regelform, (std::set{feld("Umsatz", 1), feld("Umsatz", 3), feld("Umsatz", 0), feld("Miete", 2),
                                   feld("Miete", -2), feld("Jahr", 7)}));

    EXPECT_EQ(uebersetzung.getUsbText(2), "3");
    EXPECT_EQ(uebersetzung.getUsbText(5), "0");
    EXPECT_EQ(uebersetzung.uebersetzeZuDaten(feld("Umsatz", 1)), feld("/Betrieb/Umsatz", 7));
    // No usb has the number 4 yet, so it is given a data index that 7, 3 and 5 leave free, which
    // is 1.
    EXPECT_EQ(uebersetzung.uebersetzeZuDaten(feld("Umsatz", 4)), feld("/Betrieb/Umsatz", 1));
    EXPECT_EQ(uebersetzung.uebersetzeZuDaten(feld("Jahr", -2)), feld("/Kopf/Jahr", -2));
    EXPECT_FALSE(uebersetzung.hatUngueltigenUsbIndex());
}

// Nr is the index field here. Below first index 1, usb 1 has the number 40 and usb 2 the number
// 10; below first index 2, usb 5 has the number 10 too. In the order met, 40 becomes 1 and 10
// becomes 2 for the rules.
class MitUsbIndexFeld : public testing::Test {
protected:
    void SetUp() override {
        uebersetzung.registriereUsbIndexFeld(feld("Umsatz", 1), "kein Index");
        uebersetzung.registriereUsbIndexFeld(feld("Nr", 1), "40");
        uebersetzung.registriereUsbIndexFeld(feld("Nr", 2), "10");
        uebersetzung.registriereUsbIndexFeld(feld("Nr", 5, 2), "10");
    }

    const support::FakeMetaData meta = datenart({"Nr"});
    IdentifierUebersetzung uebersetzung{&meta};
};

TEST_F(MitUsbIndexFeld, UsbsOfOneNumberAreOneUsbToTheRules) {
    EXPECT_EQ(uebersetzung.uebersetzeUsbIndex(feld("Umsatz", 2)), 2);
    EXPECT_EQ(uebersetzung.uebersetzeUsbIndex(feld("Umsatz", 5, 2)), 2);
    EXPECT_EQ(uebersetzung.uebersetzeZuDaten(feld("Umsatz", 2)).getUsbIndex(), 2);
    // The way back needs the first index: number 10 is usb 2 below index 1 but usb 5 below index
    // 2.
    EXPECT_EQ(uebersetzung.uebersetzeZuDaten(feld("Umsatz", 2, 2)).getUsbIndex(), 5);
    EXPECT_EQ(uebersetzung.getUsbText(1), "40");

    // A first index of 0 or none at all still finds the usb and does not mark it as invalid.
    EXPECT_EQ(uebersetzung.uebersetzeUsbIndex(feld("Umsatz", 2, 0)), 2);
    EXPECT_EQ(uebersetzung.uebersetzeUsbIndex(IdentifierImpl("Umsatz", {}, 2)), 2);
    EXPECT_FALSE(uebersetzung.hatUngueltigenUsbIndex());
}

TEST_F(MitUsbIndexFeld, ANumberMustBeAnIntegerAndOccurOnce) {
    EXPECT_THROW(uebersetzung.registriereUsbIndexFeld(feld("Nr", 3), "4.5"), boost::bad_lexical_cast);
    // 40 already belongs to usb 1 below the same first index. The duplicate is marked as invalid
    // and the first owner stays; the 10 used below two different indices is no duplicate.
    uebersetzung.registriereUsbIndexFeld(feld("Nr", 3), "40");
    EXPECT_TRUE(uebersetzung.hatUngueltigenUsbIndex());
    EXPECT_EQ(uebersetzung.uebersetzeZuDaten(feld("Nr", 1)).getUsbIndex(), 1);
}

TEST_F(MitUsbIndexFeld, AUsbWithoutNumberIsInvalidButKeepsItsIdentity) {
    // Usb 8 was never given a number, so it gets the next one, 3, and keeps it for other fields.
    // It can be translated back to 8, but its text is "0".
    EXPECT_EQ(uebersetzung.uebersetzeUsbIndex(feld("Umsatz", 8)), 3);
    EXPECT_EQ(uebersetzung.uebersetzeUsbIndex(feld("Nr", 8)), 3);
    EXPECT_TRUE(uebersetzung.hatUngueltigenUsbIndex());
    EXPECT_EQ(uebersetzung.uebersetzeZuDaten(feld("Umsatz", 3)).getUsbIndex(), 8);
    EXPECT_EQ(uebersetzung.getUsbText(3), "0");
}

}  // namespace
}  // namespace noktrarules_27_0
