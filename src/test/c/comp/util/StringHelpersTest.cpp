/*
 * Checks the helpers for trimming, cutting, splitting, searching, replacing and filtering byte
 * strings, mostly at their edges: empty text, empty separator, counts beyond the length and
 * separators that do not occur. Some helpers return a new string, while the in-place and cutting
 * ones change their argument, so the tests for those call them in sequence on one variable and
 * depend on that order. Literals marked _l9 hold one byte per character, which matters wherever
 * umlauts or other high bytes are involved.
 */
#include "comp/util/StringHelpers.h"

#include <gtest/gtest.h>

#include "comp/base/Latin9.h"

namespace alvo::util {
namespace {

using Texts = std::vector<std::string>;
constexpr std::size_t npos = std::string::npos;

TEST(StringHelpers, TrimmingRemovesTheSetAtTheEndsOnly) {
    EXPECT_EQ(trim(" \tx y \r\n", kBlanks), "x y");
    EXPECT_EQ(trim("   ", kBlanks), "");
    EXPECT_EQ(trim(" x ", ""), " x ");
    std::string text = "+-x-+";
    // The three calls share one string, which shrinks from "+-x-+" to "-x-+", then "-x", then
    // nothing. The last one must return its own argument, not a copy, hence the comparison of
    // addresses.
    EXPECT_EQ(trimLeftInPlace(text, "+"), "-x-+");
    EXPECT_EQ(trimRightInPlace(text, "+-"), "-x");
    EXPECT_EQ(&trimInPlace(text, "-x"), &text);
    EXPECT_EQ(text, "");
}

TEST(StringHelpers, CountsBeyondTheTextAreClamped) {
    // Runs six helpers with the same count on a text of length 3, so that 0, 2 and 5 cover
    // nothing, a part and more than there is.
    const auto parts = [](std::size_t count) {
        return Texts{left("abc", count),      right("abc", count),        dropLeft("abc", count),
                     dropRight("abc", count), padLeft("abc", count, '0'), padRight("abc", count, '0')};
    };
    EXPECT_EQ(parts(0), (Texts{"", "", "abc", "abc", "abc", "abc"}));
    EXPECT_EQ(parts(2), (Texts{"ab", "bc", "c", "a", "abc", "abc"}));
    EXPECT_EQ(parts(5), (Texts{"abc", "abc", "", "", "00abc", "abc00"}));
}

TEST(StringHelpers, AMissingSeparatorGivesTheWholeText) {
    const auto parts = [](const char* separator) {
        const char* text = "a::b::c";
        return Texts{substringBefore(text, separator), substringFrom(text, separator),
                     substringAfter(text, separator), substringBeforeLast(text, separator)};
    };
    EXPECT_EQ(parts("::"), (Texts{"a", "::b::c", "b::c", "a::b"}));
    // Without a match all four give back the whole text, so a caller cannot tell from the result
    // alone that the separator was missing.
    EXPECT_EQ(parts("-"), Texts(4, "a::b::c"));
    EXPECT_EQ(substringAfter("abc", ""), "abc");
}

TEST(StringHelpers, ANeedleMustLieWhollyWithinTheLimit) {
    EXPECT_EQ(findWithin("abcd", "cd", 4), 2u);
    // "cd" starts at 2 and ends at 4, so a limit of 3 cuts through it. A limit of 0 finds nothing,
    // not even the empty needle.
    EXPECT_EQ(findWithin("abcd", "cd", 3), npos);
    EXPECT_EQ(findWithin("", "", 1), 0u);
    EXPECT_EQ(findWithin("abcd", "", 0), npos);
}

TEST(StringHelpers, CuttingConsumesTheText) {
    std::string text = "12.05.T10:20";
    // The separator goes with the cut but is not returned. The text runs through "05.T10:20",
    // "05.T10" and "05.T" to "T".
    EXPECT_EQ(cutToken(text, '.'), "12");
    EXPECT_EQ(cutAfterLast(text, ':'), "20");
    EXPECT_EQ(cutRight(text, 2), "10");
    EXPECT_EQ(cutLeft(text, 3), "05.");
    EXPECT_EQ(text, "T");
    // When the separator is missing, both functions hand out everything and leave the text empty,
    // so a loop that cuts until nothing is left comes to an end.
    for (const auto cut : {cutToken, cutAfterLast}) {
        text = "2015";
        EXPECT_EQ(cut(text, '.'), "2015");
        EXPECT_EQ(text, "");
    }
}

TEST(StringHelpers, SplittingKeepsEmptySegments) {
    EXPECT_EQ(split("", ","), Texts{""});
    EXPECT_EQ(split(";a,,b;", ",;"), (Texts{"", "a", "", "b", ""}));
    EXPECT_EQ(split("a,b", ""), Texts{"a,b"});

    std::string before;
    std::string rest = "a, b, c";
    // The variable rest is input and output at once, so the result must not depend on the input
    // staying unchanged while the outputs are written.
    splitAtFirst(", ", rest, before, rest);
    EXPECT_EQ((Texts{before, rest}), (Texts{"a", "b, c"}));
    splitAtFirst("-", rest, before, rest);
    EXPECT_EQ((Texts{before, rest}), (Texts{"b, c", ""}));
}

TEST(StringHelpers, AlternativesAreJoinedInGerman) {
    EXPECT_EQ(joinOder({}), "{ leer! }");
    EXPECT_EQ(joinOder({"a"}), "a");
    EXPECT_EQ(joinOder({"a", "b", "c"}), "a, b oder c");
}

TEST(StringHelpers, HighBytesAreNeitherLettersNorDigits) {
    EXPECT_EQ(toUpper("straße ä"_l9), "STRAßE ä"_l9);
    EXPECT_EQ(compareIgnoreCase("Iso", "iSO"), 0);
    // As bytes "a" comes after "B"; only with case ignored does it come first.
    EXPECT_LT(compareIgnoreCase("a", "B"), 0);
    EXPECT_FALSE(isDigitsOnly("12²"_l9));
    EXPECT_TRUE(isDigitsOnly(""));
    EXPECT_EQ(digitsOnly("DE 123-45²"_l9), "12345");
    EXPECT_EQ(alnumOnly("Größe-1é"_l9), "Gre1");
    EXPECT_EQ(alnumGermanOnly("Größe-1é"_l9), "Größe1"_l9);
}

TEST(StringHelpers, RemovingSearchesAgainAndReplacingDoesNot) {
    EXPECT_EQ(replaceAll("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    // Taking "ab" out of "xaabby" leaves "xaby", where a new "ab" has formed and is removed as
    // well. replaceAll does not look at its own output, or "aaaa" would shrink further than "aa".
    EXPECT_EQ(removeAll("xaabby", "ab"), "xy");
    EXPECT_EQ(removeAll("abc", ""), "abc");
    EXPECT_EQ(removeChar("1.000.5", '.'), "10005");
}

TEST(StringHelpers, AnAffixIsAddedOnce) {
    EXPECT_EQ(withPrefix(withPrefix("a", "./"), "./"), "./a");
    EXPECT_EQ(withSuffix(withSuffix("a", ".pdf"), ".pdf"), "a.pdf");
}

TEST(StringHelpers, UnprintableBytesAndByteOrderMarksAreFound) {
    // The flag decides whether tab and line breaks are accepted. The no-break space 0xA0 is
    // refused even when it is set.
    EXPECT_EQ(findInvalidCharacter(" ~¡ÿ\t\r\n"_l9, true), npos);
    EXPECT_EQ(findInvalidCharacter("a\n", false), 1u);
    EXPECT_EQ(findInvalidCharacter("a\x7F", true), 1u);
    EXPECT_EQ(findInvalidCharacter("a\xA0", true), 1u);
    EXPECT_TRUE(hasByteOrderMark("\xEF\xBB\xBF<a/>"));
    EXPECT_FALSE(hasByteOrderMark("\xEF\xBB"));
    EXPECT_FALSE(hasByteOrderMark(nullptr));
}

TEST(StringHelpers, AMessageThatDoesNotFitIsEmpty) {
    // The size counts characters without the terminating zero: "Kz009" just fits into 5. At 3
    // nothing is returned, rather than a shortened text.
    EXPECT_EQ(formatMessage(5, "%s%03d", "Kz", 9), "Kz009");
    EXPECT_EQ(formatMessage(3, "%s%03d", "Kz", 9), "");
}

}  // namespace
}  // namespace alvo::util
