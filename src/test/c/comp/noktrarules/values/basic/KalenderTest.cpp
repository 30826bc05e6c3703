/*
 * Exercises the conversion between calendar days and consecutive day numbers, the completion of
 * two-digit years, the check of a text against a format, and the rewriting of format tokens. Tests
 * that depend on the current date install a fixed clock, which has to stay in scope while they
 * run.
 */
#include "comp/noktrarules/values/basic/Kalender.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "comp/base/Clock.h"
#include "comp/noktrarules/values/basic/DatumsFormat.h"

namespace noktrarules_27_0 {
namespace {

TEST(Kalender, NumbersTheDaysFrom1400To9999) {
    // These are Julian day numbers. The first and last rows are the limits of the supported range,
    // and their difference is 3141084 days.
    const struct {
        Kalendertag datum;
        std::int32_t nummer;
    } cases[] = {
        {{1, 1, 1400}, 2232400},  {{29, 2, 2000}, 2451604},  {{1, 1, 2015}, 2457024},
        {{29, 2, 2016}, 2457448}, {{31, 12, 9999}, 5373484},
    };
    for (const auto& [datum, nummer] : cases) {
        EXPECT_EQ(erzeugeDatum(datum.tag, datum.monat, datum.jahr), nummer);
        EXPECT_EQ(zuKalendertag(nummer), datum) << nummer;
    }
    // The marker for a missing date and the direct neighbours of both limits have no calendar day.
    for (const std::int32_t nummer : {kNichtVorhanden, 2232399, 5373485}) {
        EXPECT_THROW(zuKalendertag(nummer), std::out_of_range) << nummer;
    }
}

TEST(Kalender, RejectsWhatIsNoDayEvenIfItsLow16BitsAreOne) {
    // 65537 is 65536 + 1 and 67551 is 65536 + 2015, so cut to 16 bits they would pass as 1 and
    // 2015. The range check therefore has to precede any narrowing.
    const Kalendertag cases[] = {
        {29, 2, 2015}, {29, 2, 1900}, {31, 4, 2015}, {0, 1, 2015},     {1, 13, 2015},    {1, -1, 2015},
        {1, 1, 1399},  {1, 1, 10000}, {1, 1, 67551}, {65537, 1, 2015}, {1, 65537, 2015},
    };
    for (const Kalendertag& datum : cases) {
        SCOPED_TRACE(testing::Message() << datum.tag << '.' << datum.monat << '.' << datum.jahr);
        // The same bad input gives the marker from one function and an exception from the other.
        EXPECT_EQ(erzeugeDatum(datum.tag, datum.monat, datum.jahr), kNichtVorhanden);
        EXPECT_THROW(zuTagesnummer(datum), std::out_of_range);
    }
}

TEST(Kalender, TwoDigitYearsEndWithTheCurrentOne) {
    const alvo::FixedClock clock({2017, 1, 1});
    EXPECT_EQ(heute(), 2457755);
    // With 2017 as the current year, 17 is the last value placed in this century; 18 would lie in
    // the future and falls back to 1918.
    EXPECT_EQ(ergaenzeJahrhundert(17), 2017);
    EXPECT_EQ(ergaenzeJahrhundert(18), 1918);
}

TEST(Kalender, ChecksATextAgainstASimpleFormat) {
    const alvo::FixedClock clock({2017, 1, 1});
    // The two-digit years show the century at work: 290200 is a leap day in 2000, while 290215
    // names a day that 2015 does not have.
    const struct {
        const char* text;
        const char* format;
        bool gueltig;
    } cases[] = {
        {"29.02.2016", "dd.MM.yyyy", true},  {"29.02.2015", "dd.MM.yyyy", false},
        {"00.04.2015", "dd.MM.yyyy", false}, {"01.13.2015", "dd.MM.yyyy", false},
        {"1.4.2015", "dd.MM.yyyy", false},   {"01.04.20x5", "dd.MM.yyyy", false},
        {"290200", "ddMMyy", true},          {"290215", "ddMMyy", false},
        {"29.02.", "dd.MM.", false},         {"04.2015", "MM.yyyy", true},
        {"15.2015", "MM.yyyy", false},       {"01.2015", "dd.yyyy", false},
        {"x.y.2015", "d.M.yyyy", true},      {"1.2", "d.M", false},
    };
    for (const auto& [text, format, gueltig] : cases) {
        EXPECT_EQ(istGueltigesDatum(text, format), gueltig) << text << " in " << format;
    }
    // Two characters from position 3 would run past the end of a four-character text, which gives
    // -1, whereas a non-digit inside the text throws.
    EXPECT_EQ(zahlAus("2015", 3, 2), -1);
    EXPECT_THROW(zahlAus("20x5", 2, 2), boost::bad_lexical_cast);
}

TEST(DatumsFormat, AddsAndDropsLeadingZerosPerToken) {
    EXPECT_EQ(mitFuehrendenNullen("d.M.yyyy"), "dd.MM.yyyy");
    EXPECT_EQ(mitFuehrendenNullen("dd.M.yyyy"), "dd.MM.yyyy");
    EXPECT_EQ(ohneFuehrendeNullen("dd.MM.yyyy"), "d.M.yyyy");
    EXPECT_THROW(findeDatumsToken("d.M.yyyy", "d"), std::exception);
}

}  // namespace
}  // namespace noktrarules_27_0
