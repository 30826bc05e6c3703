#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "comp/alvoqim2/Log.h"
#include "host/api/Factories.h"

namespace alvo::qim2 {

/// Null when the host has no such factory or the factory gives no object.
template <typename Object>
std::unique_ptr<Object> createHostObject(iface::IHostKontext* kontext) {
    const auto factory = iface::getFactory<Object>();
    return std::unique_ptr<Object>(factory != nullptr ? factory(kontext) : nullptr);
}

/// The same, and logs as an error the one of the two texts that says why there is no object.
template <typename Object>
std::unique_ptr<Object> createHostObject(iface::IHostKontext* kontext, std::string_view ohneFactory,
                                         std::string_view ohneObjekt) {
    std::unique_ptr<Object> object = createHostObject<Object>(kontext);
    if (!object) {
        log(Level::Error, iface::getFactory<Object>() == nullptr ? ohneFactory : ohneObjekt);
    }
    return object;
}

/// Nothing when there are no settings or they lack the key.
inline std::optional<int> getZahl(const iface::IEinstellungen* einstellungen, const char* schluessel) {
    int wert = 0;
    const bool gefunden =
        einstellungen != nullptr && einstellungen->getZahlEigenschaft(schluessel, wert) == 0;
    return gefunden ? std::optional(wert) : std::nullopt;
}

/// Tells the host, if it listens, how many blocks one phase of a call has done.
class Fortschritt {
public:
    Fortschritt(iface::IHostKontext* kontext, int phase, int gesamt)
        : empfaenger_(createHostObject<iface::IFortschritt>(kontext)), phase_(phase), gesamt_(gesamt) {}

    void melde(int erledigt) const {
        if (empfaenger_) {
            empfaenger_->melde(phase_, erledigt, gesamt_);
        }
    }

    void meldeEnde() const { melde(gesamt_); }

private:
    std::unique_ptr<iface::IFortschritt> empfaenger_;
    int phase_;
    int gesamt_;
};

}  // namespace alvo::qim2
