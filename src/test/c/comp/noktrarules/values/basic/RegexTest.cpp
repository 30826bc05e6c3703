/*
 * Exercises a regular expression wrapper that accepts a text only as a whole.
 */
#include "comp/noktrarules/values/basic/Regex.h"

#include <gtest/gtest.h>

namespace noktrarules_27_0 {
namespace {

TEST(Regex, MatchesTheWholeTextOnly) {
    const Regex betrag(R"((\d+)(,\d\d)?)");
    EXPECT_TRUE(betrag.matches(std::string(99'999, '7')));
    EXPECT_FALSE(betrag.matches("12,345"));
    EXPECT_FALSE(betrag.matches(std::string_view()));
    // An optional group that took no part appears as an empty string, which keeps the group
    // positions stable.
    EXPECT_EQ(betrag.groups("12"), (std::vector<std::string>{"12", "12", ""}));
    EXPECT_EQ(betrag.groups("x12"), std::nullopt);
}

TEST(Regex, ABrokenPatternIsARuntimeError) {
    EXPECT_THROW(Regex::cached("(a"), std::runtime_error);
}

}  // namespace
}  // namespace noktrarules_27_0
