/*
 * Exercises dates whose unknown parts are written as zeros. Such parts can be filled with defaults
 * and later restored, or completed towards the start or end of the period. Single parts are
 * located through the format, and a validation returns a code that depends on which parts the
 * given kind allows to be unknown.
 */
#include "comp/noktrarules/values/basic/TeilbekanntesDatum.h"

#include <gtest/gtest.h>

#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

TEST(TeilbekanntesDatum, FillsTheUnknownPartsAndPutsThemBack) {
    // Day and month default to 1 and the year to 2000. The count is the number of parts that were
    // zero and get restored.
    const struct {
        DatumsAngabe angabe;
        const char* ergaenzt;
        std::size_t anzahl;
    } cases[] = {
        {{"00.05.2015", "dd.MM.yyyy"}, "01.05.2015", 1}, {{"00000000", "ddMMyyyy"}, "01012000", 3},
        {{"2015-00-00", "yyyy-M-d"}, "2015-01-01", 2},   {{"00.05.", "dd.MM."}, "01.05.", 1},
        {{"20001010", "yyyyMMdd"}, "20001010", 0},
    };
    for (const auto& [vorher, ergaenzt, anzahl] : cases) {
        // Filling changes the date in place, so a copy keeps the original for the final
        // comparison.
        DatumsAngabe angabe = vorher;
        std::vector<Datumsbestandteil> teile;
        ergaenzeTeilbekanntesDatum(angabe, teile);
        EXPECT_EQ(angabe.getWert(), ergaenzt);
        EXPECT_EQ(setzeUnbekannteTeile(angabe, teile), anzahl) << ergaenzt;
        EXPECT_EQ(angabe.getWert(), vorher.getWert());
    }
}

// The last day depends on the month and year, so 00.02.2016 must end on the 29th.
TEST(TeilbekanntesDatum, CompletesTowardsTheStartOrTheEnd) {
    const std::array<const char*, 3> cases[] = {
        {"00.00.2015", "01.01.2015", "31.12.2015"},
        {"00.02.2016", "01.02.2016", "29.02.2016"},
        {"15.05.2015", "15.05.2015", "15.05.2015"},
    };
    for (const auto& [text, anfang, ende] : cases) {
        for (const bool zumAnfang : {true, false}) {
            DatumsAngabe angabe(text, "dd.MM.yyyy");
            ergaenzeNachGrenze(angabe, DatumGrenze::fromAnfang(zumAnfang));
            EXPECT_EQ(angabe.getWert(), zumAnfang ? anfang : ende);
        }
    }
}

TEST(TeilbekanntesDatum, APartThatTheTextLacksIsEmptyAndCannotBeSet) {
    // The first text has no separators to split at and the second is too short for its format;
    // neither may be extended by setting a year.
    for (DatumsAngabe angabe : {DatumsAngabe("2015", "dd.MM.yyyy"), DatumsAngabe("01", "ddMMyyyy")}) {
        EXPECT_EQ(holeTeil(angabe, Datumsbestandteil::JAHR), "");
        EXPECT_FALSE(setzeTeil(angabe, Datumsbestandteil::JAHR, "2000"));
    }
    // A part missing from the format itself is a usage error and throws, unlike one missing from
    // the text.
    EXPECT_EQ(support::thrownBy([] { teilIndex("MM.yyyy", '.', Datumsbestandteil::TAG); }),
              "Illegales TeilbekanntesDatum MM.yyyy, .");
}

TEST(TeilbekanntesDatum, EachKindNamesWhatItDoesNotAllow) {
    // The four columns are indexed by the kind, and 0 means accepted. Kind 1 allows only the day
    // to be unknown, kind 2 also day and month together, and kind 3 also all three. A known day
    // with an unknown month, as in 15.00.2015, is therefore refused by all three, while kind 0
    // accepts every row. A single "0" is not equivalent to "00": 0.05.2015 gives 60 where
    // 00.05.2015 gives 0.
    const struct {
        const char* text;
        std::array<int, 4> nachArt;
    } cases[] = {
        {"15.05.2015", {0, 0, 0, 0}},    {"00.05.2015", {0, 0, 0, 0}},    {"00.00.2015", {0, 53, 0, 0}},
        {"00.00.0000", {0, 53, 55, 0}},  {"15.00.2015", {0, 53, 56, 56}}, {"00.05.0000", {0, 55, 55, 58}},
        {"15.00.0000", {0, 53, 56, 58}}, {"0.05.2015", {0, 60, 60, 60}},  {"0.00.2015", {0, 60, 61, 61}},
        {"0.0.2015", {0, 60, 60, 61}},   {"15.0.2015", {0, 54, 57, 57}},  {"00.0.2015", {0, 54, 59, 59}},
        {"00.0.0000", {0, 54, 59, 62}},
    };
    for (const auto& [text, nachArt] : cases) {
        for (int art = kBekannt; art <= kJahrOptional; ++art) {
            EXPECT_EQ(pruefeTeilbekanntesDatum({text, "d.M.yyyy"}, art), nachArt[art]) << text << ", " << art;
        }
    }
    const DatumsAngabe jahr("2015", "yyyy");
    // A kind past the last one throws instead of returning a code.
    EXPECT_EQ(support::thrownBy([&] { pruefeTeilbekanntesDatum(jahr, 4); }),
              "Unbekannte Art der Teilbekanntheit: '4");
}

}  // namespace
}  // namespace noktrarules_27_0
