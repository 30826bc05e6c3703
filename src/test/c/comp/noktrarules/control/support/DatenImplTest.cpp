/*
 * Checks how DatenImpl stores values by field, in which order it iterates over them and how it
 * names a field.
 */
#include "comp/noktrarules/control/support/DatenImpl.h"

#include <memory>

#include <gmock/gmock.h>

namespace noktrarules_27_0 {
namespace {

TEST(DatenImpl, KeepsFirstValuesInIdentifierOrder) {
    DatenImpl daten;
    const IdentifierImpl feld("Jahr", {1, 10}, kNichtVorhanden);
    daten.setWert(IdentifierImpl("Jahr", {1, 1}, 1), "c");
    daten.setWert(feld, "b");
    daten.setWert(feld, "zu spaet");
    // Indices sort as numbers, 2 before 10. The USB index weighs more, so the field with USB 1
    // comes last despite its index 1.
    daten.setWert(IdentifierImpl("Jahr", {1, 2}, kNichtVorhanden), "a");

    const IdentifierImpl nachbar("Jahr", {1, 11}, kNichtVorhanden);
    EXPECT_EQ(daten.getWert(&feld), "b");
    // A field without a value reads as empty.
    EXPECT_EQ(daten.getWert(&nachbar), "");

    std::vector<std::string> eintraege;
    for (const std::unique_ptr<IDatenIterator> it(daten.createIterator()); it->hasNext(); it->next()) {
        eintraege.push_back(daten.getFeldPfad(it->getIdentifier()) + "=" + it->getWert());
    }
    EXPECT_THAT(eintraege, testing::ElementsAre("Jahr/1.2=a", "Jahr/1.10=b", "Jahr/1.1@1=c"));
}

TEST(DatenImpl, NamesAFieldByItsFirstAndLastIndex) {
    // Middle indices are dropped, {2, 5, 3} giving 2.3, and missing ones count as 1. USB 0 is
    // still printed.
    const std::pair<IdentifierImpl, const char*> cases[] = {
        {{"Name_0", {2, 5, 3}, 4}, "Name_0/2.3@4"},
        {{"Kz81", {5}, kNichtVorhanden}, "Kz81/5.1"},
        {{"Kz81", {}, 0}, "Kz81/1.1@0"},
    };
    for (const auto& [feld, pfad] : cases) {
        EXPECT_EQ(DatenImpl().getFeldPfad(&feld), pfad);
    }
}

}  // namespace
}  // namespace noktrarules_27_0
