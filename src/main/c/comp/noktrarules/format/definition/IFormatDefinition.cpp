#include "comp/noktrarules/format/definition/IFormatDefinition.h"

#include <algorithm>

namespace noktrarules_27_0 {

namespace {

constexpr auto kSchluessel = &std::pair<std::string_view, boost::any>::first;

}  // namespace

const boost::any& IFormatDefinition::getEigenschaft(const std::string& schluessel) const {
    const auto eintrag = std::ranges::find(eigenschaften_, schluessel, kSchluessel);
    return eintrag == eigenschaften_.end() ? leererWert_ : eintrag->second;
}

void IFormatDefinition::setEigenschaft(std::string_view schluessel, boost::any wert) {
    const auto eintrag = std::ranges::find(eigenschaften_, schluessel, kSchluessel);
    if (eintrag == eigenschaften_.end()) {
        eigenschaften_.emplace_back(schluessel, std::move(wert));
    } else {
        eintrag->second = std::move(wert);
    }
}

}  // namespace noktrarules_27_0
