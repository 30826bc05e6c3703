#pragma once

#include <string>
#include <string_view>

#include "comp/noktrarules/control/api/ILogger.h"

namespace noktrarules_27_0 {

/// Passes every line on to another logger or, without one, writes warnings and worse to standard error.
class PelmLoggerImpl : public ILogger {
public:
    /// `delegat` may be null and must outlive this object. Its levels are read here, once.
    explicit PelmLoggerImpl(ILogger* delegat);

    void debug(const std::string& text) override { schreibe(&ILogger::debug, debug_, "DEBUG::", text); }
    void info(const std::string& text) override { schreibe(&ILogger::info, info_, "INFO::", text); }
    void trace(const std::string& text) override { schreibe(&ILogger::trace, trace_, "TRACE::", text); }
    void warn(const std::string& text) override { schreibe(&ILogger::warn, warn_, "WARN::", text); }
    void error(const std::string& text) override { schreibe(&ILogger::error, error_, "ERROR::", text); }
    void fatal(const std::string& text) override { schreibe(&ILogger::fatal, fatal_, "FATAL::", text); }

    bool isDebugEnabled() const override { return debug_; }
    bool isInfoEnabled() const override { return info_; }
    bool isTraceEnabled() const override { return trace_; }
    bool isWarnEnabled() const override { return warn_; }
    bool isErrorEnabled() const override { return error_; }
    bool isFatalEnabled() const override { return fatal_; }

private:
    void schreibe(void (ILogger::*stufe)(const std::string&), bool aktiv, std::string_view praefix,
                  const std::string& text) const;

    bool debug_;
    bool info_;
    bool trace_;
    bool warn_;
    bool error_;
    bool fatal_;
    ILogger* delegat_;
};

}  // namespace noktrarules_27_0
