#include "comp/alvoqim2/steps/QimValidator.h"

#include <memory>
#include <stdexcept>

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/adapters/DefdatenSteuernummerImpl.h"
#include "comp/alvoqim2/adapters/QimErgebnisAdapter.h"
#include "comp/alvoqim2/adapters/QimLoggerAdapter.h"
#include "comp/alvoqim2/data/MetaZugriff.h"
#include "comp/noktrarules/control/api/Exceptions.h"
#include "comp/noktrarules/control/mode/ValidierungsModus.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"

namespace alvo::qim2 {

namespace {

rules::Regelart regelartFuer(const iface::IVorgangsParameter& parameter) {
    if (!parameter.sollHinweiseLiefern()) {
        return rules::Regelart::FEHLER;
    }
    return parameter.sollFehlerLiefern() ? rules::Regelart::ALLE : rules::Regelart::HINWEIS;
}

/// False also when the meta data cannot tell.
bool istErsteSeiteFeld(rules::IQIValidator& validator, const std::string& name) {
    try {
        const rules::IMetaFeld* feld = sucheMetaFeld(*validator.getMetaDaten(), name);
        return feld != nullptr && getEigenschaft<bool>(*feld, rules::MetaFeld::KEY_ErsteSeiteFeld);
    } catch (const boost::bad_any_cast&) {
        return false;
    } catch (const std::runtime_error&) {
        return false;
    }
}

int codeFuer(const QimErgebnisAdapter& befunde) {
    const int fehler =
        befunde.getFehlerAnzahl(rules::WERT_FEHLER) + befunde.getFehlerAnzahl(rules::AUSLASSUNGS_FEHLER);
    if (fehler > 0) {
        log(Level::Info, "Es wurden ", fehler, " Plausibilisierungsfehler gefunden");
        return iface::kPlausibilitaetsfehler;
    }
    if (befunde.getHinweisAnzahl() > 0) {
        log(Level::Info, "Es wurden ", befunde.getHinweisAnzahl(), " Hinweise gefunden");
        return iface::kNurHinweise;
    }
    log(Level::Debug, "Beende Validierung: Keine Fehler gefunden");
    return iface::kOk;
}

}  // namespace

int QimValidator::process(const iface::IVorgangsParameter& parameter, QIMDaten& block,
                          const VerarbeitungsKontext& kontext, VorgangsErgebnis& ergebnis) const {
    // Without master data the rule set would let every tax number pass.
    if (verlangeDefdaten(kontext) == nullptr) {
        return iface::kInternerFehler;
    }
    const DefdatenSteuernummerImpl defdaten(kontext.getDefdaten());
    rules::ValidierungsModus modus;
    modus.defdatenSteuernummer = &defdaten;
    modus.pruefungsart = rules::Pruefungsart::gesamtPruefung;
    modus.regelart = regelartFuer(parameter);

    QimLoggerAdapter logger;
    QimErgebnisAdapter befunde(parameter, block, ergebnis);
    try {
        if (parameter.sollNurRelevanteFelderPruefen()) {
            validator_.check(block, getRelevanteFelder(block), applikationsBedingungen_, befunde, modus,
                             logger);
        } else {
            validator_.checkAll(block, applikationsBedingungen_, befunde, modus, logger);
        }
    } catch (const rules::ValidatorException& fehler) {
        log(Level::Error, "Aufruf des Validators scheiterte: ", fehler.what());
        return iface::kInternerFehler;
    }
    return codeFuer(befunde);
}

rules::PIIdentifierMenge QimValidator::getRelevanteFelder(const QIMDaten& block) const {
    rules::PIIdentifierMenge felder;
    for (const std::unique_ptr<rules::IDatenIterator> wert(block.createIterator()); wert->hasNext();
         wert->next()) {
        if (istErsteSeiteFeld(validator_, wert->getIdentifier()->getName())) {
            felder.insert(wert->getIdentifier());
        }
    }
    return felder;
}

}  // namespace alvo::qim2
