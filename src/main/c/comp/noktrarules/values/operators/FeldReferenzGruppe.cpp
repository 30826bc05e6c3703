/*
 * Walks the instances of a field list in nested order: driver row, reference, row of the
 * reference. The first text supplies the driver rows and yields no instance itself; the others are
 * built when the walk reaches them, with their leading positions overwritten by the driver row.
 * The driver cursor, `position_` and `cursor_` hold the state of the walk, and `begrenze` resets
 * all three, so calling it midway starts over.
 */
#include "comp/noktrarules/values/operators/FeldReferenzGruppe.h"

#include <algorithm>
#include <stdexcept>

#include "comp/noktrarules/control/context/RuntimeKontext.h"

namespace noktrarules_27_0 {

namespace {

// Runs in the first member initializer, so an empty list throws here before the constructor calls
// `front()` on it. The result is only a view: the storage behind the list must outlive the group.
std::span<const ReferenzVorlage* const> ohneTreiber(const FeldListe& texte) {
    if (texte.getReferenzen().empty()) {
        throw std::out_of_range("invalid vector<T> subscript");
    }
    return texte.getReferenzen().subspan(1);
}

}  // namespace

FeldReferenzGruppe::FeldReferenzGruppe(const FeldListe& texte, const IndexListe& zeile)
    : referenzen_(ohneTreiber(texte)),
      zeile_(zeile.begin(), zeile.end()),
      treiber_(texte.getReferenzen().front()->indices.fuerZeile(zeile)),
      treiberCursor_(treiber_) {
    for (const ReferenzVorlage* referenz : referenzen_) {
        if (referenz->indices.getGrenzen().anzahlPositionen() < treiber_.anzahlPositionen()) {
            throw std::runtime_error("Das Feld '" + referenz->name +
                                     "' hat weniger Indices als seine Gruppe.");
        }
    }
}

bool FeldReferenzGruppe::einerNichtRelevant(const RuntimeKontext& kontext) const {
    return std::ranges::any_of(referenzen_, [&](const ReferenzVorlage* referenz) {
        return fuerTreiberzeile(*referenz).nichtRelevantFuerTeilpruefung(kontext);
    });
}

void FeldReferenzGruppe::begrenze(const RuntimeKontext& kontext, const IndexMaske& maske) {
    const std::size_t letzte = treiber_.anzahlPositionen() - 1;
    for (std::size_t position = 0; position < letzte; ++position) {
        // A set bit leaves the position free to vary; a position without one keeps its range.
        if (maske.istGesetzt(position)) {
            treiber_.begrenzeObergrenze(position, kontext.getMaxIndex(position));
        }
    }
    if (const std::optional<std::int32_t> grenze = obergrenzeDerLetzten(kontext, maske)) {
        treiber_.begrenzeObergrenze(letzte, *grenze);
    }
    treiber_.setzeFilterWennZuViele(&kontext.getRelevanteIndexkombinationen());
    kontext_ = &kontext;
    maske_ = maske;
    // Taken after the cuts and the filter, so that the walk starts on the first row of the final
    // ranges.
    treiberCursor_ = treiber_.begin();
    ladeZeile();
}

std::optional<IdentifierSicht> FeldReferenzGruppe::naechsteInstanz() {
    // The step past the previous instance waits until this call, because the view handed out then
    // still refers to `cursor_`.
    if (cursor_) {
        cursor_->weiter();
        if (!cursor_->isGueltig()) {
            cursor_.reset();
            ++position_;
        }
    }
    // Without references `position_` equals the size 0 in every row, so the loop uses up the
    // driver and nothing comes out. Two references of 2 rows each under 3 driver rows give 12
    // instances.
    while (treiberCursor_.isGueltig() && position_ == referenzen_.size()) {
        naechsteZeile();
    }
    if (!treiberCursor_.isGueltig()) {
        return std::nullopt;
    }
    const ReferenzVorlage& referenz = *referenzen_[position_];
    if (!cursor_) {
        cursor_.emplace(fuerTreiberzeile(referenz).getKombinationen());
    }
    return IdentifierSicht(referenz.name, cursor_->aktuell());
}

IdentifierImpl FeldReferenzGruppe::naechsterIdentifier() {
    const std::optional<IdentifierSicht> instanz = naechsteInstanz();
    return instanz ? IdentifierImpl(*instanz) : IdentifierImpl("", {}, kNichtVorhanden);
}

bool FeldReferenzGruppe::naechsteZeile() {
    treiberCursor_.weiter();
    ladeZeile();
    return treiberCursor_.isGueltig();
}

// One bound has to serve all references, so the larger one wins, and a single fixed kind means no
// bound. Example: a driver of 2 positions with references of 2 and 3 positions sets both flags;
// with a highest last index of 4 and a level maximum of 2 the result is 4.
std::optional<std::int32_t> FeldReferenzGruppe::obergrenzeDerLetzten(const RuntimeKontext& kontext,
                                                                     const IndexMaske& maske) const {
    const std::size_t letzte = treiber_.anzahlPositionen() - 1;
    bool zeilen = false;
    bool ebene = referenzen_.empty();
    for (const ReferenzVorlage* referenz : referenzen_) {
        const bool endetDort = letzte > 0 && referenz->indices.getGrenzen().anzahlPositionen() == letzte + 1;
        (endetDort ? zeilen : ebene) = true;
    }
    if ((zeilen && !maske.letzteGesetzt()) || (ebene && !maske.istGesetzt(letzte))) {
        return std::nullopt;
    }
    return std::max(zeilen ? kontext.getMaxLetzterIndex() : 0, ebene ? kontext.getMaxIndex(letzte) : 0);
}

FeldReferenz FeldReferenzGruppe::fuerTreiberzeile(const ReferenzVorlage& vorlage) const {
    FeldReferenz referenz(vorlage, alsSicht(zeile_));
    // Follows the construction from `zeile_`, which resolves "e", and precedes the cuts, which
    // start behind the driver's positions. Until `begrenze` has run, `kontext_` is null and the
    // ranges stay as written.
    referenz.setzeIndizes(treiberCursor_.aktuell());
    if (kontext_ != nullptr) {
        referenz.begrenze(*kontext_, maske_, treiber_.anzahlPositionen());
        referenz.begrenzeAufKombinationen(*kontext_);
    }
    return referenz;
}

void FeldReferenzGruppe::ladeZeile() {
    position_ = 0;
    cursor_.reset();
}

std::vector<FeldReferenzGruppe> zerlegeGruppen(const IndexListe& zeile, std::string_view text) {
    // Bound by reference because the groups keep views into these lists; a local copy would be
    // gone on return.
    const std::vector<FeldListe>& listen = FeldListe::gruppen(text);
    std::vector<FeldReferenzGruppe> gruppen;
    gruppen.reserve(listen.size());
    for (const FeldListe& liste : listen) {
        gruppen.emplace_back(liste, zeile);
    }
    return gruppen;
}

}  // namespace noktrarules_27_0
