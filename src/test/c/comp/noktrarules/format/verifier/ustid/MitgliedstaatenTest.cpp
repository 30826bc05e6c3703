/*
 * Checks the VAT number validators of the member states against lists of good and bad numbers.
 * Each row names a country prefix; the tests fetch its validator from the registry, split the
 * lists at blanks and ask about the numbers one by one. Good numbers are also damaged character by
 * character and lengthened, which has to make them invalid. The fixture holds the date at 1 June
 * 2015, because the answer for some Czech numbers depends on the current day.
 */
#include <gtest/gtest.h>

#include "comp/base/Clock.h"
#include "comp/noktrarules/format/verifier/ustid/UstIdNrValidatorRegistry.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {
namespace {

// The valid numbers are random ones that python-stdnum accepts, at least one of each form. The invalid ones
// start with a wrong check character; most of the others have a fitting one and break another condition,
// which in some states held in 2015 and no longer does.
const struct {
    // The prefix by which the registry is asked. It is not part of the numbers beside it.
    const char* land;
    // Separated by single blanks, so a number here cannot contain one.
    const char* gueltig;
    const char* ungueltig;
} kNummern[] = {
    {"AT", "U79598981 U24522470", "U79598982 u79598981 79598981"},
    {"BE", "0769766561 0687943497", "0769766562 0068797546 1594491245"},
    {"BG", "489763116 924769862 9202262960 3748179720 5863415899 5253753872",
     "489763117 9202262961 6665113454"},
    {"CY", "88945535E 23933191K 34975291Y", "88945535F 12521414Z"},
    {"CZ", "15644898 65583591 685752948 500421552 8654272638 1501143743",
     "15644899 685752949 98761633 540101329 1601013513 0521183839"},
    {"DE", "631213867 472813130", "631213868 012324963"},
    {"DK", "16441759 49725450", "16441750 04427521"},
    {"EE", "102331279 104518171", "102331270 111595213"},
    {"EL", "226423632 967766160", "226423633"},
    {"ES", "B65172538 Q1768362D 19326458H K9638867G X7139816H Y4294545E Z4266996H",
     "B65172539 19326458I Q89748313 U2294928C 19326458h"},
    {"FI", "18258421 27788440", "18258422 84741340"},
    {"FR", "64292411238 3L936663384 L2264234477 ZZ434834875",
     "65292411238 L4264234477 I2264234477 zZ434834875"},
    {"GB", "358654123 714475184 389552541959 100000089 GD499 HA500",
     "358654124 100000034 045242986 953892182 999833139 649916486000 GD500 HA499 000000000"},
    {"HR", "24315519244 06684646919", "24315519245"},
    {"HU", "97928889 51257970", "97928880"},
    {"IE", "3994759O 7527449W 5E21622E 2863653JH", "3994759P 5E21622F 2794791JJ"},
    {"IT", "52376280427 83883171213 25832278888", "52376280428 19223561010 37723640001"},
    {"LT", "937329319 812743218618 743292817 787562379813 119511515", "937329310 459641423 119511510"},
    {"LU", "87358651 81557164", "87358652"},
    {"LV", "41796695831 55975427475 12026764913", "41796695832 45725179890 31041512345"},
    {"MT", "71325816 29958337", "71325817 10000034 56121900"},
    {"NL", "363154462B01 926177266B87", "363154463B01 327929121B00 813539330B01"},
    {"PL", "1633763953 6159543416", "1633763954 2229229820"},
    {"PT", "217966942 798416980", "217966943"},
    {"RO", "1635686219 42928 7584761510", "1635686210 5687"},
    {"SE", "536257565501 391188979201", "536257565601 173117558202"},
    {"SI", "55794912 71353950", "55794913 84989920 01599259"},
    {"SK", "8325119132 4393389495", "8325119133 4253357944 0723531776"},
};

// The validator stays with the registry, and callers get a null pointer for an unknown prefix, so
// it has to be tested before use.
const IUstIdNrValidator* validator(const char* land) {
    return UstIdNrValidatorRegistry::getInstance().getUstIdNrValidator(land);
}

struct Mitgliedstaaten : testing::Test {
    // The clock is not handed to the validators; its existence sets the date they see, so it has
    // to live as long as the test.
    alvo::FixedClock uhr{{.year = 2015, .month = 6, .day = 1}};
};

TEST_F(Mitgliedstaaten, TellValidNumbersFromInvalidOnes) {
    for (const auto& [land, gueltig, ungueltig] : kNummern) {
        // ASSERT leaves the test at once, because the lines below would dereference a null
        // pointer.
        ASSERT_NE(validator(land), nullptr) << land;
        // Catches a validator that is registered under the prefix of another country.
        EXPECT_EQ(validator(land)->getLaenderkennung(), land);
        for (const std::string& nummer : split(gueltig, ' ')) {
            EXPECT_TRUE(validator(land)->istGueltig(nummer)) << land << nummer;
        }
        for (const std::string& nummer : split(ungueltig, ' ')) {
            EXPECT_FALSE(validator(land)->istGueltig(nummer)) << land << nummer;
        }
    }
}

TEST_F(Mitgliedstaaten, RejectAStrayCharacterAnywhereAndAnAbsurdLength) {
    for (const auto& [land, gueltig, ungueltig] : kNummern) {
        for (const std::string& nummer : split(gueltig, ' ')) {
            for (std::size_t i = 0; i < nummer.size(); ++i) {
                // Characters that careless digit tests let through: number parsers accept a
                // leading plus, the colon follows '9' in ASCII, a zero byte ends a C string, and
                // 0xFF is negative where char is signed.
                for (const char zeichen : {'+', ':', '\0', '\xff'}) {
                    // Position, length, count and character: exactly one character is exchanged in
                    // a copy. The length stays right, so the character itself has to be noticed,
                    // and a zero byte becomes part of the string instead of ending it.
                    const std::string entstellt = std::string(nummer).replace(i, 1, 1, zeichen);
                    EXPECT_FALSE(validator(land)->istGueltig(entstellt)) << land << entstellt;
                }
            }
            // The number in front remains valid, so a validator that looks just at the beginning
            // would accept this.
            EXPECT_FALSE(validator(land)->istGueltig(nummer + std::string(99'999, '0'))) << land;
        }
        EXPECT_FALSE(validator(land)->istGueltig("")) << land;
    }
}

// The number starts with a date in the order year, month, day: 16 01 01 is 1 January 2016, seven
// months after the fixture's date.
TEST_F(Mitgliedstaaten, ACzechBirthNumberCannotLieInTheFuture) {
    EXPECT_FALSE(validator("CZ")->istGueltig("1601013513"));
    // Takes over from the fixture's clock while both exist. As a local variable it ends before the
    // fixture does.
    const alvo::FixedClock naechstesJahr({.year = 2016, .month = 6, .day = 1});
    EXPECT_TRUE(validator("CZ")->istGueltig("1601013513"));
}

TEST_F(Mitgliedstaaten, TheRegistryKeepsOneValidatorForEachKnownPrefix) {
    EXPECT_EQ(validator("EL"), validator("EL"));
    // Greece is known as "EL" and not as "GR". Case is not adjusted, and "DEU" is not shortened to
    // a known prefix.
    for (const char* praefix : {"GR", "de", "DEU", ""}) {
        EXPECT_EQ(validator(praefix), nullptr) << praefix;
    }
}

}  // namespace
}  // namespace noktrarules_27_0
