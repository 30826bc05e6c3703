#pragma once

#include <string>

#include "comp/alvoqim2/services/BasePluginService.h"
#include "comp/alvoqim2/services/PrintUtils.h"
#include "host/api/ResultCodes.h"

namespace alvo::ustva {

/// Reads, checks and prints VAT returns. It keeps nothing from one call to the next.
class UStVADataProcessingService final : public qim2::BasePluginService<iface::INoktraDataProcessingService> {
public:
    /// Takes over the host context; all else must outlive the service. `druckvorlage` is a zlib stream.
    UStVADataProcessingService(rules::IQIValidator& validator, const unsigned char* druckvorlage,
                               int druckvorlageLaenge, const qim2::DruckvorlageBeschreibung& beschreibung,
                               iface::IHostKontext* hostKontext);

    int readNutzdaten(iface::IVorgang& vorgang, const void* ignoriert) override;
    int unsupportedOperation2(const void*, const void*) override { return iface::kNichtUnterstuetzt; }
    int unsupportedOperation3(const void*, const void*, const void*) override {
        return iface::kNichtUnterstuetzt;
    }

    /// Throws `qim2::XmlError` for an `ergebnisXml` that cannot be read, and lets pass what a step throws.
    int bearbeiteVorgang(iface::IVorgang& vorgang, const iface::IDefdaten* defdaten,
                         const iface::IFehlertexte* fehlertexte, std::string& ergebnisXml) override;

    int druckeVorgang(iface::IVorgang& vorgang, const iface::IDefdaten* defdaten,
                      iface::IDruckService& druckService) override;

private:
    rules::IQIValidator& validator_;
    const unsigned char* druckvorlage_;
    int druckvorlageLaenge_;
    const qim2::DruckvorlageBeschreibung& beschreibung_;
};

}  // namespace alvo::ustva
