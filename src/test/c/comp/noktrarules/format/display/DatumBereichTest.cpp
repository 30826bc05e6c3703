/*
 * Checks that a date range includes both of its end days, that a reversed range can be built but
 * is invalid and overlaps nothing, and that a missing date already fails while the range is being
 * built.
 */
#include "comp/noktrarules/format/display/DatumBereich.h"

#include <gtest/gtest.h>

#include "comp/noktrarules/values/basic/NichtVorhanden.h"

namespace noktrarules_27_0 {
namespace {

DatumBereich bereich(std::int32_t von, std::int32_t bis) {
    return {von, bis, ValidationLogger(nullptr)};
}

TEST(DatumBereich, RangesOverlapWhenTheyShareADay) {
    EXPECT_TRUE(bereich(1, 10).ueberschneidet(bereich(10, 20)));
    EXPECT_FALSE(bereich(10, 20).ueberschneidet(bereich(1, 9)));
    // One hit is enough: 6 to 9 misses day 5, but 1 to 20 holds it.
    EXPECT_TRUE(bereich(5, 5).ueberschneidetEinen({bereich(6, 9), bereich(1, 20)}));
    EXPECT_FALSE(bereich(5, 5).ueberschneidetEinen({}));
}

TEST(DatumBereich, AReversedRangeOverlapsNothingAndOneWithoutADateIsRefused) {
    EXPECT_FALSE(bereich(10, 5).istGueltig());
    EXPECT_FALSE(bereich(1, 20).ueberschneidet(bereich(10, 5)));
    EXPECT_THROW(bereich(kNichtVorhanden, 5), std::runtime_error);
    EXPECT_THROW(bereich(5, kNichtVorhanden), std::runtime_error);
}

}  // namespace
}  // namespace noktrarules_27_0
