/*
 * Tests what reaches the host's log: paired entry and exit lines, the mapping of the runtime's log
 * levels, and how often the host is asked for its logger.
 */
#include "comp/alvoqim2/Log.h"

#include <cstdlib>
#include <stdexcept>

#include <gmock/gmock.h>

#include "comp/alvoqim2/adapters/QimLoggerAdapter.h"

#include "support/FakeHost.h"

namespace alvo::qim2 {
namespace {

using testing::ElementsAre;

// Scopes end in reverse order while the exception unwinds, so the inner exit line comes first. The
// digit in front is the host's level, here 2 for Info and 1 for Debug. The Trace scope is below
// the set level and leaves neither an entry nor an exit line.
TEST(TraceScope, BracketsAnOperationAlsoWhenItThrows) {
    support::FakeHost host;
    host.logLevel = Level::Debug;
    const auto operation = [] {
        const TraceScope aussen(Level::Info, "a::b");
        const TraceScope innen(Level::Debug, "c", "nr=", 7);
        const TraceScope unerwuenscht(Level::Trace, "d");
        throw std::runtime_error("weg");
    };
    EXPECT_THROW(operation(), std::runtime_error);
    EXPECT_THAT(host.log, ElementsAre("2 {{ Einstieg >>a::b<< ", "1 {{ Einstieg >>c<< nr=7",
                                      "1 }} Ausstieg >>c<<", "2 }} Ausstieg >>a::b<<"));
}

// The host receives "info" at level 1, like "debug", and "fatal" at level 4, like "error".
TEST(QimLoggerAdapter, MapsTheRuntimesLevelsOntoTheHosts) {
    support::FakeHost host;
    host.logLevel = Level::Trace;
    QimLoggerAdapter logger;
    logger.trace("t");
    logger.debug("d");
    logger.info("i");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
    EXPECT_THAT(host.log,
                ElementsAre("0 QIM  t", "1 QIM  d", "1 QIM  i", "3 QIM  w", "4 QIM  e", "4 QIM  f"));

    const auto enabledFrom = [&](Level level) {
        host.logLevel = level;
        // The unary plus turns each bool into an int, giving one digit per level from trace to
        // fatal.
        return concat(+logger.isTraceEnabled(), +logger.isDebugEnabled(), +logger.isInfoEnabled(),
                      +logger.isWarnEnabled(), +logger.isErrorEnabled(), +logger.isFatalEnabled());
    };
    EXPECT_EQ(enabledFrom(Level::Debug), "011111");
    EXPECT_EQ(enabledFrom(Level::Info), "001111");
    EXPECT_EQ(enabledFrom(Level::Warning), "000111");
    EXPECT_EQ(enabledFrom(Level::Error), "000011");
}

// Ends the process with the number of times the host was asked for its logger.
[[noreturn]] void logWithAFactoryThatThrowsOnceAndThenAnswersNull() {
    // Static, so the lambda can count without a capture.
    static int asked = 0;
    iface::setFactory<iface::IPluginLogger>([](const std::string&) -> iface::IPluginLogger* {
        return ++asked == 1 ? throw std::runtime_error("noch nicht") : nullptr;
    });
    // The first request throws and must leave nothing cached.
    EXPECT_THROW(getLogger(), std::runtime_error);
    // Asks a second time and gets null. The next call must not ask again, so the count stays at 2,
    // the expected exit code.
    log(Level::Error, "ins Leere");
    log(Level::Error, "ins Leere");
    std::exit(asked);
}

TEST(Logger, IsAskedForAgainAfterAnExceptionButNotAfterNull) {
    // A fresh process, in which no logger is cached yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(logWithAFactoryThatThrowsOnceAndThenAnswersNull(), testing::ExitedWithCode(2), "");
}

}  // namespace
}  // namespace alvo::qim2
