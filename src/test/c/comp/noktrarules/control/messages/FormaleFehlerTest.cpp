/*
 * Checks how formal errors are entered into a result, how placeholders in their texts are
 * replaced, and how reserved XML characters are masked. The fixture owns the field, the result and
 * the data, and its helper ties them into the context that the reporting functions take.
 */
#include "comp/noktrarules/control/messages/FormaleFehler.h"

#include <gtest/gtest.h>

#include "comp/noktrarules/control/messages/XmlMaskierung.h"
#include "comp/noktrarules/control/support/DatenImpl.h"
#include "comp/noktrarules/control/support/ErgebnisFacade.h"

namespace noktrarules_27_0 {
namespace {

struct FormaleFehler : testing::Test {
    IdentifierImpl feld{"Kz35", {1, 2}, kNichtVorhanden};
    ErgebnisFacade ergebnis;
    DatenImpl daten;

    // The returned context points to members of the fixture and must not outlive it. With
    // ohneMeldung set, nothing is entered into the result.
    FormalPruefungsKontext kontext(const std::string& wert, bool ohneMeldung = false) {
        return {wert, &feld, &ergebnis, ohneMeldung, nullptr, nullptr, nullptr, &daten, false};
    }
};

TEST_F(FormaleFehler, AReportIsAValueErrorUnderItsKey) {
    EXPECT_EQ(meldeFormalenFehler("feldLeer", "$<fieldName>$ und $<fieldName>$", kontext("")), 1);

    ASSERT_EQ(ergebnis.getEintraege().size(), 1U);
    const ErgebnisFacadeEintrag eintrag = ergebnis.getEintraege().front();
    EXPECT_EQ(eintrag.regelName, "formalePruefung");
    EXPECT_EQ(eintrag.regelNummer, "feldLeer");
    // Each occurrence of the placeholder is replaced, and the dollar signs stay around the
    // inserted path.
    EXPECT_EQ(eintrag.text, "$Kz35/1.2$ und $Kz35/1.2$");
    EXPECT_EQ(eintrag.feld, feld);
    EXPECT_EQ(eintrag.feld2, feld);
    EXPECT_EQ(eintrag.art, WERT_FEHLER);
    EXPECT_FALSE(eintrag.istHinweis);
}

TEST_F(FormaleFehler, ASilentCheckAnswersTheSame) {
    EXPECT_EQ(meldeFormalenFehler("feldLeer", "", kontext("", true)), 1);
    // A silent call still returns its code, and the key of a test number returns 2 instead of 1,
    // so callers can tell the two apart.
    EXPECT_EQ(fuegeFormalenFehlerEin(&ergebnis, "testIDNummer", &feld, "", true), 2);
    EXPECT_TRUE(ergebnis.getEintraege().empty());
}

TEST_F(FormaleFehler, TheValueIsPutInBeforeTheField) {
    // After the value is put in, the text reads "$Feld$: $Feld.Wert$ $Feld$". The field step then
    // replaces both $Feld$, also the one that came from the value, but the $Feld.Wert$ from the
    // value is not expanded again.
    EXPECT_EQ(ersetzeFeldWert("$Feld$: $Feld.Wert$", kontext("$Feld.Wert$ $Feld$")),
              "$Kz35/1.2$: $Feld.Wert$ $Kz35/1.2$");
}

TEST(XmlMaskierung, OnlyTheFiveReservedCharactersChange) {
    // An ampersand that already starts an entity is masked once more, so &amp; becomes &amp;amp;.
    // The umlaut and the line break stay as they are.
    EXPECT_EQ(xmlZeichenMaskieren("<a b='ä'>\"&amp;\"\n"_l9),
              "&lt;a b=&apos;ä&apos;&gt;&quot;&amp;amp;&quot;\n"_l9);
}

}  // namespace
}  // namespace noktrarules_27_0
