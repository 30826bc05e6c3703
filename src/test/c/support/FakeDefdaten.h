#pragma once

#include <map>
#include <string>

#include "host/api/IDefdaten.h"

namespace support {

/// The host's tax master data, cut down to Bayern (91, 92) and Niedersachsen (23). The tax numbers
/// 9181081508155 and 2324081508151 are valid.
class FakeDefdaten : public alvo::plugin2::iface::IDefdaten {
public:
    struct Finanzamt {
        std::string name1;
        std::string name2;
    };

    /// The offices that have a name. Each has the address "Postfach", its number, "Musterstadt".
    std::map<std::string, Finanzamt> finanzaemter{{"9181", {"Musterstadt", "Nord"}}};

    int konvertiereSteuernummer(const std::string& steuernummer, std::string& landesform) const override;
    int getFinanzamtsdaten(const std::string& finanzamt, alvo::plugin2::iface::IFinanzamtsdaten& daten,
                           int optionen) const override;
    bool istBundesfinanzamtsnummerBekannt(int finanzamt) const override;

    /// Empty for another Land.
    std::string getLandesEmpfaenger(int land) const override;

    alvo::plugin2::iface::ISteuernummerFormat* getFormatierung(int land) const override;
    alvo::plugin2::iface::IPruefziffernverfahren* getPruefziffernverfahren(int land, int finanzamt,
                                                                           int bezirk) const override;

    /// Bayern has one, for the district 999.
    std::vector<std::pair<std::string, std::string>> getNegativmuster(int land) const override;

    bool istLaenderkuerzelBekannt(const std::string& kuerzel) const override;
};

}  // namespace support
