// Fields that become variables as they are.

#include <vector>

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/print/fixations/BaseFixation2.h"
#include "host/api/print/PrintUtil.h"
#include "host/api/print/VariableNames.h"

namespace alvo::print2::businesslogic {

using qim2::Level;
using qim2::log;
using qim2::TraceScope;

namespace {

// The property does not hold the value but the name of the target variable: if it holds "x", the
// variable x gets the field's value. A field without a data item is passed over without a log
// entry.
void exportDebugField(const DataField& field, const std::string& property, SimplyTypedMap& exports) {
    const AbstractDataItem* item = dataItemOf(&field);
    if (item == nullptr) {
        return;
    }
    if (std::string variable; item->getStringProperty(property, variable)) {
        exports.setStringVariable(variable, field.getWert());
    } else {
        log(Level::Error, "Bei Feld mit ID >", property, "< ist die Eigenschaft >", item->getDescription(),
            "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
    }
}

}  // namespace

void BaseFixation2::exportFeldVariablen(FormatState* state, SimplyTypedMap* parameters,
                                        SimplyTypedMap* exports, const std::string& listParameter,
                                        bool optional) {
    const TraceScope trace(Level::Trace, "alvo::print2::businesslogic::BaseFixation2::exportFeldVariablen");
    if (parameters == nullptr) {
        log(Level::Error, "Keine Parameter vorhanden - ", listParameter, " wird ignoriert");
        return;
    }
    // One prefix serves both the required and the optional list. With the prefix "f." and the list
    // "A,B" the fields A and B become the variables "f.A" and "f.B".
    const std::string prefix = parameterText(parameters, "prefix.feldvariablen");
    std::vector<std::string> kennungen;
    PrintUtil_splitStringX(parameterText(parameters, listParameter), ",", kennungen);
    for (const std::string& kennung : kennungen) {
        exportDataField(state, kennung, exports, prefix + kennung, optional, "");
    }
}

// Unlike `evaluate`, this logs and returns when a lookup fails, since the debug variables are an
// extra that the printout can do without.
void BaseFixation2::exportDebugVariables(FormatState* state, SimplyTypedMap* exports,
                                         const std::string& property) {
    const TraceScope trace(Level::Trace, "alvo::print2::businesslogic::BaseFixation2::exportDebugVariables");
    DataSetServicePtr service;
    if (!getDataSetService(state, service)) {
        return;
    }
    if (service->getPrintDaten() == nullptr) {
        log(Level::Error,
            "Keine Steuerfalldaten vorhanden. Besteht eine ALVOData Anbindung? Klasse nicht funktionsfaehig!");
        return;
    }
    VariablesPtr globals;
    if (!getVariables(state, FormatState::kGlobalScope, globals)) {
        return;
    }
    // Outside debug mode this is the normal way out, hence a debug entry and no error.
    if (printMode(*globals) != kPrintModeDebug) {
        log(Level::Debug,
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< "
            "moeglich ist!");
        return;
    }
    BaseIntrusivePtr<DataField> field;
    // Numbering starts at 1 and the first failed lookup ends the loop: with "<property>.1", ".2"
    // and ".4" present, the fourth is not reached. A field that lacks the property does not end
    // it, because `exportDebugField` reports that and returns.
    for (unsigned nummer = 1; service->getDataField(concat(property, '.', nummer), field); ++nummer) {
        exportDebugField(*field, property, *exports);
    }
}

}  // namespace alvo::print2::businesslogic
