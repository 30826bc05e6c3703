/*
 * Runs the steps that turn a tax case into print variables, and settles the operating mode and the
 * print mode itself. `evaluate` first secures the service, its print view and the global store,
 * then calls the export steps in turn. The signature flag and the operating mode go into the
 * global store, where conditions can read them and where a value set earlier wins; the other steps
 * write to `exports`. The steps are virtual, so a subclass can replace one without touching the
 * sequence.
 */
#include "comp/alvoqim2/print/fixations/BaseFixation2.h"

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/print/GlobalVariables.h"
#include "comp/util/Conversions.h"
#include "host/api/IVorgang.h"
#include "host/api/print/PrintException.h"
#include "host/api/print/VariableNames.h"

namespace alvo::print2::businesslogic {

using qim2::Level;
using qim2::log;
using qim2::TraceScope;

namespace {

/// The operating mode as the host states it.
constexpr char kVarHostBetriebsmodus[] = "alvo.betriebsmodus";
constexpr int kHostServer = 1;
constexpr int kHostClient = 2;

// `gueltig` decides about the error log alone; name and notice are exported for an invalid mode
// too.
struct Druckmodus {
    const char* name;
    const char* hinweis;
    bool gueltig;
};

constexpr Druckmodus describe(int modus) {
    switch (modus) {
        case kPrintModeUnknown:
            return {"UNKNOWN", "Unbekannter Druckmodus", false};
        case kPrintModePreview:
            return {"PREVIEW", "*** Entwurf ***", true};
        case kPrintModeLive:
            // One blank, not the empty text: templates may rely on there being a notice to print.
            return {"LIVE", " ", true};
        case kPrintModeDebug:
            return {"DEBUG", "*** Debugversion ***", true};
        default:
            return {"UNGUELTIG", "Ungueltiger Druckmodus", false};
    }
}

}  // namespace

void BaseFixation2::evaluate(FormatState* state, Predecessors /*predecessors*/, SimplyTypedMap* parameters,
                             SimplyTypedMap* exports) {
    const TraceScope trace(Level::Trace, "alvo::print2::businesslogic::BaseFixation2::evaluate");
    DataSetServicePtr service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", __FILE__,
                             __LINE__);
    }
    // The steps below dereference the print view, some by fetching it from the service again, so
    // this check has to come before them.
    const iface::IPrintDaten* printDaten = service->getPrintDaten();
    if (printDaten == nullptr) {
        throw PrintException(
            "Keine Steuerfalldaten vorhanden. Besteht eine ALVOData Anbindung? "
            "Klasse nicht funktionsfaehig - BaseFixation wird abgebrochen",
            __FILE__, __LINE__);
    }
    VariablesPtr globals;
    if (!getVariables(state, FormatState::kGlobalScope, globals)) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", __FILE__,
                             __LINE__);
    }
    const iface::IVorgangsParameter& vorgang = *printDaten->getVorgangsParameter();

    exportIstSigniert(globals, printDaten);
    exportTestfall(service, exports);
    exportOperatingMode(state, globals);
    exportFusszeile(printDaten, globals, parameters, exports);
    exportHashcode(vorgang.getHashcode(), exports);
    exportUebermittlungszeitpunkt(printDaten, exports);
    // Both calls use the same prefix and differ in the list they read and in the flag that goes
    // with each field. Null `parameters` are logged once per call and do not end the fixation.
    exportFeldVariablen(state, parameters, exports, "feldvariablen.feldids", /*optional=*/false);
    exportFeldVariablen(state, parameters, exports, "feldvariablen.feldids.optional", /*optional=*/true);
    exportDebugVariables(state, exports, "AlvoPrintDebugVariable");
    exportDruckmodus(printMode(*globals), exports);
    exports->setStringVariable("export.ist_erste_seite_druck",
                               vorgang.sollNurRelevanteFelderPruefen() ? "1" : "0");
    exports->setStringVariable("export.meta.copyright", "");
}

void BaseFixation2::exportOperatingMode(FormatState* state, const VariablesPtr& globals) {
    const TraceScope trace(Level::Trace, "alvo::print2::businesslogic::BaseFixation2::exportOperatingMode");
    // A precondition for callers other than `evaluate`, which has checked it already. It throws
    // even if the mode is already stored.
    if (DataSetServicePtr service; !getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen",
                             __FILE__, __LINE__);
    }
    // With a mode already in the store neither setup hook runs, so a second call has no effect on
    // the globals.
    if (globals->hasVariable(kVarBetriebsmodus)) {
        return;
    }

    std::string angabe;
    const bool angegeben = globals->getStringVariable(kVarHostBetriebsmodus, angabe);
    if (!angegeben) {
        log(Level::Warning, "Betriebsmodus per Variable ", kVarHostBetriebsmodus,
            " NICHT angegeben - Annahme: Client - Betrieb");
    }
    // A missing statement gives 2 and thus the client. A stated "1" gives the server, while a text
    // that is no number falls back to 0, which matches neither and ends as unknown.
    const int modus = angegeben ? util::stringToOrDefault(angabe, 0) : kHostClient;
    if (modus == kHostServer) {
        // Stored before the hook runs, so that an override of the hook finds the mode in the
        // store.
        globals->setStringVariable(kVarBetriebsmodus, kBetriebsmodusServer);
        setupServerMode(globals);
    } else if (modus == kHostClient) {
        globals->setStringVariable(kVarBetriebsmodus, kBetriebsmodusClient);
        setupClientMode(globals);
    } else {
        // Unknown is stored as well, so later calls return early and
        // `Bedingung_nichtFuerFABestimmt` can report it.
        globals->setStringVariable(kVarBetriebsmodus, kBetriebsmodusUnbekannt);
        log(Level::Error, "Unbekannter Betriebsmodus von alvoprint: ", modus);
    }
    if (angegeben) {
        log(Level::Debug, "ALVOPrint Betriebsmodus: ", angabe);
    }
}

void BaseFixation2::setupClientMode(const VariablesPtr& /*globals*/) {
    const TraceScope trace(Level::Trace, "alvo::print2::businesslogic::BaseFixation2::setupClientMode");
}

void BaseFixation2::setupServerMode(const VariablesPtr& /*globals*/) {
    const TraceScope trace(Level::Trace, "alvo::print2::businesslogic::BaseFixation2::setupServerMode");
}

// An unknown mode, for example, is logged and still exports "UNKNOWN" with the notice "Unbekannter
// Druckmodus", so templates find both variables in either case.
void BaseFixation2::exportDruckmodus(int modus, SimplyTypedMap* exports) {
    const Druckmodus druckmodus = describe(modus);
    if (!druckmodus.gueltig) {
        log(Level::Error, druckmodus.hinweis);
    }
    exports->setStringVariable("export.druckmodus", druckmodus.name);
    exports->setStringVariable("export.druckmodus.hinweis", druckmodus.hinweis);
}

int BaseFixation2::printMode(const FormatStateVariables& globals) {
    // The preset is the answer when the store has no print mode. `Bedingung_nichtFuerFABestimmt`
    // presets live instead, so the two read a missing mode differently.
    int modus = kPrintModeUnknown;
    globals.getIntVariable(ALVOPRINT2_CONTEXT_PRINT_MODE, modus);
    return modus;
}

}  // namespace alvo::print2::businesslogic
