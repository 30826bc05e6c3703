/*
 * Exercises the completion of dates that lack a day, month or year, first for single dates and
 * then for ranges. A single date is expanded to the first or last day of the period it covers,
 * with the caller's year filling in for a missing one. A range text is split into two dates, which
 * get their years according to the kind of range.
 */
#include "comp/noktrarules/values/basic/DatumsErgaenzung.h"

#include <gtest/gtest.h>

#include "comp/noktrarules/values/basic/Kalender.h"

namespace noktrarules_27_0 {
namespace {

TEST(DatumsErgaenzung, AnIncompleteDateStandsForAPeriod) {
    // The year 2016 passed below matters only where the text has none: "02" then ends on the 29th,
    // whereas "02.2015" keeps its own year and ends on the 28th.
    const struct {
        DatumsAngabe angabe;
        Kalendertag anfang;
        Kalendertag ende;
    } cases[] = {
        {{"2014", "yyyy"}, {1, 1, 2014}, {31, 12, 2014}},
        {{"02.2015", "MM.yyyy"}, {1, 2, 2015}, {28, 2, 2015}},
        {{"02", "MM"}, {1, 2, 2016}, {29, 2, 2016}},
        {{"15.03.", "dd.MM."}, {15, 3, 2016}, {15, 3, 2016}},
        {{"15.03", "dd.MM"}, {15, 3, 2016}, {15, 3, 2016}},
    };
    for (const auto& [angabe, anfang, ende] : cases) {
        SCOPED_TRACE(angabe.getWert());
        EXPECT_EQ(datumMitJahr(angabe, 2016), zuTagesnummer(anfang));
        EXPECT_EQ(datumFuerGrenze(angabe, DatumGrenze::ANFANG, 2016), zuTagesnummer(anfang));
        EXPECT_EQ(datumFuerGrenze(angabe, DatumGrenze::ENDE, 2016), zuTagesnummer(ende));
    }
}

TEST(DatumsErgaenzung, AnUnreadableTextIsNoDate) {
    // "29.02." fails only because of the year 2015 passed below, which is no leap year.
    const DatumsAngabe cases[] = {
        {"abc", "dd.MM.yyyy"}, {"", "yyyy"}, {"29.02.", "dd.MM."}, {"13.2015", "MM.yyyy"}, {"0000", "yyyy"}};
    for (const DatumsAngabe& angabe : cases) {
        EXPECT_EQ(datumMitJahr(angabe, 2015), kNichtVorhanden) << angabe.getWert();
        EXPECT_EQ(datumFuerGrenze(angabe, DatumGrenze::ENDE, 2015), kNichtVorhanden) << angabe.getWert();
    }
}

TEST(DatumsErgaenzung, SplitsARangeAndPlacesItsEndsInTheirYears) {
    // The kind moves one end by a year, but equal ends stay together, and an end that is no real
    // day, such as 30.02., keeps the base year. A text with a single date supplies both ends, and
    // an empty separator splits two dates that follow each other directly.
    const struct {
        const char* text;
        const char* trenner;
        BereichsArt art;
        const char* erwartet;
    } cases[] = {
        {"01.12.-31.01.", "-", kBereichImSelbenJahr, "01.12.2015 31.01.2015"},
        {"01.12.-31.01.", "-", kBereichEndeImFolgejahr, "01.12.2015 31.01.2016"},
        {"01.12.-31.01.", "-", kBereichAnfangImVorjahr, "01.12.2014 31.01.2015"},
        {"01.12.-01.12.", "-", kBereichEndeImFolgejahr, "01.12.2015 01.12.2015"},
        {"01.12.-29.02.", "-", kBereichEndeImFolgejahr, "01.12.2015 29.02.2016"},
        {"01.12-31.01", "-", kBereichEndeImFolgejahr, "01.12.2015 31.01.2016"},
        {"01.12.-30.02.", "-", kBereichEndeImFolgejahr, "01.12.2015 30.02.2015"},
        {"01.01. - 31.01.", " - ", kBereichImSelbenJahr, "01.01.2015 31.01.2015"},
        {"01.01.31.01.", "", kBereichImSelbenJahr, "01.01.2015 31.01.2015"},
        {"01.01.", "-", kBereichImSelbenJahr, "01.01.2015 01.01.2015"},
    };
    // Reused across the rows, so the size check also proves that each call replaces the former
    // content instead of appending to it.
    std::vector<DatumsAngabe> daten;
    for (const auto& [text, trenner, art, erwartet] : cases) {
        zerlegeDatumsbereich(text, trenner, "dd.MM.", true, 2015, art, daten);
        ASSERT_EQ(daten.size(), 2U);
        EXPECT_EQ(daten[0].getWert() + " " + daten[1].getWert(), erwartet) << text << ", kind " << art;
    }
    // Both ends must be present; a list with one date is refused.
    EXPECT_THROW(korrigiereBereich("dd.MM.", {"01.01."}, kBereichImSelbenJahr, 2015, false),
                 std::out_of_range);
}

}  // namespace
}  // namespace noktrarules_27_0
