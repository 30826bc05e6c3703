#include "comp/alvoqim2/steps/VorgangChecks.h"

#include <string_view>
#include <unordered_set>

#include "comp/alvoqim2/HostObject.h"
#include "comp/alvoqim2/services/PrintUtils.h"
#include "comp/base/Posix.h"

namespace alvo::qim2 {

namespace {

bool istSchreibbar(iface::IFileSystemObject& datei, const std::string& name) {
    datei.setPfad(name);
    if (!datei.pruefeZugriff(iface::IFileSystemObject::kZugriffVorhanden)) {
        if (!datei.anlegen()) {
            log(Level::Error, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", name);
            return false;
        }
        datei.loeschen(0);
        return true;
    }
    if (!datei.pruefeZugriff(iface::IFileSystemObject::kZugriffSchreiben) ||
        !posix::canOpenExclusively(name)) {
        log(Level::Error, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", name);
        return false;
    }
    return true;
}

}  // namespace

int CheckNutzdatenTickets::process(iface::IVorgang& vorgang, const VerarbeitungsKontext& /*kontext*/,
                                   VorgangsErgebnis& /*ergebnis*/) const {
    const QIMNutzdatenListe* liste = verlangeNutzdaten(vorgang);
    if (liste == nullptr) {
        return iface::kNutzdatenInFalscherForm;
    }
    if (liste->size() == 0) {
        log(Level::Error, "Interner Fehler: Es liegen keine Nutzdaten vor");
        return iface::kInternerFehler;
    }
    log(Level::Debug, "NutzdatenTickets-Checks");
    std::unordered_set<std::string_view> tickets;
    for (int i = 0; i < liste->size(); ++i) {
        const std::string& ticket = liste->get(i).getNutzdatenticket();
        if (!tickets.insert(ticket).second) {
            log(Level::Error, "Nutzdatenticket ", ticket, " kommt mehrfach vor");
            return iface::kTicketMehrfach;
        }
    }
    return iface::kOk;
}

int CheckPrintWriteAccess::process(iface::IVorgang& vorgang, const VerarbeitungsKontext& kontext,
                                   VorgangsErgebnis& /*ergebnis*/) const {
    const iface::IVorgangsParameter& parameter = vorgang.getVorgangsParameter();
    if (!parameter.istDruckAngefordert() || parameter.istSigniert()) {
        return iface::kOk;
    }
    const QIMNutzdatenListe* liste = verlangeNutzdaten(vorgang);
    if (liste == nullptr) {
        return iface::kNutzdatenInFalscherForm;
    }
    const auto datei = createHostObject<iface::IFileSystemObject>(
        kontext.getKontext(), "Factory fuer Dateisystemobjekt kann nicht instanziiert werden",
        "Dateisystemobjekt kann nicht instanziiert werden");
    if (!datei) {
        return iface::kInternerFehler;
    }
    const auto namen = PrintUtils::getAusgabedateinamen(kontext.getKontext(), parameter, *liste);
    if (!namen) {
        return iface::kInternerFehler;
    }
    for (const std::string& name : *namen) {
        if (!istSchreibbar(*datei, name)) {
            return iface::kPdfNichtSchreibbar;
        }
    }
    return iface::kOk;
}

}  // namespace alvo::qim2
