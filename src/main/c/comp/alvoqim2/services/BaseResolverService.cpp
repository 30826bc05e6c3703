#include "comp/alvoqim2/services/BaseResolverService.h"

#include <algorithm>

#include "comp/alvoqim2/HostObject.h"

namespace alvo::qim2 {

bool BaseResolverService::resolveSchema(std::string name, const unsigned char*& daten, int& entpackteGroesse,
                                        int& gepackteGroesse) const {
    entpackteGroesse = 0;
    const auto eintrag = std::ranges::find(tabelle_, name, &SchemaEintrag::dateiname);
    if (eintrag == tabelle_.end()) {
        return false;
    }
    daten = eintrag->liefereDaten(entpackteGroesse, gepackteGroesse);
    return true;
}

int getTransferSchemaVersion(iface::IHostKontext* hostKontext) {
    constexpr int kStandardGeneration = 8;
    const auto einstellungen = createHostObject<iface::IEinstellungen>(hostKontext);
    return getZahl(einstellungen.get(), iface::IEinstellungen::KEY_SchemaGeneration)
        .value_or(kStandardGeneration);
}

}  // namespace alvo::qim2
