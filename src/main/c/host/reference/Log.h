#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>

#include "host/api/HostObjects.h"

namespace alvo::host {

using plugin2::iface::Level;

inline constexpr std::array<std::string_view, 5> kLevelNames{"trace", "debug", "info", "warning", "error"};

/// Writes log lines as UTF-8, each with its level in front.
class Log : public plugin2::iface::IPluginLogger {
public:
    /// The process's log. It starts on standard error, with warnings and errors.
    static Log& instance();

    /// The stream must stay valid until another is set.
    void configure(std::ostream& out, Level threshold);

    bool isEnabled(Level level) const override { return level >= threshold_; }
    void write(const std::string& text, Level level) override;

private:
    Log();

    std::ostream* out_;
    Level threshold_ = Level::Warning;
};

/// A text of the plug-in as UTF-8. Such a text is ISO-8859-15 but for the file names in it, which are UTF-8
/// already and stay. Further lines are indented, so that a payload cannot pass its own for the host's.
std::string forDisplay(std::string_view text);

}  // namespace alvo::host
