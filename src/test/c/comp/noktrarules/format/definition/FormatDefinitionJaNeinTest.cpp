/*
 * Checks the two yes/no formats, one with a single word and one with a pair. A delivery's settings
 * WertWahr and WertFalsch can replace the words of the format: the check then accepts the
 * replacement, and the conversions translate between it and the format's own word. Cases with and
 * without such settings show what a replacement changes.
 */
#include "comp/noktrarules/format/definition/FormatDefinitionJaNein.h"

#include "comp/base/Latin9.h"
#include "comp/noktrarules/format/definition/FormatDefinitionJa.h"

#include "support/FormatPruefung.h"

namespace noktrarules_27_0 {
namespace {

using support::eigenschaft;
using support::nachDarstellung;
using support::nachIntern;
using support::pruefeFormat;

TEST(FormatDefinitionJa, AcceptsOnlyItsOwnWord) {
    const FormatDefinitionJa ja({"1"});
    EXPECT_EQ(pruefeFormat(ja, "1").key, "");
    for (const char* wert : {"0", "11", "null", ""}) {
        EXPECT_EQ(pruefeFormat(ja, wert).zeile(),
                  "1 feldJaFalsch: '$F/1.1$': Unzulässiges Zeichen: "
                  "Es darf nur '1' (für Ja) eingetragen werden."_l9);
    }
    EXPECT_EQ(nachIntern(ja, "X"), "X");
    EXPECT_EQ(eigenschaft<int>(ja, "MaxLaenge"), 1);
    EXPECT_TRUE(ja.getEigenschaft("WertFalsch").empty());
}

TEST(FormatDefinitionJa, TheDeliverysWordTakesThePlaceOfItsOwn) {
    const FormatDefinitionJa ja({"1"});
    const support::Pruefumgebung mitJ{.einstellungen = {{"WertWahr", "J"}}, .pelm = true};
    EXPECT_EQ(pruefeFormat(ja, "J", mitJ).key, "");
    EXPECT_EQ(pruefeFormat(ja, "1", mitJ).zeile(),
              "1 feldJaFalsch: Der im Feld '$F/1.1$' enthaltene Wert darf nur 'J' (für Ja) sein."_l9);
    EXPECT_EQ(nachDarstellung(ja, "1", mitJ), "J");
    // Conversion does not check the text: once WertWahr is set, even 'beliebig' becomes the
    // format's own '1', while an empty value stays empty.
    EXPECT_EQ(nachIntern(ja, "beliebig", mitJ), "1");
    EXPECT_EQ(nachIntern(ja, "", mitJ), "");
}

TEST(FormatDefinitionJaNein, EachWordIsReplacedOnItsOwn) {
    const FormatDefinitionJaNein jaNein({"J", "Nein"});
    // WertWahr is left out, so J stays valid while 0 takes over from Nein.
    const support::Pruefumgebung mitNull{.einstellungen = {{"WertFalsch", "0"}}};
    EXPECT_EQ(pruefeFormat(jaNein, "J", mitNull).key, "");
    EXPECT_EQ(pruefeFormat(jaNein, "0", mitNull).key, "");
    EXPECT_EQ(pruefeFormat(jaNein, "Nein", mitNull).zeile(),
              "1 feldJaNeinFalsch: '$F/1.1$': Unzulässiges Zeichen: "
              "Es darf nur 'J' (für Ja) oder '0' (für Nein) eingetragen werden."_l9);
    EXPECT_EQ(nachDarstellung(jaNein, "J", mitNull), "J");
    EXPECT_EQ(nachDarstellung(jaNein, "Nein", mitNull), "0");
    EXPECT_EQ(nachIntern(jaNein, "0", mitNull), "Nein");
    // An unset WertWahr reads as the text 'null' in DarstellungsInformation, so a delivered 'null'
    // must not be mistaken for the yes word.
    EXPECT_EQ(nachIntern(jaNein, "null", mitNull), "null");
    EXPECT_EQ(eigenschaft<int>(jaNein, "MinLaenge"), 1);
    // The lengths span both words: 1 for J, 4 for Nein.
    EXPECT_EQ(eigenschaft<int>(jaNein, "MaxLaenge"), 4);
}

TEST(FormatDefinitionJaNein, AWordForBothMeansYes) {
    // The yes word takes precedence, so J becomes Ja and not Nein.
    const support::Pruefumgebung beideJ{.einstellungen = {{"WertWahr", "J"}, {"WertFalsch", "J"}}};
    EXPECT_EQ(nachIntern(FormatDefinitionJaNein({"Ja", "Nein"}), "J", beideJ), "Ja");
}

}  // namespace
}  // namespace noktrarules_27_0
