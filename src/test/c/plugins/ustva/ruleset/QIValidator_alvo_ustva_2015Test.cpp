/*
 * Checks which rules a run executes and in what order, and how failures and debug records surface.
 * The fixture inherits Pruefung, so tests set modus and logger directly, run befunde() or kurz()
 * and then read logger.lines. gelaufen() recovers the executed rules from the timing lines of a
 * trace log, so the order of the expected names matters. GoogleTest builds a new fixture per test,
 * so a changed rule kind or log level ends with its test.
 */
#include "plugins/ustva/ruleset/QIValidator_alvo_ustva_2015.h"

#include <gmock/gmock.h>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "plugins/ustva/ruleset/Feldkatalog.h"
#include "plugins/ustva/ruleset/Pruefung.h"

#include "support/Thrown.h"

namespace alvo_ustva_2015::test {
namespace {

using rules::Regelart;
using support::gueltig;
using testing::HasSubstr;

struct Validator : testing::Test, Pruefung {
    /// The rules that a run has timed, each followed by its container row unless that is 1, joined by blanks.
    std::string gelaufen(Regelart regelart, const Texte& relevanteFelder = {},
                         const support::Anmeldung& anmeldung = gueltig()) {
        modus.regelart = regelart;
        // The rules are read back from the log, so it must record trace and lose the lines of
        // earlier runs. The level and the rule kind stay set after the call.
        logger.levels = {"trace"};
        logger.lines.clear();
        befunde(anmeldung, relevanteFelder);
        Texte regeln;
        for (const std::string& zeile : logger.lines) {
            const Texte woerter = rules::split(zeile, ' ');
            // A timing line has four words and ends in "microsec". Its second word is the rule
            // with a colon, so "Name_Pflichtfeld(0):" yields "Name_Pflichtfeld(0)".
            if (woerter.size() == 4 && woerter[3] == "microsec") {
                regeln.push_back(rules::trimZeichen(woerter[1], ":"));
            }
        }
        return rules::join(regeln, ' ');
    }

    std::size_t testfaelle() const {
        return std::ranges::count_if(logger.lines, [](const std::string& zeile) {
            return zeile.find("</Testfall>") != std::string::npos;
        });
    }
};

TEST_F(Validator, TheRuleKindSelectsTheRulesOfAFullCheck) {
    const std::string global =
        "Erstellungsdatum_Pflichtfeld(0) Name_Pflichtfeld(0) Strasse_Pflichtfeld(0) PLZ_Pflichtfeld(0) "
        "Ort_Pflichtfeld(0) UStVA_Df_oder_Svz(0)";
    // The blanks at both ends join this block to its neighbours; hinweise has none, so the ALLE
    // case adds one after it.
    const std::string voranmeldung =
        " UStVA_Laenge_Kz09 Df_Kz09_Laenge Svz_Kz09_Laenge UStVA_Zeitraum_Pflichtfeld UStVA_Jahr_Pflichtfeld "
        "UStVA_Jahr_gleich_VZ UStVA_Steuernummer_Pflichtfeld UStVA_Kz09_Pflichtfeld UStVA_Kz35_36_Gemeinsam "
        "UStVA_Kz46_47_Gemeinsam UStVA_Kz52_53_Gemeinsam UStVA_Kz73_74_Gemeinsam UStVA_Kz76_80_Gemeinsam "
        "UStVA_Kz78_79_Gemeinsam UStVA_Kz83_Gesamtsaldo_Pflichtfeld UStVA_Kz84_85_Gemeinsam "
        "UStVA_Kz94_96_Gemeinsam UStVA_Kz95_98_Gemeinsam ";
    const std::string hinweise = "UStVA_Zeitraum_Zukunft UStVA_Zeitraum_nicht_beendet";
    const std::string uebrige =
        "Steuernummer_Pflichtfeld_0 Df_Kz09_Pflichtfeld Df_Jahr_Pflichtfeld Df_Jahr_gleich_VZ "
        "Steuernummer_Pflichtfeld_1 Svz_Kz09_Pflichtfeld Svz_Kz38_Pflichtfeld Svz_Jahr_Pflichtfeld "
        "Svz_Jahr_gleich_VZ";

    EXPECT_EQ(gelaufen(Regelart::FEHLER), global + voranmeldung + uebrige);
    EXPECT_EQ(gelaufen(Regelart::HINWEIS), hinweise);
    // ALLE is not the errors followed by the hints: the two hint rules run before the last block
    // of error rules.
    EXPECT_EQ(gelaufen(Regelart::ALLE), global + voranmeldung + hinweise + ' ' + uebrige);
    EXPECT_EQ(gelaufen(Regelart::ALLE, {}, support::Anmeldung()), global);
    EXPECT_EQ(gelaufen(Regelart::HINWEIS, {}, support::Anmeldung()), "");
}

TEST_F(Validator, APartialCheckRunsTheRulesThatReportOnItsFields) {
    // Fields without a rule are left out: operator[] below adds an empty string for them, so 86 of
    // the 112 numbers must run no rule. A rule on a pair stands under one number, that of the
    // field it reports on.
    std::map<int, std::string> fehlerregeln{
        {0, "Erstellungsdatum_Pflichtfeld"},
        {1, "Name_Pflichtfeld"},
        {2, "Strasse_Pflichtfeld"},
        {3, "PLZ_Pflichtfeld"},
        {4, "Ort_Pflichtfeld"},
        {49, "UStVA_Jahr_Pflichtfeld UStVA_Jahr_gleich_VZ"},
        {50, "UStVA_Zeitraum_Pflichtfeld"},
        {51, "UStVA_Steuernummer_Pflichtfeld"},
        {52, "UStVA_Laenge_Kz09 UStVA_Kz09_Pflichtfeld"},
        {58, "UStVA_Kz35_36_Gemeinsam"},
        {66, "UStVA_Kz46_47_Gemeinsam"},
        {70, "UStVA_Kz52_53_Gemeinsam"},
        {83, "UStVA_Kz73_74_Gemeinsam"},
        {85, "UStVA_Kz76_80_Gemeinsam"},
        {87, "UStVA_Kz78_79_Gemeinsam"},
        {91, "UStVA_Kz83_Gesamtsaldo_Pflichtfeld"},
        {92, "UStVA_Kz84_85_Gemeinsam"},
        {98, "UStVA_Kz94_96_Gemeinsam"},
        {99, "UStVA_Kz95_98_Gemeinsam"},
        {102, "Df_Jahr_Pflichtfeld Df_Jahr_gleich_VZ"},
        {103, "UStVA_Df_oder_Svz Steuernummer_Pflichtfeld_0"},
        {104, "Df_Kz09_Laenge Df_Kz09_Pflichtfeld"},
        {105, "Svz_Jahr_Pflichtfeld Svz_Jahr_gleich_VZ"},
        {106, "Steuernummer_Pflichtfeld_1"},
        {107, "Svz_Kz09_Laenge Svz_Kz09_Pflichtfeld"},
        {111, "Svz_Kz38_Pflichtfeld"},
    };
    for (int nummer = 0; nummer < 112; ++nummer) {
        const std::string feld(feldMitNummer(nummer));
        EXPECT_EQ(gelaufen(Regelart::FEHLER, {feld}), fehlerregeln[nummer]) << feld;
    }
    EXPECT_EQ(gelaufen(Regelart::HINWEIS, {"Zeitraum", "Kz35"}),
              "UStVA_Zeitraum_Zukunft UStVA_Zeitraum_nicht_beendet");
    // Naming both halves of a pair still runs its rule once. The order differs from that of the
    // full check, where UStVA_Zeitraum_Pflichtfeld comes before UStVA_Kz35_36_Gemeinsam.
    EXPECT_EQ(
        gelaufen(Regelart::ALLE, {"Zeitraum", "Kz35", "Kz36"}),
        "UStVA_Kz35_36_Gemeinsam UStVA_Zeitraum_Pflichtfeld UStVA_Zeitraum_Zukunft UStVA_Zeitraum_nicht_beendet");
    EXPECT_EQ(feldMitNummer(-1), "");
    EXPECT_EQ(feldMitNummer(112), "");
    EXPECT_EQ(feldMitNummer(113), "");
}

TEST_F(Validator, APartialCheckSeesOnlyItsFields) {
    const support::Anmeldung anmeldung = gueltig()
                                             .ohne("Kz36")
                                             .ohne("Kz83")
                                             .mit("Kz81", "x")
                                             .mit("Zeitraum", "12")
                                             .mit("Dauerfristverlaengerung/Kz09", "74931");
    // A rule stays silent until the check names enough fields: the missing Kz36 is found with Kz35
    // and Kz36 both listed, and period 12 needs Jahr_2 to count as future. A missing Kz83 shows up
    // once another field is named beside it, here Kz66, while the malformed Kz81 is reported on
    // its own.
    const std::pair<Texte, Texte> cases[] = {
        {{"Kz35"}, {}},
        {{"Kz35", "Kz36"}, {"Kz35 110085065"}},
        {{"Kz83"}, {}},
        {{"Kz83", "Kz66"}, {"Kz83 110085064"}},
        {{"Kz81"}, {"Kz81 zahlHatUngueltigeZeichen"}},
        {{"Zeitraum"}, {}},
        {{"Zeitraum", "Jahr_2"}, {"Zeitraum 11085134"}},
        {{"Steuernummer_0", "Kz09_0", "Jahr_2"}, {"Steuernummer 110085044"}},
    };
    for (const auto& [felder, soll] : cases) {
        EXPECT_EQ(kurz(anmeldung, felder), soll) << rules::join(felder, ' ');
    }
}

TEST_F(Validator, AFailedRunIsLoggedAndPassedOn) {
    modus.regelart = Regelart{3};
    EXPECT_EQ(support::thrownBy([&] { befunde(gueltig()); }), "Regelart 3 wird nicht unterstuetzt.");
    modus.regelart = Regelart{-1};
    EXPECT_THROW(befunde(gueltig(), {"Kz35"}), std::runtime_error);
    // With no level enabled the third run still throws but leaves no line, so three failures make
    // two entries.
    logger.levels.clear();
    EXPECT_THROW(befunde(gueltig()), std::runtime_error);
    EXPECT_EQ(
        logger.lines,
        (Texte{
            "error: Unerwarteter Fehler in Validator_alvo_ustva_2015::checkAll(): Regelart 3 wird nicht unterstuetzt.",
            "error: Unerwarteter Fehler in Validator_alvo_ustva_2015::check(): Regelart -1 wird nicht unterstuetzt."}));
}

/// Fails when a message asks where a field is.
template <typename Fehler>
struct DatenOhnePfade : rules::DatenImpl {
    DatenOhnePfade(const support::Anmeldung& anmeldung, Fehler fehler)
        : DatenImpl(lies(anmeldung)), fehler(fehler) {}
    std::string getFeldPfad(const rules::IIdentifier*) const override { throw fehler; }
    Fehler fehler;
};

TEST_F(Validator, ARuntimeErrorInARuleIsItsFindingAndAnyOtherEndsTheRun) {
    // Two mistakes, of which the missing Kz83 has a message that asks for a field path. Its
    // finding keeps number and field and gets the error as its text, and the rule on the future
    // period still reports after it.
    const support::Anmeldung anmeldung = gueltig().ohne("Kz83").mit("Zeitraum", "12");
    Befunde ergebnis;
    validator.checkAll(DatenOhnePfade(anmeldung, std::runtime_error("5 $")), {}, ergebnis, modus, logger);
    ASSERT_EQ(ergebnis.liste.size(), 2U);
    EXPECT_EQ(ergebnis.liste[0].nummer, "110085064");
    EXPECT_THAT(ergebnis.liste[0].feld, testing::EndsWith("/Kz83"));
    EXPECT_EQ(ergebnis.liste[0].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: 5 $"_l9);
    EXPECT_EQ(ergebnis.liste[1].nummer, "11085134");

    // std::logic_error is not a std::runtime_error, and 42 is no std::exception at all, so both
    // leave checkAll(); the int is logged as an unknown exception.
    EXPECT_THROW(
        validator.checkAll(DatenOhnePfade(anmeldung, std::logic_error("")), {}, ergebnis, modus, logger),
        std::logic_error);
    EXPECT_THROW(validator.checkAll(DatenOhnePfade(anmeldung, 42), {}, ergebnis, modus, logger), int);
    EXPECT_EQ(logger.lines.back(), "error: Unbekannte exception in Validator_alvo_ustva_2015::checkAll().");
}

TEST_F(Validator, DebugLoggingRecordsEachRunWithoutChangingIt) {
    const support::Anmeldung anmeldung = gueltig().ohne("Kz36").mit("Zeitraum", "05");
    // The reference, taken before debug is switched on. It holds an error for the missing Kz36 and
    // a hint, as May is still running on 15 May.
    const std::vector<Befund> still = befunde(anmeldung);
    logger.levels = {"debug"};

    EXPECT_EQ(befunde(anmeldung), still);
    EXPECT_THAT(logger.lines.back(), testing::AllOf(HasSubstr("110085065"), HasSubstr("checkAll")));
    EXPECT_EQ(kurz(anmeldung, {"Kz35", "Kz36"}), Texte{"Kz35 110085065"});
    EXPECT_THAT(logger.lines.back(),
                testing::AllOf(HasSubstr("110085065"), testing::Not(HasSubstr("checkAll"))));
    modus.regelart = Regelart{3};
    EXPECT_THROW(befunde(anmeldung), std::runtime_error);
    // The full, the partial and the failed run left one record each; the reference run came before
    // debug was on.
    EXPECT_EQ(testfaelle(), 3U);
}

}  // namespace
}  // namespace alvo_ustva_2015::test
