/*
 * Runs two steps that fill in what a call leaves open. One derives the recipient of the whole call
 * from its first block; the other splits the field Kz09 at its asterisks and writes the parts into
 * missing fields of the same block. The helpers build blocks through the base fixture, run a step
 * and turn its outcome into a string or a map, so that one comparison covers a whole case.
 */
#include "comp/alvoqim2/steps/Anreichern.h"

#include <map>

#include "comp/alvoqim2/CallFixture.h"

namespace alvo::qim2 {
namespace {

using namespace iface;

class AnreichernTest : public CallFixture {
protected:
    using Felder = std::map<std::string, std::string>;

    static constexpr std::string_view kSteuerfall = "/Anmeldungssteuern/Steuerfall/";

    static QIMIdentifier feld(const std::string& name) {
        return {std::string(kSteuerfall) + name, {1, 1, 1, 1}};
    }

    /// All but Kz09.
    static Felder felderVon(const QIMDaten& block) {
        Felder felder;
        for (const std::unique_ptr<rules::IDatenIterator> it(block.createIterator()); it->hasNext();
             it->next()) {
            // The prefix is cut off by length without being compared, so every field of the block
            // has to lie below kSteuerfall.
            felder[it->getIdentifier()->getName().substr(kSteuerfall.size())] = it->getWert();
        }
        // Kz09 is the input of the step, so the expected maps list just what was there before or
        // was filled in.
        felder.erase("Kz09");
        return felder;
    }

    /// What the call's parameters are told when the first block has this recipient.
    std::string empfaengerFuer(const char* id, const char* empfaenger) {
        // The second block gets no recipient, which shows that the first one decides alone.
        QIMDaten& block = mitBloecken({"T1", "T2"}).get(0);
        block.setEmpfaengerId(id);
        block.setEmpfaenger(empfaenger);
        const int code = run(AnreichernEmpfaenger());
        // A failure comes back as its number in text form, so the same comparison can check a code
        // or a recipient.
        return code != kOk ? std::to_string(code)
                           : vorgang.parameter.empfaengerId + ' ' + vorgang.parameter.empfaenger;
    }
};

TEST_F(AnreichernTest, TheCallGoesToTheLandOfItsFirstBlock) {
    // Tax office 9181 is looked up by its leading 91 and becomes BY. XY81 has no such number and
    // leaves the recipient empty, while an id other than F passes its recipient on unchanged.
    EXPECT_EQ(empfaengerFuer("F", "9181"), "L BY");
    EXPECT_EQ(empfaengerFuer("F", "XY81"), "L ");
    EXPECT_EQ(empfaengerFuer("X", "2324"), "L 2324");
    EXPECT_EQ(empfaengerFuer(" F\n", "\n   9181\n"), "L BY");
    EXPECT_EQ(empfaengerFuer("L", " NI\t"), "L NI");
    // Without master data a Land still passes, but a tax office can't be looked up and the step
    // fails.
    ohneDefdaten();
    EXPECT_EQ(empfaengerFuer("L", "NI"), "L NI");
    EXPECT_EQ(empfaengerFuer("F", "9181"), "610001032");
}

TEST_F(AnreichernTest, Kz09FillsWhatIsMissingAndNamesTheMakerOfTheTransfer) {
    const Felder alle{{"Berater/Name", "Rat"},
                      {"Berater/Bezeichnung", "StB"},
                      {"Berater/Telefon", "089123"},
                      {"Mandant/Name", "M"}};
    // Kz09 counts with one part or with six: maker, adviser's name, designation, two telephone
    // parts that are joined (089 and 123 give 089123), and client. Five or seven parts are
    // ignored, even with the foreign maker 54321. A foreign maker in six parts is an error, yet
    // the fields are still filled.
    const struct {
        const char* label;
        Felder vorher;
        int code;
        Felder nachher;
    } cases[] = {
        {"no Kz09", {}, kOk, {}},
        {"the maker alone", {{"Kz09", "12345"}}, kOk, {}},
        {"another maker", {{"Kz09", "54321"}}, kPlausibilitaetsfehler, {}},
        {"six parts", {{"Kz09", "12345*Rat*StB*089*123*M"}}, kOk, alle},
        {"six parts of another maker", {{"Kz09", "1*Rat*StB*089*123*M"}}, kPlausibilitaetsfehler, alle},
        {"empty parts", {{"Kz09", "12345****123*"}}, kOk, {{"Berater/Telefon", "123"}}},
        {"values stay",
         {{"Kz09", "12345*Rat****M"}, {"Berater/Name", "alt"}, {"Mandant/Name", "alt"}},
         kOk,
         {{"Berater/Name", "alt"}, {"Mandant/Name", "alt"}}},
        {"only an empty client is replaced",
         {{"Kz09", "12345*Rat****M"}, {"Berater/Name", ""}, {"Mandant/Name", ""}},
         kOk,
         {{"Berater/Name", ""}, {"Mandant/Name", "M"}}},
        {"five parts", {{"Kz09", "54321*a*b*c*d"}}, kOk, {}},
        {"seven parts", {{"Kz09", "54321*a*b*c*d*e*f"}}, kOk, {}},
    };
    for (const auto& [label, vorher, code, nachher] : cases) {
        QIMDaten& block = mitBloecken({"T1"}).get(0);
        for (const auto& [name, wert] : vorher) {
            block.setWert(feld(name), wert);
        }
        EXPECT_EQ(run(AnreichernKennzahl09(feld("Kz09")), block), code) << label;
        EXPECT_EQ(felderVon(block), nachher) << label;
    }
    // Log and result are not emptied between the cases, so both hold the two rows with a foreign
    // maker.
    EXPECT_EQ(host.log, std::vector<std::string>(2, "4 Feld fuer Kennzahl 09 ist nicht korrekt formatiert"));
    ASSERT_EQ(ergebnis.getFehler().size(), 2U);
    EXPECT_EQ(ergebnis.getFehler()[0].fachlicheFehlerId, "89");
}

}  // namespace
}  // namespace alvo::qim2
