/*
 * Runs the validator step on one block and checks what it makes of the findings that the rules
 * report. A test puts a function into the validator of the fixture; the step calls it with a sink
 * and a mode, turns errors and hints into records of the result and sums them up in one code.
 * Other tests look at the mode itself, at the fields passed on as relevant, and at runs that fail
 * or can't start.
 */
#include "comp/alvoqim2/steps/QimValidator.h"

#include <climits>

#include "comp/alvoqim2/CallFixture.h"
#include "comp/base/Clock.h"
#include "comp/noktrarules/control/api/Exceptions.h"
#include "comp/noktrarules/control/api/IDefdatenSteuernummer.h"
#include "comp/noktrarules/control/api/IErgebnis.h"
#include "comp/noktrarules/control/mode/ValidierungsModus.h"
#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

namespace alvo::qim2 {
namespace {

using namespace iface;
using rules::IErgebnis;
using rules::Regelart;

class QimValidatorTest : public CallFixture {
protected:
    // One finding to report. The member pointer decides whether it goes in as an error or as a
    // hint, and the remaining defaults let a test name only what matters to it.
    struct Befund {
        decltype(&IErgebnis::addFehler) add;
        std::string nummer = "1";
        int art = rules::WERT_FEHLER;
        int usb = -2;
    };

    static constexpr auto kFehler = &IErgebnis::addFehler;
    static constexpr auto kHinweis = &IErgebnis::addHinweis;

    static void melde(IErgebnis& senke, const Befund& befund) {
        const rules::IdentifierImpl feld("/A/B/Kz35", {1, 2, 3}, befund.usb);
        (senke.*befund.add)("Regel", befund.nummer, feld.clone(), feld.clone(), "Text", befund.art);
    }

    // Each run gets a new step, while the result of the fixture keeps the records of earlier runs.
    int validate() { return run(QimValidator(validator), block); }

    int validateMit(const std::vector<Befund>& befunde) {
        // The findings are captured by copy because the function stays in the validator after this
        // method has returned.
        validator.regeln = [befunde](IErgebnis& senke, auto&) {
            for (const Befund& befund : befunde) {
                melde(senke, befund);
            }
        };
        return validate();
    }

    QIMDaten& block = mitBloecken({"T1"}).get(0);
};

TEST_F(QimValidatorTest, ErrorsOutweighHints) {
    host.logLevel = Level::Debug;
    EXPECT_EQ(validateMit({}), kOk);
    EXPECT_EQ(validateMit({{kHinweis}, {kHinweis}}), kNurHinweise);
    // As soon as there is an error, it decides the code, and the log gives only the number of
    // errors. An omission counts as one of them, which makes 3.
    EXPECT_EQ(validateMit({{kHinweis}, {kFehler}, {kFehler}, {kFehler, "1", rules::AUSLASSUNGS_FEHLER}}),
              kPlausibilitaetsfehler);
    EXPECT_THAT(host.log,
                ElementsAre("1 Beende Validierung: Keine Fehler gefunden", "2 Es wurden 2 Hinweise gefunden",
                            "2 Es wurden 3 Plausibilisierungsfehler gefunden"));
}

TEST_F(QimValidatorTest, AFindingBecomesARecordOfItsBlock) {
    // The three findings differ in their usb index: -2 gives an empty text in the record, 4 gives
    // "4", and INT_MIN appears as "-2".
    validateMit(
        {{kFehler, "7"}, {.add = kHinweis, .nummer = "8", .usb = 4}, {.add = kHinweis, .usb = INT_MIN}});
    // Of the path /A/B/Kz35 only the last part is kept, and 3 is the last of its indices. The
    // ticket comes from the block, not from the finding.
    EXPECT_THAT(ergebnis.getFehler(),
                ElementsAre(Fehlerdatensatz{"T1", "Kz35", "3", "1", "", "", "Regel", "7", "Text"}));
    EXPECT_THAT(ergebnis.getHinweise(),
                ElementsAre(Fehlerdatensatz{"T1", "Kz35", "3", "1", "4", "", "Regel", "8", "Text"},
                            Fehlerdatensatz{"T1", "Kz35", "3", "1", "-2", "", "Regel", "1", "Text"}));
}

TEST_F(QimValidatorTest, ErrorsThatTheResultWillNotShowCountButAreNotKept) {
    // The limit holds for the result as a whole: the first run fills both places, so the error of
    // the second run is not kept but still sets the code.
    ergebnis.setMaxFehler(2);
    validateMit({{kFehler}, {kFehler}, {kFehler}});
    EXPECT_EQ(validateMit({{kFehler}}), kPlausibilitaetsfehler);
    EXPECT_EQ(ergebnis.getFehler().size(), 2U);
}

TEST_F(QimValidatorTest, ATestIdentificationNumberIsNoErrorInATestCase) {
    vorgang.parameter.testfall = true;
    // The number of the rule decides. In a test case the error is neither recorded nor counted,
    // but a hint with the same number still counts, and so does an error with another number.
    EXPECT_EQ(validateMit({{kFehler, "testIDNummer"}}), kOk);
    EXPECT_THAT(ergebnis.getFehler(), IsEmpty());
    EXPECT_EQ(validateMit({{kHinweis, "testIDNummer"}}), kNurHinweise);
    EXPECT_EQ(validateMit({{kFehler, "anderer"}}), kPlausibilitaetsfehler);
    vorgang.parameter.testfall = false;
    EXPECT_EQ(validateMit({{kFehler, "testIDNummer"}}), kPlausibilitaetsfehler);
}

TEST_F(QimValidatorTest, RunsTheRulesThatTheCallAsksForAsOfToday) {
    // The clock is fixed so that the date in the mode can be predicted: 1 January 2000 is Julian
    // day 2451545.
    const FixedClock clock({.year = 2000, .month = 1, .day = 1});
    std::vector<Regelart> regelarten;
    validator.regeln = [&](auto&, const rules::ValidierungsModus& modus) {
        regelarten.push_back(modus.regelart);
        EXPECT_EQ(modus.pruefungsart, rules::Pruefungsart::gesamtPruefung);
        EXPECT_EQ(modus.aktuellesDatumFuerTest, 2451545);
        EXPECT_EQ(modus.defdatenSteuernummer->getLandesEmpfaenger(91), "BY");
    };
    // Errors are the default when neither kind is asked for. The four runs go through neither,
    // errors only, hints only and both, in this order.
    for (const bool hinweise : {false, true}) {
        for (const bool fehler : {false, true}) {
            vorgang.parameter.hinweise = hinweise;
            vorgang.parameter.fehler = fehler;
            validate();
        }
    }
    EXPECT_THAT(regelarten,
                ElementsAre(Regelart::FEHLER, Regelart::FEHLER, Regelart::HINWEIS, Regelart::ALLE));
    // The call did not ask for relevant fields only, so the validator gets no set at all rather
    // than an empty one.
    EXPECT_FALSE(validator.relevanteFelder);
}

TEST_F(QimValidatorTest, RelevantAreTheFieldsKnownToStandOnTheFirstPage) {
    // Only /Erste has the mark as a true boolean. The others have a failing lookup, a number in
    // place of the boolean, no metadata, and false; each is left out without making the run fail.
    for (const char* name : {"/Defekt", "/Erste", "/FalscherTyp", "/Unbekannt", "/Zweite"}) {
        block.setWert(QIMIdentifier(name, {1, 1}), "x");
    }
    validator.meta.defektesFeld = "/Defekt";
    validator.meta.felder["/Erste"].werte["ErsteSeiteFeld"] = true;
    validator.meta.felder["/FalscherTyp"].werte["ErsteSeiteFeld"] = 1;
    validator.meta.felder["/Zweite"].werte["ErsteSeiteFeld"] = false;
    vorgang.parameter.nurRelevanteFelder = true;

    EXPECT_EQ(validateMit({{kFehler}}), kPlausibilitaetsfehler);
    EXPECT_THAT(validator.relevanteFelder.value(),
                ElementsAre(testing::Property(&rules::IIdentifier::getName, "/Erste")));
}

TEST_F(QimValidatorTest, AFailedRunIsAnInternalErrorAndKeepsItsRecords) {
    validator.regeln = [](IErgebnis& senke, auto&) {
        // Reported before the exception is thrown, to show that a record made up to then stays in
        // the result.
        melde(senke, {kFehler});
        throw rules::ValidatorException("", "", "", "kaputt");
    };
    EXPECT_EQ(validate(), kInternerFehler);
    EXPECT_THAT(host.log, ElementsAre("4 Aufruf des Validators scheiterte: kaputt"));
    EXPECT_EQ(ergebnis.getFehler().size(), 1U);

    // Only the exception of the validator is turned into a code; a different one passes through
    // the step to the caller.
    validator.regeln = [](auto&, auto&) { throw std::runtime_error("anderes"); };
    EXPECT_THROW(validate(), std::runtime_error);
}

TEST_F(QimValidatorTest, PassesNoBlockWithoutMasterData) {
    ohneDefdaten();
    EXPECT_EQ(validate(), kInternerFehler);
    EXPECT_THAT(host.log, ElementsAre("4 Interner Fehler: Es liegen keine Steuer-Stammdaten vor"));
}

}  // namespace
}  // namespace alvo::qim2
