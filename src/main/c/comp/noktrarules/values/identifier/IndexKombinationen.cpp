/*
 * Keeps a lower and an upper index bound per position and steps through the rows between them.
 * Callers narrow the bounds first and then take a cursor with `begin`. The cursor copies the
 * bounds and the filter pointer, so later narrowing does not reach a walk already begun, while the
 * filter itself is borrowed and has to outlive the cursor. `weiter` finds the next row and asks
 * `passtFilter` about each candidate, so whole branches without values are left out.
 */
#include "comp/noktrarules/values/identifier/IndexKombinationen.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "comp/noktrarules/values/identifier/IdentifierHelper.h"
#include "comp/noktrarules/values/identifier/RelevanteIndexkombinationen.h"

namespace noktrarules_27_0 {

namespace {

// Dividing the limit keeps the test itself from overflowing, and the sign of the product survives
// saturation.
std::int64_t gesaettigtesProdukt(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    if (b != 0 && std::abs(a) > kMax / std::abs(b)) {
        return (a < 0) == (b < 0) ? kMax : -kMax;
    }
    return a * b;
}

}  // namespace

IndexKombinationen::IndexKombinationen(const IndexListe& untergrenzen, const IndexListe& obergrenzen,
                                       const RelevanteIndexkombinationen* filter)
    : untergrenzen_(untergrenzen.begin(), untergrenzen.end()),
      obergrenzen_(obergrenzen.begin(), obergrenzen.end()),
      filter_(filter) {
    if (untergrenzen.size() != obergrenzen.size()) {
        throw std::runtime_error("Unter- und Obergrenzen der Indexkombinationen sind verschieden lang.");
    }
}

IndexKombinationsIterator IndexKombinationen::begin() const {
    return IndexKombinationsIterator(*this);
}

std::int64_t IndexKombinationen::anzahl() const {
    std::int64_t zeilen = 1;
    for (std::size_t position = 0; position < anzahlPositionen(); ++position) {
        if (breite(position) != 1) {
            zeilen = gesaettigtesProdukt(zeilen, breite(position));
        }
    }
    return zeilen;
}

bool IndexKombinationen::zuViele() const {
    std::int64_t zeilen = 1;
    // Stops once the limit is passed: 1-9, 1-9 and 1-2 give 9, 81, 162. Before each step the
    // product is at most 100 and a width at most 2^32, so this cannot overflow.
    for (std::size_t position = 0; position < anzahlPositionen() && zeilen <= MAX_KOMBINATIONEN; ++position) {
        zeilen *= std::max<std::int64_t>(breite(position), 1);
    }
    return zeilen > MAX_KOMBINATIONEN;
}

std::int32_t IndexKombinationen::getUsbUntergrenze() const {
    return indexAn(getUntergrenzen(), 0);
}

std::int32_t IndexKombinationen::getUsbObergrenze() const {
    return indexAn(getObergrenzen(), 0);
}

void IndexKombinationen::setzeUntergrenze(std::size_t position, std::int32_t wert) {
    pruefeIndexPosition(getUntergrenzen(), position);
    untergrenzen_[position] = wert;
}

void IndexKombinationen::setzeObergrenze(std::size_t position, std::int32_t wert) {
    // Both lists have had the same length since the constructor, so checking against one covers
    // the other.
    pruefeIndexPosition(getUntergrenzen(), position);
    obergrenzen_[position] = wert;
}

bool IndexKombinationen::begrenzeObergrenze(std::size_t position, std::int32_t wert) {
    pruefeIndexPosition(getUntergrenzen(), position);
    if (untergrenzen_[position] == obergrenzen_[position] || wert >= obergrenzen_[position]) {
        return false;
    }
    // Keeps at least the first row: 4-9 limited to 2 becomes 4-4.
    obergrenzen_[position] = std::max(wert, untergrenzen_[position]);
    return true;
}

bool IndexKombinationen::fixiere(std::size_t position, std::int32_t wert) {
    if (wert == kBeliebigerIndex) {
        return true;
    }
    pruefeIndexPosition(getUntergrenzen(), position);
    // Tested before writing, so a refused value leaves the bounds as they were.
    if (wert < untergrenzen_[position] || wert > obergrenzen_[position]) {
        return false;
    }
    untergrenzen_[position] = obergrenzen_[position] = wert;
    return true;
}

// `ebene + 1` skips the USB position. When a later index is refused, the levels before it stay
// fixed.
bool IndexKombinationen::fixiere(const IndexListe& indices) {
    for (std::size_t ebene = 0; ebene < indices.size(); ++ebene) {
        if (!fixiere(ebene + 1, indices[ebene])) {
            return false;
        }
    }
    return true;
}

bool IndexKombinationen::setzeFilterWennZuViele(const RelevanteIndexkombinationen* filter) {
    if (!zuViele()) {
        return false;
    }
    filter_ = filter;
    return true;
}

std::int64_t IndexKombinationen::breite(std::size_t position) const {
    // Widened before subtracting, because the full 32-bit range has 2^32 values.
    return std::int64_t{obergrenzen_[position]} - untergrenzen_[position] + 1;
}

IndexListe IndexKombinationsIterator::next() {
    IndexListe zeile(aktuell().begin(), aktuell().end());
    weiter();
    return zeile;
}

void IndexKombinationsIterator::weiter() {
    // From the last position forward, the first one that can still grow wins; exhausted ones fall
    // back to their lower bound. With bounds 1-2 and 1-3, row 1,3 is followed by 2,1.
    for (std::size_t position = aktuell_.size(); position-- > 0;) {
        while (aktuell_[position] < grenzen_.obergrenzen_[position]) {
            ++aktuell_[position];
            if (passtFilter(aktuell(), position)) {
                return;
            }
        }
        if (position > 0) {
            aktuell_[position] = grenzen_.untergrenzen_[position];
        }
    }
    gueltig_ = false;
}

bool IndexKombinationsIterator::passtFilter(IndexSicht zeile, std::size_t letztePosition) const {
    if (grenzen_.filter_ == nullptr) {
        return true;
    }
    // Must come before `first`, whose behaviour is undefined for a count beyond the row.
    pruefeIndexPosition(zeile, letztePosition);
    return grenzen_.filter_->enthaelt(zeile.first(letztePosition + 1));
}

}  // namespace noktrarules_27_0
