/*
 * Checks what the master data answer about tax numbers, tax offices and check digit factors, and
 * how their TOML text is refused when it is broken. Two tests use the built-in data as they are,
 * the other two change the inflated text and read it again. Expected answers are literal tables,
 * so a change to the built-in data may need a change here as well.
 */
#include <memory>

#include <gmock/gmock.h>

#include "comp/alvoqim2/data/Finanzamtsdaten.h"
#include "host/reference/HostError.h"
#include "host/reference/Resources.h"
#include "host/reference/StammdatenReader.h"

#include "support/Thrown.h"
#include "support/Transfer.h"

namespace alvo::host {
namespace {

// The first row drops the leading 9 and the fifth digit, a 0, and groups the rest: 9181 0 815
// 08155 becomes 181/815/08155. The refused rows differ from it in one point each: another second
// digit, twelve digits instead of thirteen, a fifth digit other than 0, a letter.
TEST(Stammdaten, WritesATaxNumberInTheFormOfItsLand) {
    const Stammdaten stammdaten = eingebauteStammdaten();
    const std::pair<const char*, const char*> cases[] = {
        {"9181081508155", "181/815/08155"},
        {"5133081508159", "133/8150/8159"},
        {"2893081508152", "93815/08152"},
        {"2613081508153", "013 815 08153"},
        {"3201012312340", "201/123/12340"},
        {"1121081508150", "21/815/08150"},
        {"9981081508155", ""},
        {"918108150815", ""},
        {"9181181508155", ""},
        {"x181081508155", ""},
    };
    // An empty expectation means refusal: the result is not 0 and the form stays empty.
    for (const auto& [steuernummer, erwartet] : cases) {
        std::string form;
        EXPECT_EQ(stammdaten.konvertiereSteuernummer(steuernummer, form) == 0, *erwartet != '\0')
            << steuernummer;
        EXPECT_EQ(form, erwartet);
    }
}

TEST(Stammdaten, AKnownOfficeWithoutANameGoesByItsNumber) {
    // The added key goes in front because a TOML key written after a table header would belong to
    // that table.
    const Stammdaten stammdaten =
        leseStammdaten("bekannte_finanzaemter = [1010, 2893]\n" + inflated(kStammdaten), "x.toml");
    const std::pair<const char*, const char*> cases[] = {
        {"2893", "Stuttgart I"}, {"1010", "1010"}, {"1020", ""}, {"01010", ""}, {"BY", ""}, {"", ""},
    };
    // Office 1010 is listed without a name and answers with its number, while 1020 is in neither
    // place. A leading zero is not skipped, so 01010 is no other way to write 1010.
    for (const auto& [finanzamt, name] : cases) {
        qim2::Finanzamtsdaten daten;
        EXPECT_EQ(stammdaten.getFinanzamtsdaten(finanzamt, daten, 0) == 0, *name != '\0') << finanzamt;
        EXPECT_EQ(daten.getName1(), name);
    }
}

TEST(Stammdaten, BerlinChoosesItsFactorsByOfficeAndDistrict) {
    const Stammdaten stammdaten = eingebauteStammdaten();
    const std::vector<int> a{0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2};
    const std::vector<int> n{0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2};
    const struct {
        int finanzamt;
        int bezirk;
        const std::vector<int>& faktoren;
    } cases[] = {
        {1127, 300, a}, {1118, 100, n}, {1113, 200, a}, {1113, 201, n}, {1125, 693, n}, {1125, 694, a},
        {1116, 29, n},  {1116, 30, a},  {1116, 899, n}, {1119, 640, a}, {1119, 680, n}, {1119, 681, a},
    };
    // Several rows sit on both sides of a limit: for office 1113 district 200 still takes the
    // first factors and 201 the second, for 1125 the change comes between 693 and 694.
    for (const auto& [finanzamt, bezirk, faktoren] : cases) {
        const std::unique_ptr<plugin2::iface::IPruefziffernverfahren> verfahren(
            stammdaten.getPruefziffernverfahren(11, finanzamt, bezirk));
        EXPECT_EQ(verfahren->getFaktoren(), faktoren) << finanzamt << '/' << bezirk;
    }
}

TEST(Stammdaten, ABrokenFileIsRefusedWithItsLine) {
    const struct {
        const char* alt;
        const char* neu;
        const char* says;
    } cases[] = {
        {"gesperrte_bezirke = [\"998\"", "gesperte_bezirke = [\"998\"",
         "x.toml:7: unknown key 'gesperte_bezirke'"},
        {"\"998\"", "\"(\"", "x.toml:7: expected a district"},
        {"[0, 5, 4, 3,", "[5, 4, 3,", "expected 12 factors"},
        {"\"2er-Verfahren\"", "\"3er-Verfahren\"", "known procedure"},
        {"FFF/BBBB/UUUP", "FFF/BBBB/UUUUP", "expected a form"},
        {"verfahren = \"W\"", "verfahren = \"X\"", "a key of the table 'verfahren'"},
        {"nummern = [11]", "nummern = [10]", "no other Land"},
        {"nummern = [11]", "nummern = [\"11\"]", "a number from 10 to 99"},
        {"nummern = [11]", "", "the key 'nummern'"},
        {"[875, 899]", "[899, 875]", "the first and the last district"},
    };
    for (const auto& fall : cases) {
        const std::string toml = support::ersetzt(inflated(kStammdaten), fall.alt, fall.neu);
        EXPECT_THAT(support::thrownBy<HostError>([&] { leseStammdaten(toml, "x.toml"); }),
                    testing::HasSubstr(fall.says));
    }
}

}  // namespace
}  // namespace alvo::host
