/*
 * Computes counts, highest indices, maxima, minima, sums and sums of products over the values of
 * repeated fields, and states how settled each result is. A cutting function such as zumZaehlen
 * narrows a field reference to the rows worth visiting, FeldDurchlauf walks the instances, and a
 * loop folds them into one number. An instance that is not relevant for the check ends the loop
 * with ZAHL_NICHT_PRUEFUNGSRELEVANT, whatever was gathered before. Empty instances and cut rows do
 * not end it, but can leave a number whose flags say that it may still change.
 */
#include <limits>

#include "comp/noktrarules/control/context/RuntimeKontext.h"
#include "comp/noktrarules/values/operators/BedingungsOperatorHelper.h"
#include "comp/noktrarules/values/operators/FeldDurchlauf.h"
#include "comp/noktrarules/values/operators/FeldReferenzGruppe.h"

namespace noktrarules_27_0 {

using BedingungsOperatorHelper::Combiner;
using BedingungsOperatorHelper::MaxWertCombiner;
using BedingungsOperatorHelper::MinWertCombiner;
using BedingungsOperatorHelper::SummeCombiner;

namespace {

// The false marks the count as relevant for the check. Only growth is passed on, since a field
// filled in later adds to a count.
QIMRationalNumber zaehlung(std::int64_t anzahl, bool kannGroesserWerden) {
    return QIMRationalNumber(RationalNumber(anzahl), false, kannGroesserWerden);
}

// Adds without signed overflow, which would be undefined behaviour, by moving a out of the way
// before adding b. With b = 5 and a = kMax - 1, a is lowered to kMax - 5 and the sum is kMax. For
// a negative b, a is raised so that the sum does not fall below -kMax; with the smallest int64 as
// b, -kMax - b is 1 and does not overflow either.
std::int64_t gesaettigteSumme(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    return b < 0 ? std::max(a, -kMax - b) + b : std::min(a, kMax - b) + b;
}

/// A count over several USBs means nothing while a partial check leaves one of them out.
Zuschnitt zumZaehlen(FeldReferenz& referenz, const RuntimeController& controller) {
    if (referenz.istUsbBereich() && controller.getRuntimeKontext()->isNichtAlleUsbsRelevant()) {
        return Zuschnitt::NichtRelevant;
    }
    return vorhandeneZeilenNachMaske(referenz, controller);
}

// Cuts for anzahl. Under an active mask the reference itself is asked first, so an irrelevant one
// is reported before its rows are looked at.
Zuschnitt zumZaehlenBelegterZeilen(FeldReferenz& referenz, const RuntimeController& controller) {
    const RuntimeKontext& kontext = *controller.getRuntimeKontext();
    if (controller.getIndexMaske().isAktiv() && referenz.nichtRelevantFuerTeilpruefung(kontext)) {
        return Zuschnitt::NichtRelevant;
    }
    const Zuschnitt zuschnitt = zumZaehlen(referenz, controller);
    // Changes the reference but not the returned value. anzahl does not depend on hearing of this
    // cut, because it compares the filled rows with the possible ones.
    referenz.begrenzeAufKombinationen(kontext);
    return zuschnitt;
}

// Cuts for aggregiere. The USB range goes first, because only if it was shortened must the field
// be relevant for all USBs.
Zuschnitt zumAggregieren(FeldReferenz& referenz, const RuntimeController& controller) {
    const RuntimeKontext& kontext = *controller.getRuntimeKontext();
    const bool usbsGekuerzt = referenz.begrenzeUsb(kontext);
    if (usbsGekuerzt && !kontext.istFuerAlleUsbRelevant(referenz.getName(), controller.getIndexMaske())) {
        return Zuschnitt::NichtRelevant;
    }
    // begrenzeReferenz stands on the left because it changes the reference; to the right of || it
    // would be skipped whenever the USB range had been cut.
    return gekuerztWenn(controller.begrenzeReferenz(referenz, true) || usbsGekuerzt);
}

// Counts the instances that istGleich accepts. With the values A, empty, A and a search for A the
// result is 2 and may grow, since the empty one could become a third A. With no empty instance and
// no cut, 2 is final.
template <typename Bedingung>
QIMRationalNumber zaehleGleiche(FeldDurchlauf durchlauf, Bedingung istGleich) {
    std::int64_t gleiche = 0;
    bool einesLeer = false;
    for (const Instanz& instanz : durchlauf) {
        if (!instanz.istRelevant()) {
            return ZAHL_NICHT_PRUEFUNGSRELEVANT;
        }
        einesLeer |= instanz.istLeer();
        // hatWert comes first so that istGleich is not asked about an instance without a value.
        gleiche += instanz.hatWert() && istGleich(instanz);
    }
    return zaehlung(gleiche, einesLeer || durchlauf.istGekuerzt());
}

}  // namespace

QIMRationalNumber RuntimeController::anzahl(const IndexListe& zeile, const FeldListe& felder) const {
    std::int64_t gefuellt = 0;
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, zumZaehlenBelegterZeilen)) {
        if (!instanz.istRelevant()) {
            return ZAHL_NICHT_PRUEFUNGSRELEVANT;
        }
        gefuellt += instanz.hatWert();
    }
    // The possible number comes from the templates in the list, not from the references that the
    // walk cuts. With 3 filled of 5 possible the count is 3 and may grow; with 5 of 5 it is final.
    std::int64_t moeglich = 0;
    for (const ReferenzVorlage* referenz : felder.getReferenzen()) {
        moeglich = gesaettigteSumme(moeglich, referenz->indices.getGrenzen().anzahl());
    }
    return zaehlung(gefuellt, gefuellt < moeglich);
}

// Counts rows of field groups rather than single fields: a row counts once as soon as one of its
// instances has a value.
QIMRationalNumber RuntimeController::anzahlWerte(const IndexListe& zeile, std::string_view gruppen) const {
    std::int64_t gefuellt = 0;
    std::int64_t moeglich = 0;
    for (FeldReferenzGruppe& gruppe : zerlegeGruppen(zeile, gruppen)) {
        if (indexMaske_.isAktiv() && gruppe.einerNichtRelevant(*kontext_)) {
            return ZAHL_NICHT_PRUEFUNGSRELEVANT;
        }
        // Taken before begrenze, so that rows cut off there still count as possible and keep the
        // result open.
        moeglich = gesaettigteSumme(moeglich, gruppe.anzahlZeilen());
        gruppe.begrenze(*kontext_, indexMaske_);
        while (const std::optional<IdentifierSicht> instanz = gruppe.naechsteInstanz()) {
            const WertStatus status = wertStatus(*instanz);
            if (status == kNichtRelevant) {
                return ZAHL_NICHT_PRUEFUNGSRELEVANT;
            }
            if (status == kHatWert) {
                ++gefuellt;
                // Leaves the row after its first value; otherwise a row with two filled fields
                // would count twice.
                gruppe.naechsteZeile();
            }
        }
    }
    return zaehlung(gefuellt, gefuellt < moeglich);
}

QIMRationalNumber RuntimeController::anzahlGleicherTexte(std::string_view text, const IndexListe& zeile,
                                                         const FeldListe& felder) const {
    return zaehleGleiche(FeldDurchlauf(*this, zeile, felder, zumZaehlen),
                         [&](const Instanz& instanz) { return instanz.wert == text; });
}

// The counterpart of anzahlGleicherTexte for numbers: compares instanz.zahl(), not the stored
// text.
QIMRationalNumber RuntimeController::anzahlGleicherZahlen(const QIMRationalNumber& zahl,
                                                          const IndexListe& zeile,
                                                          const FeldListe& felder) const {
    return zaehleGleiche(FeldDurchlauf(*this, zeile, felder, zumZaehlen),
                         [&](const Instanz& instanz) { return instanz.zahl() == zahl; });
}

// Works from the occupied indices without testing single instances for relevance, so it gives no
// count under an active mask. No possible number is compared here, hence the count is reported as
// able to grow.
QIMRationalNumber RuntimeController::anzahlFuerFeld(std::string_view name, std::int32_t usbIndex) const {
    return indexMaske_.isAktiv() ? ZAHL_NICHT_PRUEFUNGSRELEVANT
                                 : zaehlung(std::ssize(belegteIndices(name, usbIndex)), true);
}

QIMRationalNumber RuntimeController::anzahlGesamt() const {
    return indexMaske_.isAktiv() ? ZAHL_NICHT_PRUEFUNGSRELEVANT : zaehlung(kontext_->getAnzahlGesamt(), true);
}

// Compares the highest index holding a value with the highest index visited. For rows 1 to 5 with
// values in 2 and 3 the result is 3 and may grow; with a value in row 5 it is 5 and final. Without
// instances it is a final 0.
QIMRationalNumber RuntimeController::hoechsterBelegterIndex(const IndexListe& zeile,
                                                            const FeldListe& felder) const {
    std::int32_t belegt = 0;
    std::int32_t moeglich = 0;
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, alleZeilen)) {
        if (!instanz.istRelevant()) {
            return ZAHL_NICHT_PRUEFUNGSRELEVANT;
        }
        const std::int32_t index = letzterIndex(instanz.identifier);
        moeglich = std::max(moeglich, index);
        if (instanz.hatWert()) {
            belegt = std::max(belegt, index);
        }
    }
    return zaehlung(belegt, belegt < moeglich);
}

QIMRationalNumber RuntimeController::maxWert(const IndexListe& zeile, const FeldListe& felder) const {
    return aggregiere(zeile, felder, MaxWertCombiner());
}

QIMRationalNumber RuntimeController::minWert(const IndexListe& zeile, const FeldListe& felder) const {
    return aggregiere(zeile, felder, MinWertCombiner());
}

QIMRationalNumber RuntimeController::summe(const IndexListe& zeile, const FeldListe& felder) const {
    return aggregiere(zeile, felder, SummeCombiner());
}

// Shared by maxWert, minWert and summe, which differ only in the combiner. A list without
// instances and without a cut gives a plain 0.
QIMRationalNumber RuntimeController::aggregiere(const IndexListe& zeile, const FeldListe& felder,
                                                const Combiner& combiner) const {
    QIMRationalNumber ergebnis(0);
    bool keinWert = true;
    bool einesLeer = false;
    FeldDurchlauf durchlauf(*this, zeile, felder, zumAggregieren);
    for (const Instanz& instanz : durchlauf) {
        if (!instanz.istRelevant()) {
            return ZAHL_NICHT_PRUEFUNGSRELEVANT;
        }
        if (instanz.wert.empty()) {
            einesLeer = true;
        } else {
            // keinWert tells the combiner that ergebnis still holds the starting 0 and not a
            // value; a maximum of -5 and -3 must not be measured against that 0.
            ergebnis = combiner.combine(ergebnis, instanz.zahl(), keinWert);
            keinWert = false;
        }
    }
    if (!einesLeer && !durchlauf.istGekuerzt()) {
        return ergebnis;
    }
    // Before the first value the result can move both ways, as that value may have either sign.
    // Afterwards the combiner knows which directions a further value can push it.
    return QIMRationalNumber(ergebnis.getZahl(), false, keinWert || combiner.kannGroesserWerden(),
                             keinWert || combiner.kannKleinerWerden());
}

QIMRationalNumber RuntimeController::maxWertAusMenge(const ZahlMenge& zahlen) {
    return faltenMenge(zahlen, MaxWertCombiner());
}

QIMRationalNumber RuntimeController::minWertAusMenge(const ZahlMenge& zahlen) {
    return faltenMenge(zahlen, MinWertCombiner());
}

// An empty set gives 0. erster has the role that keinWert has in aggregiere.
QIMRationalNumber RuntimeController::faltenMenge(const ZahlMenge& zahlen, const Combiner& combiner) {
    QIMRationalNumber ergebnis(0);
    bool erster = true;
    for (const QIMRationalNumber& zahl : zahlen) {
        ergebnis = combiner.combine(ergebnis, zahl, erster);
        erster = false;
    }
    return ergebnis;
}

// Multiplies the first reference with the last, row by row, and adds up the products: 2, 3 and 4,
// 5 give 2*4 + 3*5 = 23. A single reference is paired with itself. The walk ends with the shorter
// side.
QIMRationalNumber RuntimeController::summeProdukte(const IndexListe& zeile, const FeldListe& felder) const {
    QIMRationalNumber ergebnis(0);
    std::optional<FeldReferenz> erste;
    std::optional<FeldReferenz> letzte;
    bool gekuerzt = false;
    for (const ReferenzVorlage* vorlage : felder.getReferenzen()) {
        gekuerzt |= begrenzeReferenz(letzte.emplace(*vorlage, zeile), true);
        // Copied after the limiting, so that erste carries the same cut as letzte.
        if (!erste) {
            erste = letzte;
        }
    }
    if (!erste) {
        return ergebnis;
    }

    IndexKombinationsIterator links(erste->getKombinationen());
    IndexKombinationsIterator rechts(letzte->getKombinationen());
    for (; links.isGueltig() && rechts.isGueltig(); links.weiter(), rechts.weiter()) {
        const Instanz a = Instanz::von({erste->getName(), links.aktuell()}, *this);
        const Instanz b = Instanz::von({letzte->getName(), rechts.aktuell()}, *this);
        if (!a.istRelevant() || !b.istRelevant()) {
            return ZAHL_NICHT_PRUEFUNGSRELEVANT;
        }
        ergebnis = ergebnis + a.zahl() * b.zahl();
    }
    // A row that was cut off could add a product of either sign, so both directions stay open.
    return gekuerzt ? QIMRationalNumber(ergebnis.getZahl(), false, true, true) : ergebnis;
}

}  // namespace noktrarules_27_0
