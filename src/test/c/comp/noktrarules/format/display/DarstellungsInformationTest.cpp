/*
 * Checks the class that turns the raw display settings of a delivery into validated ones and
 * converts dates and date ranges with them. Raw values are first collected by key, optionally for
 * a single field, and the constructor then checks them and throws at the first fault. From the
 * order of day, month and year and the separators it derives a display format for a given internal
 * format, together with the shortest and longest permitted text. The same layout drives the
 * conversions in both directions. Without settings, values pass through unconverted.
 */
#include "comp/noktrarules/format/display/DarstellungsInformation.h"

#include <gtest/gtest.h>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/values/basic/DatumsErgaenzung.h"

#include "support/Darstellung.h"
#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

using support::darstellung;
using support::datumsLayout;

TEST(DarstellungsInformation, WithoutSettingsEverythingIsInternal) {
    // The comma is the standard separator handed in, so it is returned although no setting has
    // been made.
    const DarstellungsInformation leer(',', {}, 2015);
    EXPECT_EQ(leer.getDezimalTrenner(), ',');
    EXPECT_FALSE(leer.isDezimalTrennerGesetzt());
    // A missing setting is the text 'null', not an empty string.
    EXPECT_EQ(leer.getWertWahr(), "null");
    // Twice the 8 characters of the format plus 3 for the internal range separator make 19.
    EXPECT_EQ(leer.getMaxLaengeDatumBereich("yyyyMMdd", " - "), 19);
    EXPECT_EQ(leer.konvertiereDatumNachIntern("abc", "yyyyMMdd", false), "abc");
    EXPECT_EQ(leer.konvertiereDatumBereichNachDarstellung("abc", "yyyyMMdd", "-", 0), "abc");
}

TEST(DarstellungsInformation, TheLastValueForAllFieldsCountsAndOnlyJSetsAFlag) {
    // The semicolon would be refused by the constructor, so the test also proves that the comma
    // set afterwards replaces it. Capital J does not switch a flag on; lower-case j does.
    DarstellungsInformation roh = support::roheDarstellung({{"DezimalTrenner", ";"},
                                                            {"WertWahr", "X"},
                                                            {"KonvertiereSteuernummer", "J"},
                                                            {"KonvertiereEnumerationen", "j"}});
    roh.setWert("DezimalTrenner", ",");
    // This value belongs to the field Kz10 alone, so getWertFalsch without a field still gives
    // 'null'.
    roh.setWert("WertFalsch", "Kz10", "N");

    const DarstellungsInformation info('.', roh, 2015);
    EXPECT_TRUE(info.isDezimalKomma() && info.isDezimalTrennerGesetzt());
    EXPECT_EQ(info.getStandardDezimalTrenner(), '.');
    EXPECT_EQ(info.getWertWahr(), "X");
    EXPECT_EQ(info.getWertFalsch(), "null");
    EXPECT_FALSE(info.isKonvertiereSteuernummer());
    EXPECT_TRUE(info.isKonvertiereEnumerationen());

    // An empty key is refused as soon as it is set, before any DarstellungsInformation is built
    // from the raw values.
    EXPECT_EQ(support::thrownBy([&] { roh.setWert("", "x"); }),
              "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = 'x')");
}

TEST(DarstellungsInformation, NamesTheFirstFaultOfItsSettings) {
    const std::string unvollstaendig =
        "Wenn für einen der Schlüssel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
        "spezifiziert wird, muss für die anderen Schlüssel auch ein Wert spezifiziert werden."_l9;
    // Rows with several faults fix the order of the checks. An incomplete date layout is named
    // even before an unknown key, and an unknown key before a bad decimal separator. The JJM row
    // has faults in all four parts, and the rows after it repair them one by one to bring out the
    // next message. 'null' counts as not given, whereas an empty string is a value: an empty
    // DatumTrenner is legal unless optional zeros are asked for.
    const struct {
        support::DarstellungsWerte werte;
        std::string meldung;
    } cases[] = {
        {{{"dezimaltrenner", ","}, {"DezimalTrenner", ";"}},
         "Ungueltiger Schluessel 'dezimaltrenner' in Darstellungsinformation verwendet."},
        {{{"DezimalTrenner", ";"}}, "Ungueltiger Dezimaltrenner ';' in Darstellungsinformation."},
        {datumsLayout("JJM", " ", "", "x"), "Ungueltige Reihenfolge 'JJM' fuer Datumsbestandteile."},
        {datumsLayout("TMJ", " ", "", "x"), "Schlüssel 'DatumNullenOptional' hat unzulässigen Wert 'x'"_l9},
        {datumsLayout("TMJ", " ", ""), "Datumstrenner darf nicht das Leerzeichen sein"},
        {datumsLayout("TMJ", "..", ""), "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        {datumsLayout("TMJ", ".", ""), "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {{{"DatumTrenner", "."}, {"Unbekannt", "x"}}, unvollstaendig},
        {datumsLayout("TMJ", "null", "-"), unvollstaendig},
        {datumsLayout("TMJ", ".", "null"), unvollstaendig},
        {datumsLayout("TMJ", "", "-", "j"),
         "DatumNullenOptional gewählt, aber keinen DatumTrenner spezifiziert."_l9},
        {datumsLayout("TMJ", "-", "-"), "DatumTrenner und DatumBereichTrenner müssen verschieden sein."_l9},
    };
    for (const auto& fall : cases) {
        EXPECT_EQ(
            support::thrownBy<UngueltigeDarstellungsInformationException>([&] { darstellung(fall.werte); }),
            fall.meldung);
    }
}

TEST(DarstellungsInformation, DerivesTheDisplayFormatAndItsLengths) {
    // With optional zeros the two lengths drift apart: 1.2.2015 has 8 characters and 01.02.2015
    // has 10. Parts missing from the internal format are left out of the display order, so TMJ
    // turns MM.yyyy into MM/yyyy. For dd.MM. the maximum may include a closing point that the
    // display format itself does not show: d.M runs from 3 characters, as in 1.2, to 6, as in
    // 01.02. with its point.
    const struct {
        support::DarstellungsWerte werte;
        const char* intern;
        const char* format;
        int minLaenge;
        int maxLaenge;
    } cases[] = {
        {datumsLayout("TMJ", ".", "-", "j"), "yyyyMMdd", "d.M.yyyy", 8, 10},
        {datumsLayout("TMJ", "/", "-"), "MM.yyyy", "MM/yyyy", 7, 7},
        {datumsLayout("JMT", "", "-"), "dd.MM.yyyy", "yyyyMMdd", 8, 8},
        // A closing point needs the day before the month, and the point as separator.
        {datumsLayout("JTM", ".", "-", "j"), "dd.MM.", "d.M", 3, 6},
        {datumsLayout("TJM", ".", "-"), "dd.MM.", "dd.MM", 5, 6},
        {datumsLayout("MTJ", ".", "-"), "dd.MM.", "MM.dd", 5, 5},
        {datumsLayout("TMJ", "/", "-"), "dd.MM.", "dd/MM", 5, 5},
    };
    for (const auto& [werte, intern, format, minLaenge, maxLaenge] : cases) {
        const DarstellungsInformation info = darstellung(werte);
        EXPECT_EQ(info.getDarstellungsFormat(intern), format);
        EXPECT_EQ(info.getMinLaengeDatum(intern), minLaenge) << format;
        EXPECT_EQ(info.getMaxLaengeDatum(intern), maxLaenge) << format;
        // The range separator of the delivery has one character and takes the place of the
        // internal ' - ', hence 2 * 8 + 1 = 17 for the first row and not 19.
        EXPECT_EQ(info.getMinLaengeDatumBereich(intern, " - "), 2 * minLaenge + 1) << format;
        EXPECT_EQ(info.getMaxLaengeDatumBereich(intern, " - "), 2 * maxLaenge + 1) << format;
    }
}

TEST(DarstellungsInformation, ConvertsDatesBothWays) {
    // The way back need not restore what was delivered, so geliefert and dargestellt are separate
    // columns. Output is padded even where zeros are optional, so 1.2.2015 returns as 01.02.2015,
    // and a closing point is accepted but not written. Day and month may be 00 and keep that value
    // in both directions.
    const struct {
        support::DarstellungsWerte werte;
        const char* format;
        const char* geliefert;
        const char* intern;
        const char* dargestellt;
    } cases[] = {
        {datumsLayout("TMJ", ".", "-", "j"), "yyyyMMdd", "1.2.2015", "20150201", "01.02.2015"},
        {datumsLayout("TMJ", ".", "-", "j"), "dd.MM.", "1.2.", "01.02.", "01.02"},
        {datumsLayout("JMT", "-", "/"), "dd.MM.yyyy", "2015-12-24", "24.12.2015", "2015-12-24"},
        {datumsLayout("JMT", "-", "/"), "ddMMyyyy", "2015-00-00", "00002015", "2015-00-00"},
        {datumsLayout("JMT", "", "/"), "dd.MM.yyyy", "00000000", "00.00.0000", "00000000"},
    };
    for (const auto& [werte, format, geliefert, intern, dargestellt] : cases) {
        const DarstellungsInformation info = darstellung(werte);
        EXPECT_EQ(info.konvertiereDatumNachIntern(geliefert, format, true), intern);
        EXPECT_EQ(info.konvertiereDatumNachDarstellung(intern, format, true), dargestellt);
    }
}

TEST(DarstellungsInformation, ConvertsARangeThatEndsOnTheLeapDayOfTheFollowingYear) {
    const DarstellungsInformation info = darstellung(datumsLayout("TMJ", ".", "/", "j"));
    // The format MMdd has no year, and 29 February exists in leap years alone, so the year in
    // which the end of the range is placed decides whether it is a valid date. The flag puts the
    // end into the year after the start.
    EXPECT_EQ(info.konvertiereDatumBereichNachIntern("1.12./29.2", "MMdd", " - ", kBereichEndeImFolgejahr),
              "1201 - 0229");
    // The way back pads both dates and writes the separator of the delivery again instead of ' -
    // '.
    EXPECT_EQ(
        info.konvertiereDatumBereichNachDarstellung("1201 - 0229", "MMdd", " - ", kBereichEndeImFolgejahr),
        "01.12/29.02");
}

}  // namespace
}  // namespace noktrarules_27_0
