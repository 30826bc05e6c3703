#pragma once

#include "comp/noktrarules/control/api/ILogger.h"

namespace noktrarules_27_0 {

/// A logger with every level off.
class LoggerImpl : public ILogger {
public:
    void debug(const std::string& /*text*/) override {}
    void info(const std::string& /*text*/) override {}
    void trace(const std::string& /*text*/) override {}
    void warn(const std::string& /*text*/) override {}
    void error(const std::string& /*text*/) override {}
    void fatal(const std::string& /*text*/) override {}

    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

}  // namespace noktrarules_27_0
