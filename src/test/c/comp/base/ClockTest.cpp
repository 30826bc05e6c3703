/*
 * Nests two fixed clocks and checks that localNow follows the inner one, then the outer, then real
 * time again.
 */
#include "comp/base/Clock.h"

#include <gtest/gtest.h>

namespace alvo {
namespace {

TEST(Clock, AFixedTimeHoldsUntilItsScopeEnds) {
    {
        const FixedClock outer({2015, 3, 10});
        {
            const FixedClock inner({1999, 12, 31});
            EXPECT_EQ(localNow().year, 1999);
        }
        EXPECT_EQ(localNow().year, 2015);
    }
    EXPECT_GT(localNow().year, 2015);
}

}  // namespace
}  // namespace alvo
