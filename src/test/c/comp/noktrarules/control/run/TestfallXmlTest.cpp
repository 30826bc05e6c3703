/*
 * Checks how formatiereIdentifier prints a field as its USB index followed by each path component
 * with its index.
 */
#include "comp/noktrarules/control/run/TestfallXml.h"

#include <gtest/gtest.h>

#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

namespace noktrarules_27_0 {
namespace {

TEST(TestfallXml, PairsTheComponentsOfAPathWithItsIndices) {
    // Two indices go to the first and last component, so {4, 5} leaves B and C blank. Surplus
    // indices stand without a name.
    const std::pair<IdentifierImpl, const char*> cases[] = {
        {{"/A/B/C", {1, 2, 3}, 7}, "/[7]/A[1]/B[2]/C[3]"},
        {{"/A/B/C/D", {4, 5}, kNichtVorhanden}, "/[]/A[4]/B[]/C[]/D[5]"},
        {{"/A/B/C/D", {1, 2, 3}, 0}, "/[0]/A[1]/B[2]/C[3]/D[]"},
        {{"/A", {1, 2}, kNichtVorhanden}, "/[]/A[1]/[2]"},
        {{"Kz81", {1}, kNichtVorhanden}, "/[]/[1]"},
        {{"", {}, kNichtVorhanden}, "/[]"},
    };
    for (const auto& [feld, text] : cases) {
        EXPECT_EQ(formatiereIdentifier(feld), text);
    }
}

}  // namespace
}  // namespace noktrarules_27_0
