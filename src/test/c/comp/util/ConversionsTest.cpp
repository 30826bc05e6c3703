/*
 * Checks conversions between numbers, truth words and text while the global locale uses German
 * number signs. Writing follows the decimal comma but never groups digits. Reading depends on the
 * function: stringTo wants a decimal point, the parseDezimal functions take a comma. Text that
 * does not fit is refused with an exception, or replaced by the default in the OrDefault variants.
 */
#include "comp/util/Conversions.h"

#include <locale>

#include <gtest/gtest.h>

#include "comp/util/NumberTexts.h"

namespace alvo::util {
namespace {

using Refused = boost::bad_lexical_cast;

/// Runs under a global locale that writes 1.234,5, as a German host's would.
class Conversions : public testing::Test {
    struct GermanNumbers : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    // The locale takes ownership of the facet and deletes it, so the plain new does not leak.
    void SetUp() override { std::locale::global(std::locale(std::locale::classic(), new GermanNumbers)); }
    // The locale is global to the process, so it must be put back or later tests would run under
    // it.
    void TearDown() override { std::locale::global(std::locale::classic()); }
};

// A float gets four significant digits and a double thirteen. So 1234.56 loses its decimals, and
// 123456 needs an exponent.
TEST_F(Conversions, NumbersAreWrittenUngroupedAndWithADecimalComma) {
    EXPECT_EQ(toString<int>(-7000), "-7000");
    EXPECT_EQ(toString<unsigned long long>(~0ULL), "18446744073709551615");
    EXPECT_EQ(toString<float>(3.14159F), "3,142");
    EXPECT_EQ(toString<float>(1234.56F), "1235");
    EXPECT_EQ(toString<float>(123456.F), "1,235e+05");
    EXPECT_EQ(toString<double>(1.0 / 3), "0,3333333333333");
    EXPECT_EQ(toString<double>(2), "2");
    EXPECT_EQ(toString<bool>(true), "true");
    EXPECT_EQ(toHexString(reinterpret_cast<const void*>(0xabcdef)), "0xabcdef");
}

// Blanks, a second sign and grouping dots are refused, as is the first number past the limit,
// 2147483648.
TEST_F(Conversions, AnIntegerIsASignAndDigitsThatFit) {
    EXPECT_EQ(stringTo<int>("+05"), 5);
    EXPECT_EQ(stringTo<int>("-2147483648"), INT32_MIN);
    EXPECT_EQ(stringTo<unsigned>("4294967295"), UINT32_MAX);
    EXPECT_EQ(stringToInt64("-9000000000"), -9'000'000'000);
    for (const char* text : {"", "+", "+-5", " 5", "5 ", "5.0", "1.000", "2147483648"}) {
        EXPECT_THROW(stringTo<int>(text), Refused) << text;
        EXPECT_EQ(stringToOrDefault<int>(text, 42), 42) << text;
    }
    // Any minus sign is refused for an unsigned type, even in -0; otherwise -1 could wrap round to
    // a huge number.
    for (const char* text : {"-1", "  -1", "-0", "4294967296"}) {
        EXPECT_THROW(stringTo<unsigned>(text), Refused) << text;
    }
}

// The point is required despite the locale, as is a digit before it. 1e999 is refused because it
// overflows a double.
TEST_F(Conversions, AFloatMustBeReadToItsEnd) {
    EXPECT_EQ(stringTo<double>("1.5", 0), 1.5);
    EXPECT_EQ(stringTo<float>("+1e3", 0), 1000);
    for (const char* text : {"", "1,5", " 1.5", "1.5 ", ".5", "-", "1e", "1e999", "-inf"}) {
        EXPECT_THROW(stringTo<double>(text, 0), Refused) << text;
    }
}

// Surrounding blanks and a missing leading digit are accepted here, unlike in stringTo, but a
// grouping dot is still refused.
TEST_F(Conversions, ADecimalCommaIsRead) {
    EXPECT_EQ(parseDezimal(" -1,5 "), -1.5);
    EXPECT_EQ(parseDezimalFloat("+,25"), 0.25);
    EXPECT_EQ(parseLocaleNumber("1000,5"), 1000.5);
    for (const char* text : {"", "1.000,5", "abc"}) {
        EXPECT_THROW(parseDezimal(text), Refused) << text;
        EXPECT_EQ(parseDezimalOrDefault(text, 42), 42) << text;
    }
}

// For an unknown word stringToBool throws, isTrue says false and stringToBoolOrDefault gives the
// default. A known false word wins over a default of true.
TEST_F(Conversions, TruthWordsAreKnownInAnyCaseButUntrimmed) {
    for (const char* text : {"True", "yes", "JA", "OK", "1"}) {
        EXPECT_TRUE(stringToBool(text) && isTrue(text)) << text;
    }
    for (const char* text : {"false", "NO", "Nein", "0"}) {
        EXPECT_FALSE(stringToBool(text) || stringToBoolOrDefault(text, true)) << text;
    }
    for (const char* text : {"", " ja", "y"}) {
        EXPECT_THROW(stringToBool(text), Refused) << text;
        EXPECT_TRUE(stringToBoolOrDefault(text, true) && !isTrue(text)) << text;
    }
}

}  // namespace
}  // namespace alvo::util
