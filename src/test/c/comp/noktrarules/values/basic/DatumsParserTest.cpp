/*
 * Exercises reading a date text by its format, writing it back, and the two ways in which reading
 * can fail. The last test compares the hand-written splitting of a text with the regular
 * expression derived from the same format, using random texts, so the two must be changed
 * together.
 */
#include "comp/noktrarules/values/basic/DatumsParser.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/values/basic/DatumsFormat.h"
#include "comp/noktrarules/values/basic/Kalender.h"

#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

TEST(DatumsParser, ReadsAndWritesEveryLayout) {
    // Writing pads day and month even for the single-letter tokens, hence the separate column for
    // the written text. Without separators the day takes as many digits as it can: "1122015" is 11
    // February, not 1 December. Parts the format lacks become day 1, month 1 or year 1970.
    const struct {
        const char* format;
        const char* text;
        Kalendertag datum;
        const char* geschrieben;
    } cases[] = {
        {"dd.MM.yyyy", "29.02.2000", {29, 2, 2000}, "29.02.2000"},
        {"yyyyMMdd", "20151231", {31, 12, 2015}, "20151231"},
        {"d.M.yyyy", "5.3.2015", {5, 3, 2015}, "05.03.2015"},
        {"yyyy-M-d", "2015-03-15", {15, 3, 2015}, "2015-03-15"},
        {"dMyyyy", "1122015", {11, 2, 2015}, "11022015"},
        {"MMyyyy", "022015", {1, 2, 2015}, "022015"},
        {"yyyy", "2015", {1, 1, 2015}, "2015"},
        {"dd.MM.", "01.02.", {1, 2, 1970}, "01.02."},
    };
    for (const auto& [format, text, datum, geschrieben] : cases) {
        EXPECT_EQ(parseDatumStreng({text, format}), zuTagesnummer(datum)) << text;
        EXPECT_EQ(formatiereDatum(zuTagesnummer(datum), format), geschrieben);
    }
    EXPECT_EQ(formatiereDatum(erzeugeDatum(5, 3, 2015), "/"), "5/3/2015");
}

TEST(DatumsParser, TellsAWrongShapeFromAnImpossibleDay) {
    // A leading 4 in the day or 2 in the month already breaks the shape, so 40.01. and 01.20.
    // belong here, while 00.01. and 01.13. below have a valid shape but name no day.
    for (const char* text : {"", "01/02/2015", "1.2.2015", "40.01.2015", "01.20.2015", "01.02.20155"}) {
        EXPECT_EQ(support::thrownBy([&] {
                      parseDatumStreng({text, "dd.MM.yyyy"});
                  }),
                  "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.")
            << text;
        // The lenient variant replaces only a wrong shape by 01.01.1970; for an impossible day it
        // throws as well.
        EXPECT_EQ(parseDatum({text, "dd.MM.yyyy"}), erzeugeDatum(1, 1, 1970)) << text;
    }
    for (const char* text : {"31.04.2015", "29.02.1900", "00.01.2015", "01.13.2015", "01.01.1399"}) {
        EXPECT_EQ(support::thrownBy([&] {
                      parseDatumStreng({text, "dd.MM.yyyy"});
                  }),
                  "ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ungültig."_l9)
            << text;
        EXPECT_THROW(parseDatum({text, "dd.MM.yyyy"}), std::out_of_range) << text;
    }
}

TEST(DatumsParser, SplitsATextAsTheFormatsRegularExpressionDoes) {
    // The fixed seed makes a failing text reproducible.
    std::mt19937 zufall(1);
    for (const char* format : {"d.M.", "dd.MM", "dMyyyy", "M.yyyy", "yyyyMd"}) {
        const Regex regex = datumsformatZuRegex(format);
        int passende = 0;
        for (int i = 0; i < 5000; ++i) {
            std::string text(4 + zufall() % 5, ' ');
            // Zeros, ones and dots are drawn twice as often as the other characters, which raises
            // the share of texts that fit a format.
            std::ranges::generate(text, [&] { return "0011349.."[zufall() % 9]; });

            std::vector<std::int16_t> erwartet;
            if (const auto gruppen = regex.groups(text)) {
                // The first group is the whole match and is no part of the date.
                for (auto gruppe = gruppen->begin() + 1; gruppe != gruppen->end(); ++gruppe) {
                    if (*gruppe != getDatumstrenner(format)) {
                        erwartet.push_back(static_cast<std::int16_t>(std::stoi(*gruppe)));
                    }
                }
            }
            if (erwartet.size() != ermittleReihenfolge(format).size()) {
                erwartet.clear();  // A digit stood in a separator's place.
            }
            ASSERT_EQ(zerlegeDatumswert(text, format), erwartet) << text << " in " << format;
            passende += erwartet.empty() ? 0 : 1;
        }
        // Two empty results also count as agreement, so enough texts must really have matched for
        // the comparison to mean anything.
        EXPECT_GT(passende, 10) << format;
    }
}

}  // namespace
}  // namespace noktrarules_27_0
