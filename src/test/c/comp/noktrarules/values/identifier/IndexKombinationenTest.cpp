/*
 * Checks the enumeration of index rows between a lower and an upper bound, along with the filter
 * and the mask that restrict it. Bounds are given directly or read from tokens, and a cursor then
 * yields the rows one at a time. A filter built from known identifiers skips rows that cannot
 * occur, and is meant for ranges with too many combinations. Position 0 of a row holds the USB
 * index, the others the indices.
 */
#include "comp/noktrarules/values/identifier/IndexKombinationen.h"

#include <limits>

#include <gmock/gmock.h>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/values/identifier/IdentifierImpl.h"
#include "comp/noktrarules/values/identifier/IndexMaske.h"
#include "comp/noktrarules/values/identifier/IndexVorlage.h"
#include "comp/noktrarules/values/identifier/RelevanteIndexkombinationen.h"

#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

using Zeilen = std::vector<IndexListe>;

Zeilen zeilen(const IndexKombinationen& kombinationen) {
    Zeilen alle;
    // The cursor is tested before each step, because next() hands out the current row and then
    // moves on.
    for (IndexKombinationsIterator cursor = kombinationen.begin(); cursor.isGueltig();) {
        alle.push_back(cursor.next());
    }
    return alle;
}

TEST(IndexKombinationen, TurnsLikeAnOdometer) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(zeilen({{-2, 1, 2}, {-2, 2, 3}}), (Zeilen{{-2, 1, 2}, {-2, 1, 3}, {-2, 2, 2}, {-2, 2, 3}}));
    // The first row is handed out without a look at the upper bound, so 5 appears although the
    // bound is 1.
    EXPECT_EQ(zeilen({{5}, {1}}), Zeilen{{5}});
    // The upper bound is the largest integer, so the step past it must not be done by incrementing
    // and comparing.
    EXPECT_EQ(zeilen({{kMax - 1}, {kMax}}), (Zeilen{{kMax - 1}, {kMax}}));
    EXPECT_EQ(zeilen({IndexListe(), IndexListe()}), Zeilen{IndexListe()});
    // Ten positions with two values each give 2^10 = 1024 rows.
    EXPECT_EQ(zeilen({IndexListe(10, 1), IndexListe(10, 2)}).size(), 1024U);
}

TEST(IndexKombinationen, FirstAndResetRowsBypassTheFilter) {
    RelevanteIndexkombinationen filter;
    filter.hinzufuegen(IdentifierImpl("A", {2}, 1));
    // {0, 1} comes out as the first row. {0, 2} is rejected, the first position moves to 1 and the
    // second is reset, so {1, 1} comes out unfiltered; {1, 2} is known, {1, 3} and the beginning
    // {2} are not.
    EXPECT_EQ(zeilen({{0, 1}, {2, 3}, &filter}), (Zeilen{{0, 1}, {1, 1}, {1, 2}}));

    IndexKombinationen wenige({1, 1}, {1, 100});
    // The limit is inclusive: 100 rows stay unfiltered, 101 take the filter.
    EXPECT_FALSE(wenige.setzeFilterWennZuViele(&filter));
    EXPECT_EQ(zeilen(wenige).size(), 100U);
    IndexKombinationen viele({1, 1}, {1, 101});
    EXPECT_TRUE(viele.setzeFilterWennZuViele(&filter));
    EXPECT_EQ(zeilen(viele), (Zeilen{{1, 1}, {1, 2}}));
}

TEST(IndexKombinationen, CountsWithoutOverflow) {
    const struct {
        std::vector<std::string> tokens;
        std::int64_t anzahl;
        bool zuViele;
    } cases[] = {
        {{}, 1, false},
        {{"1-10", "1-10"}, 100, false},
        {{"1-10", "1-11"}, 110, true},
        {{"3-2", "1-101"}, 0, true},
        {{"-2", "1-99999", "1-99999"}, 9'999'800'001, true},
        {{"0-2147483647", "0-2147483647", "1-4"}, std::numeric_limits<std::int64_t>::max(), true},
    };
    // The last case has 2^31 * 2^31 * 4 = 2^64 rows and stops at the largest 64-bit value. An
    // empty range makes the count 0, but a range of 101 beside it still counts as too many.
    for (const auto& [tokens, anzahl, zuViele] : cases) {
        SCOPED_TRACE(testing::PrintToString(tokens));
        EXPECT_EQ(erzeugeIndexKombinationen(tokens).anzahl(), anzahl);
        EXPECT_EQ(erzeugeIndexKombinationen(tokens).zuViele(), zuViele);
    }
}

TEST(IndexKombinationen, NarrowsWithinItsBounds) {
    IndexKombinationen kombinationen({-2, 2, 1, 1}, {-2, 5, 2, 3});
    EXPECT_FALSE(kombinationen.begrenzeObergrenze(0, -5));
    EXPECT_FALSE(kombinationen.begrenzeObergrenze(1, 5));
    // The upper bound stops at the lower one: asking for 0 leaves 2, so the range never becomes
    // empty.
    EXPECT_TRUE(kombinationen.begrenzeObergrenze(1, 0));
    // The values start behind the USB index, and 0 leaves a position alone. The 4 lies outside 1
    // to 3 and makes the result false, yet the 2 before it stays fixed.
    EXPECT_FALSE(kombinationen.fixiere({0, 2, 4}));
    EXPECT_EQ(zeilen(kombinationen), (Zeilen{{-2, 2, 2, 1}, {-2, 2, 2, 2}, {-2, 2, 2, 3}}));
    EXPECT_TRUE(kombinationen.fixiere({2, 0, 3}));
    EXPECT_EQ(zeilen(kombinationen), (Zeilen{{-2, 2, 2, 3}}));

    EXPECT_THROW(kombinationen.fixiere({0, 0, 0, 1}), std::runtime_error);
    EXPECT_THROW(kombinationen.begrenzeObergrenze(4, 1), std::runtime_error);
    EXPECT_THROW(IndexKombinationen({1, 1}, {1}), std::runtime_error);
}

TEST(IndexKombinationen, IsReadFromTokens) {
    // The third number of a token also limits the range, so 1-7-2 ends at 2.
    EXPECT_EQ(zeilen(erzeugeIndexKombinationen({"-2", "4", "1-7-2"})), (Zeilen{{-2, 4, 1}, {-2, 4, 2}}));
    // An "e" takes the entry of the current row at its own position, here 7 and 5.
    EXPECT_EQ(zeilen(erzeugeIndexKombinationen({"e", "-2", "e"}, {7, 4, 5})), (Zeilen{{7, -2, 5}}));
    EXPECT_THROW(erzeugeIndexKombinationen({"1", "e"}, {7}), std::runtime_error);
    const std::string ohneZeile =
        "Fehlerhafte Codeerzeugung: Eine Feldreferenz mit Indices der aktuellen Zeile ist ohne Zeile aufgerufen "
        "worden.";
    const std::string ungueltig = "Fehlerhafte Codeerzeugung: Ungültiger Index <"_l9;
    const std::pair<const char*, std::string> cases[] = {
        {"e", ohneZeile},
        {"-2", ohneZeile},
        {"-5", ungueltig + "-5>"},
        {"1-", ungueltig + "1->"},
        {"", ungueltig + ">"},
        {"x", ungueltig + "x>"},
        {"2147483648", ungueltig + "2147483648>"},
    };
    for (const auto& [token, text] : cases) {
        // The init capture is needed because C++17 lambdas cannot capture a structured binding by
        // name. The token stands second, where -2 needs a current row; in first place it does not.
        EXPECT_EQ(support::thrownBy([token = token] {
                      erzeugeIndexKombinationen({"1", token});
                  }),
                  text)
            << token;
    }
}

TEST(RelevanteIndexkombinationen, KnowsEveryBeginningOfItsRows) {
    RelevanteIndexkombinationen filter;
    filter.hinzufuegen(IdentifierImpl("A", {1, 3, 1}, -2));
    filter.hinzufuegen(IdentifierImpl("B", {2}, -2));
    for (const IndexListe& anfang : Zeilen{{-2}, {-2, 1}, {-2, 2}, {-2, 1, 3}, {-2, 1, 3, 1}}) {
        EXPECT_TRUE(filter.enthaelt(anfang)) << testing::PrintToString(anfang);
    }
    // The rows of all names are pooled, each starting with its USB index, so {1} is unknown, and
    // so is anything longer than a stored row.
    for (const IndexListe& anfang : Zeilen{{}, {1}, {-2, 1, 2}, {-2, 1, 4}, {-2, 2, 1}, {-2, 1, 3, 1, 1}}) {
        EXPECT_FALSE(filter.enthaelt(anfang)) << testing::PrintToString(anfang);
    }
}

TEST(IndexMaske, KeepsTheLastBitForLines) {
    EXPECT_TRUE(IndexMaske().istGesetzt(0));
    EXPECT_TRUE(IndexMaske().letzteGesetzt());

    IndexMaske maske(3);
    maske.loesche(1);
    // The last bit is separate from the numbered ones: clearing it leaves position 2 of a mask of
    // three set.
    maske.loescheLetzte();
    EXPECT_TRUE(maske.istGesetzt(0));
    EXPECT_FALSE(maske.istGesetzt(1));
    EXPECT_TRUE(maske.istGesetzt(2));
    EXPECT_FALSE(maske.letzteGesetzt());
}

}  // namespace
}  // namespace noktrarules_27_0
