/*
 * Turns what a rule finds into entries of the sink and asks the application for its conditions. A
 * rule first names itself with `setAktuelleRegel`; that state then decides the name, the kind and
 * the USB handling of every report. The message methods expand their template and end in `melde`,
 * which translates the field to payload form, adds the finding and logs it. For a partial check,
 * `vorbereiten` must run before the rules, since the index mask also decides which fields a
 * condition gets to see.
 */
#include "comp/noktrarules/control/run/MainValidatorController.h"

#include <utility>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/api/Exceptions.h"
#include "comp/noktrarules/control/api/IErgebnis.h"
#include "comp/noktrarules/control/context/RuntimeKontext.h"
#include "comp/noktrarules/control/support/ValidationLogger.h"
#include "comp/noktrarules/meta/api/MetaDataHelper.h"

namespace noktrarules_27_0 {

namespace {

/// Owns the identifiers in its set.
struct EigeneIdentifier {
    EigeneIdentifier() = default;
    // A copy would delete the same identifiers a second time.
    EigeneIdentifier(const EigeneIdentifier&) = delete;
    EigeneIdentifier& operator=(const EigeneIdentifier&) = delete;

    ~EigeneIdentifier() {
        for (const PIIdentifier identifier : menge) {
            delete identifier;
        }
    }

    // Whatever is put in here is deleted with the object, so it must have been created with new
    // and belong to nobody else.
    PIIdentifierMenge menge;
};

ValidatorException validatorFehler(const IMetaDataValidierung& meta, const std::string& meldung) {
    return {meta.getAnwendung(), meta.getVZ(), meta.getDatenart(), meldung};
}

/// Clears the positions at which `feld` picks one of several possible indices.
void loescheFestgelegte(IndexMaske& maske, const IdentifierImpl& feld, const IMetaDataValidierung* meta) {
    const std::string& name = feld.getName();
    const IndexListe& indices = feld.getIndices();
    // Position 0 of the mask is the USB and position n + 1 the index at level n. The last index is
    // left out here because the row has its own maximum. With several choices at each level, {2,
    // any, 5} clears position 1 and the last one, but leaves position 2 set.
    for (std::size_t ebene = 0; ebene + 1 < indices.size(); ++ebene) {
        if (maske.istGesetzt(ebene + 1) && getMaxIndexAufEbene(meta, name, ebene) > 1 &&
            indices[ebene] != kBeliebigerIndex) {
            maske.loesche(ebene + 1);
        }
    }
    if (meta->getMaxZeile(name) > 1 && !indices.empty() && indices.back() != kBeliebigerIndex) {
        maske.loescheLetzte();
    }
    if (meta->getMaxUSB(name) != kNichtVorhanden && feld.getUsbIndex() != kBeliebigerIndex) {
        maske.loesche(0);
    }
}

}  // namespace

MainValidatorController::MainValidatorController(IErgebnis* ergebnis, RuntimeKontext* kontext,
                                                 ValidationLogger* logger, const ValidierungsModus* modus,
                                                 const IMetaDataValidierung* meta)
    : RuntimeController(ergebnis, kontext, logger, modus, meta) {}

void MainValidatorController::regelNichtAusgewertet(const std::string& grund) {
    getLogger()->regelNichtAusgewertet(aktuelleRegel_, grund);
}

void MainValidatorController::setAktuelleRegel(std::string_view name, std::int32_t regelart,
                                               bool usbUebersetzen) {
    // Copied into a string, so the caller's view need not outlive the call.
    aktuelleRegel_ = name;
    aktuelleRegelart_ = regelart;
    usbUebersetzen_ = usbUebersetzen;
}

void MainValidatorController::addMeldungFuerFeld(const std::string& feldName, const IndexListe& zeile,
                                                 const std::string& regelNummer, std::string_view vorlage) {
    addMeldungMitArt(feldName, zeile, regelNummer, WERT_FEHLER, vorlage);
}

void MainValidatorController::addMeldungMitArt(const std::string& feldName, const IndexListe& zeile,
                                               const std::string& regelNummer, int art,
                                               std::string_view vorlage) {
    addMeldung(IdentifierImpl(feldName, zeile, /*nurName=*/false), regelNummer, art, vorlage);
}

void MainValidatorController::addMeldung(const IdentifierImpl& feld, const std::string& regelNummer, int art,
                                         std::string_view vorlage) {
    // The template is expanded with the field in rule form; `melde` translates it only afterwards.
    melde(feld, regelNummer, art, expandiereMeldung(feld, vorlage));
}

void MainValidatorController::addAuswertungsfehler(const IdentifierImpl& feld, const std::string& regelNummer,
                                                   const std::exception& fehler) {
    // Goes straight to `melde`, so a "$" in the exception's text stays as it is. The kind of the
    // rule still applies: for a hint rule this arrives as a hint.
    melde(feld, regelNummer, WERT_FEHLER,
          alvo::concat("Es trat ein Fehler beim Auswerten der Datenprüfung auf: "_l9, fehler.what()));
}

Bedingungswert MainValidatorController::pruefeApplikationsbedingung(const std::string& name,
                                                                    const IdentifierImpl& feld) {
    const IdentifierImpl datenFeld = getRuntimeKontext()->getUebersetzung().uebersetzeZuDaten(feld);
    IApplikationsBed* bedingung = getRuntimeKontext()->getApplikationsBedingung(name);
    if (bedingung == nullptr) {
        const std::string meldung =
            alvo::concat("Applikationsbedingung '", name, "' für Regel '"_l9, aktuelleRegel_, "' fehlt");
        // This message names the data type itself.
        throw validatorFehler(*getMeta(), validatorFehler(*getMeta(), meldung).getText());
    }

    // Outside a partial check the condition gets this empty set. It is a named object so that the
    // reference below stays valid during the call.
    const PIIdentifierMenge keine;
    const PIIdentifierMenge& relevante =
        getIndexMaske().isAktiv() ? getRuntimeKontext()->getRelevanteIdentifier() : keine;
    // Deletes the identifiers on each way out, also when the condition throws.
    EigeneIdentifier fehlerhafte;
    getRuntimeKontext()->getFehlerhafteFelder(fehlerhafte.menge);
    try {
        const bool trifftZu = bedingung->pruefe(getRuntimeKontext()->getDaten(), datenFeld, relevante,
                                                fehlerhafte.menge, getLogger()->getLogger());
        return trifftZu ? FALSCH : WAHR;
    } catch (const std::exception& fehler) {
        // Whatever the condition throws leaves here as a `ValidatorException` with the names of
        // the condition and the rule.
        scheitereAnBedingung(name, alvo::concat("Exception: '", fehler.what(), "'."));
    } catch (...) {
        scheitereAnBedingung(name, "unbekannte Exception");
    }
}

void MainValidatorController::vorbereiten() {
    // Built apart and set at the end, so an exception on the way leaves the controller's mask as
    // it was. The fields can only clear positions: one field with a fixed index is enough, even if
    // another leaves it open.
    IndexMaske maske;
    initIndexMaske(maske);
    for (const IdentifierImpl& feld : getRuntimeKontext()->getRelevanteIdentifierRegelform()) {
        loescheFestgelegte(maske, feld, getMeta());
    }
    setIndexMaske(std::move(maske));
}

void MainValidatorController::melde(const IdentifierImpl& feld, const std::string& regelNummer, int art,
                                    const std::string& text) {
    const IdentifierImpl gemeldet = alsGemeldetesFeld(feld);
    const bool istFehler = aktuelleRegelart_ == kFehlerRegel;
    if (getLogger()->isDebugEnabled()) {
        getLogger()->debug(istFehler ? "Fuege Fehler ein" : "Fuege Hinweis ein");
    }
    // Both methods have the same signature, so one call serves both; it still dispatches virtually
    // to the actual sink.
    const auto add = istFehler ? &IErgebnis::addFehler : &IErgebnis::addHinweis;
    (getErgebnis()->*add)(aktuelleRegel_, regelNummer, gemeldet.clone(), gemeldet.clone(), text, art);
    getLogger()->regelFeuert(aktuelleRegel_, &gemeldet, getRuntimeKontext()->getDaten());
}

IdentifierImpl MainValidatorController::alsGemeldetesFeld(const IdentifierImpl& feld) const {
    IdentifierImpl gemeldet = getRuntimeKontext()->getUebersetzung().uebersetzeZuDaten(feld);
    // The translation also changes the USB index, so the rule's own one is put back. Field
    // references in message texts pass through here too and thus match the reported field.
    if (!usbUebersetzen_) {
        gemeldet.setUsbIndex(feld.getUsbIndex());
    }
    return gemeldet;
}

void MainValidatorController::scheitereAnBedingung(const std::string& name, std::string_view wie) {
    const std::string meldung =
        alvo::concat("Applikationsbedingung '", name, "' in Regel '", aktuelleRegel_, "' wirft ", wie);
    // The log level decides only about the log entry; the exception is thrown in either case.
    if (getLogger()->isErrorEnabled()) {
        getLogger()->error(meldung);
    }
    throw validatorFehler(*getMeta(), meldung);
}

}  // namespace noktrarules_27_0
