/*
 * Checks that what returns the bare message, while getText puts application, data type and year
 * around it, encoded in Latin-9.
 */
#include "comp/noktrarules/control/api/Exceptions.h"

#include <gtest/gtest.h>

#include "comp/base/Latin9.h"

namespace noktrarules_27_0 {
namespace {

TEST(NoktraRulesException, TextNamesTheDataTypeAndWhatDoesNot) {
    const ValidatorException fehler("A", "2015", "UStVA", "m");
    EXPECT_STREQ(fehler.what(), "m");
    EXPECT_EQ(fehler.getText(), "Fehler für Applikation <A> Datenart <UStVA> VeranlagungsJahr <2015>: m"_l9);
}

}  // namespace
}  // namespace noktrarules_27_0
