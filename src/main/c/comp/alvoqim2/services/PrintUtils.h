#pragma once

#include <optional>
#include <string>
#include <vector>

#include "comp/alvoqim2/data/QIMNutzdatenListe.h"
#include "comp/noktrarules/control/api/IQIValidator.h"
#include "host/api/HostObjects.h"
#include "host/api/IDefdaten.h"
#include "host/api/IDruckService.h"

namespace alvo::qim2 {

/// The print template that a data type carries.
struct DruckvorlageBeschreibung {
    std::string version;
    std::string datenart;
    std::string jahr;
    std::string dateiname;
    int entpackteGroesse = 0;
};

/// What printing a call takes, apart from the data type's print classes.
class PrintUtils {
public:
    /// File name and version, as a registration states them.
    static std::string getDruckvorlageInformation(const DruckvorlageBeschreibung& beschreibung);

    /// Sets `text` to the template that the host's settings hold or name, or else to the inflated `vorlage`.
    /// False only when that cannot be inflated.
    static bool getPageDescription(iface::IHostKontext* hostKontext, const unsigned char* vorlage, int laenge,
                                   const DruckvorlageBeschreibung& beschreibung, std::string& text);

    /// The path of a block's PDF: `name`, within the data directory unless it is absolute. With `mehrere`
    /// blocks, the ticket replaces "%t" or else goes in front of the extension.
    ///
    /// Empty, with an error in the log, on failure and for a ticket that cannot be part of a file name.
    static std::string getAusgabedateiname(iface::IHostKontext* hostKontext, const std::string& name,
                                           const std::string& ticket, bool mehrere);

    /// The paths of all blocks or, with an error in the log, nothing. So no file is touched on behalf of a
    /// call in which any block lacks one.
    static std::optional<std::vector<std::string>> getAusgabedateinamen(
        iface::IHostKontext* hostKontext, const iface::IVorgangsParameter& parameter,
        const QIMNutzdatenListe& liste);

    /// Has block after block printed, up to the first that fails. Answers a result code, which may be the
    /// print service's own.
    static int createPdf(iface::IHostKontext* hostKontext, iface::IVorgang& vorgang,
                         iface::IDruckService& druckService, const iface::IDefdaten* defdaten,
                         const std::string& seitenbeschreibung, rules::IQIValidator* validator);
};

}  // namespace alvo::qim2
