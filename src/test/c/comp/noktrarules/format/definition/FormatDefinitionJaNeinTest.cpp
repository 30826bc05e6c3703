#include <gtest/gtest.h>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/format/definition/FormatParameter.h"

#include "support/FormatProbe.h"

namespace noktrarules_27_0 {
namespace {

using support::FormatProbe;

TEST(FormatDefinitionJa, AcceptsOnlyItsOwnWord) {
    const FormatProbe ja(kFormatJa, FormatParameterJa{"1"});
    EXPECT_EQ(ja.pruefe("1"), "0");
    for (const char* wert : {"0", "11", "null", ""}) {
        EXPECT_EQ(ja.pruefe(wert),
                  "1 feldJaFalsch: '$F/1.1$': Unzulässiges Zeichen: "
                  "Es darf nur '1' (für Ja) eingetragen werden."_l9);
    }
    EXPECT_EQ(ja.nachIntern("X"), "X");
    EXPECT_EQ(ja.format->getFormatTyp(), 4);
    EXPECT_EQ(ja.eigenschaft<int>("MaxLaenge"), 1);
    EXPECT_TRUE(ja.format->getEigenschaft("WertFalsch").empty());
}

TEST(FormatDefinitionJa, TheDeliverysWordTakesThePlaceOfItsOwn) {
    FormatProbe ja(kFormatJa, FormatParameterJa{"1"});
    ja.einstellungen.setWert("WertWahr", "J");
    ja.pelm = true;
    EXPECT_EQ(ja.pruefe("J"), "0");
    EXPECT_EQ(ja.pruefe("1"),
              "1 feldJaFalsch: Der im Feld '$F/1.1$' enthaltene Wert darf nur 'J' (für Ja) sein."_l9);
    EXPECT_EQ(ja.nachDarstellung("1"), "J");
    EXPECT_EQ(ja.nachIntern("beliebig"), "1");
    EXPECT_EQ(ja.nachIntern(""), "");
}

TEST(FormatDefinitionJaNein, EachWordIsReplacedOnItsOwn) {
    FormatProbe jaNein(kFormatJaNein, FormatParameterJaNein{"J", "Nein"});
    jaNein.einstellungen.setWert("WertFalsch", "0");
    EXPECT_EQ(jaNein.pruefe("J"), "0");
    EXPECT_EQ(jaNein.pruefe("0"), "0");
    EXPECT_EQ(jaNein.pruefe("Nein"),
              "1 feldJaNeinFalsch: '$F/1.1$': Unzulässiges Zeichen: "
              "Es darf nur 'J' (für Ja) oder '0' (für Nein) eingetragen werden."_l9);
    EXPECT_EQ(jaNein.nachDarstellung("J"), "J");
    EXPECT_EQ(jaNein.nachDarstellung("Nein"), "0");
    EXPECT_EQ(jaNein.nachIntern("0"), "Nein");
    EXPECT_EQ(jaNein.nachIntern("null"), "null");
    EXPECT_EQ(jaNein.format->getFormatTyp(), 5);
    EXPECT_EQ(jaNein.eigenschaft<int>("MinLaenge"), 1);
    EXPECT_EQ(jaNein.eigenschaft<int>("MaxLaenge"), 4);
}

TEST(FormatDefinitionJaNein, AWordForBothMeansYes) {
    FormatProbe jaNein(kFormatJaNein, FormatParameterJaNein{"Ja", "Nein"});
    jaNein.einstellungen.setWert("WertWahr", "J");
    jaNein.einstellungen.setWert("WertFalsch", "J");
    EXPECT_EQ(jaNein.nachIntern("J"), "Ja");
}

}  // namespace
}  // namespace noktrarules_27_0
