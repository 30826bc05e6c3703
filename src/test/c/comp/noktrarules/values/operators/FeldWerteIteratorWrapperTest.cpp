/*
 * Checks that the iterator wrapper logs its steps and throws when an element is asked for past the
 * end. One stored value is walked twice, first with a logger and then with a null one, and the
 * recorded lines are compared afterwards.
 */
#include "comp/noktrarules/values/operators/FeldWerteIteratorWrapper.h"

#include <gmock/gmock.h>

#include "comp/noktrarules/control/support/DatenImpl.h"

#include "support/RecordingLogger.h"

namespace noktrarules_27_0 {
namespace {

using testing::MatchesRegex;

TEST(FeldWerteIteratorWrapper, TracesItsStepsAndRefusesToReadPastTheEnd) {
    const IdentifierImpl feld("/A/B", {1, 2}, 3);
    DatenImpl daten;
    daten.setWert(feld, "x");
    support::RecordingLogger log;
    log.levels = {"trace", "error"};

    // The list type is spelled out because &log and nullptr have no common type to deduce. The
    // round without a logger must behave the same, exception included.
    for (ILogger* logger : std::initializer_list<ILogger*>{&log, nullptr}) {
        FeldWerteIteratorWrapper werte(logger, daten.createIterator());
        EXPECT_EQ(werte.aktuellesElement(), feld);
        werte.next();
        EXPECT_FALSE(werte.hasNext());
        EXPECT_THROW(werte.aktuellesElement(), std::runtime_error);
    }

    const std::string adresse = "0x[0-9a-f]+";
    // The addresses change from run to run, so patterns are matched. ElementsAre also fixes order
    // and number: hasNext() logs nothing, and the failed access leaves an error but no trace line.
    EXPECT_THAT(log.lines,
                testing::ElementsAre(
                    MatchesRegex("trace: Neuer FeldWerteIteratorWrapper fuer iterator @" + adresse),
                    MatchesRegex("trace: Aktuelles Element des FeldWerteIterators @" + adresse +
                                 " liefert <" + adresse + ">\\."),
                    MatchesRegex("trace: FeldWerteIterator @" + adresse + " wird weitergeschaltet\\."),
                    MatchesRegex("error: Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                 adresse + " abzufragen, aber dieser iterator ist nicht gueltig\\.")));
}

}  // namespace
}  // namespace noktrarules_27_0
