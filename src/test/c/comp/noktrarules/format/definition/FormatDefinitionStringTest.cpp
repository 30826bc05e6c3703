/*
 * Checks the text format in its three forms: free text, a closed list of values and an open list
 * that merely suggests values. A value goes through the pattern or list check, then the line break
 * check, then the length check, and the first fault gives the key of the message. For a closed
 * list the setting KonvertiereEnumerationen swaps the internal values for their display texts, in
 * the check as well as in both conversions.
 */
#include "comp/noktrarules/format/definition/FormatDefinitionString.h"

#include "support/FormatPruefung.h"

namespace noktrarules_27_0 {
namespace {

using support::eigenschaft;
using support::nachDarstellung;
using support::nachIntern;
using support::pruefeFormat;
using Texte = std::vector<std::string>;

// A null pointer ends each list. Values and names pair up by position, so 02 belongs to Februar,
// and 41 has no name.
constexpr const char* kWerte[] = {"01", "02", "41", nullptr};
constexpr const char* kNamen[] = {"Januar", "Februar", nullptr};

constexpr FormatParameterString kName{-1, 45, 1, 45};
constexpr FormatParameterString kNummer{2, 9, 2, 9, "\\d+", "'$Feld.Wert$' in '$Feld$' ist keine Nummer."};
constexpr FormatParameterEnumeration kZeitraum{"Falsch.", kWerte, kNamen};
constexpr FormatParameterNichtAbgeschlosseneEnumeration kVorschlag{3, kWerte};

const support::Pruefumgebung kMitNamen{.einstellungen = {{"KonvertiereEnumerationen", "j"}}};

TEST(FormatDefinitionString, TestsPatternThenLineBreaksThenLength) {
    const FormatDefinitionString name(kName);
    const FormatDefinitionString nummer(kNummer);
    const FormatDefinitionString mehrzeilig(FormatParameterString{.zeilenumbruch = true});
    const FormatDefinitionString zeitraum(kZeitraum);
    const FormatDefinitionString vorschlag(kVorschlag);
    // The order has one exception. If a format has both a pattern and a maximum length, a value of
    // more than 128 characters is measured first: 128 letters break the pattern of kNummer, 129
    // are too long. kZeitraum has no maximum, so 129 characters still give the pattern error
    // there.
    const struct {
        const IFormatDefinition& format;
        std::string key;
        Texte werte;
    } cases[] = {
        {name, "", {"", std::string(45, 'a')}},
        {name, "stringMitNewline", {"a\nb", "\r", std::string(46, '\n'), std::string(201, 'a') + '\n'}},
        {name, "stringZuLang", {std::string(46, 'a')}},
        {nummer, "", {"12", "123456789"}},
        {nummer, "stringFalschesMuster", {"12a", "a", "12\n", std::string(128, 'a')}},
        {nummer, "stringZuKurz", {"1"}},
        {nummer, "stringZuLang", {"1234567890", std::string(129, 'a'), std::string(129, '\n')}},
        {mehrzeilig, "", {"a\r\nb", std::string(99'999, 'a')}},
        {zeitraum, "", {"01", "41"}},
        {zeitraum, "stringFalschesMuster", {"1", "13", "Januar", std::string(129, '1')}},
        {vorschlag, "", {"01", "xyz"}},
        {vorschlag, "stringZuLang", {"wxyz"}},
        {vorschlag, "stringMitNewline", {std::string(129, 'x') + '\r'}},
    };
    for (const auto& [format, key, werte] : cases) {
        for (const std::string& wert : werte) {
            EXPECT_EQ(pruefeFormat(format, wert).key, key) << wert.substr(0, 50);
        }
    }
    EXPECT_EQ(pruefeFormat(nummer, "12a").text, "'12a' in '$F/1.1$' ist keine Nummer.");
    EXPECT_EQ(pruefeFormat(nummer, "1").text, "Das Feld '$F/1.1$' muss mindestens 2 Zeichen enthalten.");
}

TEST(FormatDefinitionString, KeepsLongValuesFromAPatternThatBacktracks) {
    // The second alternative covers at most 435 characters: 5 digits, 5 stars and 5 runs of 85. A
    // value of 5 digits and 440 stars is ten longer and cannot match, but a backtracking matcher
    // would try a huge number of ways to split the stars before giving up. The length message
    // shows that the maximum of 95 is applied before that.
    const FormatDefinitionString hersteller(FormatParameterString{
        5, 95, 5, 95, R"(([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}))"});
    for (const std::size_t sterne : {440, 99'994}) {
        EXPECT_EQ(pruefeFormat(hersteller, "12345" + std::string(sterne, '*')).text,
                  "Das Feld '$F/1.1$' darf maximal 95 Zeichen enthalten.");
    }
}

TEST(FormatDefinitionString, ADeliveryMayUseTheDisplayTextsOfAClosedList) {
    const FormatDefinitionString zeitraum(kZeitraum);
    EXPECT_EQ(pruefeFormat(zeitraum, "Januar", kMitNamen).key, "");
    // With display texts in force the internal value itself is no longer accepted.
    EXPECT_EQ(pruefeFormat(zeitraum, "01", kMitNamen).text, "Falsch.");

    EXPECT_EQ(nachDarstellung(zeitraum, "02", kMitNamen), "Februar");
    EXPECT_EQ(nachIntern(zeitraum, "Februar", kMitNamen), "02");
    // 41 has no display text and Mai no internal value, so both pass through unchanged.
    EXPECT_EQ(nachDarstellung(zeitraum, "41", kMitNamen), "41");
    EXPECT_EQ(nachIntern(zeitraum, "Mai", kMitNamen), "Mai");
    EXPECT_EQ(nachDarstellung(zeitraum, "02"), "02");
    // An open list ignores the setting, even for a value it contains.
    EXPECT_EQ(nachDarstellung(FormatDefinitionString(kVorschlag), "02", kMitNamen), "02");

    // Without display texts there is nothing to swap in, and the internal values stay valid
    // despite the setting.
    const FormatDefinitionString ohneNamen(FormatParameterEnumeration{"Falsch.", kWerte});
    EXPECT_EQ(pruefeFormat(ohneNamen, "01", kMitNamen).key, "");
}

TEST(FormatDefinitionString, PropertiesHaveTheTypesThatReadersCastTo) {
    const FormatDefinitionString name(kName);
    // The held type depends on the parameters, and a reader must ask for the right one: kName
    // starts with -1 and yields its minimum as a long, kNummer starts with 2 and yields an int.
    EXPECT_EQ(eigenschaft<long>(name, "MinLaenge"), 1);
    EXPECT_FALSE(eigenschaft<bool>(name, "Zeilenumbruch"));
    EXPECT_TRUE(name.getEigenschaft("Muster").empty() && name.getEigenschaft("Fehlertext").empty());

    EXPECT_EQ(eigenschaft<int>(FormatDefinitionString(kNummer), "MinLaenge"), 2);
    EXPECT_EQ(eigenschaft(FormatDefinitionString(kNummer), "Muster"), "\\d+");

    const FormatDefinitionString zeitraum(kZeitraum);
    EXPECT_EQ(eigenschaft<int>(zeitraum, "MaxLaenge"), -1);
    EXPECT_EQ(eigenschaft<Texte>(zeitraum, "EnumerationOberflaechenwerte"), (Texte{"Januar", "Februar"}));
    EXPECT_EQ(eigenschaft<Texte>(FormatDefinitionString(kVorschlag), "EnumerationWerte"),
              (Texte{"01", "02", "41"}));
}

}  // namespace
}  // namespace noktrarules_27_0
