/*
 * Checks single blocks against three rules: a value from an allowed list, a tax number that fits
 * its recipient, and no field marked as inserted. Each test changes the one block of the fixture
 * and runs a step on it. The first two rules leave a record in the result when they are broken,
 * whereas the third only writes to the log.
 */
#include "comp/alvoqim2/steps/BlockChecks.h"

#include "comp/alvoqim2/CallFixture.h"

namespace alvo::qim2 {
namespace {

using namespace iface;
using namespace std::string_literals;

class BlockChecksTest : public CallFixture {
protected:
    QIMDaten& block = mitBloecken({"T1"}).get(0);
};

TEST_F(BlockChecksTest, ContentMustBeOneOfTheAllowedValues) {
    // The list may mix semicolon, comma and colon as separators. Blanks, tabs and line ends around
    // the block's value don't matter, but case does, and an empty value is refused.
    const CheckContent step("art", &QIMDaten::getDatenart, "A;B,C:D", 150, "falsche Art");
    for (const char* erlaubt : {" A\t\r\n", "B", "C", "D"}) {
        block.setDatenart(erlaubt);
        EXPECT_EQ(run(step, block), kOk) << erlaubt;
    }
    for (const char* fremd : {"a", "AB", ""}) {
        block.setDatenart(fremd);
        EXPECT_EQ(run(step, block), kPlausibilitaetsfehler) << fremd;
    }
    EXPECT_EQ(host.log.at(0), "4 \"art\" ist nicht A, B, C oder D");
    const Fehlerdatensatz erwartet{
        .nutzdatenticket = "T1", .fachlicheFehlerId = "150", .text = "falsche Art"};
    // Each of the three foreign values leaves one record; the four allowed ones leave none.
    EXPECT_EQ(ergebnis.getFehler(), std::vector(3, erwartet));
}

TEST_F(BlockChecksTest, ATaxNumberMustBeOneOfTheOfficeThatReceivesIt) {
    // For a recipient with id F the first four digits of the tax number must equal the office:
    // 9181081508155 fits 9181 but neither 9182 nor the shorter 91. A blank number passes, and a
    // recipient with id L is not compared. Padding is ignored in all three values.
    const struct {
        const char* id;
        const char* empfaenger;
        const char* steuernummer;
        int code;
    } cases[] = {
        {"F", "9181", "9181081508155", kOk},
        {" F\n", " 9181 ", "\t9181081508155", kOk},
        {"F", "9181", " ", kOk},
        {"L", "BY", "9181081508155", kOk},
        {" F", "9182", "9181081508155", kPlausibilitaetsfehler},
        {"F", "91", "9181081508155", kPlausibilitaetsfehler},
        {"F", "9181", "918", kPlausibilitaetsfehler},
    };
    const QIMIdentifier feld("/A/Steuernummer", {1, 1});
    for (const auto& [id, empfaenger, steuernummer, code] : cases) {
        block.setEmpfaengerId(id);
        block.setEmpfaenger(empfaenger);
        block.setWert(feld, steuernummer);
        EXPECT_EQ(run(CheckStNr(feld), block), code) << empfaenger << ' ' << steuernummer;
    }
    ASSERT_EQ(ergebnis.getFehler().size(), 3U);
    EXPECT_EQ(ergebnis.getFehler()[0].fachlicheFehlerId, "80");
}

TEST_F(BlockChecksTest, LogsEveryInsertedFieldAndStopsTheCall) {
    // The step is built before the fields are described, and it sees the later changes to
    // validator.meta.
    const CheckEingefuegtKennzeichen step(validator.meta);
    const auto add = [&](const std::string& name, const std::string& kennzeichen) {
        block.setWert(QIMIdentifier(name, {1, 1}), "x");
        validator.meta.felder[name].werte["EingefuegtKennzeichen"] = kennzeichen;
    };
    add("/D", "N");
    // A field without metadata is logged as a warning and does not fail the block.
    block.setWert(QIMIdentifier("/B", {1, 1}), "x");
    EXPECT_EQ(run(step, block), kOk);
    const std::string unbekannt =
        "3 Unbekanntes Feld \"/B\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht "
        "korrekt aufgebaut.";
    EXPECT_THAT(takeLog(), ElementsAre(unbekannt));

    add("/A", "J");
    add("/C", "P");
    EXPECT_EQ(run(step, block), kEingefuegtesFeld);
    const auto eingefuegt = [](const char* name) {
        return "4 Nutzdaten enthalten das Feld \""s + name +
               R"(" mit dem Eingefuegt-Kennzeichen "J" oder "P")";
    };
    // The lines follow the field names and not the order of insertion. The walk goes on after /A,
    // so /C is reported in the same run.
    EXPECT_THAT(takeLog(), ElementsAre(eingefuegt("/A"), unbekannt, eingefuegt("/C")));
    EXPECT_THAT(ergebnis.getFehler(), IsEmpty());

    validator.meta.defektesFeld = "/A";
    // A failing metadata lookup ends the walk at once: nothing is logged for /B and /C any more.
    EXPECT_EQ(run(step, block), kInternerFehler);
    EXPECT_THAT(
        takeLog(),
        ElementsAre("4 Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"/A\" : defekt"));
}

}  // namespace
}  // namespace alvo::qim2
