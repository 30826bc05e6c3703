#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/api/IDefdaten.h"

namespace example {

/// The tax master data of the example host: without them no tax number can be verified. They know each Land's
/// form of a tax number and its check-digit procedure, and every four-digit office number of a Land.
class Stammdaten : public alvo::plugin2::iface::IDefdaten {
public:
    bool istBundesfinanzamtsnummerBekannt(int finanzamt) const override;
    std::string getLandesEmpfaenger(int land) const override;
    alvo::plugin2::iface::ISteuernummerFormat* getFormatierung(int land) const override;
    alvo::plugin2::iface::IPruefziffernverfahren* getPruefziffernverfahren(int land, int finanzamt,
                                                                           int bezirk) const override;
    std::vector<std::pair<std::string, std::string>> getNegativmuster(int land) const override;

    // Asked for only by the printout.
    int konvertiereSteuernummer(const std::string& steuernummer, std::string& landesform) const override;
    int getFinanzamtsdaten(const std::string& finanzamt, alvo::plugin2::iface::IFinanzamtsdaten& daten,
                           int optionen) const override;

    bool istLaenderkuerzelBekannt(const std::string& kuerzel) const override;
};

}  // namespace example
