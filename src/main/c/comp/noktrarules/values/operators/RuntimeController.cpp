/*
 * Answers questions about one run from the borrowed context: how far indices go, which rows exist
 * and what an instance holds. Value queries share one path, `Instanz::von`, which resolves a field
 * to status and text, and each accessor picks its part. Position 0 of a row is the USB index,
 * while an identifier keeps that index apart from its others; several methods here convert between
 * the two layouts.
 */
#include "comp/noktrarules/values/operators/RuntimeController.h"

#include "comp/noktrarules/control/context/RuntimeKontext.h"
#include "comp/noktrarules/format/definition/FormatDefinitionZahl.h"
#include "comp/noktrarules/values/identifier/IndexVorlage.h"
#include "comp/noktrarules/values/operators/FeldDurchlauf.h"

namespace noktrarules_27_0 {

namespace {

// Counts levels without the USB position, so the shortest mask has 3 bits.
constexpr std::size_t kMindestEbenenDerMaske = 2;

}  // namespace

std::int32_t RuntimeController::getMaxUsbIndex() const {
    return kontext_->getMaxIndex(0);
}

std::int32_t RuntimeController::getMaxIndexAusListe(std::size_t ebene) const {
    return kontext_->getMaxIndexAusListe(ebene);
}

std::int32_t RuntimeController::getMaxLetzterIndex() const {
    return kontext_->getMaxLetzterIndex();
}

void RuntimeController::initIndexMaske(IndexMaske& maske) const {
    std::size_t ebenen = kMindestEbenenDerMaske;
    for (const IdentifierImpl& identifier : kontext_->getRelevanteIdentifierRegelform()) {
        ebenen = std::max(ebenen, identifier.getIndices().size());
    }
    // The indices of an identifier leave out the USB index, hence one more bit. A longest
    // identifier with 4 indices gives a mask of 5.
    maske = IndexMaske(ebenen + 1);
}

bool RuntimeController::pruefeUsbIndexFelder() {
    if (!kontext_->getUebersetzung().hatUngueltigenUsbIndex()) {
        return true;
    }
    regelNichtAusgewertet(
        "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
    return false;
}

// Each token is resolved at its own position, and the first becomes the USB index. With the row
// {1, 5}, "A@3@e@2" collects {3, 5, 2}: "e" is at position 1 and takes 5. The result has USB index
// 3 and indices {5, 2}. At least one token is needed, since the rest is copied from the second on.
IdentifierImpl RuntimeController::erzeugeIdentifier(const IndexListe& zeile, std::string_view text) {
    const std::string_view name = text.substr(0, text.find('@'));
    KurzeIndexListe eigeneZeile;
    for (std::string_view rest = text.substr(name.size()); !rest.empty();) {
        rest.remove_prefix(1);
        const std::string_view token = rest.substr(0, rest.find('@'));
        eigeneZeile.push_back(token == kTokenAktuelleZeile ? indexAn(zeile, eigeneZeile.size())
                                                           : liesIndex(token));
        rest.remove_prefix(token.size());
    }
    const std::int32_t usbIndex = indexAn(alsSicht(eigeneZeile), 0);
    return {std::string(name), IndexListe(eigeneZeile.begin() + 1, eigeneZeile.end()), usbIndex};
}

// Positions before `start` keep the value of the row, later ones run from 1 to their maximum, and
// the last is free whatever `start` is. For the row {2, 3, 4} and `start` 1, with a list maximum
// of 5 and a highest last index of 6, the bounds are {2, 1, 1} and {2, 5, 6}.
IndexKombinationen RuntimeController::erzeugeKombinationenAb(const IndexListe& zeile,
                                                             std::size_t start) const {
    // Rejects an empty row, on which `back()` below would be undefined.
    pruefeIndexPosition(zeile, 0);
    IndexListe untergrenzen = zeile;
    IndexListe obergrenzen = zeile;
    for (std::size_t position = start; position + 1 < zeile.size(); ++position) {
        untergrenzen[position] = 1;
        // List levels count from the position after the USB index; the case for 0 also keeps
        // `position - 1` from wrapping around.
        obergrenzen[position] = position == 0 ? 1 : getMaxIndexAusListe(position - 1);
    }
    untergrenzen.back() = 1;
    obergrenzen.back() = getMaxLetzterIndex();
    return {untergrenzen, obergrenzen, &kontext_->getRelevanteIndexkombinationen()};
}

bool RuntimeController::begrenzeReferenz(FeldReferenz& referenz, bool mitMaske) const {
    // An empty mask fixes no position, so every range may be cut.
    const IndexMaske allesFrei;
    return referenz.begrenze(*kontext_, mitMaske ? indexMaske_ : allesFrei, 0);
}

bool RuntimeController::istZahlReferenz(const FeldReferenz& referenz) const {
    return isZahlFeld(meta_, referenz.getName());
}

WertStatus RuntimeController::wertStatus(const IdentifierSicht& feld) const {
    return Instanz::von(feld, *this).status;
}

const std::string& RuntimeController::getWertText(const IdentifierSicht& feld) const {
    return Instanz::von(feld, *this).wert;
}

QIMString RuntimeController::getString(const IdentifierSicht& feld) const {
    const Instanz instanz = Instanz::von(feld, *this);
    // Has to come before the test for empty text, because an instance that is not relevant has an
    // empty text too and would pass for an open one.
    if (!instanz.istRelevant()) {
        return TEXT_NICHT_PRUEFUNGSRELEVANT;
    }
    return instanz.wert.empty() ? TEXT_OFFEN : QIMString(instanz.wert, false, false);
}

QIMRationalNumber RuntimeController::getZahl(const IdentifierSicht& feld) const {
    return Instanz::von(feld, *this).zahl();
}

// Collects the first index of each row, and the set merges repeats: rows {2, 1}, {2, 3} and {4, 1}
// give {2, 4}. An unknown name or a USB without values gives an empty set, and `contains` guards
// `at`, which would throw.
std::set<std::int32_t> RuntimeController::belegteIndices(std::string_view name, std::int32_t usbIndex) const {
    std::set<std::int32_t> indices;
    const RuntimeKontext::BelegteZeilen* zeilen = kontext_->findeFeldWerte(name);
    if (zeilen != nullptr && zeilen->contains(usbIndex)) {
        for (const IndexListe& liste : zeilen->at(usbIndex)) {
            indices.insert(indexAn(liste, 0));
        }
    }
    return indices;
}

}  // namespace noktrarules_27_0
