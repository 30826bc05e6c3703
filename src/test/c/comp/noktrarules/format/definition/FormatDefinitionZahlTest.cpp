/*
 * Checks the number format: which fault is reported first, how the message is worded, how the
 * decimal separator is exchanged and which properties a reader gets. The constants describe fields
 * ranging from money amounts with fixed places to plain numbers with bounds, and the tables run
 * many values through them. Internally a number uses the point; a delivery may set another
 * separator, which then applies to checking, conversion and messages. The last test covers
 * isZahlFeld, which looks up a field by name and examines the type of its format.
 */
#include "comp/noktrarules/format/definition/FormatDefinitionZahl.h"

#include <gmock/gmock.h>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/format/definition/FormatDefinitionDatum.h"

#include "support/FormatPruefung.h"

namespace noktrarules_27_0 {
namespace {

using support::eigenschaft;
using support::nachDarstellung;
using support::nachIntern;
using support::pruefeFormat;

const support::Pruefumgebung kMitKomma{.einstellungen = {{"DezimalTrenner", ","}}};

// 14 is the longest permitted text, 13 digits plus the minus sign.
constexpr FormatParameterZahl kEuro{true, true, false, 13, 0, 0, -1, 1, 14, 14, true};
// 11 digits, the separator, 2 decimals and a sign make 15 characters; the shortest amount, 0.00,
// has 4.
constexpr FormatParameterZahl kCent{true, true, false, 11, 2, 2, -1, 4, 15, 15, true};
// Without the sign the longest text shrinks from 15 to 14.
constexpr FormatParameterZahl kCentOhneVorzeichen{false, true, false, 11, 2, 2, -1, 4, 14, 14, true};
// For this amount '-0' counts as a forbidden zero, whereas kBisZweiStellen, which permits neither
// sign nor zero either, complains about the sign.
constexpr FormatParameterZahl kPositiverBetrag{
    .nullErlaubt = false, .nachkommastellen = 0, .geldbetrag = true};
// With neither places nor lengths given, a limit of 15 digits applies. Sign and separator do not
// count towards it but zeros do: -1234567890.12345 fits, while -0.000000000000000 has 16 digits
// and is too long.
constexpr FormatParameterZahl kBeliebig{.vorzeichen = true, .fuehrendeNullen = true};
// Decimals are counted before the places in front of the separator: 123.4567 breaks both limits
// and is reported for its decimals.
constexpr FormatParameterZahl kDreiStellen{.vorzeichen = true, .vorkommastellen = 2, .nachkommastellen = 3};
constexpr FormatParameterZahl kBisZweiStellen{.nullErlaubt = false, .maxNachkommastellen = 2};
// Bounds are inclusive and are written as text with a point. The length check comes before them,
// so 31 ones are too long rather than too large.
constexpr FormatParameterZahl kBegrenzt{
    .vorzeichen = true, .minLaengePruefung = 2, .maxLaengePruefung = 30, .minWert = "-1.5", .maxWert = "100"};
constexpr FormatParameterZahl kAbNull{.vorzeichen = true, .maxLaengePruefung = 30, .minWert = "0"};
// A bound of -0.0 equals 0: zero itself passes, and the tiniest positive value is too large.
constexpr FormatParameterZahl kBisNull{.vorzeichen = true, .maxLaengePruefung = 30, .maxWert = "-0.0"};
// These bounds have 20 digits before the point and do not fit into a 64-bit integer.
constexpr FormatParameterZahl kWeit{.vorzeichen = true,
                                    .maxLaengePruefung = 30,
                                    .minWert = "-99999999999999999999",
                                    .maxWert = "99999999999999999999.5"};

TEST(FormatDefinitionZahl, ReportsTheFirstFaultOfAValue) {
    // Many rows hold values with several faults to pin the order of the checks. Malformed text
    // comes first, then a plus sign, so '+5.0' is reported for the plus and not for the decimals
    // that kEuro forbids. Likewise '-0.0' is reported as a signed zero before its separator
    // counts. The long values demand an exact comparison: 18446744073709551617 is 2 to the power
    // of 64 plus 1 and would wrap round to 1 in 64 bits, and -1.5000000000000000000001 would round
    // to -1.5 as a double.
    const struct {
        FormatParameterZahl format;
        std::string key;
        std::vector<std::string> werte;
    } cases[] = {
        {kEuro, "", {"0", "-12", "10", "1234567890123", "-1234567890123"}},
        {kEuro, "zahlMitPlus", {"+5", "+0", "+5.0"}},
        {kEuro,
         "zahlHatUngueltigeZeichen",
         {"", "-", "+", "12a", "1 2", "5.", ".5", "5,0", "1.2.3", "--1", "+-1", "1-"}},
        {kEuro, "zahlNullEnthaeltVorzeichen", {"-0", "-00", "-0.0"}},
        {kEuro, "zahlHatDezimalTrenner", {"5.0", "-0.1"}},
        {kEuro,
         "zahlZuvieleVorkommastellen",
         {"12345678901234", "-18446744073709551616", std::string(99'999, '9')}},
        {kEuro, "zahlHatFuehrendeNullen", {"007", "00", "-01"}},
        {kCent, "", {"0.00", "-0.01", "-12345678901.23"}},
        {kCent, "zahlOhneDezimalTrenner", {"12"}},
        {kCent, "zahlFalscheAnzahlNachkommastellen", {"12.3", "12.345"}},
        {kCentOhneVorzeichen, "zahlMitVorzeichen", {"-1.00", "-0.00", "-1"}},
        {kPositiverBetrag, "zahlIstNull", {"0", "-0", "00"}},
        {kBeliebig, "", {"007", "1.23456", "-1234567890.12345"}},
        {kBeliebig, "stelligkeitZuLang", {"1234567890123456", "-0.000000000000000"}},
        {kDreiStellen, "", {"12.345"}},
        {kDreiStellen, "zahlFalscheAnzahlNachkommastellen", {"1.23", "123.4567"}},
        {kBisZweiStellen, "", {"1", "1.2", "0.01"}},
        {kBisZweiStellen, "zahlFalscheAnzahlNachkommastellen", {"1.234"}},
        {kBisZweiStellen, "zahlMitVorzeichen", {"-0"}},
        {{.vorkommastellen = 0}, "zahlZuvieleVorkommastellen", {"0.5"}},
        {kBegrenzt, "", {"-1.5", "100.0", "0.0000000000000000001", "-1.4999999999999999999"}},
        {kBegrenzt, "zahlZuKurz", {"1"}},
        {kBegrenzt, "zahlZuLang", {std::string(31, '1')}},
        {kBegrenzt, "zahlZuKlein", {"-1.51", "-18446744073709551617", "-1.5000000000000000000001"}},
        {kBegrenzt, "zahlZuGross", {"100.01", "18446744073709551617", "100.0000000000000000001"}},
        {kAbNull, "", {"0", "99999999999999999999", "0.0000000000000000001"}},
        {kAbNull, "zahlZuKlein", {"-99999999999999999999", "-0.0000000000000000001"}},
        {kBisNull, "", {"0", "-99999999999999999999", "-0.0000000000000000001"}},
        {kBisNull, "zahlZuGross", {"99999999999999999999", "0.0000000000000000001"}},
        {kWeit, "", {"-99999999999999999999", "99999999999999999999.49", "0"}},
        {kWeit, "zahlZuKlein", {"-99999999999999999999.1"}},
        {kWeit, "zahlZuGross", {"99999999999999999999.51", "100000000000000000000"}},
    };
    for (const auto& [format, key, werte] : cases) {
        for (const std::string& wert : werte) {
            // The output is cut to 40 characters because one of the values has 99999 digits.
            EXPECT_EQ(pruefeFormat(FormatDefinitionZahl(format), wert).key, key) << wert.substr(0, 40);
        }
    }
}

TEST(FormatDefinitionZahl, WordsItsMessagesForTheKindOfField) {
    // The values are checked with the comma as separator, so '1.00' is malformed here. The bounds
    // in the messages keep the point they were given with, as in 'gleich -1.5'.
    const struct {
        FormatParameterZahl format;
        const char* wert;
        const char* text;
    } cases[] = {
        {kEuro, "1,5", "Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."_l9},
        {kEuro, "+1", "Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen"_l9},
        {kEuro, "12345678901234",
         "'$F/1.1$' darf maximal 13 Stellen und ein negatives Vorzeichen enthalten."},
        {kPositiverBetrag, "x", "Negative Geldbeträge sind nicht zulässig."_l9},
        {kPositiverBetrag, "0", "muss größer als 0 sein."_l9},
        {kCent, "1.00",
         "'0,00' oder '-0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Punkte sind"},
        {kCent, "-0,00", "Der Betrag 0,00 sowie positive Beträge müssen ohne Vorzeichen eingegeben"_l9},
        {kCentOhneVorzeichen, "1", "vom Format '0,00' mit genau 2"},
        {kCentOhneVorzeichen, "123456789012,00", "darf maximal 11 Vorkommastellen enthalten."},
        {{.nachkommastellen = 0}, "x", "darf nur einen ganzzahligen Wert enthalten."},
        {{.vorkommastellen = 1, .nachkommastellen = 0}, "10", "darf maximal 1 Stellen enthalten."},
        {kDreiStellen, "1", "'0,000' oder '-0,000' mit genau 3 Nachkommastellen"},
        {kDreiStellen, "123,456", "maximal 2 Vorkommastellen und ein negatives Vorzeichen"},
        {kBisZweiStellen, "x", "eine Zahl mit 0 bis 2 Nachkommastellen"},
        {kBeliebig, "x", "muss eine Zahl sein."},
        {kBeliebig, "1234567890123456", "darf nur maximal 15 Stellen umfassen."},
        {kBegrenzt, "1", "mindestens 2 Zeichen"},
        {kBegrenzt, "-2", "größer oder gleich -1.5 sein."_l9},
        {kBegrenzt, "100,5", "kleiner oder gleich 100 sein."},
    };
    for (const auto& [format, wert, text] : cases) {
        // A distinctive part of the sentence is enough, as the table is about the choice of
        // wording.
        EXPECT_THAT(pruefeFormat(FormatDefinitionZahl(format), wert, kMitKomma).text,
                    testing::HasSubstr(text));
    }
    // The message names the separator that is not in force: commas here, points in the table
    // above.
    EXPECT_THAT(pruefeFormat(FormatDefinitionZahl(kCent), "1,00").text,
                testing::HasSubstr("oder Kommata sind"));
}

TEST(FormatDefinitionZahl, UsesTheSeparatorOfTheDelivery) {
    const FormatDefinitionZahl cent(kCent);
    EXPECT_EQ(pruefeFormat(cent, "12,34", kMitKomma).key, "");
    EXPECT_EQ(nachDarstellung(cent, "12.34", kMitKomma), "12,34");
    EXPECT_EQ(nachIntern(cent, "12,34", kMitKomma), "12.34");
    // Without the setting a comma is no separator, and the text is passed on unchanged instead of
    // being rejected.
    EXPECT_EQ(nachIntern(cent, "12,34"), "12,34");

    const support::FakeMetaData meta;
    const DarstellungsInformation roh = support::roheDarstellung(kMitKomma.einstellungen);
    // The zero value is built from the three fixed decimals and the separator of the delivery;
    // without display information it falls back to the point.
    EXPECT_EQ(FormatDefinitionZahl(kDreiStellen).getNullWert(&meta, &roh), "0,000");
    EXPECT_EQ(FormatDefinitionZahl(kDreiStellen).getNullWert(&meta, nullptr), "0.000");
    // A money amount gives a bare 0 in spite of its two decimals.
    EXPECT_EQ(cent.getNullWert(&meta, &roh), "0");
}

TEST(FormatDefinitionZahl, PropertiesFillInWhatIsNotGiven) {
    const FormatDefinitionZahl cent(kCentOhneVorzeichen);
    // The seventh figure of the parameters is -1, meaning not given, so the 4 that follows it is
    // returned.
    EXPECT_EQ(eigenschaft<int>(cent, "MinLaenge"), 4);
    EXPECT_EQ(eigenschaft<int>(cent, "Vorkommastellen"), 11);
    EXPECT_FALSE(eigenschaft<bool>(cent, "Vorzeichen"));
    EXPECT_TRUE(eigenschaft<bool>(cent, "NullErlaubt"));
    EXPECT_TRUE(cent.getEigenschaft("Muster").empty());

    // A fixed count of decimals also serves as their maximum.
    EXPECT_EQ(eigenschaft<int>(FormatDefinitionZahl(kDreiStellen), "MaxNachkommastellen"), 3);
    // A missing number of decimals reads as 0, but a missing number of places before the separator
    // leaves the property empty, so readers have to be ready for that.
    EXPECT_EQ(eigenschaft<int>(FormatDefinitionZahl(kBeliebig), "Nachkommastellen"), 0);
    EXPECT_TRUE(FormatDefinitionZahl(kBeliebig).getEigenschaft("Vorkommastellen").empty());
    // The field type of an amount follows from its decimals: two give the type with cents, none
    // the type without.
    EXPECT_EQ(eigenschaft(cent, "Feldtyp"), "GeldBetragMitCent");
    EXPECT_EQ(eigenschaft(FormatDefinitionZahl(kEuro), "Feldtyp"), "GeldBetragOhneCent");
}

TEST(FormatDefinitionZahl, OnlyThisVeryFormatMakesANumberField) {
    // The derived format adds nothing and gets the same parameters as zahl, so its type is the one
    // difference that isZahlFeld can go by.
    struct Abgeleitet : FormatDefinitionZahl {
        using FormatDefinitionZahl::FormatDefinitionZahl;
    };
    const FormatDefinitionZahl zahl(kEuro);
    const Abgeleitet abgeleitet(kEuro);
    const FormatDefinitionDatum datum({"yyyy"});
    // The metadata holds the addresses of the three formats, which therefore have to be declared
    // before it.
    const support::FakeMetaData meta({{"Zahl", "/A/Z", {1}, &zahl},
                                      {"Abgeleitet", "/A/B", {1}, &abgeleitet},
                                      {"Datum", "/A/D", {1}, &datum}});

    EXPECT_TRUE(isZahlFeld(&meta, "Zahl"));
    // A name without a field gives false as well, not an exception.
    for (const char* name : {"Abgeleitet", "Datum", "Unbekannt"}) {
        EXPECT_FALSE(isZahlFeld(&meta, name)) << name;
    }
}

}  // namespace
}  // namespace noktrarules_27_0
