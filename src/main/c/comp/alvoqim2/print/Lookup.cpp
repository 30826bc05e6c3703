/*
 * Wraps the lookups in the print library so that a miss becomes a log entry and a null, false or
 * empty result instead of an exception. The caller tests that result and decides whether to go on.
 * The fixed texts are logged here; `folge` lets a caller add what the miss means for it.
 */
#include "comp/alvoqim2/print/Lookup.h"

#include "comp/alvoqim2/Log.h"

namespace alvo::print2 {

using qim2::Level;
using qim2::log;

bool findDataSetService(FormatState* state, DataSetServicePtr& service, std::string_view folge) {
    constexpr const char* kName = DataSetServiceALVODataImpl::kServiceName;
    // A service of another type under this name casts to null and counts as missing. Whatever
    // `service` held before is overwritten either way.
    service = boost::dynamic_pointer_cast<DataSetServiceALVODataImpl>(state->getService(kName));
    if (!service) {
        log(Level::Error, "Kann Service ", kName, " zum Zugriff auf ALVOData nicht auffinden - ", folge);
    }
    return service != nullptr;
}

bool findVariables(FormatState* state, FormatState::variable_scope_t scope, VariablesPtr& variables,
                   std::string_view folge) {
    const bool found = state->getVariables(scope, variables);
    if (!found) {
        log(Level::Error, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", static_cast<int>(scope),
            " nicht zugreifen - ", folge, '!');
    }
    return found;
}

VariablesPtr localVariables(FormatState* state) {
    VariablesPtr locals;
    if (!state->getVariables(FormatState::kLocalScope, locals)) {
        log(Level::Error, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
    }
    return locals;
}

const AbstractDataItem* dataItemOf(const DataField* field) {
    // The cast also turns a null `field` into null, so that case ends in the same error.
    const auto* withItem = dynamic_cast<const DataItemDataField*>(field);
    const AbstractDataItem* item = withItem != nullptr ? withItem->getDataItem().get() : nullptr;
    if (item == nullptr) {
        log(Level::Error,
            "Fehler: aufruf mit DataField, das keine DataItem ist! "
            "Dieser Iterator kann nur mit dem neuen Data API benutzt werden!");
    }
    return item;
}

std::string parameterText(const SimplyTypedMap* parameters, const std::string& name) {
    std::string text;
    if (parameters != nullptr) {
        parameters->getStringVariable(name, text);
    }
    return text;
}

std::optional<std::string> fieldValue(const DataSetServiceALVODataImpl& service, const std::string& kennung) {
    BaseIntrusivePtr<DataField> field;
    // An empty id is sorted out before the service is asked.
    if (kennung.empty() || !service.getDataField(kennung, field)) {
        return std::nullopt;
    }
    return field->getWert();
}

}  // namespace alvo::print2
