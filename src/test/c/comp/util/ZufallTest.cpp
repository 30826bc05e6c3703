/*
 * Checks properties of random texts, numbers and seeds that must hold whatever is drawn, so no
 * expected value depends on a particular sequence.
 */
#include "comp/util/Zufall.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/base/Clock.h"

#include "support/Thrown.h"

namespace alvo::util {
namespace {

TEST(Zufall, ATextUsesTheWholeAlphabetAndNothingElse) {
    ZufallsGenerator generator(1);
    const std::string text = zufallsText(generator, 2000);
    // The set sorts the characters and drops repeats, so one comparison shows that 0 and O are
    // absent and that the other digits and capitals all occur.
    const std::set<char> used(text.begin(), text.end());
    EXPECT_EQ(std::string(used.begin(), used.end()), "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ");
    EXPECT_EQ(zufallsText(zufallsGenerator(), 0), "");
}

TEST(Zufall, ExcludedTextsDoNotComeBackThroughARemoval) {
    ZufallsGenerator generator(1);
    // Merely deleting "C" from "ACA" would create the forbidden "AA", and would also leave the
    // text short of 200.
    const std::string text = zufallsTextAusAlphabet(generator, 200, "ABC", {"AA", "C"});
    EXPECT_EQ(text.size(), 200u);
    EXPECT_THAT(text, testing::Not(testing::ContainsRegex("AA|C")));
}

TEST(Zufall, ANumberStaysBelowTheMaximum) {
    ZufallsGenerator generator(1);
    // The upper bound is exclusive, so 5 is the only possible result between 5 and 6.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(zufallsZahl(generator, 5, 6), 5);
    }
    EXPECT_EQ(support::thrownBy<std::range_error>([&] { zufallsZahl(generator, 6, 6); }),
              "Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
}

TEST(Zufall, SeedsDifferEvenWhenTheClockStandsStill) {
    const FixedClock clock({2015, 3, 5});
    // With the time fixed, the two seeds can differ only through something other than the clock.
    EXPECT_NE(zufallsSeed(), zufallsSeed());
}

}  // namespace
}  // namespace alvo::util
