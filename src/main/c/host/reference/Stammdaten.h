#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/api/IDefdaten.h"

namespace alvo::host {

/// A display form such as "0FF/BBB/UUUUP", taken apart: the digits of tax office, district and distinguishing
/// number, and the texts in front of each of them and of the check digit.
struct Landesform {
    unsigned finanzamtStellen = 0;
    unsigned bezirkStellen = 0;
    unsigned nummerStellen = 0;
    std::string vorFinanzamt;
    std::string vorBezirk;
    std::string vorNummer;
    std::string vorPruefziffer;
};

struct Pruefverfahren {
    std::string name;
    std::vector<int> faktoren;
    std::vector<int> summanden;
};

/// Tax offices that use another procedure than their Land, in some districts or, with none named, in all.
struct Ausnahme {
    std::vector<int> finanzaemter;
    std::vector<std::pair<int, int>> bezirke;
    Pruefverfahren verfahren;
};

struct Land {
    std::string empfaenger;
    Landesform form;
    Pruefverfahren verfahren;
    std::vector<Ausnahme> ausnahmen;  ///< The first that applies holds.
    std::vector<std::pair<std::string, std::string>> negativmuster;
};

/// The tax master data. Texts are ISO-8859-15.
class Stammdaten : public plugin2::iface::IDefdaten {
public:
    struct Inhalt {
        std::map<int, Land> laender;
        std::optional<std::set<int>> bekannteFinanzaemter;  ///< Without it, every number of a Land is known.
        std::map<std::string, std::string> finanzamtsnamen;
        std::set<std::string> laenderkuerzel;
    };

    explicit Stammdaten(Inhalt inhalt) : inhalt_(std::move(inhalt)) {}

    int konvertiereSteuernummer(const std::string& steuernummer, std::string& landesform) const override;

    /// A known office without a name goes by its number.
    int getFinanzamtsdaten(const std::string& finanzamt, plugin2::iface::IFinanzamtsdaten& daten,
                           int optionen) const override;

    bool istBundesfinanzamtsnummerBekannt(int finanzamt) const override;

    /// Empty for a Land that is not known.
    std::string getLandesEmpfaenger(int land) const override;

    plugin2::iface::ISteuernummerFormat* getFormatierung(int land) const override;
    plugin2::iface::IPruefziffernverfahren* getPruefziffernverfahren(int land, int finanzamt,
                                                                     int bezirk) const override;
    std::vector<std::pair<std::string, std::string>> getNegativmuster(int land) const override;
    bool istLaenderkuerzelBekannt(const std::string& kuerzel) const override;

private:
    const Land* findeLand(int land) const;

    Inhalt inhalt_;
};

}  // namespace alvo::host
