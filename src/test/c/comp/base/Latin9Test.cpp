/*
 * Converts text between UTF-8 and Latin-9, at compile time through a literal suffix and at run
 * time through two functions.
 */
#include "comp/base/Latin9.h"

#include <gtest/gtest.h>

namespace alvo::latin9 {
namespace {

TEST(Latin9, LiteralHoldsOneBytePerCharacter) {
    // Four characters and the closing zero make 5 bytes; in UTF-8 the umlaut would take two.
    static_assert(sizeof("März"_l9) == 5);
    constexpr const char* text = "Größe: 5 € § Œ"_l9;
    EXPECT_STREQ(text, "Gr\366\337e: 5 \244 \247 \274");
}

TEST(Latin9, EveryByteSurvivesTheWayThroughUtf8) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        // The zero byte is included, so the conversion must not stop there.
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(fromUtf8(toUtf8(all)), all);
    EXPECT_EQ(toUtf8("ä€"_l9), "\xC3\xA4\xE2\x82\xAC");
}

TEST(Latin9, RefusesForeignCharactersAndMalformedUtf8) {
    // Bad input yields no value at all rather than a shortened or replaced text.
    const struct {
        const char* label;
        const char* utf8;
    } cases[] = {
        {"Polish l", "\xC5\x82"},   {"the currency sign that the euro replaced", "\xC2\xA4"},
        {"cut off", "\xE2\x82"},    {"overlong slash", "\xE0\x80\xAF"},
        {"lone follower", "a\xA4"}, {"four bytes", "\xF0\x9F\x98\x80"},
    };
    for (const auto& [label, utf8] : cases) {
        EXPECT_EQ(fromUtf8(utf8), std::nullopt) << label;
    }
}

}  // namespace
}  // namespace alvo::latin9
