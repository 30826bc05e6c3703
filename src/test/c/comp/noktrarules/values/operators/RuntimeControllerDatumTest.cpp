/*
 * Checks dates from reading to comparing: from fields with their own or a given format, from
 * texts, from separate numbers and as ranges. A date can be a day, open because its value is
 * missing, or not relevant, and the local printing helper shows which. The tests follow these
 * states through parts, differences, order and the check that ranges do not overlap. Most need a
 * Lauf with one or two fields, the others call static functions directly.
 */
#include <gtest/gtest.h>

#include "Lauf.h"
#include "comp/noktrarules/values/basic/DatumsParser.h"

#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

/// The day or "keins", then "+" if it is open and "?" if it is not relevant.
std::string zeige(const QIMDate& datum) {
    // The missing day is tested first, since it is a marker and not a day that could be formatted.
    return (datum.getDatum() == kNichtVorhanden ? "keins" : formatiereDatum(datum.getDatum(), "dd.MM.yyyy")) +
           (datum.isOffen() ? "+" : "") + (datum.isNichtPruefungsrelevant() ? "?" : "");
}

QIMDate am(int tag, int monat, int jahr) {
    return {erzeugeDatum(tag, monat, jahr), false, false};
}

TEST(Datum, IsReadWithTheFieldsFormatOrAGivenOne) {
    const struct {
        const char* wert;
        const char* eigenesFormat;
        const char* anfang;
        const char* ende;
    } cases[] = {
        {"15.08.2015", "15.08.2015", "15.08.2015", "15.08.2015"},
        {"00.02.2016", "01.02.2016", "01.02.2016", "29.02.2016"},
        {"00.00.2015", "01.01.2015", "01.01.2015", "31.12.2015"},
        {"00.00.0000", "keins", "keins?", "keins?"},
        {"abc", "keins", "keins", "keins"},
        {"", "keins+", "keins+", "keins+"},
        {kFehlerhaft, "keins?", "keins?", "keins?"},
    };
    for (const auto& [wert, eigenesFormat, anfang, ende] : cases) {
        SCOPED_TRACE(wert);
        // The same text goes into two fields, as Datum has a format of its own and Text has none,
        // so Text is read with the one passed in.
        const Lauf lauf(spalte("Datum", {wert}) + spalte("Text", {wert}));
        EXPECT_EQ(zeige(lauf.getDatumFuer(kZeile, "Datum@-2@1@e")), eigenesFormat);
        // An unknown day or month becomes the first or the last possible one, as asked: 00.02.2016
        // spans 01.02. to 29.02. in the leap year. Text that cannot be read gives no day and no
        // mark, a missing value is open, and a faulty one is not relevant.
        EXPECT_EQ(zeige(lauf.getDatumMitFormat(id("Text@-2@1@1"), true, "dd.MM.yyyy")), anfang);
        EXPECT_EQ(zeige(lauf.getDatumMitFormat(id("Text@-2@1@1"), false, "dd.MM.yyyy")), ende);
    }
    // Without a format, even a well-formed date in the field gives no day.
    EXPECT_EQ(zeige(Lauf(spalte("Text", {"15.08.2015"})).getDatum(id("Text@-2@1@1"))), "keins");
}

TEST(Datum, ADayThatTheCalendarLacksIsAFaultThatTheRuleCatches) {
    for (const std::string wert : {"31.02.2015", "00.13.2015"}) {
        // Unlike "abc" above, these fit the format but name no day of the calendar, and that
        // throws. Both ends are tried because an unknown day is filled in differently for each.
        const Lauf lauf(spalte("Text", {wert}));
        for (const bool anfang : {true, false}) {
            EXPECT_EQ(
                support::thrownBy([&] { lauf.getDatumMitFormat(id("Text@-2@1@1"), anfang, "dd.MM.yyyy"); }),
                "Der Wert '" + wert + "' ist im Format 'dd.MM.yyyy' kein Tag des Kalenders.")
                << wert << (anfang ? " from its start" : " from its end");
        }
    }
}

TEST(Datum, ComesFromATextTheModeOrTheDataType) {
    Lauf lauf;
    // Day numbers count up by one: 2457024 is 01.01.2015, so this is the day after.
    lauf.modus.aktuellesDatumFuerTest = 2457025;
    EXPECT_EQ(zeige(lauf.getAktuellesDatum()), "02.01.2015");
    EXPECT_EQ(lauf.getVeranlagungszeitraum().getDatum(), 2457024);
    // The format has no year, and the result is given the year 2015.
    EXPECT_EQ(zeige(lauf.datumAusText("24.12.", "dd.MM.")), "24.12.2015");
    EXPECT_EQ(zeige(lauf.datumAusText("abc", "dd.MM.yyyy")), "keins");
    EXPECT_EQ(zeige(lauf.datumAusText("", "dd.MM.yyyy")), "keins");
}

TEST(Datum, IsBuiltFromNumbersThatFitTheCalendar) {
    using Z = QIMRationalNumber;
    EXPECT_EQ(zeige(Lauf::datumAusZahlen(Z(3), Z(2), Z(2015, false, true))), "03.02.2015+");
    EXPECT_EQ(zeige(Lauf::datumAusZahlen(ZAHL_NICHT_PRUEFUNGSRELEVANT, Z(2), Z(2015))), "keins?");
    // Built from numbers, an impossible day gives no date instead of throwing.
    EXPECT_EQ(zeige(Lauf::datumAusZahlen(Z(31), Z(2), Z(2015))), "keins");
    // 2015 in their low 16 and 32 bits.
    EXPECT_EQ(zeige(Lauf::datumAusZahlen(Z(1), Z(1), Z(67551))), "keins");
    // 4294969311 is 2^32 + 2015. Narrowing it before the range check would turn it into a valid
    // year.
    EXPECT_EQ(zeige(Lauf::datumAusZahlen(Z(1), Z(1), Z("4294969311"))), "keins");
    EXPECT_THROW(Lauf::datumAusZahlen(Z(1), ZAHL_UNGUELTIG, Z(2015)), DivisionByZero);

    // The year is 20 * 100 + 15, and a part that is not relevant makes the whole date so.
    EXPECT_EQ(zeige(Lauf::datumAusZahlenMitJahrhundert(Z(3), Z(2), Z(20, true), Z(15))), "03.02.2015?");
    EXPECT_EQ(zeige(Lauf::datumAusZahlenMitJahrhundert(Z(1), Z(1), Z(20), Z(0))), "keins");
    // 42949693 * 100 + 11 is 4294969311 again, so the product must not wrap at 32 bits either.
    EXPECT_EQ(zeige(Lauf::datumAusZahlenMitJahrhundert(Z(1), Z(1), Z(42949693), Z(11))), "keins");
}

TEST(Datum, HasPartsDifferencesAndAnOrder) {
    const QIMDate frueh = am(15, 8, 2015);
    const QIMDate spaet = am(14, 8, 2017);
    const QIMDate offen(kNichtVorhanden, true, false);
    EXPECT_EQ(zeige(Lauf::tag(frueh)) + zeige(Lauf::monat(frueh)) + zeige(Lauf::jahr(frueh)), "1582015");
    std::string quartale;
    for (int monat = 1; monat <= 12; ++monat) {
        // Every month is tried, so that a shift at a quarter's edge shows up in the text.
        quartale += zeige(Lauf::quartal(am(1, monat, 2015)));
    }
    EXPECT_EQ(quartale, "111222333444");
    EXPECT_EQ(zeige(Lauf::quartal(offen)), "0+-");

    // One day is missing to two full years, so just 1 year and 23 months have passed. The days run
    // from the first argument to the second and turn negative in reverse: 365 + 366 - 1 = 730.
    EXPECT_EQ(zeige(Lauf::differenzJahre(frueh, spaet)), "1");
    EXPECT_EQ(zeige(Lauf::differenzMonate(frueh, spaet)), "23");
    EXPECT_EQ(zeige(Lauf::differenzTage(spaet, frueh)), "-730");

    EXPECT_EQ(Lauf::vergleiche(kKleinerGleich, frueh, spaet), WAHR);
    EXPECT_EQ(Lauf::vergleiche(kKleinerGleich, spaet, frueh), FALSCH);
    // An open date on one side counts as fulfilled, not as uncertain.
    EXPECT_EQ(Lauf::vergleiche(kKleinerGleich, spaet, offen), WAHR);
}

TEST(Datum, ARangeHasTwoEnds) {
    const Lauf lauf(spalte("Saison", {"01.12.-31.01."}) + spalte("Datum", {"15.08.2015"}));
    // The Saison format has no year and puts the start in the year before the end, so December
    // falls in 2014 and January in 2015.
    EXPECT_EQ(zeige(lauf.getBereichsAnfang(id("Saison@-2@1@1"))), "01.12.2014");
    EXPECT_EQ(zeige(lauf.getBereichsEnde(id("Saison@-2@1@1"))), "31.01.2015");
    EXPECT_EQ(zeige(lauf.getBereichsEnde(id("Saison@-2@1@2"))), "keins+");
    // Datum holds a single day and has no range format, so there is no end to return.
    EXPECT_EQ(zeige(lauf.getBereichsEnde(id("Datum@-2@1@1"))), "keins");
}

TEST(Datum, RangesMustNotShareADay) {
    const auto mit = [](const char* dritter) {
        // The third line is left out on purpose, so a gap among the ranges must not matter.
        return Lauf(spalte("Zeitraum", {"01.01.2015-31.03.2015", "01.07.2015-31.12.2015", "", dritter}))
            .zeitraeumeUeberschneidungsfrei(kZeile, "Zeitraum@-2@1@1-9");
    };
    EXPECT_EQ(mit("01.04.2015-30.06.2015"), WAHR);
    // Both ends belong to a range: a start on 31.03., the last day of the first one, is an
    // overlap, while 01.04. is not.
    EXPECT_EQ(mit("31.03.2015-30.06.2015"), FALSCH);
    EXPECT_EQ(mit(kFehlerhaft), WAHR);
    // A faulty field is passed over, but a range whose text cannot be read throws.
    EXPECT_THROW(mit("01.04.2015-abc"), std::runtime_error);
}

}  // namespace
}  // namespace noktrarules_27_0
