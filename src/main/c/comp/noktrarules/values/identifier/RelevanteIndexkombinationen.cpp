#include "comp/noktrarules/values/identifier/RelevanteIndexkombinationen.h"

namespace noktrarules_27_0 {

void RelevanteIndexkombinationen::hinzufuegen(const IIdentifier& identifier) {
    indicesNachUsb_[identifier.getUsbIndex()].insert(identifier.getIndices());
}

bool RelevanteIndexkombinationen::enthaelt(IndexSicht anfang) const {
    const auto usb = anfang.empty() ? indicesNachUsb_.end() : indicesNachUsb_.find(anfang.front());
    if (usb == indicesNachUsb_.end()) {
        return false;
    }
    // The lists that start with these indices are the first that are not less than them.
    const IndexSicht indices = anfang.subspan(1);
    const auto erste = usb->second.lower_bound(indices);
    return erste != usb->second.end() && erste->size() >= indices.size() &&
           std::equal(indices.begin(), indices.end(), erste->begin());
}

}  // namespace noktrarules_27_0
