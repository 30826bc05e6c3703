/*
 * Tests the check of German tax numbers and their conversion between the 13-digit form and the
 * form with a Land number behind "@". One table of matching pairs serves both the check digit test
 * and the conversions in both directions. The checker is a shared instance, while the fake master
 * data belongs to the single test, which may damage it and then call the checker again. Bad input
 * is answered in two ways: by an error id or message for a wrong number, and by an exception for
 * unusable master data or a missing Land.
 */
#include "comp/noktrarules/format/verifier/SteuernummerVerifier.h"

#include <gtest/gtest.h>

#include "comp/base/Latin9.h"

#include "support/FakeDefdatenSteuernummer.h"
#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

using support::thrownBy;

const struct {
    // Four digits of tax office, a 0, the district, a running number and the check digit. Most
    // pairs have a district of three digits; 5133 0 8150 815 9 has one of four and is shown as
    // 133/8150/8159.
    std::string intern;
    std::string darstellung;
} kNummern[] = {
    {"9181081508155", "181/815/08155@91"}, {"2475081508152", "75 815 08152@24"},
    {"2324081508151", "24/815/08151@23"},  {"1121081508150", "21/815/08150@11"},
    {"2893081508152", "93815/08152@28"},   {"2722081508154", "22/815/08154@27"},
    {"5133081508159", "133/8150/8159@51"}, {"2613081508153", "013 815 08153@26"},
};

struct Steuernummer : testing::Test {
    const SteuernummerVerifier& verifier = SteuernummerVerifier::getInstance();
    // GoogleTest builds a new fixture for each test, so changes to this data do not reach the next
    // one.
    support::FakeDefdatenSteuernummer defdaten;

    int pruefe(const std::string& wert) { return verifier.pruefe(wert, &defdaten); }
};

TEST_F(Steuernummer, OnlyOneLastDigitFitsInEveryProcedure) {
    for (const auto& [intern, darstellung] : kNummern) {
        for (char ziffer = '0'; ziffer <= '9'; ++ziffer) {
            const std::string wert = intern.substr(0, 12) + ziffer;
            // The first twelve digits stay fixed, so of the ten candidates the recorded one has to
            // pass and the other nine have to fail at the check digit.
            EXPECT_EQ(pruefe(wert), wert == intern ? 0 : 1005) << wert;
        }
    }
}

// With the factors listed in the master data test below, 918108150815 gives the sum 138, remainder
// 6 modulo 11 and check digit 11 - 6 = 5. Here the sum is 144 and the remainder 1, which would
// call for a 10, and that is no digit.
TEST_F(Steuernummer, NoLastDigitFitsTheRemainderOne) {
    for (char ziffer = '0'; ziffer <= '9'; ++ziffer) {
        EXPECT_EQ(pruefe(std::string("918108150818") + ziffer), 1005) << ziffer;
    }
}

TEST_F(Steuernummer, TheFirstFailedTestDecides) {
    // The tests run from form (1001) over tax office (1002), district (1003) and negative patterns
    // (1004) to the check digit (1005). With four digits the district in 5133 0 0001 815 0 is 1
    // and not 0, so that number gets as far as the last test.
    const struct {
        const char* fall;
        const char* wert;
        int fehlerId;
    } cases[] = {
        {"twelve digits", "918108150815", 1001},
        {"fourteen digits", "91810815081550", 1001},
        {"no 0 after the tax office", "9181181508155", 1001},
        {"unknown tax office", "9981000008155", 1002},
        {"district 0, which a negative pattern covers too", "9181000008155", 1003},
        {"district 0 of four digits", "5133000008159", 1003},
        {"district 1 of four digits", "5133000018150", 1005},
        {"first negative pattern", "9181099908155", 1004},
        {"second negative pattern", "9181009908155", 1004},
    };
    for (const auto& [fall, wert, fehlerId] : cases) {
        EXPECT_EQ(pruefe(wert), fehlerId) << fall;
    }
}

TEST_F(Steuernummer, FaultyMasterDataNeverPassANumber) {
    const auto pruefeGueltige = [&] { return pruefe("9181081508155"); };
    const std::vector faktoren{0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};

    // Procedure names are matched by case: this one is unknown, and the number fails with 1005
    // instead of an exception.
    defdaten.verfahren.emplace("11er-verfahren", faktoren);
    EXPECT_EQ(pruefeGueltige(), 1005);

    defdaten.verfahren.emplace("11er-Verfahren", std::vector(11, 1));
    EXPECT_EQ(thrownBy(pruefeGueltige),
              "Der Array mit den im Prüfziffernverfahren notwendigen Faktoren "
              "hat nicht die erwartete Länge 12."_l9);

    // This procedure needs a list of addends besides the factors, and none is given here.
    defdaten.verfahren.emplace("2er-Verfahren", faktoren);
    EXPECT_EQ(thrownBy(pruefeGueltige),
              "Der Array mit den im Prüfziffernverfahren notwendigen Summanden "
              "hat nicht die erwartete Länge 12."_l9);

    // The procedure set before is still faulty, yet the pattern's message appears, because
    // patterns are tested before the check digit is worked out.
    defdaten.negativmuster.emplace().emplace_back("([0-9]", "");
    EXPECT_EQ(thrownBy(pruefeGueltige), "Das Negativmuster \"([0-9]\" hat eine ungültige Syntax."_l9);
}

TEST_F(Steuernummer, ConvertsBetweenTheFederalFormAndTheLandsOwn) {
    for (const auto& [intern, darstellung] : kNummern) {
        // The second part of the result is the message; it is empty on success.
        EXPECT_EQ(verifier.konvertiereNachDarstellung(intern, &defdaten), Konvertierung(darstellung, ""));
        EXPECT_EQ(verifier.konvertiereNachIntern(darstellung, &defdaten), Konvertierung(intern, ""));
    }
}

TEST_F(Steuernummer, WhatCannotBeConvertedStaysAndGetsAMessage) {
    const std::string werte[] = {
        "181/815/08155@",   "181/815/08155@BY", "181/815/08155@+91", "181/815/08155@99",
        "181/815/08155@92", "181 815 08155@91", "181/815/0815@91",   std::string(99'996, '1') + "@91",
    };
    for (const std::string& wert : werte) {
        // A failed conversion gives the input back unchanged, so the message is what tells it from
        // a success. Separators count too: Land 91 takes slashes, and blanks, which Land 24 uses,
        // are refused.
        EXPECT_EQ(
            verifier.konvertiereNachIntern(wert, &defdaten),
            Konvertierung(wert, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."_l9));
    }
    EXPECT_EQ(verifier.konvertiereNachDarstellung("9181081508156", &defdaten),
              Konvertierung("9181081508156", "Konvertiere nur gültige Steuernummmern."_l9));
}

TEST_F(Steuernummer, AConversionNeedsMasterDataAndTheLand) {
    // Unlike the check by field type, which lets values pass without master data, a conversion
    // cannot go on without it.
    EXPECT_THROW(verifier.konvertiereNachIntern("181/815/08155@91", nullptr), std::runtime_error);
    EXPECT_THROW(verifier.konvertiereNachDarstellung("9181081508155", nullptr), std::runtime_error);
    // Without an "@" the call throws, whereas an "@" with nothing behind it gets the message
    // tested above.
    EXPECT_EQ(
        thrownBy([&] { verifier.konvertiereNachIntern("181/815/08155", &defdaten); }),
        "Der übergebene String \"181/815/08155\" muss neben der Steuernummer in "
        "Oberflächendarstellung, getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten."_l9);
}

}  // namespace
}  // namespace noktrarules_27_0
