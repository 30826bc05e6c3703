/*
 * Checks field references written as text, from parsing up to groups that walk several fields
 * along a driver. A text such as A@-2@e@2-9 becomes a name with index ranges, which a run can cut
 * down to the indices that its data really has. The helpers turn the remaining bounds or fields
 * into values that are easy to compare. The runs come from Lauf, which also sets up the partial
 * checks.
 */
#include "comp/noktrarules/values/operators/FeldReferenz.h"

#include <gtest/gtest.h>

#include "Lauf.h"
#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/values/operators/FeldReferenzGruppe.h"

#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

IndexListe obergrenzen(const FeldReferenz& referenz) {
    const IndexSicht grenzen = referenz.getKombinationen().getObergrenzen();
    return {grenzen.begin(), grenzen.end()};
}

/// The names and indices that are left, as in "A11 B11 ".
std::string rest(FeldReferenzGruppe gruppe) {
    // The group is taken by value, so walking it to the end does not move the caller's group. An
    // empty name marks the end, and each field must have at least two indices.
    std::string text;
    for (auto feld = gruppe.naechsterIdentifier(); !feld.getName().empty();
         feld = gruppe.naechsterIdentifier()) {
        text += alvo::concat(feld.getName(), feld.getIndices()[0], feld.getIndices()[1], ' ');
    }
    return text;
}

TEST(FeldReferenz, OneTextServesEveryRow) {
    EXPECT_EQ(FeldReferenz("A@-2@e@2-9", {-2, 4, 7}).zuIdentifier(), id("A@-2@4@2"));
    // The same text with another row must follow that row; a parsed form that kept the 4 of the
    // call before would fail here. For a range, the identifier takes the lower end, 2.
    EXPECT_EQ(FeldReferenz("A@-2@e@2-9", {-2, 5, 7}).zuIdentifier(), id("A@-2@5@2"));

    FeldReferenzIterator zeilen = FeldReferenz("A@3@1-2").begin();
    EXPECT_EQ(zeilen.getName(), "A");
    EXPECT_EQ(zeilen.next(), (IndexListe{3, 1}));
    EXPECT_EQ(zeilen.next(), (IndexListe{3, 2}));
    EXPECT_FALSE(zeilen.hasNext());
}

TEST(FeldReferenz, AMalformedTextThrowsEveryTime) {
    // The second round shows that a failed attempt leaves nothing behind that would let the same
    // text pass later.
    for (int mal = 0; mal < 2; ++mal) {
        EXPECT_THROW(FeldReferenz("A"), std::runtime_error);
        EXPECT_THROW(FeldReferenz("A@-2@1@e", {-2, 1}), std::runtime_error);
        EXPECT_THROW(FeldReferenz("A@-2@1@e"), std::runtime_error);
        EXPECT_EQ(support::thrownBy([] { FeldListe("A@1,B@x"); }),
                  "Fehlerhafte Codeerzeugung: Ungültiger Index <x>"_l9);
        EXPECT_THROW(FeldListe("A@1,"), std::runtime_error);
    }
}

TEST(FeldReferenz, IsCutDownToThePayloadWhereTheMaskAllows) {
    Lauf lauf(Werte{{"Umsatz@1@4@1", "1"}, {"Umsatz@2@1@3", "1"}});
    const auto begrenzt = [&](bool mitMaske) {
        FeldReferenz referenz("Umsatz@1-9@1-9@1-9");
        EXPECT_TRUE(lauf.begrenzeReferenz(referenz, mitMaske));
        // Nothing is left to cut the second time, so the result is false.
        EXPECT_FALSE(lauf.begrenzeReferenz(referenz, mitMaske));
        return obergrenzen(referenz);
    };
    // Each position is cut to its own largest index over all values: 2 from one, 4 from the other,
    // 3 again from the first-named maximum's identifier.
    EXPECT_EQ(begrenzt(true), (IndexListe{2, 4, 3}));
    lauf.nur({"Umsatz@1@0@3"}, {0, 2});
    // Positions 0 and 2 are cleared in the mask and keep their 9; without the mask all three are
    // cut.
    EXPECT_EQ(begrenzt(true), (IndexListe{9, 4, 9}));
    EXPECT_EQ(begrenzt(false), (IndexListe{2, 4, 3}));
}

TEST(FeldReferenz, APartialCheckJudgesNoRangeOverWhatItFixes) {
    Lauf lauf(spalte("Preis", {kFehlerhaft}));
    lauf.nur({"Betrag@-2@0@1", "Preis@-2@0@0"});
    const std::pair<const char*, bool> cases[] = {
        {"Betrag@-2@1-9@1", false}, {"Betrag@-2@1@1-9", true}, {"Betrag@-2@1@2", true},
        {"Text@-2@1@1", true},      {"Preis@-2@1@1-9", true},  {"Preis@-2@1@2-9", false},
    };
    for (const auto& [text, nichtRelevant] : cases) {
        EXPECT_EQ(FeldReferenz(text).nichtRelevantFuerTeilpruefung(lauf.kontext), nichtRelevant) << text;
    }
}

TEST(FeldReferenzGruppe, WalksItsFieldsOncePerDriverRow) {
    FeldReferenzGruppe gruppe("Anlage@-2@1-3,A@-2@0@e,B@-2@0@1-2", {-2, 1, 7});
    // The first reference is the driver and yields no field itself. Its current index replaces the
    // 0 in the others, while "e" comes from the current row, here 7.
    EXPECT_EQ(rest(gruppe), "A17 B11 B12 A27 B21 B22 A37 B31 B32 ");

    gruppe.naechsterIdentifier();
    // Moving on drops the fields left in the current row, so B11 and B12 are skipped.
    EXPECT_TRUE(gruppe.naechsteZeile());
    EXPECT_TRUE(gruppe.naechsteZeile());
    EXPECT_EQ(rest(gruppe), "A37 B31 B32 ");
    EXPECT_FALSE(gruppe.naechsteZeile());
    EXPECT_EQ(gruppe.naechsterIdentifier(), IdentifierImpl("", {}, kNichtVorhanden));

    const Lauf lauf(Werte{{"Betrag@-2@2@1", "1"}});
    gruppe.begrenze(lauf.kontext, IndexMaske());
    EXPECT_EQ(rest(gruppe), "A17 B11 A27 B21 ");
}

TEST(FeldReferenzGruppe, NeedsADriverThatFitsItsFields) {
    // A driver without fields is valid and yields nothing, whereas an empty list has no driver and
    // throws.
    EXPECT_EQ(rest({"Anlage@-2@1-3", kZeile}), "");
    EXPECT_EQ(zerlegeGruppen(kZeile, "A@0@1;B@0@1").size(), 2U);
    EXPECT_THROW(FeldReferenzGruppe(std::vector<std::string>(), kZeile), std::out_of_range);
    EXPECT_THROW(FeldReferenzGruppe("Anlage@-2@1@1,A@-2@1", kZeile), std::runtime_error);
    EXPECT_THROW(zerlegeGruppen(kZeile, "A@0@1;"), std::runtime_error);
}

}  // namespace
}  // namespace noktrarules_27_0
