#pragma once

#include <string>
#include <utility>

#include "comp/alvoqim2/Namespaces.h"
#include "host/api/IPrintDaten.h"
#include "host/api/print/DataField.h"
#include "host/api/print/FormatState.h"

namespace alvo::print2::businesslogic::formatter {

/// What a formatter is given for one value. It borrows all it points to; only the field is sure to be there.
class FieldContext {
public:
    explicit FieldContext(const DataField* dataField) : dataField_(dataField) {}
    virtual ~FieldContext() = default;

    const DataField& getDataField() const { return *dataField_; }
    const FormatState* getFormatState() const { return formatState_; }
    const std::string& getVeranlagungszeitraum() const { return veranlagungszeitraum_; }
    const iface::IPrintDaten* getPrintDaten() const { return printDaten_; }

    void setFormatState(const FormatState* state) { formatState_ = state; }
    void setVeranlagungszeitraum(std::string jahr) { veranlagungszeitraum_ = std::move(jahr); }
    void setPrintDaten(const iface::IPrintDaten* printDaten) { printDaten_ = printDaten; }

private:
    const DataField* dataField_;
    const FormatState* formatState_ = nullptr;
    std::string veranlagungszeitraum_;
    const iface::IPrintDaten* printDaten_ = nullptr;
};

}  // namespace alvo::print2::businesslogic::formatter
