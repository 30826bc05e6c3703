#pragma once

#include <set>
#include <string>
#include <vector>

#include "comp/noktrarules/control/api/ILogger.h"

namespace support {

/// A logger of the rules runtime that keeps its lines as "level: text".
class RecordingLogger : public noktrarules_27_0::ILogger {
public:
    std::set<std::string> levels{"warn", "error", "fatal"};
    std::vector<std::string> lines;

    void debug(const std::string& text) override { write("debug", text); }
    void info(const std::string& text) override { write("info", text); }
    void trace(const std::string& text) override { write("trace", text); }
    void warn(const std::string& text) override { write("warn", text); }
    void error(const std::string& text) override { write("error", text); }
    void fatal(const std::string& text) override { write("fatal", text); }

    bool isDebugEnabled() const override { return levels.contains("debug"); }
    bool isInfoEnabled() const override { return levels.contains("info"); }
    bool isTraceEnabled() const override { return levels.contains("trace"); }
    bool isWarnEnabled() const override { return levels.contains("warn"); }
    bool isErrorEnabled() const override { return levels.contains("error"); }
    bool isFatalEnabled() const override { return levels.contains("fatal"); }

private:
    void write(const std::string& level, const std::string& text) {
        if (levels.contains(level)) {
            lines.push_back(level + ": " + text);
        }
    }
};

}  // namespace support
