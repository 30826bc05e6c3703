/*
 * Makes identifiers and the keys they are ordered by. The constructors and schluesselVon refuse
 * fewer than two indices, whereas operator== does not check and simply finds such an identifier
 * unequal.
 */
#include "comp/alvoqim2/data/QIMIdentifier.h"

#include <stdexcept>
#include <utility>

#include "comp/noktrarules/values/basic/NichtVorhanden.h"

namespace alvo::qim2 {

namespace {

void verlangeZweiIndizes(const rules::IndexListe& indices) {
    if (indices.size() < kMindestIndizes) {
        throw std::invalid_argument("Es sind immer mindestens zwei Indizes anzugeben");
    }
}

// The key holds references, so it must not outlive `feld`. Its parts stand in the same order as in
// getSchluessel, or the two could not be compared.
QIMIdentifier::Schluessel teileVon(const rules::IIdentifier& feld) {
    return {feld.getName(), feld.getUsbIndex(), feld.getIndices(), feld.getNamensraum()};
}

}  // namespace

QIMIdentifier::QIMIdentifier(std::string name, rules::IndexListe indices)
    : name_(std::move(name)),
      indices_(std::move(indices)),
      usbIndex_(rules::kNichtVorhanden),
      namensraum_("DEFAULT") {
    // The check reads the member, since the parameter has been moved from by now.
    verlangeZweiIndizes(indices_);
}

QIMIdentifier::QIMIdentifier(const rules::IIdentifier& anderer)
    : name_(anderer.getName()),
      indices_(anderer.getIndices()),
      usbIndex_(anderer.getUsbIndex()),
      namensraum_(anderer.getNamensraum()) {
    verlangeZweiIndizes(indices_);
}

QIMIdentifier::Schluessel QIMIdentifier::schluesselVon(const rules::IIdentifier& feld) {
    verlangeZweiIndizes(feld.getIndices());
    return teileVon(feld);
}

bool QIMIdentifier::operator==(const rules::IIdentifier& anderer) const {
    return getSchluessel() == teileVon(anderer);
}

// "/A/B" gives "B", and a name without "/" comes back whole.
std::string kurzerFeldname(const rules::IIdentifier& feld) {
    const std::string& name = feld.getName();
    const std::size_t trenner = name.rfind('/');
    return trenner == std::string::npos ? name : name.substr(trenner + 1);
}

}  // namespace alvo::qim2
