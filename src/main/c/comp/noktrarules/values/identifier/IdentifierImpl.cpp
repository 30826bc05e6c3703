#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "comp/noktrarules/meta/api/MetaDataHelper.h"

namespace noktrarules_27_0 {

namespace {

bool istEinmalig(const IMetaDataValidierung& meta, const std::string& name, std::size_t ebene) {
    const std::vector<long>& maxIndices = meta.getMaxIndices(name);
    return ebene < maxIndices.size() && maxIndices[ebene] == 1;
}

}  // namespace

IdentifierImpl::IdentifierImpl(std::string name, IndexListe indices, std::int32_t usbIndex)
    : indices_(std::move(indices)), name_(std::move(name)), usbIndex_(usbIndex) {}

IdentifierImpl::IdentifierImpl(std::string name, const IndexListe& zeile, bool nurName)
    : name_(std::move(name)), usbIndex_(kNichtVorhanden) {
    if (nurName) {
        return;
    }
    if (zeile.empty()) {
        throw std::runtime_error("Die Indexzeile des Feldes '" + name_ + "' ist leer.");
    }
    usbIndex_ = zeile.front();
    indices_.assign(zeile.begin() + 1, zeile.end());
}

IdentifierImpl::IdentifierImpl(const IdentifierTeile& teile)
    : IdentifierImpl(teile.name, teile.ersteIndices, teile.usbIndex) {
    indices_.insert(indices_.end(), teile.zweiteIndices.begin(), teile.zweiteIndices.end());
}

IdentifierImpl::IdentifierImpl(const IIdentifier& anderer)
    : IdentifierImpl(anderer.getName(), anderer.getIndices(), anderer.getUsbIndex()) {}

IdentifierImpl::IdentifierImpl(const IdentifierSicht& sicht)
    : indices_(sicht.indices.begin(), sicht.indices.end()), name_(sicht.name), usbIndex_(sicht.usbIndex) {}

IdentifierImpl::IdentifierImpl(const IMetaDataValidierung* meta, const std::string& name,
                               std::int32_t usbIndex, std::int32_t ersterIndex)
    : IdentifierImpl(name, IndexListe(std::max<std::size_t>(getAnzahlIndices(meta, name), 1), 1), usbIndex) {
    indices_.front() = ersterIndex;
}

const std::string& IdentifierImpl::getNamensraum() const {
    static const std::string namensraum = "DEFAULT";
    return namensraum;
}

bool IdentifierImpl::passtAuf(const IdentifierSicht& konkret, const IMetaDataValidierung* meta) const {
    if (name_ != konkret.name || indices_.size() != konkret.indices.size() ||
        (usbIndex_ != kBeliebigerIndex && usbIndex_ != konkret.usbIndex)) {
        return false;
    }
    for (std::size_t ebene = 0; ebene < indices_.size(); ++ebene) {
        const std::int32_t soll = indices_[ebene];
        const std::int32_t ist = konkret.indices[ebene];
        const bool passt = soll == kBeliebigerIndex || soll == ist ||
                           (meta != nullptr && soll == 1 && ist == 0 && istEinmalig(*meta, name_, ebene));
        if (!passt) {
            return false;
        }
    }
    return true;
}

bool IdentifierImpl::operator==(const IdentifierImpl& anderer) const {
    return usbIndex_ == anderer.usbIndex_ && name_ == anderer.name_ && indices_ == anderer.indices_;
}

bool IdentifierImpl::operator<(const IdentifierImpl& anderer) const {
    return std::tie(name_, usbIndex_, indices_) <
           std::tie(anderer.name_, anderer.usbIndex_, anderer.indices_);
}

}  // namespace noktrarules_27_0
