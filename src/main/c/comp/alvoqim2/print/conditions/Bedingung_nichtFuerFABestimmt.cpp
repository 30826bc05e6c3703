/*
 * Decides from the operating mode, the print mode and the signature flag in the global store
 * whether a template condition holds. `BaseFixation2` stores the operating mode and the signature
 * flag, so it has to run before a template asks.
 */
#include "comp/alvoqim2/print/conditions/Bedingung_nichtFuerFABestimmt.h"

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/print/GlobalVariables.h"
#include "host/api/print/VariableNames.h"

namespace alvo::print2 {

using qim2::Level;
using qim2::log;

namespace {

constexpr char kAnnahme[] = " - wird ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist";

bool istServer(const FormatStateVariables& globals) {
    std::string modus;
    if (!globals.getStringVariable(kVarBetriebsmodus, modus) || modus == kBetriebsmodusUnbekannt) {
        log(Level::Error, "Es liegt keine Information ueber den Betriebsmodus vor", kAnnahme);
    }
    return modus == kBetriebsmodusServer;
}

bool istLive(const FormatStateVariables& globals) {
    // The preset counts when the store has no print mode: the printout is then taken as live, and
    // the signature decides.
    int modus = kPrintModeLive;
    globals.getIntVariable(ALVOPRINT2_CONTEXT_PRINT_MODE, modus);
    return modus == kPrintModeLive;
}

bool istSigniert(const FormatStateVariables& globals) {
    std::string signiert;
    if (!globals.getStringVariable(kVarIstSigniert, signiert)) {
        log(Level::Error, "Es liegt keine Information vor, ob der Steuerfall signiert ist", kAnnahme);
    }
    return signiert == kJa;
}

}  // namespace

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* state,
                                             const FormatTemplateInstanceAbstract* /*element*/) {
    const qim2::TraceScope trace(Level::Trace, "alvo::print2::Bedingung_nichtFuerFABestimmt::evaluate");
    VariablesPtr globals;
    DataSetServicePtr service;
    // The service is fetched for its presence alone; the decision below reads nothing but the
    // globals.
    if (!getVariables(state, FormatState::kGlobalScope, globals) || !getDataSetService(state, service)) {
        return false;
    }
    // In client mode a preview holds without a look at the signature, a live print holds if signed
    // and fails if not. In server mode the result is false whatever the other two say.
    return !istServer(*globals) && (!istLive(*globals) || istSigniert(*globals));
}

}  // namespace alvo::print2
