#pragma once

#include <string>

#include "comp/alvoqim2/Namespaces.h"
#include "comp/base/Concat.h"
#include "host/api/HostObjects.h"

namespace alvo::qim2 {

using iface::Level;

/// The host's logger, or null. The host is asked once, and again only if its factory threw.
iface::IPluginLogger* getLogger();

bool isLogEnabled(Level level);

/// A result code as a piece of a log line.
struct Fehlercode {
    int code;
};

namespace detail {

template <typename Piece>
const Piece& logPiece(const Piece& piece) {
    return piece;
}

std::string logPiece(Fehlercode piece);

}  // namespace detail

/// Writes the pieces as one line, which is built only if `logger` exists and wants the level.
template <typename... Pieces>
void logTo(iface::IPluginLogger* logger, Level level, const Pieces&... pieces) {
    if (logger != nullptr && logger->isEnabled(level)) {
        logger->write(concat(detail::logPiece(pieces)...), level);
    }
}

template <typename... Pieces>
void log(Level level, const Pieces&... pieces) {
    logTo(getLogger(), level, pieces...);
}

/// Brackets an operation with an entry and an exit line, however it is left.
class TraceScope {
public:
    /// `name` is the operation's qualified name and must outlive the scope.
    template <typename... Pieces>
    TraceScope(Level level, const char* name, const Pieces&... argumente) : level_(level), name_(name) {
        log(level, "{{ Einstieg >>", name, "<< ", argumente...);
    }

    ~TraceScope();
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    Level level_;
    const char* name_;
};

}  // namespace alvo::qim2
