/*
 * Keeps a slash-separated path and a list of indices in step, adding or removing one entry of each
 * at a time.
 */
#include "comp/noktrarules/control/xml/NXMLIdentifierImpl.h"

#include <utility>

namespace noktrarules_27_0 {

NXMLIdentifierImpl::NXMLIdentifierImpl(std::string name, IndexListe indices)
    : name_(std::move(name)), indices_(std::move(indices)) {}

NXMLIdentifierImpl::NXMLIdentifierImpl(const IIdentifier& anderer)
    : NXMLIdentifierImpl(anderer.getName(), anderer.getIndices()) {}

const std::string& NXMLIdentifierImpl::getNamensraum() const {
    static const std::string namensraum = "DEFAULT";
    return namensraum;
}

void NXMLIdentifierImpl::betrete(std::string_view element, std::int32_t index) {
    name_ += '/';
    name_ += element;
    indices_.push_back(index);
}

void NXMLIdentifierImpl::verlasse() {
    // "/A/B" becomes "/A". The path must not be empty: `rfind` would find no slash and `resize`
    // would throw.
    name_.resize(name_.rfind('/'));
    indices_.pop_back();
}

}  // namespace noktrarules_27_0
