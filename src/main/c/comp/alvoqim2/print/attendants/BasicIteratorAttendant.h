#pragma once

#include <string>

#include "comp/alvoqim2/print/Allocator.h"
#include "comp/alvoqim2/print/Lookup.h"
#include "host/api/print/IteratorAttendant.h"

namespace alvo::print2 {

/// Sets the local variables that a template's field lines print: Sachbereich, Kennzahl, the formatted value,
/// the space before a block's first field, and where in the form the walk stands.
///
/// It never clears a variable; the print library's scopes keep one field's variables from the next. Without a
/// local store a callback logs an error and sets nothing.
class BasicIteratorAttendant : public IteratorAttendant {
public:
    void beginBlock(FormatState* state, Group* block) override;

    /// The caller must hold a reference to `field`. Lets the formatter's `std::out_of_range` pass.
    void beginField(FormatState* state, Field* element, DataField* field) override;

    void beginPrintout(FormatState* state, Group* vordruck, unsigned printoutNumber) override;
    void beginSubArea(FormatState* state, Group* group, int subArea) override;
    void beginMultiBlock(FormatState* state, Group* group, int rowIndex) override;

    /// Gives the field to the formatter of its format: `value` is the display text, `plainText` its
    /// companion.
    virtual void formatFieldValue(FormatState* state, BaseIntrusivePtr<DataField> field, std::string* value,
                                  std::string* plainText);

protected:
    // Both log what they miss.
    static bool getDataSetService(FormatState* state, DataSetServicePtr& service);
    static bool getVariables(FormatState* state, FormatState::variable_scope_t scope,
                             VariablesPtr& variables);

    /// Empty unless the template sets one.
    static std::string getVeranlagungszeitraum(FormatState* state);

    /// Marks the next field as the first of its block.
    static void setzeAbstandVorErstemFeld(const VariablesPtr& locals);
};

using AllocatorBasicIteratorAttendant = Allocator<BasicIteratorAttendant>;

}  // namespace alvo::print2
