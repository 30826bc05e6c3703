/*
 * Checks how texts of numbers with a decimal comma are classified, tidied, formatted and read. Two
 * tests run tables in which one input goes through several functions, so a row shows where their
 * answers differ. The other two use single calls for results at the limits of double and float and
 * for input that is only partly a number.
 */
#include "comp/util/NumberTexts.h"

#include <limits>

#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

namespace alvo::util {
namespace {

TEST(NumberTexts, AreClassified) {
    // A lone sign or comma passes as a decimal number though it has no digit, and its integer part
    // is 0. The last row exceeds 32 bits, so integerPart has to work in 64.
    const struct {
        const char* text;
        bool integer, decimal, twoDecimals;
        std::int64_t whole;
    } cases[] = {
        {" - 5 ", true, true, false, -5},    {"+5", true, true, false, 5},
        {"-12,34 ", false, true, true, -12}, {",50", false, true, true, 0},
        {"5,0", false, true, false, 5},      {"-", false, true, false, 0},
        {",", false, true, false, 0},        {" ", false, false, false, 0},
        {"1,2,34", false, false, false, 0},  {"1.50", false, false, false, 0},
        {"--1", false, false, false, 0},     {"9000000000", true, true, false, 9'000'000'000},
    };
    for (const auto& [text, integer, decimal, twoDecimals, whole] : cases) {
        EXPECT_EQ(isInteger(text), integer) << text;
        EXPECT_EQ(isDecimalNumber(text), decimal) << text;
        EXPECT_EQ(hasTwoDecimals(text), twoDecimals) << text;
        EXPECT_EQ(integerPart(text), whole) << text;
    }
}

TEST(NumberTexts, AreTidied) {
    // zeroPad leaves the minus out of the width, so " - 5 " padded to 2 becomes "-05".
    const struct {
        const char *text, *prepared, *normalized, *padded;
    } cases[] = {
        {"  ", "", "0", "00"},         {"-", "-0", "-0", "-00"},  {" - 5 ", "-5", "-5", "-05"},
        {"+007", "007", "7", "007"},   {",5", "0,5", ",5", ",5"}, {"-000,50", "-000,50", "-0,50", "-000,50"},
        {"abc", "0abc", "abc", "abc"}, {"00", "00", "0", "00"},
    };
    for (const auto& [text, prepared, normalized, padded] : cases) {
        EXPECT_EQ(prepareDecimal(text), prepared) << text;
        EXPECT_EQ(normalizeNumber(text), normalized) << text;
        EXPECT_EQ(zeroPad(text, 2), padded) << text;
    }
}

TEST(NumberTexts, FixedNotationHoldsEveryDouble) {
    EXPECT_EQ(formatDouble(-1234.567, 2), "-1234,57");
    // The 313 characters are the minus, 309 digits before the comma, the comma itself and 2
    // decimals.
    EXPECT_EQ(formatDouble(std::numeric_limits<double>::lowest(), 2).size(), 313u);
}

TEST(NumberTexts, LenientReadersGiveZeroOrInfinityWhereToFloatThrows) {
    EXPECT_EQ(parseLocaleNumber(" -,5"), -0.5);
    EXPECT_EQ(parseLocaleNumber("1.5"), 0);
    // A 1 with 40 zeros is beyond the largest float, about 3.4e38.
    EXPECT_EQ(parseLocaleNumberFloat("-1" + std::string(40, '0')), -std::numeric_limits<float>::infinity());
    EXPECT_THROW(toFloat(1e40), boost::numeric::positive_overflow);
    EXPECT_EQ(atoi(" -7x"), -7);
    EXPECT_EQ(digitSum("-19,x5"), 15);
}

}  // namespace
}  // namespace alvo::util
