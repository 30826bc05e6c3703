#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/api/print/DataSetServiceALVODataImpl.h"
#include "host/api/print/FormatState.h"
#include "host/api/print/SimplyTypedMap.h"

/// What all print classes ask of the print library, and what they do when it is not there.
namespace alvo::print2 {

using DataSetServicePtr = BaseIntrusivePtr<DataSetServiceALVODataImpl>;
using VariablesPtr = BaseIntrusivePtr<FormatStateVariables>;

// When there is none, these two log an error that ends with `folge`.
bool findDataSetService(FormatState* state, DataSetServicePtr& service, std::string_view folge);
bool findVariables(FormatState* state, FormatState::variable_scope_t scope, VariablesPtr& variables,
                   std::string_view folge);

/// Null, with an error in the log, outside any local scope.
VariablesPtr localVariables(FormatState* state);

/// Belongs to the field. Null, with an error in the log, for a field that has none.
const AbstractDataItem* dataItemOf(const DataField* field);

/// Empty when the parameter is not set or `parameters` is null.
std::string parameterText(const SimplyTypedMap* parameters, const std::string& name);

/// Nothing when the id is empty or the data lack the field. A field that is there may be empty.
std::optional<std::string> fieldValue(const DataSetServiceALVODataImpl& service, const std::string& kennung);

}  // namespace alvo::print2
