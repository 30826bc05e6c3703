/*
 * Checks the message texts that DefaultFehlerLookup and PelmFehlerLookup hand out. Formal texts
 * are chosen by a code alone, predefined texts by a key together with an id. The two lookups are
 * constants shared by the tests, which only query them and compare the answers or the messages of
 * the exceptions.
 */
#include "comp/noktrarules/control/messages/FehlerLookup.h"

#include <set>

#include <gmock/gmock.h>

#include "comp/base/Latin9.h"

#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

using support::thrownBy;
using testing::EndsWith;
using testing::HasSubstr;

const DefaultFehlerLookup standard;
const PelmFehlerLookup pelm;

TEST(FehlerLookup, EveryCodeNamesTheFieldAndPelmRewordsOnlySome) {
    std::set<int> anders;
    for (int code = 1; code <= 65; ++code) {
        EXPECT_THAT(standard.getFormalText(code), HasSubstr("'$<fieldName>$'")) << code;
        if (pelm.getFormalText(code) != standard.getFormalText(code)) {
            anders.insert(code);
        }
    }
    // The set pins exactly the codes whose wording differs, so rewording one more text, or one
    // fewer, for only one lookup fails here.
    EXPECT_EQ(anders,
              (std::set{7, 8, 10, 15, 16, 20, 21, 22, 23, 24, 25, 26, 32, 33, 36, 37, 38, 44, 45, 49, 50}));
    EXPECT_EQ(standard.getFormalText(41), "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig."_l9);
    // Code 0 yields an empty text instead of an exception; the codes on either side of the range,
    // -1 and 66, throw.
    EXPECT_EQ(pelm.getFormalText(0), "");
}

TEST(FehlerLookup, TheIdChoosesAmongTheTextsOfAKey) {
    EXPECT_THAT(pelm.getVordefiniertText("ungueltigeUStIDNr", 903),
                EndsWith("mindestens 5 Zeichen enthalten."));
    EXPECT_THAT(pelm.getVordefiniertText("ungueltigeUStIDNr", 904),
                EndsWith("maximal 12 Zeichen enthalten."));
    // This key answers even for an arbitrary id, whereas the key above needs the id to tell the
    // minimum length from the maximum.
    EXPECT_THAT(standard.getVordefiniertText("ungueltigeEmail", 4711), EndsWith("E-Mail-Adresse."));
    EXPECT_EQ(standard.getVordefiniertText("beliebig", 0), "");
    EXPECT_EQ(pelm.getVordefiniertText("ungueltigeBundessteuernummer", 0),
              "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig."_l9);
}

TEST(FehlerLookup, UnknownQuestionsThrow) {
    EXPECT_EQ(thrownBy([] { pelm.getFormalText(66); }), "Unbekannte fehlerId '66'\n");
    EXPECT_EQ(thrownBy([] { standard.getFormalText(-1); }), "Unbekannte fehlerId '-1'\n");
    // A combination that is not known throws and names both parts, unlike the key with id 0 above
    // that yields an empty text.
    EXPECT_EQ(thrownBy([] { standard.getVordefiniertText("ungueltigeBIC", 601); }),
              "Unbekannte Kombination aus errorKey 'ungueltigeBIC' und fehlerId '601'\n");
}

}  // namespace
}  // namespace noktrarules_27_0
