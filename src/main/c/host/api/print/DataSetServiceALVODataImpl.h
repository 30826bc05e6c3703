#pragma once

#include <map>
#include <string>

#include "host/api/IPrintDaten.h"
#include "host/api/print/DataField.h"

namespace alvo::print2 {

/// Gives the print classes the payload block that is being printed.
class ALVO_API DataSetServiceALVODataImpl : public BaseObject {
public:
    /// Its name among the services of a `FormatState`.
    static constexpr const char* kServiceName = "DataSetServiceALVOData";

    /// Borrows the view, which may be null.
    explicit DataSetServiceALVODataImpl(const plugin2::iface::IPrintDaten* printDaten);

    const plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten_; }

    /// The first instance of the field whose name, as `IPrintIdentifier::getName` gives it, is `kennung`;
    /// false when the block has none.
    virtual bool getDataField(const std::string& kennung, BaseIntrusivePtr<DataField>& field) const;

    /// Whether the path of any of the block's fields starts that way.
    bool hasFieldBelow(const std::string& pathPrefix) const;

private:
    const plugin2::iface::IPrintDaten* printDaten_;
    std::map<std::string, const plugin2::iface::IPrintIdentifier*> identifiers_;
};

}  // namespace alvo::print2
