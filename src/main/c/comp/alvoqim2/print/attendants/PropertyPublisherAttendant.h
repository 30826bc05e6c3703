#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "comp/alvoqim2/print/Allocator.h"
#include "host/api/print/IteratorAttendant.h"

namespace alvo::print2 {

/// Copies every property of a field into a local variable, for the template's texts and conditions to read.
///
/// With the parameter "exportModus" set to "MAPPING", in any case, the known properties get names that begin
/// with "feld."; otherwise each goes under its own name.
class PropertyPublisherAttendant : public IteratorAttendant {
public:
    void beginIteration(FormatState* state, Group* group) override;
    void beginField(FormatState* state, Field* element, DataField* field) override;

    /// Sets up the variable names of the mapping mode.
    virtual void initMapping();

    /// False, with `variable` as it was, for a property that has no variable.
    virtual bool mapPropertyName(const std::string& property, std::string& variable);

private:
    enum class ExportModus : std::int32_t { Durchreichen = 1, Mapping = 2 };

    bool findMapping(std::string_view property, std::string& variable) const;

    ExportModus modus_ = ExportModus::Durchreichen;
    std::map<std::string_view, std::string_view> variables_;  ///< By property; both are literals.
};

using AllocatorPropertyPublisherAttendant = Allocator<PropertyPublisherAttendant>;

}  // namespace alvo::print2
