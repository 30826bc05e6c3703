/*
 * Checks how identifiers are built, ordered and matched as patterns. Every way of building one is
 * compared with the same expected identifier, and the ordering test compares each pair of a sorted
 * array. Matching is run with and without metadata, because the metadata tells which levels can
 * occur only once.
 */
#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

#include <gtest/gtest.h>

#include "support/FakeMetaData.h"

namespace noktrarules_27_0 {
namespace {

const support::FakeMetaData meta({{"Jahr", "/A/B/Jahr", {3, 1, 5}}});

TEST(IdentifierImpl, IsBuiltFromRowsPartsAndMetaData) {
    const IdentifierImpl erwartet("Jahr", {2, 1, 1}, 7);
    // The first entry of a row is the USB index, the rest are the indices. The metadata variant
    // gets only the 2 and fills the remaining levels with 1.
    EXPECT_EQ(IdentifierImpl("Jahr", {7, 2, 1, 1}, false), erwartet);
    EXPECT_EQ(IdentifierImpl(IdentifierTeile{"Jahr", {2}, {1, 1}, 7}), erwartet);
    EXPECT_EQ(IdentifierImpl(&meta, "Jahr", 7, 2), erwartet);
    // With the flag set, the row's contents are ignored; without it, an empty row throws because
    // it has no USB index.
    EXPECT_EQ(IdentifierImpl("Jahr", {7, 2}, true), IdentifierImpl("Jahr", {}, kNichtVorhanden));
    EXPECT_THROW(IdentifierImpl("Jahr", {}, false), std::runtime_error);
}

TEST(IdentifierImpl, IsOrderedByNameUsbAndIndices) {
    const IdentifierImpl aufsteigend[] = {
        {"A", {1, 2}, -2}, {"A", {1}, 1}, {"A", {1, 5}, 1}, {"A", {2}, 1}, {"A", {10}, 1}, {"B", {}, -2},
    };
    for (const IdentifierImpl& links : aufsteigend) {
        for (const IdentifierImpl& rechts : aufsteigend) {
            // Position in the array is the expected order, so comparing addresses gives the
            // expected result. Indices compare number by number here, so {1, 5} comes before {2},
            // and {2} before {10}.
            EXPECT_EQ(links < rechts, &links < &rechts);
            EXPECT_EQ(links == rechts, &links == &rechts);
        }
    }
}

TEST(IdentifierImpl, APatternCoversItsInstances) {
    const struct {
        const char* label;
        IdentifierImpl muster;
        IdentifierImpl konkret;
        bool ohneMeta;
        bool mitMeta;
    } cases[] = {
        {"zero is any", {"Jahr", {0, 0, 0}, 0}, {"Jahr", {3, 1, 4}, 2}, true, true},
        {"other depth", {"Jahr", {0, 0}, 0}, {"Jahr", {3, 1, 4}, 2}, false, false},
        {"other USB", {"Jahr", {0, 0, 0}, 1}, {"Jahr", {3, 1, 4}, 2}, false, false},
        {"single level left at 0", {"Jahr", {1, 1, 1}, -2}, {"Jahr", {1, 0, 1}, -2}, false, true},
        {"repeated level left at 0", {"Jahr", {1, 1, 1}, -2}, {"Jahr", {0, 1, 1}, -2}, false, false},
        {"level the field lacks", {"Jahr", {1, 1, 1, 1}, -2}, {"Jahr", {1, 1, 1, 0}, -2}, false, false},
    };
    for (const auto& [label, muster, konkret, ohneMeta, mitMeta] : cases) {
        // A 0 in the pattern matches any index. A 0 in the concrete identifier matches a 1 only
        // with metadata and only on a level limited to one, as the middle one of {3, 1, 5}.
        EXPECT_EQ(muster.passtAuf(konkret), ohneMeta) << label;
        EXPECT_EQ(muster.passtAuf(konkret, &meta), mitMeta) << label;
    }
}

}  // namespace
}  // namespace noktrarules_27_0
