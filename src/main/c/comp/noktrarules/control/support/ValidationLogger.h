#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "comp/noktrarules/control/api/ILogger.h"

namespace noktrarules_27_0 {

class IDaten;
class IIdentifier;

/// The start of a timed step.
using Zeitstempel = std::chrono::steady_clock::time_point;

/// The start of a step that is not timed.
inline constexpr Zeitstempel kKeinZeitstempel = Zeitstempel::min();

/// The log of one validation run: the caller's logger, plus the lines about rules and durations. Those are
/// written only while the trace level is on, whatever level they are written at.
class ValidationLogger {
public:
    /// `logger` must outlive this object.
    explicit ValidationLogger(ILogger* logger) : logger_(logger) {}
    virtual ~ValidationLogger() = default;

    ILogger* getLogger() const { return logger_; }

    virtual void regelNichtAusgewertet(const std::string& regel, const std::string& grund);
    virtual void regelFeuert(const std::string& regel, const IIdentifier* feld, const IDaten* daten);
    virtual void regelWirdGeprueft(const std::string& regel);

    virtual void info(const std::string& text) { logger_->info(text); }
    virtual void trace(const std::string& text) { logger_->trace(text); }
    virtual void debug(const std::string& text) { logger_->debug(text); }
    virtual void error(const std::string& text) { logger_->error(text); }
    virtual void fatal(const std::string& text) { logger_->fatal(text); }
    virtual void warn(const std::string& text) { logger_->warn(text); }

    virtual bool isDebugEnabled() const { return logger_->isDebugEnabled(); }
    virtual bool isTraceEnabled() const { return logger_->isTraceEnabled(); }
    virtual bool isInfoEnabled() const { return logger_->isInfoEnabled(); }
    virtual bool isWarnEnabled() const { return logger_->isWarnEnabled(); }
    virtual bool isErrorEnabled() const { return logger_->isErrorEnabled(); }
    virtual bool isFatalEnabled() const { return logger_->isFatalEnabled(); }

    /// `kKeinZeitstempel`, without reading the clock, while the trace level is off.
    virtual Zeitstempel jetzt() const;

    /// Writes "text: 1500 microsec"; nothing for `kKeinZeitstempel`.
    virtual void logDauer(std::string_view text, Zeitstempel start);

    /// Writes "text(2): 1500 microsec"; the detail 1 is left out.
    virtual void logDauer(std::string_view text, int detail, Zeitstempel start);

private:
    ILogger* logger_;
};

}  // namespace noktrarules_27_0
