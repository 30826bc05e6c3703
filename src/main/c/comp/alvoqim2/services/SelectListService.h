#pragma once

#include <string>

#include "comp/alvoqim2/services/BasePluginService.h"
#include "comp/noktrarules/control/api/IQIValidator.h"

namespace alvo::qim2 {

/// Lists the values of the rule set's open enumerations.
class SelectListService final : public BasePluginService<iface::ISelectListService> {
public:
    SelectListService(rules::IQIValidator& validator, iface::IHostKontext* hostKontext)
        : BasePluginService(hostKontext), meta_(*validator.getMetaDaten()) {}

    /// `kKeineAuswahllisten` for a field that the data type does not know, with `dokument` as it was, and
    /// when `dokument` is empty afterwards: for all fields and a known one, text that the caller passed in
    /// counts as a list. A property of another type than expected throws `boost::bad_any_cast`.
    int getSelectList(const std::string& feld, std::string& dokument) const override;

private:
    const rules::IMetaDatenartVZApp& meta_;
};

}  // namespace alvo::qim2
