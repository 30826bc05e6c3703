/*
 * Queries a small fake field catalogue for the highest index on a level, the USB maximum of a
 * field, and the period or version of a data type.
 */
#include "comp/noktrarules/meta/api/MetaDataHelper.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "support/FakeMetaData.h"

namespace noktrarules_27_0 {
namespace {

const support::FakeMetaData meta({{"Umsatz", "/Betrieb/Umsatz", {3, 7}, nullptr, 9}});

TEST(MetaDataHelper, LevelsCountFromZeroAndEndWithTheFields) {
    // Of {3, 7}, level 1 is the second entry; level 2 lies behind the end.
    EXPECT_EQ(getMaxIndexAufEbene(&meta, "Umsatz", 1), 7);
    EXPECT_THROW(getMaxIndexAufEbene(&meta, "Umsatz", 2), std::out_of_range);
}

TEST(MetaDataHelper, OnlyAPathHasToBeDefinedToBeAskedForItsUsbs) {
    // The leading slash makes it a path. An unknown plain name gives kNichtVorhanden, an unknown
    // path throws.
    EXPECT_EQ(getMaxUSBFuerName(&meta, "/Betrieb/Umsatz"), 9);
    EXPECT_EQ(getMaxUSBFuerName(&meta, "Gewinn"), kNichtVorhanden);
    EXPECT_THROW(getMaxUSBFuerName(&meta, "/Betrieb/Gewinn"), std::invalid_argument);
}

TEST(MetaDataHelper, ADataTypeWithoutPeriodsGoesByItsVersion) {
    struct OhneZeitraum : support::FakeMetaData {
        bool isVZbasiert() const override { return false; }
    };
    const OhneZeitraum ohneZeitraum;
    EXPECT_EQ(getVZOderAppVersion(&meta), "2015");
    EXPECT_EQ(getVZOderAppVersion(&ohneZeitraum), "1.0");
}

}  // namespace
}  // namespace noktrarules_27_0
