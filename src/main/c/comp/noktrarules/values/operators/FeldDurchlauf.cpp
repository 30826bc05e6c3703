/*
 * Walks the instances that a field list names and looks each one up in the run. The constructor
 * and each step to another reference go through `beginneReferenz`, which narrows a reference and
 * opens a cursor on its rows, or leaves the cursor empty for a single fixed instance. The
 * remaining references are the end condition, so `aktuell` and `weiter` need at least one of them.
 */
#include "comp/noktrarules/values/operators/FeldDurchlauf.h"

#include "comp/noktrarules/control/context/RuntimeKontext.h"

namespace noktrarules_27_0 {

Instanz Instanz::von(const IdentifierSicht& identifier, const RuntimeController& controller) {
    const RuntimeKontext& kontext = *controller.getRuntimeKontext();
    const RuntimeKontext::Eintrag& eintrag = kontext.getEintrag(identifier);
    // A faulty entry is irrelevant in a full check too; the question of relevance arises only with
    // an active mask.
    if (eintrag.fehlerhaft || (controller.getIndexMaske().isAktiv() && !isRelevant(identifier, kontext))) {
        return nichtRelevant(identifier);
    }
    return {identifier, eintrag.hatWert ? kHatWert : kOhneWert, eintrag.wert};
}

Instanz Instanz::nichtRelevant(const IdentifierSicht& identifier) {
    return {identifier, kNichtRelevant, TEXT_NICHT_PRUEFUNGSRELEVANT.getWert()};
}

QIMRationalNumber Instanz::zahl() const {
    // Must come first, because `wert` then holds the marker text and not a number.
    if (!istRelevant()) {
        return ZAHL_NICHT_PRUEFUNGSRELEVANT;
    }
    return wert.empty() ? ZAHL_OFFEN : QIMRationalNumber(wert);
}

Zuschnitt alleZeilen(FeldReferenz& /*referenz*/, const RuntimeController& /*controller*/) {
    return Zuschnitt::Ganz;
}

Zuschnitt ersteZeile(FeldReferenz& referenz, const RuntimeController& /*controller*/) {
    referenz.setzeIndizes(referenz.getUntergrenzen());
    return Zuschnitt::Ganz;
}

Zuschnitt vorhandeneZeilen(FeldReferenz& referenz, const RuntimeController& controller) {
    return gekuerztWenn(controller.begrenzeReferenz(referenz, false));
}

Zuschnitt vorhandeneZeilenNachMaske(FeldReferenz& referenz, const RuntimeController& controller) {
    return gekuerztWenn(controller.begrenzeReferenz(referenz, true));
}

FeldDurchlauf::FeldDurchlauf(const RuntimeController& controller, IndexSicht zeile, const FeldListe& felder,
                             Eingrenzung eingrenzung)
    : controller_(controller), zeile_(zeile), referenzen_(felder.getReferenzen()), eingrenzung_(eingrenzung) {
    beginneReferenz();
}

Instanz FeldDurchlauf::aktuell() const {
    const ReferenzVorlage& referenz = *referenzen_.front();
    if (!cursor_) {
        // Without a cursor the bounds coincide, so the lower ones are the row itself.
        return Instanz::von({referenz.name, referenz.indices.getGrenzen().getUntergrenzen()}, controller_);
    }
    const IdentifierSicht identifier(referenz.name, cursor_->aktuell());
    // An irrelevant reference still yields each of its rows, but without a lookup.
    return zuschnitt_ == Zuschnitt::NichtRelevant ? Instanz::nichtRelevant(identifier)
                                                  : Instanz::von(identifier, controller_);
}

void FeldDurchlauf::weiter() {
    if (cursor_) {
        cursor_->weiter();
        if (cursor_->isGueltig()) {
            return;
        }
        // If the spent cursor stayed, a following fixed reference, for which `beginneReferenz`
        // sets nothing, would be read through it.
        cursor_.reset();
    }
    referenzen_ = referenzen_.subspan(1);
    beginneReferenz();
}

void FeldDurchlauf::beginneReferenz() {
    if (referenzen_.empty() || referenzen_.front()->indices.istFesteZeile()) {
        return;
    }
    FeldReferenz referenz(*referenzen_.front(), zeile_);
    zuschnitt_ = eingrenzung_(referenz, controller_);
    gekuerzt_ |= zuschnitt_ == Zuschnitt::Gekuerzt;
    // The cursor copies the bounds, so the local reference may end here.
    cursor_.emplace(referenz.getKombinationen());
}

}  // namespace noktrarules_27_0
