#include "comp/alvoqim2/services/PrintUtils.h"

#include <algorithm>
#include <exception>

#include <zlib.h>

#include "comp/alvoqim2/HostObject.h"
#include "comp/alvoqim2/data/PrintDaten.h"
#include "comp/base/Latin9.h"
#include "comp/util/FileNames.h"
#include "comp/util/StringHelpers.h"
#include "host/api/ResultCodes.h"

namespace alvo::qim2 {

namespace {

using iface::IEinstellungen;

constexpr char kOhneEinstellungenFactory[] =
    "Factory fuer ALVO-Einstellungen koennen nicht instanziiert werden";
constexpr char kOhneEinstellungen[] = "Kann Objekt fuer ALVO-Einstellungen nicht instanziieren";
constexpr char kTicketPlatzhalter[] = "%t";

/// Replaces a text that names a file with the file's content; any other text stays.
void ersetzeDurchDateiinhalt(iface::IHostKontext* hostKontext, std::string& text) {
    const auto datei = createHostObject<iface::IFileSystemObject>(hostKontext);
    if (!datei) {
        log(Level::Error, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return;
    }
    datei->setPfad(text);
    if (datei->getTyp() != iface::IFileSystemObject::kTypDatei) {
        return;
    }
    log(Level::Info,
        "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie als "
        "Dateipfad.");
    if (!datei->lese(text)) {
        log(Level::Error, "Die Druckvorlage \"", datei->getPfad(), "\" konnte nicht gelesen werden");
    }
}

/// Empty when the settings name none.
std::string externeVorlage(iface::IHostKontext* hostKontext) {
    if (iface::getFactory<IEinstellungen>() == nullptr) {
        log(Level::Error, kOhneEinstellungenFactory);
    }
    const auto einstellungen = createHostObject<IEinstellungen>(hostKontext);
    if (!einstellungen) {
        log(Level::Error, kOhneEinstellungen);
        return {};
    }
    std::string text;
    if (einstellungen->getTextEigenschaft(IEinstellungen::KEY_Druckvorlage, text) != 0) {
        log(Level::Error, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    }
    if (text.find("<?xml") == std::string::npos) {
        ersetzeDurchDateiinhalt(hostKontext, text);
    }
    return text;
}

/// Tickets come from the document, and must not lead to a file of their own choosing.
bool taugtFuerDateinamen(const std::string& ticket) {
    return ticket != "." && ticket != ".." && std::ranges::none_of(ticket, util::isUnsafeInFileName);
}

bool fuegeTicketEin(iface::IDateipfad& pfad, const std::string& ticket) {
    if (!taugtFuerDateinamen(ticket)) {
        log(Level::Error, "Das Nutzdatenticket \"", ticket, "\" kann nicht Teil eines Dateinamens sein");
        return false;
    }
    // Unlike all other texts, file names are UTF-8.
    const std::string namensteil = latin9::toUtf8(ticket);
    if (const std::string muster = pfad.getPfad(); muster.find(kTicketPlatzhalter) != std::string::npos) {
        pfad.setPfad(util::replaceAll(muster, kTicketPlatzhalter, namensteil));
        return true;
    }
    std::string verzeichnis;
    std::string basis;
    std::string endung;
    if (!pfad.zerlege(verzeichnis, basis, endung)) {
        log(Level::Error,
            "Kann Namen der Ausgabedatei fuer den Druck nicht bestimmen: Zerlegung in Pfadbestandteile schlaegt "
            "fehl");
        return false;
    }
    pfad.setPfad(verzeichnis);
    pfad.setDateiname(concat(basis, '_', namensteil), endung);
    return true;
}

int druckeBlock(iface::IDruckService& druckService, iface::IVorgang& vorgang, const PrintDaten& daten,
                const std::string& seitenbeschreibung) {
    int code = iface::kOk;
    try {
        log(Level::Debug, "Beginn PDF-Erstellung des ", daten.getIndex(), "-ten Nutzdatenblocks");
        code = druckService.drucke(vorgang, daten, seitenbeschreibung, daten.getAnzahl() > 1, 0);
    } catch (const std::exception& fehler) {
        log(Level::Error, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", fehler.what());
        return iface::kAllgemeinerFehler;
    }
    if (code == iface::kOk) {
        log(Level::Debug, "Beende PDF-Erstellung des ", daten.getIndex(),
            "-ten Nutzdatenblocks: Keine Fehler");
    } else {
        log(Level::Error, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", Fehlercode{code});
    }
    return code;
}

}  // namespace

std::string PrintUtils::getDruckvorlageInformation(const DruckvorlageBeschreibung& beschreibung) {
    return concat(beschreibung.dateiname, '*', beschreibung.version);
}

bool PrintUtils::getPageDescription(iface::IHostKontext* hostKontext, const unsigned char* vorlage,
                                    int laenge, const DruckvorlageBeschreibung& beschreibung,
                                    std::string& text) {
    text = externeVorlage(hostKontext);
    if (!text.empty()) {
        log(Level::Info, "alvo::qim2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
        return true;
    }
    text.resize(beschreibung.entpackteGroesse);
    uLongf groesse = text.size();
    return uncompress(reinterpret_cast<Bytef*>(text.data()), &groesse, vorlage, laenge) == Z_OK;
}

std::string PrintUtils::getAusgabedateiname(iface::IHostKontext* hostKontext, const std::string& name,
                                            const std::string& ticket, bool mehrere) {
    const auto einstellungen =
        createHostObject<IEinstellungen>(hostKontext, kOhneEinstellungenFactory, kOhneEinstellungen);
    if (!einstellungen) {
        return {};
    }
    std::string datenVerzeichnis;
    if (einstellungen->getPfadEigenschaft(IEinstellungen::KEY_DatenVerzeichnis, datenVerzeichnis) != 0) {
        log(Level::Error, "Fehler beim Auslesen der Eigenschaft \"basis.data_dir\"");
        return {};
    }
    const auto pfad = createHostObject<iface::IDateipfad>(
        hostKontext, "Factory fuer Dateipfad-Klasse konnte nicht instanziiert werden",
        "Kann Dateipfad-Objekt nicht instanziieren");
    if (!pfad) {
        return {};
    }
    pfad->setPfad(name);
    if (!pfad->istAbsolut()) {
        pfad->setPfad(datenVerzeichnis);
        pfad->setPfad(pfad->anhaengen(name));
    }
    if (mehrere && !fuegeTicketEin(*pfad, ticket)) {
        return {};
    }
    return pfad->getPfad();
}

std::optional<std::vector<std::string>> PrintUtils::getAusgabedateinamen(
    iface::IHostKontext* hostKontext, const iface::IVorgangsParameter& parameter,
    const QIMNutzdatenListe& liste) {
    const std::string name = parameter.getPdfDateiname();
    std::vector<std::string> namen;
    for (int i = 0; i < liste.size(); ++i) {
        namen.push_back(
            getAusgabedateiname(hostKontext, name, liste.get(i).getNutzdatenticket(), liste.size() > 1));
        if (namen.back().empty()) {
            log(Level::Error, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
            return std::nullopt;
        }
    }
    return namen;
}

int PrintUtils::createPdf(iface::IHostKontext* hostKontext, iface::IVorgang& vorgang,
                          iface::IDruckService& druckService, const iface::IDefdaten* defdaten,
                          const std::string& seitenbeschreibung, rules::IQIValidator* validator) {
    const QIMNutzdatenListe* liste = QIMNutzdatenListe::of(vorgang);
    if (liste == nullptr) {
        log(Level::Error, "Keine Nutzdaten vorhanden");
        return iface::kAllgemeinerFehler;
    }
    log(Level::Info, "Beginne PDF-Erstellung von ", liste->size(), " Nutzdatenbloecken");
    const iface::IVorgangsParameter& parameter = vorgang.getVorgangsParameter();
    const auto namen = getAusgabedateinamen(hostKontext, parameter, *liste);
    if (!namen) {
        return iface::kInternerFehler;
    }
    for (int i = 0; i < liste->size(); ++i) {
        const PrintDaten daten(&liste->get(i), i, liste->size(), validator, &parameter, (*namen)[i],
                               defdaten);
        if (const int code = druckeBlock(druckService, vorgang, daten, seitenbeschreibung);
            code != iface::kOk) {
            return code;
        }
    }
    log(Level::Info, "Beende PDF-Erstellung: Keine Fehler");
    return iface::kOk;
}

}  // namespace alvo::qim2
