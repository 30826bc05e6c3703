/*
 * Checks the free functions around identifiers: matching against a grouped set of relevant ones,
 * taking index lists apart, comparing them, and deleting owned pointers. Each test builds small
 * literal identifiers and needs no metadata.
 */
#include "comp/noktrarules/values/identifier/IdentifierHelper.h"

#include <memory>

#include <gtest/gtest.h>

namespace noktrarules_27_0 {
namespace {

TEST(IdentifierHelper, RelevanceGoesByNameAndPattern) {
    // The 0 in {2, 0} stands for any index, so {2, 7} is covered while {1, 7} is not.
    const IdentifierNachName relevante = gruppiereNachName({{"A", {1, 2}, -2}, {"A", {2, 0}, -2}});
    EXPECT_TRUE(isRelevantOderAlle(IdentifierImpl("A", {1, 2}, -2), &relevante));
    EXPECT_TRUE(isRelevantOderAlle(IdentifierImpl("A", {2, 7}, -2), &relevante));
    EXPECT_FALSE(isRelevantOderAlle(IdentifierImpl("A", {1, 7}, -2), &relevante));
    EXPECT_FALSE(isRelevantOderAlle(IdentifierImpl("B", {1, 2}, -2), &relevante));
    EXPECT_TRUE(isRelevantOderAlle(IdentifierImpl("B", {1, 2}, -2), nullptr));
}

TEST(IdentifierHelper, ReadsNoIndexThatIsNotThere) {
    const IdentifierImpl tief("A", {1, 2, 3}, -2);
    const IdentifierImpl ohneIndices("A", {}, 4);
    // The raster is the USB index followed by all indices but the last, so an identifier without
    // indices leaves just its USB index.
    EXPECT_EQ(erzeugeIndexRaster(tief), (IndexListe{-2, 1, 2}));
    EXPECT_EQ(erzeugeIndexRaster(ohneIndices), IndexListe{4});
    EXPECT_EQ(letzterIndex(tief), 3);
    EXPECT_THROW(letzterIndex(ohneIndices), std::runtime_error);
}

TEST(IdentifierHelper, ComparesIndexLists) {
    // Length decides before content, so {5} comes before {1, 1}.
    EXPECT_TRUE(indexlisteKleiner({5}, {1, 1}));
    EXPECT_TRUE(indexlisteKleiner({1, 2}, {1, 3}));
    EXPECT_FALSE(indexlisteKleiner({1, 3}, {1, 3}));

    EXPECT_TRUE(gleichAb({1, 2, 3}, {9, 2, 3}, 1));
    EXPECT_FALSE(gleichAb({1, 2, 3}, {9, 2, 3}, 0));
    // A start at the end of the lists leaves nothing to compare and counts as unequal.
    EXPECT_FALSE(gleichAb({1, 2}, {1, 2}, 2));
    EXPECT_FALSE(gleichAb({1, 2}, {1, 2, 3}, 1));
}

TEST(IdentifierHelper, DeletesOwnedElements) {
    const auto geteilt = std::make_shared<int>();
    std::vector<std::shared_ptr<int>*> besitzer{nullptr, new std::shared_ptr<int>(geteilt)};
    loescheAlle(besitzer);
    EXPECT_TRUE(besitzer.empty());
    // The count falls back to 1 only if the heap-allocated copy was really destroyed, not just
    // dropped from the list.
    EXPECT_EQ(geteilt.use_count(), 1);
}

}  // namespace
}  // namespace noktrarules_27_0
