#include "comp/noktrarules/format/display/DatumBereich.h"

#include <algorithm>
#include <stdexcept>

#include "comp/noktrarules/values/basic/NichtVorhanden.h"

namespace noktrarules_27_0 {

DatumBereich::DatumBereich(std::int32_t von, std::int32_t bis, const ValidationLogger& logger)
    : von_(von), bis_(bis), logger_(logger) {
    if (von == kNichtVorhanden || bis == kNichtVorhanden) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::ueberschneidet(const DatumBereich& anderer) const {
    return std::max(von_, anderer.von_) <= std::min(bis_, anderer.bis_);
}

bool DatumBereich::ueberschneidetEinen(const std::vector<DatumBereich>& andere) const {
    return std::ranges::any_of(andere,
                               [this](const DatumBereich& anderer) { return ueberschneidet(anderer); });
}

}  // namespace noktrarules_27_0
