/*
 * Runs a validation, either of everything or of selected fields. Both entry points put the
 * conditions and the data into the shared context, then run the formal check, and only if the mode
 * allows it the rules, through a controller built for that run. The partial run also narrows the
 * formal check to the known fields and hands the rules one index pattern per field name. The
 * counters and flags of the formal check decide whether the rules follow.
 */
#include "comp/noktrarules/control/run/CheckCommand.h"

#include <utility>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/run/MainValidatorController.h"
#include "comp/noktrarules/meta/api/MetaDataHelper.h"

namespace noktrarules_27_0 {

namespace {

// Counts distinct indices, not fields. With `maxUsb` 3, the indices 1, 2, 3 cover everything,
// while 1, 1, 3 are only two. A single field with the open index is enough by itself.
bool deckenAlleUsbsAb(const std::set<IdentifierImpl>& relevante, std::int32_t maxUsb) {
    std::set<std::int32_t> usbs;
    for (const IdentifierImpl& feld : relevante) {
        usbs.insert(feld.getUsbIndex());
    }
    return usbs.contains(kBeliebigerIndex) || std::cmp_equal(usbs.size(), maxUsb);
}

/// Opens every position of `muster` in which `feld` differs.
void erweitere(IdentifierImpl& muster, const IdentifierImpl& feld) {
    IndexListe indices = muster.getIndices();
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // A position missing from the shorter `feld` counts as different. The indices 1, 2 and 1,
        // 3 give 1, any; a position once opened stays open.
        if (i >= feld.getIndices().size() || indices[i] != feld.getIndices()[i]) {
            indices[i] = kBeliebigerIndex;
        }
    }
    muster.setIndices(indices);
    if (muster.getUsbIndex() != feld.getUsbIndex()) {
        muster.setUsbIndex(kBeliebigerIndex);
    }
}

// The pattern may cover more than was asked for: 1, 2 and 2, 1 give any, any, which also matches
// 1, 1. It never covers less in the positions it has.
std::map<std::string, IdentifierImpl> einMusterJeFeld(const std::set<IdentifierImpl>& relevante) {
    std::map<std::string, IdentifierImpl> muster;
    for (const IdentifierImpl& feld : relevante) {
        if (const auto [eintrag, istNeu] = muster.try_emplace(feld.getName(), feld); !istNeu) {
            erweitere(eintrag->second, feld);
        }
    }
    return muster;
}

}  // namespace

// `meta` is dereferenced here and must not be null. The logger is kept by address and has to
// outlive the command.
CheckCommand::CheckCommand(IValidatorIntern* regeln, const ValidierungsModus& modus,
                           const IMetaDataValidierung* meta, ILogger& logger)
    : kontext_(meta),
      darstellung_(meta->getDezimaltrenner(), modus.darstellungsInformation, meta->getVZJahr()),
      regeln_(regeln),
      modus_(modus),
      fehlerMelden_(modus.regelart != Regelart::HINWEIS),
      meta_(meta),
      logger_(&logger) {}

void CheckCommand::checkAll(const IDaten& daten, const ApplikationsBedingungen& applikationsBedingungen,
                            IErgebnis& ergebnis) {
    const Zeitstempel start = logger_.jetzt();
    kontext_.setApplikationsBedingungen(applikationsBedingungen);
    // Only the address is kept, so `daten` must live as long as the context is used.
    kontext_.setDaten(&daten);
    pruefeAlleRegeln(ergebnis);
    logger_.logDauer("Die Validierung der neuen Schnittstelle benötigt "_l9, start);
}

void CheckCommand::check(const IDaten& daten, const PIIdentifierMenge& relevanteFelder,
                         const ApplikationsBedingungen& applikationsBedingungen, IErgebnis& ergebnis) {
    const Zeitstempel start = logger_.jetzt();
    kontext_.setApplikationsBedingungen(applikationsBedingungen);
    kontext_.setDaten(&daten);
    pruefeRelevanteRegeln(relevanteFelder, ergebnis);
    logger_.logDauer("Die Teilvalidierung der neuen Schnittstelle benötigt "_l9, start);
}

void CheckCommand::pruefeAlleRegeln(IErgebnis& ergebnis) {
    pruefeFormalAlle(ergebnis);
    if (!weiterNachFormalPruefung(ergebnis)) {
        return;
    }
    MainValidatorController controller(&ergebnis, &kontext_, &logger_, &modus_, meta_);
    logger_.info("Starte alleRegeln");
    // Gets the controller by reference, which in turn points to the context and the result of this
    // run.
    regeln_->checkAll(controller, modus_);
}

void CheckCommand::pruefeRelevanteRegeln(const PIIdentifierMenge& relevanteFelder, IErgebnis& ergebnis) {
    kontext_.setRelevanteIdentifier(relevanteFelder);
    const std::set<IdentifierImpl> einschraenkung = bildeEinschraenkung(relevanteFelder);
    pruefeFormalAlle(ergebnis, einschraenkung);
    // Spares counting the errors and building the text when nobody reads it.
    if (logger_.isInfoEnabled()) {
        logger_.info(alvo::concat("Ende der formalen Überprüfung für relevante Felder - "_l9,
                                  ergebnis.getFehlerAnzahl(WERT_FEHLER), " Fehler gefunden."));
    }
    if (!weiterNachFormalPruefung(ergebnis)) {
        return;
    }
    // Must precede the call of `check` below, which builds its patterns from the rule form stored
    // here.
    setzeRelevante(einschraenkung);
    MainValidatorController controller(&ergebnis, &kontext_, &logger_, &modus_, meta_);
    controller.vorbereiten();
    regeln_->check(controller, modus_, einMusterJeFeld(kontext_.getRelevanteIdentifierRegelform()));
}

// Whether the rules run after the formal check. With the stopping mode, 3 value errors of which 2
// are test identification numbers stop the run (3 > 2), while 2 of 2 let it go on. A set
// `formalerFehlerGemeldet_` stops it whatever the count. The purely formal mode ends here even
// without errors.
bool CheckCommand::weiterNachFormalPruefung(const IErgebnis& ergebnis) {
    if (modus_.pruefungsart == Pruefungsart::nurFormalOhnePflichtFeldPruefung) {
        logInfo("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
        return false;
    }
    // The count alone is not enough: a sink may drop the reports of test identification numbers.
    if (modus_.pruefungsart == Pruefungsart::gesamtPruefungMitAbbruchBeiFormalenFehlern &&
        (formalerFehlerGemeldet_ || ergebnis.getFehlerAnzahl(WERT_FEHLER) > anzahlTestIdNummern_)) {
        logInfo("Ende der Plausibilitätsprüfung, da Fehlern in der formalen Prüfung"_l9);
        return false;
    }
    return true;
}

// Unknown fields are noted in the context and left out, so they do not end the run. Fields that
// convert to equal identifiers merge in the set.
std::set<IdentifierImpl> CheckCommand::bildeEinschraenkung(const PIIdentifierMenge& relevanteFelder) {
    std::set<IdentifierImpl> einschraenkung;
    for (const PIIdentifier feld : relevanteFelder) {
        if (isFeldDefiniert(meta_, feld->getName())) {
            einschraenkung.insert(erzeugeIdentifierFuerMeta(*feld, meta_));
        } else {
            kontext_.addUnbekanntesFeld(*feld);
        }
    }
    return einschraenkung;
}

void CheckCommand::setzeRelevante(const std::set<IdentifierImpl>& einschraenkung) {
    std::set<IdentifierImpl> regelform;
    kontext_.getUebersetzung().uebersetzeRelevante(einschraenkung, regelform);
    // Without a seen index there is no maximum to compare with, and the flag in the context stays
    // as it was.
    if (maxUsb_ != kKeinUsbGesehen) {
        kontext_.setNichtAlleUsbsRelevant(!deckenAlleUsbsAb(regelform, maxUsb_));
    }
    // Moved last, because the coverage test above still reads the set.
    kontext_.setRelevanteIdentifierRegelform(std::move(regelform));
}

void CheckCommand::logInfo(const char* text) {
    if (logger_.isInfoEnabled()) {
        logger_.info(text);
    }
}

}  // namespace noktrarules_27_0
