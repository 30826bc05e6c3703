/*
 * Checks that ValidationLogger writes rule messages and durations just while its target has trace
 * enabled. The tests switch the target's levels between calls, and the logger reacts at once.
 */
#include "comp/noktrarules/control/support/ValidationLogger.h"

#include <gmock/gmock.h>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/support/DatenImpl.h"

#include "support/RecordingLogger.h"

namespace noktrarules_27_0 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

TEST(ValidationLogger, WritesRuleLinesOnlyWhileTracing) {
    support::RecordingLogger ziel;
    ValidationLogger logger(&ziel);
    const DatenImpl daten;
    const IdentifierImpl feld("Kz81", {1, 2}, kNichtVorhanden);
    const auto schreibe = [&] {
        logger.regelWirdGeprueft("R");
        logger.regelNichtAusgewertet("R", "Grund");
        logger.regelFeuert("R", &feld, &daten);
    };

    // Two of the three messages are written at info level, yet enabling info is not enough:
    // without trace they are held back too.
    ziel.levels = {"info"};
    schreibe();
    EXPECT_THAT(ziel.lines, IsEmpty());

    ziel.levels = {"info", "trace"};
    schreibe();
    EXPECT_THAT(ziel.lines, ElementsAre("trace: Regel 'R' wird geprüft."_l9,
                                        "info: Regel <R> wird nicht ausgewertet. Grund",
                                        "info: Regel 'R' feuert für 'Kz81/1.2'"_l9));
}

TEST(ValidationLogger, TimesOnlyStepsThatStartedWhileTracing) {
    support::RecordingLogger ziel;
    ValidationLogger logger(&ziel);
    // Taken while trace is off, this stamp marks the step as not timed. Enabling trace later does
    // not bring its duration back.
    const Zeitstempel ungemessen = logger.jetzt();

    ziel.levels = {"trace"};
    logger.logDauer("ungemessen", ungemessen);
    // Going back 100 seconds gives 100,000,000 microseconds, nine digits with a leading 1. The
    // pattern thus still fits if the test itself is delayed by many seconds.
    const Zeitstempel vor100Sekunden = logger.jetzt() - std::chrono::seconds(100);
    logger.logDauer("Lauf ", vor100Sekunden);
    logger.logDauer("R", 1, vor100Sekunden);
    // Index 1 is left out of the text above, while -2 is shown as R(-2).
    logger.logDauer("R", -2, vor100Sekunden);

    EXPECT_THAT(ziel.lines, ElementsAre(MatchesRegex("trace: Lauf : 1[0-9]{8} microsec"),
                                        MatchesRegex("trace: R: 1[0-9]{8} microsec"),
                                        MatchesRegex(R"(trace: R\(-2\): 1[0-9]{8} microsec)")));
}

}  // namespace
}  // namespace noktrarules_27_0
