/*
 * Turns the field references of the rule tables into identifiers. A pattern parses its text once
 * and keeps -1 where a position is free; each later use copies its indices and fills the gaps from
 * a row that the caller supplies, so the pattern itself stays unchanged from row to row.
 */
#include "comp/noktrarules/meta/required/IdentifierMuster.h"

#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

IndexListe fuelleFreieIndices(IndexListe indices, const IndexListe& vorgabe) {
    // Both lengths bound the loop, so a short `vorgabe` leaves later free positions at -1: {-1, 5,
    // -1} with {7, 8} gives {7, 5, -1}.
    for (std::size_t position = 0; position < indices.size() && position < vorgabe.size(); ++position) {
        if (indices[position] == kFreierIndex) {
            indices[position] = vorgabe[position];
        }
    }
    return indices;
}

IdentifierMuster::IdentifierMuster(std::string_view text) {
    const std::vector<std::string> teile = split(text, '[');
    if (teile.size() < 2 || teile.size() > 3 || !teile[1].ends_with(']') || !teile.back().ends_with(']')) {
        throw std::runtime_error(alvo::concat("Ungültige Feldangabe '"_l9, text, "'."));
    }
    const auto ohneKlammer = [](std::string_view teil) { return teil.substr(0, teil.size() - 1); };
    name_ = teile.front();
    // The last bracket holds the indices in both forms; only a third part makes the middle one a
    // USB index.
    zerlegeIntListe(ohneKlammer(teile.back()), indices_);
    if (teile.size() == 3) {
        usbIndex_ = zuIntStrikt(ohneKlammer(teile[1]));
    }
}

std::set<std::int32_t> IdentifierMuster::getFreieIndexPositionen() const {
    std::set<std::int32_t> positionen;
    for (std::int32_t position = 0; position < std::ssize(indices_); ++position) {
        if (indices_[position] == kFreierIndex) {
            positionen.insert(position);
        }
    }
    return positionen;
}

IdentifierImpl IdentifierMuster::erzeugeIdentifierImpl(const IndexListe& indices,
                                                       std::int32_t usbIndex) const {
    const bool mitUsb = usbIndex_ == kFreierIndex && usbIndex != kBeliebigerIndex;
    return {name_, fuelleFreieIndices(indices_, indices), mitUsb ? usbIndex : kNichtVorhanden};
}

}  // namespace noktrarules_27_0
