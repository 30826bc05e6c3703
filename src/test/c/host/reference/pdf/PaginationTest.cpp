/*
 * Checks how passages are spread over pages, by writing each page as a string of its texts with
 * their positions. Lines are 10 high, so positions can be added up by hand.
 */
#include "host/reference/pdf/Pagination.h"

#include <gmock/gmock.h>

#include "comp/base/Concat.h"

namespace alvo::host {
namespace {

using testing::ElementsAre;

Box line(std::string text, float height = 10) {
    return {.height = height, .texts = {{std::move(text)}}};
}

/// Each page has room for four lines above its footer, and is answered as "text@y text@y ...".
std::vector<std::string> pagesOf(const std::vector<Passage>& passages) {
    // The footer takes the last 10 of the 50 units, leaving 100 to 140 for passages. It names the
    // page count, so it depends on the whole division into pages.
    const auto frame = [](std::size_t number, std::size_t count) {
        return PageFrame{.top = 100, .bottom = 150, .footer = line(concat(number, '/', count))};
    };
    std::vector<std::string> pages;
    for (const Box& page : paginate(passages, frame)) {
        std::string& texts = pages.emplace_back();
        for (const TextRun& run : page.texts) {
            texts += concat(texts.empty() ? "" : " ", run.text, '@', static_cast<int>(run.y));
        }
    }
    return pages;
}

// After "a" the first page is filled up to 130. Heading B and "b" would end at 150, beyond 140, so
// both move on and "I" is repeated above them. The passage "e" has no headings and simply follows
// "d".
TEST(Pagination, KeepsAHeadingWithItsFirstLineAndRepeatsItAfterABreak) {
    const auto part = std::make_shared<Box>(line("I"));
    const auto first = std::make_shared<Box>(line("A"));
    const auto second = std::make_shared<Box>(line("B"));

    EXPECT_THAT(pagesOf({{{part, first}, line("a")},
                         {{part, second}, line("b")},
                         {{part, second}, line("c")},
                         {{part, second}, line("d")},
                         {{}, line("e")}}),
                ElementsAre("I@100 A@110 a@120 1/3@140", "I@100 B@110 b@120 c@130 2/3@140",
                            "I@100 B@110 d@120 e@130 3/3@140"));
}

TEST(Pagination, GivesAPageForNothingAndRefusesWhatFitsOnNone) {
    EXPECT_THAT(pagesOf({}), ElementsAre("1/1@140"));
    // A height of 41 exceeds the 40 units of an empty page, so no break could help.
    EXPECT_THROW(pagesOf({{{}, line("a")}, {{}, line("b", 41)}}), std::runtime_error);
}

}  // namespace
}  // namespace alvo::host
