/*
 * Checks that ErgebnisFacade stores findings in the order they arrive and that PelmErgebnisImpl,
 * placed in front of it, filters out one particular number.
 */
#include "comp/noktrarules/control/support/ErgebnisFacade.h"

#include <gtest/gtest.h>

#include "comp/noktrarules/control/support/PelmErgebnisImpl.h"

namespace noktrarules_27_0 {
namespace {

const IdentifierImpl erstes("A", {1, 2}, 3);
const IdentifierImpl zweites("B", {4}, kNichtVorhanden);

TEST(ErgebnisFacade, KeepsFindingsInOrderAndCountsHintsLikeErrors) {
    ErgebnisFacade ergebnis;
    ergebnis.addFehler("Regel", "1", erstes.clone(), zweites.clone(), "falsch", WERT_FEHLER);
    ergebnis.addHinweis("Regel", "2", erstes.clone(), erstes.clone(), "seltsam", WERT_FEHLER);
    ergebnis.addFehler("Regel", "3", erstes.clone(), erstes.clone(), "fehlt", AUSLASSUNGS_FEHLER);

    // One error and one hint of this kind make two.
    EXPECT_EQ(ergebnis.getFehlerAnzahl(WERT_FEHLER), 2);
    // The name does not narrow the count: no finding is called "beliebig", and the one omission is
    // still counted.
    EXPECT_EQ(ergebnis.getAnzahl("beliebig", AUSLASSUNGS_FEHLER), 1);

    const auto eintraege = ergebnis.getEintraege();
    ASSERT_EQ(eintraege.size(), 3U);
    // The binding names the members of an entry in their declared order, so a new or moved member
    // must be reflected here.
    const auto& [regelNummer, istHinweis, regelName, text, feld, feld2, art] = eintraege[0];
    EXPECT_EQ(std::tie(regelNummer, istHinweis, regelName, text, feld, feld2, art),
              std::make_tuple("1", 0, "Regel", "falsch", erstes, zweites, WERT_FEHLER));
    EXPECT_EQ(eintraege[1].istHinweis, 1);
}

TEST(PelmErgebnisImpl, DropsTestIdentificationNumbersAndNothingElse) {
    ErgebnisFacade ziel;
    PelmErgebnisImpl filter(&ziel);
    filter.addFehler("Regel", "testIDNummer", erstes.clone(), erstes.clone(), "", WERT_FEHLER);
    // A dropped finding may come without fields.
    filter.addHinweis("Regel", "testIDNummer", nullptr, nullptr, "", WERT_FEHLER);
    // The number must match exactly: a trailing blank lets the finding through, as does the same
    // word in the place of the rule name.
    filter.addFehler("Regel", "testIDNummer ", erstes.clone(), erstes.clone(), "", WERT_FEHLER);
    filter.addHinweis("testIDNummer", "1", erstes.clone(), erstes.clone(), "", WERT_FEHLER);

    ASSERT_EQ(filter.getFehlerAnzahl(WERT_FEHLER), 2);
    EXPECT_EQ(ziel.getEintraege()[0].istHinweis, 0);
    EXPECT_EQ(ziel.getEintraege()[1].istHinweis, 1);
}

}  // namespace
}  // namespace noktrarules_27_0
