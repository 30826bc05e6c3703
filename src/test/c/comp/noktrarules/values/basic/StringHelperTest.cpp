/*
 * Exercises small text helpers for splitting, trimming, replacing, normalising names, reading
 * integers and cutting paths. The tables concentrate on empty input, missing separators and
 * out-of-range positions, where some helpers return an empty result and others throw.
 */
#include "comp/noktrarules/values/basic/StringHelper.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "comp/base/Latin9.h"

namespace noktrarules_27_0 {
namespace {

TEST(StringHelper, SplitKeepsEmptyPartsAndJoinUndoesIt) {
    // A text with n separators has n + 1 parts, so even the empty text has one.
    const struct {
        const char* text;
        std::vector<std::string> teile;
    } cases[] = {
        {"", {""}}, {",", {"", ""}}, {"a", {"a"}}, {"a,,b", {"a", "", "b"}}, {"a,b,", {"a", "b", ""}},
    };
    for (const auto& [text, teile] : cases) {
        EXPECT_EQ(split(text, ','), teile) << text;
        EXPECT_EQ(join(teile, ','), text);
    }
}

TEST(StringHelper, EmptinessTrimsEachKindOfWhiteSpaceOnce) {
    for (const char* text : {"", "   ", " \t ", "\r\n"}) {
        EXPECT_TRUE(istLeer(text)) << text;
    }
    // Blanks are trimmed before tabs and neither is revisited: here removing the tabs leaves a
    // blank, whereas " \t " loses its blanks first and then the tab.
    EXPECT_FALSE(istLeer("\t \t"));
    EXPECT_EQ(trimZeichen("  x y  ", " "), "x y");
}

TEST(StringHelper, PositionsBeyondTheTextDoNotMatch) {
    EXPECT_TRUE(stehtAn("abcd", "bc", 1, 2));
    EXPECT_FALSE(stehtAn("abcd", "bc", 9, 2));
    EXPECT_FALSE(endetMitLeerzeichen(""));
}

TEST(StringHelper, ReplacementsAreNotSearchedAgain) {
    // Searching the inserted text again would find a new "d" each time and never finish.
    EXPECT_EQ(ersetzeAlle("d.d", "d", "dd"), "dd.dd");
}

TEST(StringHelper, NamesLoseUmlautsAndPunctuation) {
    // Umlauts and ß become two letters; the hyphen, the blank and the é each become an underscore.
    EXPECT_EQ(normalisiereName("Größe-1 Äé"_l9), "Groesse_1_Ae_");
}

TEST(StringHelper, IntegersAreReadLenientlyOrStrictly) {
    EXPECT_EQ(zuLong(" -7abc"), -7);
    EXPECT_EQ(zuIntStrikt("+07"), 7);
    EXPECT_EQ(zuIntStrikt("-2147483648"), INT32_MIN);
    for (const char* text : {"", "+", "+-1", " 1", "1 ", "1x", "2147483648"}) {
        EXPECT_THROW(zuIntStrikt(text), boost::bad_lexical_cast) << text;
    }
}

TEST(StringHelper, OnlyAnAbsolutePathHasATopElement) {
    EXPECT_EQ(ersterPfadteil("/Anmeldungssteuern/Steuerfall"), "Anmeldungssteuern");
    EXPECT_EQ(ersterPfadteil("/A"), "A");
    EXPECT_EQ(ersterPfadteil("A/B"), "");
}

TEST(StringHelper, CutsAPathAtItsLastSlash) {
    EXPECT_EQ(textVorLetztemSlash("a/b/c"), "a/b");
    EXPECT_EQ(textNachLetztemSlash("a/b/c"), "c");
    // Without a slash both halves are empty, so a bare name is not returned as the last element.
    EXPECT_EQ(textVorLetztemSlash("abc"), "");
    EXPECT_EQ(textNachLetztemSlash("abc"), "");
}

TEST(StringHelper, AppendsAListOfIntegers) {
    std::vector<std::int32_t> liste{7};
    zerlegeIntListe("1,-1", liste);
    // The 7 already in the list must survive, since the caller's content is extended.
    EXPECT_EQ(liste, (std::vector<std::int32_t>{7, 1, -1}));
    // The trailing comma leaves an empty last part, which is no integer.
    EXPECT_THROW(zerlegeIntListe("1,", liste), boost::bad_lexical_cast);
}

}  // namespace
}  // namespace noktrarules_27_0
