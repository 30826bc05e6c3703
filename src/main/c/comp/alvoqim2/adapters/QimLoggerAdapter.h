#pragma once

#include "comp/alvoqim2/Log.h"
#include "comp/noktrarules/control/api/ILogger.h"

namespace alvo::qim2 {

/// Lets the rules runtime log into the host's log.
class QimLoggerAdapter final : public rules::ILogger {
public:
    void debug(const std::string& text) override { write(Level::Debug, text); }
    /// The runtime's info lines are debug lines to the host, although `isInfoEnabled` asks for info.
    void info(const std::string& text) override { write(Level::Debug, text); }
    void trace(const std::string& text) override { write(Level::Trace, text); }
    void warn(const std::string& text) override { write(Level::Warning, text); }
    void error(const std::string& text) override { write(Level::Error, text); }
    void fatal(const std::string& text) override { write(Level::Error, text); }

    bool isDebugEnabled() const override { return isLogEnabled(Level::Debug); }
    bool isInfoEnabled() const override { return isLogEnabled(Level::Info); }
    bool isTraceEnabled() const override { return isLogEnabled(Level::Trace); }
    bool isWarnEnabled() const override { return isLogEnabled(Level::Warning); }
    bool isErrorEnabled() const override { return isLogEnabled(Level::Error); }
    bool isFatalEnabled() const override { return isLogEnabled(Level::Error); }

private:
    static void write(Level level, const std::string& text) { log(level, "QIM  ", text); }
};

}  // namespace alvo::qim2
