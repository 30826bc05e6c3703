/*
 * Checks the conditions that compare a line with its neighbours or with the other lines: filled
 * lines after empty ones, repeated lines, and gaps in line, index and usb numbers. The helper
 * jeZeile asks one condition for each line in turn, as a rule run would, and collects the verdicts
 * as letters. That order matters for zeilenwerteEindeutig, which shares two sets and a flag word
 * between the calls of one run.
 */
#include <gmock/gmock.h>

#include "Lauf.h"

namespace noktrarules_27_0 {
namespace {

/// One letter for each line from 1 to `zeilen`.
template <typename Bedingung>
std::string jeZeile(std::int32_t zeilen, Bedingung bedingung) {
    std::string text;
    for (std::int32_t zeile = 1; zeile <= zeilen; ++zeile) {
        // The verdict picks the letter, so FALSCH, UNSICHER and WAHR must have the values 0, 1 and
        // 2. The row is built as usb, index, line.
        text += "FUW"[bedingung(IndexListe{-2, 1, zeile})];
    }
    return text;
}

// Both fields take index and line from the row, so they describe the same line.
constexpr const char* kFelder = "Text@-2@e@e,Betrag@-2@e@e";

TEST(Zeilen, AFilledLineMustNotFollowAnEmptyOne) {
    Lauf lauf(spalte("Betrag", {"1", "", "", "4", "", kFehlerhaft, "7"}) + spalte("Text", {"", "x"}));
    EXPECT_EQ(
        jeZeile(7, [&](const IndexListe& zeile) { return lauf.zeilenNichtAufsteigend(zeile, kFelder); }),
        "WWWUWWW");

    lauf.log.levels = {"debug"};
    // The row has no line number for the last e, so the call throws; the method's name is logged
    // all the same.
    EXPECT_THROW(lauf.zeilenNichtAufsteigend({-2, 1}, kFelder), std::runtime_error);
    EXPECT_THAT(lauf.log.lines, testing::ElementsAre("debug: zeilenNichtAufsteigend"));
}

TEST(Zeilen, EqualLinesAreFoundOncePerRun) {
    const struct {
        const char* label;
        std::vector<std::string> texte;
        std::vector<std::string> betraege;
        const char* erwartet;
    } cases[] = {
        {"equal by value", {"A", "B", "A"}, {"5", "5", "5.0"}, "FWF"},
        {"other number", {"A", "A"}, {"5", "6"}, "WWW"},
        {"equal so far", {"", "A", "A"}, {}, "WUU"},
        {"zero is not empty", {"A", "A"}, {"0", ""}, "WWW"},
        {"empty lines", {"", "", "A"}, {}, "WWW"},
        {"faulty lines", {"A", "A"}, {kFehlerhaft, kFehlerhaft}, "WWW"},
    };
    for (const auto& fall : cases) {
        const Lauf lauf(spalte("Text", fall.texte) + spalte("Betrag", fall.betraege));
        ZeilenMenge gleiche;
        ZeilenMenge unsichere;
        // Bit 2 is set beforehand to show that the calls add bit 1 and leave other bits alone,
        // giving 3.
        std::uint32_t flags = 2;
        const auto eindeutig = [&](const IndexListe& zeile) {
            return lauf.zeilenwerteEindeutig(zeile, kFelder, 2, gleiche, unsichere, flags);
        };
        EXPECT_EQ(jeZeile(3, eindeutig), fall.erwartet) << fall.label;
        EXPECT_EQ(flags, 3U);

        // With the flag still set the lines are not compared again. The verdicts come from the two
        // sets, so emptying them makes each line look unique; a new run has to reset the flags as
        // well.
        gleiche.clear();
        unsichere.clear();
        EXPECT_EQ(jeZeile(3, eindeutig), "WWW") << fall.label;
    }
}

// A row without entries can be compared with anything here, but two texts against one means the
// rows come from different field lists, which is an error.
TEST(Zeilen, OnlyRowsOfOneListCanBeCompared) {
    const Zeilenwerte einText{{{"A", true}}, {}};
    const Zeilenwerte zweiTexte{{{"A", true}, {"B", true}}, {}};
    EXPECT_EQ(Lauf::vergleicheZeilenwerte(einText, {}), WAHR);
    EXPECT_THROW(Lauf::vergleicheZeilenwerte(zweiTexte, einText), std::runtime_error);
}

TEST(Zeilen, LueckenhaftHoldsUnlessTheLinesRunFromOneOn) {
    const std::pair<std::vector<std::string>, Bedingungswert> cases[] = {
        {{"1", "2", "3"}, UNSICHER}, {{"1", "", "3"}, WAHR}, {{"", "2"}, WAHR}, {{}, WAHR},
        {{"1", kFehlerhaft}, WAHR},
    };
    for (const auto& [zeilen, erwartet] : cases) {
        EXPECT_EQ(Lauf(spalte("Betrag", zeilen)).zeilenLueckenhaft(kZeile, "Betrag@-2@1@1-9"), erwartet)
            << testing::PrintToString(zeilen);
    }
    // A name with a usb and a single index has no line to count.
    EXPECT_THROW(Lauf(Werte{{"Betrag@-2@1", "1"}}).zeilenLueckenhaft(kZeile, "Betrag@-2@1"),
                 std::runtime_error);
}

// Usb 1 and 3 have values and usb 2 has none, which leaves the usb numbering at UNSICHER. An
// element without values has no gap.
TEST(Zeilen, IndicesAndUsbNumbersRunFromOneOn) {
    Lauf lauf(
        Werte{{"Umsatz@1@1@1", "1"}, {"Umsatz@1@1@5", "1"}, {"Umsatz@1@2@1", "1"}, {"Umsatz@3@2@1", "1"}});
    EXPECT_EQ(lauf.indizesLueckenlos("Betrieb", 1), WAHR);
    EXPECT_EQ(lauf.indizesLueckenlos("Betrieb", 2), UNSICHER);
    EXPECT_EQ(lauf.indizesLueckenlos("Betrieb", 3), WAHR);
    EXPECT_EQ(lauf.usbIndizesLueckenlos("Betrieb"), UNSICHER);
    EXPECT_EQ(lauf.usbIndizesLueckenlos("Anlage"), WAHR);
    // Where Nr tells the usbs apart its values are what counts: 2 and 1 leave no gap although the
    // keys are 4 and 7.
    EXPECT_EQ(Lauf({{"Nr@4@1@1", "2"}, {"Nr@7@1@1", "1"}}, {"Nr"}).usbIndizesLueckenlos("Betrieb"), WAHR);

    // With nothing checked, both conditions hold despite the gaps.
    lauf.nur({});
    EXPECT_EQ(lauf.indizesLueckenlos("Betrieb", 2), WAHR);
    EXPECT_EQ(lauf.usbIndizesLueckenlos("Betrieb"), WAHR);
}

}  // namespace
}  // namespace noktrarules_27_0
