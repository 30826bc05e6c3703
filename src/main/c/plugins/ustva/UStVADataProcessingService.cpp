/*
 * Connects the host's calls with the processing pipeline and the printing helpers. Processing
 * reads the earlier result from the caller's XML, runs the steps on it and writes it back;
 * printing unpacks the embedded template, registers the print classes and leaves the PDF to
 * PrintUtils. The validator is shared by both paths.
 */
#include "plugins/ustva/UStVADataProcessingService.h"

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/print/attendants/BasicIteratorAttendant.h"
#include "comp/alvoqim2/print/attendants/PropertyPublisherAttendant.h"
#include "comp/alvoqim2/print/conditions/Bedingung_nichtFuerFABestimmt.h"
#include "comp/alvoqim2/result/ErgebnisXml.h"
#include "comp/alvoqim2/services/TransferReader.h"
#include "plugins/ustva/UStVAProcessingSteps.h"
#include "plugins/ustva/UStVAVorbereitung.h"

namespace alvo::ustva {

using qim2::PrintUtils;

namespace {

// Runs for every print job and creates new allocators each time; no pointer to them is kept here.
void registriereDruckklassen(iface::IDruckklassenRegistrierung& registrierung) {
    using namespace print2;
    registrierung.registriere("AllocatorUStVAVorbereitung", new AllocatorUStVAVorbereitung);
    registrierung.registriere("AllocatorBasicIteratorAttendant", new AllocatorBasicIteratorAttendant);
    registrierung.registriere("AllocatorPropertyPublisherAttendant", new AllocatorPropertyPublisherAttendant);
    registrierung.registriere("AllocatorBedingung_nichtFuerFABestimmt",
                              new AllocatorBedingung_nichtFuerFABestimmt);
}

}  // namespace

UStVADataProcessingService::UStVADataProcessingService(rules::IQIValidator& validator,
                                                       const unsigned char* druckvorlage,
                                                       int druckvorlageLaenge,
                                                       const qim2::DruckvorlageBeschreibung& beschreibung,
                                                       iface::IHostKontext* hostKontext)
    : BasePluginService(hostKontext),
      validator_(validator),
      druckvorlage_(druckvorlage),
      druckvorlageLaenge_(druckvorlageLaenge),
      beschreibung_(beschreibung) {}

int UStVADataProcessingService::readNutzdaten(iface::IVorgang& vorgang, const void* /*ignoriert*/) {
    return qim2::readNutzdaten(getKontext(), vorgang);
}

int UStVADataProcessingService::bearbeiteVorgang(iface::IVorgang& vorgang, const iface::IDefdaten* defdaten,
                                                 const iface::IFehlertexte* fehlertexte,
                                                 std::string& ergebnisXml) {
    // Built anew for each call because its constructor reads the expected version and data type
    // from the validator, whose parameters must therefore be set by then.
    const UStVAProcessingSteps pipeline(validator_);
    const qim2::VerarbeitungsKontext kontext(getKontext(), defdaten, fehlertexte);
    qim2::VorgangsErgebnis ergebnis = qim2::readErgebnisXml(ergebnisXml);
    // Set after reading, so that the limit applies to the result object the steps go on to fill.
    ergebnis.setMaxFehler(qim2::getMaxFehler(getKontext()));
    const int code = pipeline.process(vorgang, kontext, ergebnis);
    // With any other code `ergebnisXml` keeps the text the caller passed in, and what the steps
    // added to `ergebnis` is dropped.
    if (qim2::isFortsetzbar(code)) {
        ergebnisXml = qim2::writeErgebnisXml(getKontext(), vorgang.getVorgangsParameter(), ergebnis);
    }
    return code;
}

int UStVADataProcessingService::druckeVorgang(iface::IVorgang& vorgang, const iface::IDefdaten* defdaten,
                                              iface::IDruckService& druckService) {
    std::string seitenbeschreibung;
    const bool entpackt = PrintUtils::getPageDescription(getKontext(), druckvorlage_, druckvorlageLaenge_,
                                                         beschreibung_, seitenbeschreibung);
    registriereDruckklassen(druckService.getRegistrierung());
    // Tested only after the registration, so the host's registry receives the print classes even
    // when the template cannot be unpacked and the call ends with an error.
    if (!entpackt) {
        qim2::log(qim2::Level::Error, "Die Druckvorlage \"", beschreibung_.dateiname,
                  "\" konnte nicht entpackt werden");
        return iface::kAllgemeinerFehler;
    }
    return PrintUtils::createPdf(getKontext(), vorgang, druckService, defdaten, seitenbeschreibung,
                                 &validator_);
}

}  // namespace alvo::ustva
