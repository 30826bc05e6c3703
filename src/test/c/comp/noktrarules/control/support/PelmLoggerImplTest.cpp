/*
 * Checks which levels PelmLoggerImpl writes by itself and how it shares the decision with a
 * delegate.
 */
#include "comp/noktrarules/control/support/PelmLoggerImpl.h"

#include <gmock/gmock.h>

#include "support/RecordingLogger.h"

namespace noktrarules_27_0 {
namespace {

void schreibeAufJederStufe(ILogger& logger) {
    logger.debug("d");
    logger.info("i");
    logger.trace("t");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
}

TEST(PelmLoggerImpl, OnItsOwnWritesWarningsAndWorseToStandardError) {
    // Without a delegate, debug, info and trace are dropped.
    PelmLoggerImpl logger(nullptr);
    testing::internal::CaptureStderr();
    schreibeAufJederStufe(logger);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARN::w\nERROR::e\nFATAL::f\n");
}

TEST(PelmLoggerImpl, AnswersTheLevelsItCopiedButLetsItsDelegateDecide) {
    support::RecordingLogger delegat;
    delegat.levels = {"info"};
    PelmLoggerImpl logger(&delegat);
    // Changed after construction on purpose: the queries still answer with the old "info", whereas
    // the messages follow the delegate's new levels.
    delegat.levels = {"debug", "trace", "warn"};

    schreibeAufJederStufe(logger);
    EXPECT_TRUE(logger.isInfoEnabled());
    EXPECT_FALSE(logger.isWarnEnabled());
    EXPECT_THAT(delegat.lines, testing::ElementsAre("debug: d", "trace: t", "warn: w"));
}

}  // namespace
}  // namespace noktrarules_27_0
