/*
 * Feeds sample values to the predefined field types and compares the error id of the answer, where
 * 0 means that the value passed. The verifier helper gets the checker for a type name from the
 * factory's single instance, and one table, ordered by type and expected id, drives both the test
 * of exact ids and the test with damaged values. Separate tests cover IBANs of many countries,
 * calls without master data and the lookup by name.
 */
#include "comp/noktrarules/format/verifier/FeldtypVordefiniertFactory.h"

#include <map>

#include <gtest/gtest.h>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

#include "support/FakeDefdatenSteuernummer.h"
#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

// An unknown name makes the factory throw, so the reference returned here refers to a checker.
const IFeldtypVordefiniert& verifier(const std::string& typ) {
    return FeldtypVordefiniertFactory::getInstance().getFeldtypVordefiniert(typ);
}

const support::FakeDefdatenSteuernummer defdaten;

/// By type and expected error id.
const std::map<std::string, std::map<int, std::vector<std::string>>> kWerte{
    {"BIC",
     {{0, {"MARKDEFF", "MARKDEF1100", "abcdYT2x", "ABCDATWW"}},
      {101, {"MARKDEF", "MARKDEF11", "MARKDEF110", "MARKDEF11000", "MAR1DEFF"}},
      {102, {"MARKdeFF", "ABCDUS33"}}}},
    {"Bundesfinanzamtsnummer", {{0, {"9181"}}, {201, {"918", "91811", "+918"}}, {202, {"0815"}}}},
    {"Bundessteuernummer", {{0, {"9116081508157"}}, {301, {"9116081508158", "9181081508155"}}}},
    {"DATUM_MMJJ", {{0, {"01.00", "12.99"}}, {401, {"00.15", "13.15", "1.15", "01-15", "01.2015"}}}},
    {"DATUM_TTMMJJ",
     {{0, {"29.02.16", "29.02.00", "31.05.15", "30.04.15"}},
      {401,
       {"29.02.15", "30.02.16", "31.04.15", "35.04.15", "32.01.15", "00.01.15", "01.00.15", "01.13.15",
        "1.1.15"}}}},
    {"EMail",
     {{0, {"a@b.de", "A.b_%+-1@x-1.y.abcdefghijklm"}},
      {501,
       {"a@b.abcdefghijklmn", "a@b.d", "a b@c.de", "a@b@c.de", "@b.de", "a@.de", "a@b.de\n", "ä@b.de"_l9}}}},
    {"IBAN",
     {{0, {"DE89370400440532013000", "CH19231939jeln3ipy93e", "PL2012345678"}},
      {601, {"DE89 3704 0044 0532 0130 00", "DE89", "DEAB370400440532013000"}},
      {602, {"de89370400440532013000", "US89370400440532013000"}},
      {603, {"DE8937040044053201300", "DE893704004405320130000", "NL78ydrq2298647482"}},
      {604, {"DE98370400440532013000"}}}},
    {"IDNr",
     {{0, {"86095742719", "65929970489", "02476291358"}},
      {701, {"8609574271x"}},
      {702, {"12345678903", "11112345678", "11223456789"}},
      {703, {"8609574271", "x"}},
      {704, {"86095742718"}}}},
    {"Laenderkuerzel", {{0, {"CH"}}, {801, {"ch", "XX"}}}},
    {"UStIdNr",
     {{0, {"DE631213867", "GBGD499", "NL363154462B01"}},
      {901, {"D", "de631213867", "D1631213867", "DE631 213867", "ATU-9598981"}},
      {902, {"DE", "DE63121386", "DE6312138670"}},
      {903, {"ATU795"}},
      {904, {"FR6429241123800"}},
      {905, {"DE631213868", "DEabcdefghi", "GR226423632"}}}},
    {"Steuernummer", {{0, {"9181081508155"}}, {1005, {"9181081508156"}}}},
    {"deutscheUStIdNr",
     {{0, {"631213867"}},
      {1101, {"DE631213867"}},
      {1102, {"012324963", "63121386x"}},
      {1103, {"631213868"}}}},
    {"Verfahrenskennung",
     {{0, {"24315519244"}},
      {1201, {"2431551924"}},
      {1202, {"06684646919", "2431551924x"}},
      {1203, {"24315519245"}}}},
    {"Registrierungsnummer",
     {{0, {"EU276123454", "EU004123454", "EU894123451"}},
      {1301, {"EU27612345"}},
      {1302, {"eu276123454", "EU27612345x"}},
      {1303, {"EU999123454"}},
      {1304, {"EU276123455", "EU894123450"}}}},
};

// The ids do not follow the order of the tests. For "IDNr", "x" breaks both the length and the
// digits and gets 703, while "8609574271x" has the right length and gets 701; so length is asked
// first although its id is higher.
TEST(Verifier, AnswersTheIdOfTheFirstFailedTest) {
    for (const auto& [typ, werteJeId] : kWerte) {
        for (const auto& [fehlerId, werte] : werteJeId) {
            for (const std::string& wert : werte) {
                // Master data goes to every type here, so the table need not tell which of them
                // use it.
                EXPECT_EQ(verifier(typ).pruefe(wert, &defdaten), fehlerId) << typ << ' ' << wert;
            }
        }
    }
}

TEST(Verifier, KnowsTheIbanOfEveryCountry) {
    // Random numbers that python-stdnum accepts.
    const std::string ibans[] = {
        "AT022577413834516497",         "BE51024633434361",
        "BG12SIFA9892570ZOZHV9R",       "CH19231939JELN3IPY93E",
        "CY5255054299YFHGGODDA0T1NYR1", "CZ8005229076742518585351",
        "DE80069481756808175084",       "DK5262774512114549",
        "EE435683106366108797",         "ES5939501713365975755456",
        "FI7536087279898461",           "FR256194082611VZRWWVZB5WI52",
        "GB48FOBF60395614943287",       "GI14RKBZLMMMCTSHB2B0S8C",
        "GR955765085ONELNI1KCW8X9737",  "HR7351005513693967989",
        "HU52757349388256501769372732", "IE04DTTH35668147775832",
        "IS823064104471425059223643",   "IT94F5502104033N0SVNCECBC3K",
        "LI79221074ADLTDUO5VG7",        "LT557603733012081909",
        "LU06511CQMMYPAITRPBN",         "LV66BTOFPKUCEGVF7L5GJ",
        "MC933325336923Z1QCR3NRT5S37",  "MT57WUTS653143K7Q11UIK2UFJTWARP",
        "NL78YDRQ2298647482",           "NO7631644925980",
        "PL31860460676624952081958386", "PT41647143724707771742446",
        "RO94PRXBPI7JEUK5HND9QDWX",     "SE2127959225372524697996",
        "SI51542982330365447",          "SK4064514201161453578659",
        "SM03O2744718867HVLH6K78NJ6F",
    };
    for (const std::string& iban : ibans) {
        // An IBAN is checked without master data, hence the null pointer.
        EXPECT_EQ(verifier("IBAN").pruefe(iban, nullptr), 0) << iban;
        // The length is fixed by country and tested before the check digits: the German number
        // grows from 22 to 23 characters and gets 603, not 604.
        EXPECT_EQ(verifier("IBAN").pruefe(iban + '0', nullptr), 603) << iban;
    }
}

TEST(Verifier, RejectsEmptyHugeAndHighBytes) {
    // Bytes such as 0xFF are negative where char is signed, which matters for table lookups and
    // character classes. The last value is an address that looks right until its end: 2
    // characters, 33,332 times ".ab" and a final "!" make 99,999, so a pattern match has a long
    // way to go before it fails.
    const std::string werte[] = {
        "",
        std::string(99'999, '1'),
        std::string(99'999, 'A'),
        std::string(99'999, '\xff'),
        ersetzeAlle("a@" + std::string(33'332, '#') + '!', "#", ".ab"),
    };
    for (const auto& [typ, werteJeId] : kWerte) {
        for (const std::string& wert : werte) {
            // The exact id is left open, since the same bad value fails a different test from type
            // to type. The message shows five characters at most to keep the huge values out of
            // the output.
            EXPECT_NE(verifier(typ).pruefe(wert, &defdaten), 0) << typ << ' ' << wert.substr(0, 5);
        }
        // Each type in the table needs a list under id 0 with at least one value, or at and front
        // have nothing to give.
        const std::string gueltig = werteJeId.at(0).front();
        for (std::size_t i = 0; i < gueltig.size(); ++i) {
            // In Latin-9 the umlaut is one byte, so the value keeps its length and the character
            // itself has to be noticed; two UTF-8 bytes would already fail a length test.
            EXPECT_NE(verifier(typ).pruefe(std::string(gueltig).replace(i, 1, "ä"_l9), &defdaten), 0)
                << typ << ' ' << i;
        }
    }
}

TEST(Verifier, WithoutMasterDataTheTypesThatNeedThemPassAnything) {
    for (const char* typ :
         {"Steuernummer", "Bundessteuernummer", "Bundesfinanzamtsnummer", "Laenderkuerzel"}) {
        // The same text would not pass with master data present. A 0 from these types therefore
        // proves something only if the caller supplied the data.
        EXPECT_EQ(verifier(typ).pruefe("abcd", nullptr), 0) << typ;
    }
}

TEST(Verifier, IsFoundByItsExactName) {
    // Equal addresses show that repeated lookups return the same checker instead of building a new
    // one.
    EXPECT_EQ(&verifier("IBAN"), &verifier("IBAN"));
    // Case and trailing blanks are not smoothed over, and an unknown name throws rather than
    // giving a null pointer.
    for (const char* typ : {"steuernummer", "Steuernummer ", ""}) {
        EXPECT_EQ(support::thrownBy([&] { verifier(typ); }), "Ungültiger Vordefinierter Typ"_l9) << typ;
    }
}

}  // namespace
}  // namespace noktrarules_27_0
