/*
 * Checks how text is broken into lines of a given width, with a made-up width for each character
 * so that the results can be counted by hand.
 */
#include "host/reference/pdf/LineBreaking.h"

#include <gmock/gmock.h>

#include "comp/base/Latin9.h"

namespace alvo::host {
namespace {

// The over-long word starts on a line of its own and is cut after every five characters; its rest,
// "l", still shares a line with "m".
TEST(LineBreaking, FillsLinesOfFiveNarrowCharacters) {
    const struct {
        const char* label;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"only white space", " \r\n\t", {}},
        {"exactly full", "ab cd ef gh", {"ab cd", "ef gh"}},
        {"white space is one blank", "\n a \t\n b ", {"a b"}},
        {"over-long word", "a bcdefghijkl m", {"a", "bcdef", "ghijk", "l m"}},
        {"wide letters", "WWW", {"WW", "W"}},
        {"a letter wider than the line", "a_b", {"a", "_", "b"}},
        {"section sign", "ab § 13"_l9, {"ab", "§ 13"_l9}},
        {"control characters", std::string("a\0\x1B\x85", 4), {"a???"}},
    };
    // Two W take 4 of the 5 units and a third would make 6. An underscore exceeds any line and
    // gets one to itself.
    const auto widthOf = [](char character) {
        return character == '_' ? 9.0F : character == 'W' ? 2.0F : 1.0F;
    };
    for (const auto& [label, text, lines] : cases) {
        EXPECT_EQ(breakIntoLines(text, 5, widthOf), lines) << label;
    }
}

}  // namespace
}  // namespace alvo::host
