/*
 * Forwards the lookups of the data-set service and of a variable store to the finders from
 * Lookup.h, handing both the same text about the consequence, so that a derived condition needs to
 * handle just the false result.
 */
#pragma once

#include "comp/alvoqim2/print/Lookup.h"
#include "host/api/print/FormatConditionalAssignmentPredicate.h"

namespace alvo::print2 {

/// The base of the plug-in's template conditions.
class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
protected:
    // Both log what they miss.
    static bool getDataSetService(FormatState* state, DataSetServicePtr& service) {
        return findDataSetService(state, service, kFolge);
    }

    static bool getVariables(FormatState* state, FormatState::variable_scope_t scope,
                             VariablesPtr& variables) {
        return findVariables(state, scope, variables, kFolge);
    }

private:
    static constexpr char kFolge[] = "Bedingung wird ignoriert";
};

}  // namespace alvo::print2
