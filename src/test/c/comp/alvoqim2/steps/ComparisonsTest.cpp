/*
 * Compares two blocks directly, without running a whole call. One comparison asks whether both
 * recipients lie in the same Land, which takes master data as soon as a tax office is involved;
 * the other asks whether a chosen value is exactly equal. Both return 0 when the blocks agree and
 * otherwise the code they were constructed with, after logging the two values.
 */
#include "comp/alvoqim2/steps/Comparisons.h"

#include "comp/alvoqim2/CallFixture.h"

namespace alvo::qim2 {
namespace {

// Handed to each comparison as its code for a mismatch, so a result of 4711 can be told from the
// codes that a step chooses itself, such as kInternerFehler.
constexpr int kUngleich = 4711;

class ComparisonsTest : public CallFixture {
protected:
    /// Each recipient with its id in front.
    int vergleicheLand(const std::string& erster, const std::string& zweiter) {
        // The first character is the id and the rest the recipient, so "F9181" means id F with
        // recipient 9181. The string must not be empty, or substr(1) throws.
        for (const auto& [block, empfaenger] : {std::pair(&referenz, erster), std::pair(&anderer, zweiter)}) {
            block->setEmpfaengerId(empfaenger.substr(0, 1));
            block->setEmpfaenger(empfaenger.substr(1));
        }
        return CompareBundesland(kUngleich).compare(kontext, referenz, anderer);
    }

    QIMDaten referenz{""};
    QIMDaten anderer{""};
};

TEST_F(ComparisonsTest, RecipientsMustLieInOneLand) {
    // 9181 and 9201 differ in their first two digits, but 91 and 92 both belong to BY. The second
    // case compares an office with a Land given by name.
    EXPECT_EQ(vergleicheLand("F9181", "F9201"), 0);
    EXPECT_EQ(vergleicheLand("F9181", "LBY"), 0);
    EXPECT_EQ(vergleicheLand("LBY", "LBY"), 0);
    EXPECT_THAT(host.log, IsEmpty());

    EXPECT_EQ(vergleicheLand("F9181", "F2324"), kUngleich);
    EXPECT_THAT(host.log,
                ElementsAre("4 Die angegebenen Werte \"9181\" und: \"2324\" im Empfaenger gehoeren nicht "
                            "zum selben Bundesland"));
    EXPECT_EQ(vergleicheLand("LNI", "F9181"), kUngleich);
    // With id L the recipient is taken as the name of a Land and not looked up, so 9181 and 9182
    // differ here although both would be BY as tax offices.
    EXPECT_EQ(vergleicheLand("L9181", "L9182"), kUngleich);
}

TEST_F(ComparisonsTest, ATaxOfficeWithoutANumberIsLoggedAndPasses) {
    // An office that isn't numeric can't be assigned to a Land; the comparison logs this and
    // returns 0, not the code for a mismatch.
    EXPECT_EQ(vergleicheLand("F9181", "FX324"), 0);
    EXPECT_THAT(host.log,
                ElementsAre("4 Ein angegebender Empfaenger ist nicht numerisch (9181\" oder: \"X324)"));
    EXPECT_EQ(vergleicheLand('F' + std::string(10'000, 'X'), "F9181"), 0);
    // The line must stay short even for a recipient of 10,000 characters, so the value can't be
    // logged in full.
    EXPECT_LT(host.log.back().size(), 200U);
}

TEST_F(ComparisonsTest, APaddedRecipientCountsAsTheUnpaddedOne) {
    // Id and recipient are both padded in turn. The expected lines show the values without their
    // padding, so trimming comes before the logging too.
    const struct {
        const char* label;
        std::pair<const char*, const char*> erster;
        std::pair<const char*, const char*> zweiter;
        int code;
        const char* logZeile;
    } cases[] = {
        {"one Land", {" F\n", " 9181"}, {"F", "\n   9201\n"}, 0, nullptr},
        {"two Laender",
         {"F", " 9181"},
         {"\tF", " 2324 "},
         kUngleich,
         "4 Die angegebenen Werte \"9181\" und: \"2324\" im Empfaenger gehoeren nicht zum selben Bundesland"},
        {"a Land by its name", {" L ", " BY\n"}, {"F", " 9181"}, 0, nullptr},
        {"no number",
         {"F", " 9181"},
         {"F ", " X324 "},
         0,
         "4 Ein angegebender Empfaenger ist nicht numerisch (9181\" oder: \"X324)"},
    };
    for (const auto& [label, erster, zweiter, code, logZeile] : cases) {
        for (const auto& [block, empfaenger] : {std::pair(&referenz, erster), std::pair(&anderer, zweiter)}) {
            block->setEmpfaengerId(empfaenger.first);
            block->setEmpfaenger(empfaenger.second);
        }
        EXPECT_EQ(CompareBundesland(kUngleich).compare(kontext, referenz, anderer), code) << label;
        // Taking the log also empties it, so each case sees only its own lines.
        EXPECT_EQ(takeLog(),
                  logZeile == nullptr ? std::vector<std::string>{} : std::vector<std::string>{logZeile})
            << label;
    }
}

TEST_F(ComparisonsTest, OnlyATaxOfficeNeedsMasterData) {
    ohneDefdaten();
    // Two Laender are compared by name alone. One tax office on either side is enough to need the
    // lookup, which then fails.
    EXPECT_EQ(vergleicheLand("LBY", "LBY"), 0);
    EXPECT_EQ(vergleicheLand("LBY", "F9181"), iface::kInternerFehler);
    EXPECT_EQ(vergleicheLand("F9181", "LBY"), iface::kInternerFehler);
}

TEST_F(ComparisonsTest, ContentMustBeEqualToTheLastBlank) {
    const CompareContent step("Header/@version", &QIMDaten::getHeaderVersion, kUngleich);
    referenz.setHeaderVersion("10");
    anderer.setHeaderVersion("10");
    EXPECT_EQ(step.compare(kontext, referenz, anderer), 0);
    // No trimming here, unlike with recipients: one trailing blank makes the values differ.
    anderer.setHeaderVersion("10 ");
    EXPECT_EQ(step.compare(kontext, referenz, anderer), kUngleich);
    EXPECT_THAT(
        host.log,
        ElementsAre("4 Die angegebenen Werte \"10\" und: \"10 \" in Header/@version sind nicht einheitlich"));
}

}  // namespace
}  // namespace alvo::qim2
