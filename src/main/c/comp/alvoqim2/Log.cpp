#include "comp/alvoqim2/Log.h"

#include "host/api/Factories.h"

namespace alvo::qim2 {

iface::IPluginLogger* getLogger() {
    static iface::IPluginLogger* logger = nullptr;
    static bool fetched = false;
    if (!fetched) {
        // Set first, so that a factory which calls back into the plug-in is not asked again.
        fetched = true;
        try {
            const auto factory = iface::getFactory<iface::IPluginLogger>();
            logger = factory != nullptr ? factory("alvo.plugin2") : nullptr;
        } catch (...) {
            fetched = false;
            throw;
        }
    }
    return logger;
}

bool isLogEnabled(Level level) {
    const iface::IPluginLogger* logger = getLogger();
    return logger != nullptr && logger->isEnabled(level);
}

std::string detail::logPiece(Fehlercode piece) {
    return concat("alvo_fehlercode: [", piece.code, ']');
}

TraceScope::~TraceScope() {
    try {
        log(level_, "}} Ausstieg >>", name_, "<<");
    } catch (...) {
        // A destructor that throws ends the host's process; a lost line does not.
    }
}

}  // namespace alvo::qim2
