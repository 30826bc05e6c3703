#include "plugins/ustva/UStVAVorbereitung.h"

#include <string>
#include <utility>

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/data/QIMIdentifier.h"
#include "comp/alvoqim2/print/fixations/BaseFixation2.h"

namespace alvo::ustva {

using print2::FormatState;
using print2::SimplyTypedMap;
using print2::businesslogic::BaseFixation2;
using qim2::Level;

namespace {

struct Anmeldungsart {
    const char* pfad;
    const char* unterfallart;  ///< The template picks its header by this code.
};

/// The first one that has a year is printed.
constexpr Anmeldungsart kAnmeldungsarten[] = {
    {"/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/", "58"},
    {"/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/", "57"},
    {"/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/", "57"},
};

struct Steuerfall {
    std::string unterfallart;
    std::string jahr;
    std::string zeitraum;
    std::string steuernummer;
};

Steuerfall readSteuerfall(const iface::IPrintDaten& daten) {
    for (const Anmeldungsart& art : kAnmeldungsarten) {
        const auto wert = [&](const char* feld) {
            return daten.getWert(qim2::QIMIdentifier(concat(art.pfad, feld), {1, 1, 1, 1}));
        };
        if (std::string jahr = wert("Jahr"); !jahr.empty()) {
            return {art.unterfallart, std::move(jahr), wert("Zeitraum"), wert("Steuernummer")};
        }
    }
    qim2::log(Level::Error, "Weder UStVA, UStDfV noch UStSV");
    return {};
}

print2::businesslogic::DatenLieferantFelder datenLieferantFelder(const std::string& pfad) {
    return {.name = pfad + "Name",
            .strasse = pfad + "Strasse",
            .plz = pfad + "PLZ",
            .ort = pfad + "Ort",
            .telefon = pfad + "Telefon",
            .email = pfad + "Email"};
}

print2::businesslogic::AbsenderFelder absenderFelder(const std::string& pfad) {
    return {.bezeichnung = pfad + "Bezeichnung",
            .vorname = pfad + "Vorname",
            .name = pfad + "Name",
            .strasse = pfad + "Str",
            .hausnummer = pfad + "Hausnummer",
            .hausnummerZusatz = pfad + "HNrZusatz",
            .plz = pfad + "PLZ",
            .ort = pfad + "Ort",
            .land = pfad + "Land",
            .auslandsPlz = pfad + "AuslandsPLZ",
            .postfach = pfad + "Postfach",
            .postfachPlz = pfad + "PostfachPLZ",
            .postfachOrt = pfad + "PostfachOrt",
            .grosskundenPlz = pfad + "GKPLZ",
            .telefon = pfad + "Telefon",
            .email = pfad + "Email"};
}

/// The blocks are numbered without a gap: where there is no entrepreneur, the adviser moves up.
void exportSenders(BaseFixation2& base, FormatState* state, SimplyTypedMap* parameters,
                   SimplyTypedMap* exports) {
    using print2::parameterText;
    base.exportAbsenderDatenLieferant(state, parameters, exports, 1,
                                      parameterText(parameters, "absender.datenlieferant.ueberschrift"),
                                      datenLieferantFelder("/Anmeldungssteuern/DatenLieferant/"));
    const bool mitUnternehmer = base.exportAbsender(
        state, parameters, exports, 2, parameterText(parameters, "absender.unternehmer.ueberschrift"),
        absenderFelder("/Anmeldungssteuern/Steuerfall/Unternehmer/"));
    base.exportAbsender(state, parameters, exports, mitUnternehmer ? 3 : 2,
                        parameterText(parameters, "absender.berater.ueberschrift"),
                        absenderFelder("/Anmeldungssteuern/Steuerfall/Berater/"));
}

}  // namespace

void UStVAVorbereitung::evaluate(FormatState* state, Predecessors predecessors, SimplyTypedMap* parameters,
                                 SimplyTypedMap* exports) {
    print2::DataSetServicePtr service;
    if (!getDataSetService(state, service)) {
        return;
    }
    const iface::IPrintDaten* daten = service->getPrintDaten();
    if (daten == nullptr) {
        qim2::log(Level::Error, "Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!");
        return;
    }

    BaseFixation2 base;
    base.evaluate(state, std::move(predecessors), parameters, exports);
    base.exportNamenSteuerpflichtige(service, parameters, exports);
    base.exportFinanzamtname(daten, exports);
    exportSenders(base, state, parameters, exports);

    const Steuerfall fall = readSteuerfall(*daten);
    exports->setStringVariable("export.meta.unterfallart", fall.unterfallart);
    exports->setStringVariable("export.steuerfall.anmeldetyp", fall.unterfallart);
    base.exportiereAnmeldezeitraumMonatQuartalJahr(exports, "export.anmeldungszeitraum", fall.jahr,
                                                   fall.zeitraum);
    base.exportSteuernummer(daten->getDefdaten(), fall.steuernummer, parameters, exports,
                            "export.steuernummer");
    base.exportAusgabedateiname(daten->getVorgangsParameter(), fall.jahr, fall.steuernummer, exports);
}

}  // namespace alvo::ustva
