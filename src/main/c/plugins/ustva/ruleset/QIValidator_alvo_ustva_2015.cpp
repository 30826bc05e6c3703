/*
 * Runs the rules of the return against a set of data, either in full or for chosen fields. Both
 * entry points first make sure that meta data and rules exist, then start a CheckCommand inside a
 * guard that logs exceptions and rethrows them. With debug logging on, the result is wrapped and a
 * TestfallRecorder is kept alive around the run. The rules are built once per validator, while the
 * meta data is one instance for the whole process.
 */
#include "plugins/ustva/ruleset/QIValidator_alvo_ustva_2015.h"

#include "comp/base/Concat.h"
#include "comp/noktrarules/control/run/CheckCommand.h"
#include "comp/noktrarules/control/run/TestfallRecorder.h"
#include "plugins/ustva/ruleset/Meta_alvo_ustva_2015.h"
#include "plugins/ustva/ruleset/R_alvo_ustva_2015.h"

namespace alvo_ustva_2015 {

using namespace noktrarules_27_0;

namespace {

/// Logs what leaves `lauf` and passes it on.
template <typename Lauf>
void geschuetzt(std::string_view methode, ILogger& logger, Lauf lauf) {
    // With the method "checkAll", an entry starts with "Unerwarteter Fehler in
    // Validator_alvo_ustva_2015::checkAll(): ", followed by the text of the exception.
    constexpr std::string_view kValidator = " in Validator_alvo_ustva_2015::";
    try {
        lauf();
    } catch (const std::exception& fehler) {
        if (logger.isErrorEnabled()) {
            logger.error(alvo::concat("Unerwarteter Fehler", kValidator, methode, "(): ", fehler.what()));
        }
        // A bare throw passes on the original object; throwing fehler would cut it down to
        // std::exception.
        throw;
    } catch (...) {
        // Catches what does not derive from std::exception, so there is no text to log.
        if (logger.isErrorEnabled()) {
            logger.error(alvo::concat("Unbekannte exception", kValidator, methode, "()."));
        }
        throw;
    }
}

}  // namespace

QIValidator_alvo_ustva_2015::QIValidator_alvo_ustva_2015() = default;
// Defined here, where R_alvo_ustva_2015 is a complete type, as deleting the rules requires.
QIValidator_alvo_ustva_2015::~QIValidator_alvo_ustva_2015() = default;

void QIValidator_alvo_ustva_2015::checkAll(const IDaten& daten,
                                           const ApplikationsBedingungen& applikationsBedingungen,
                                           IErgebnis& ergebnis, const ValidierungsModus& modus,
                                           ILogger& logger) {
    initialisiere();
    // Without debug logging the caller's result is used directly, with neither wrapper nor
    // recorder.
    if (!logger.isDebugEnabled()) {
        return checkAllGeschuetzt(daten, applikationsBedingungen, ergebnis, modus, logger);
    }
    ErgebnisWrapper mitschrift(ergebnis);
    // A full check has no chosen fields, but the recorder expects a set. The flag vollpruefung
    // tells this case from a partial check with an empty set.
    const PIIdentifierMenge keineFelder;
    // Must be declared after the objects it is given and before the check. It is then destroyed
    // first, once the check has ended, even by an exception.
    const TestfallRecorder recorder(daten, mitschrift, keineFelder, applikationsBedingungen, modus, logger,
                                    metaDataValidierung_, /*vollpruefung=*/true);
    checkAllGeschuetzt(daten, applikationsBedingungen, mitschrift, modus, logger);
}

void QIValidator_alvo_ustva_2015::check(const IDaten& daten, const PIIdentifierMenge& relevanteFelder,
                                        const ApplikationsBedingungen& applikationsBedingungen,
                                        IErgebnis& ergebnis, const ValidierungsModus& modus,
                                        ILogger& logger) {
    initialisiere();
    if (!logger.isDebugEnabled()) {
        return checkGeschuetzt(daten, relevanteFelder, applikationsBedingungen, ergebnis, modus, logger);
    }
    ErgebnisWrapper mitschrift(ergebnis);
    const TestfallRecorder recorder(daten, mitschrift, relevanteFelder, applikationsBedingungen, modus,
                                    logger, metaDataValidierung_, /*vollpruefung=*/false);
    // Takes mitschrift and not ergebnis, so that the check reports to the same wrapper that the
    // recorder was given.
    checkGeschuetzt(daten, relevanteFelder, applikationsBedingungen, mitschrift, modus, logger);
}

const IMetaDatenartVZApp* QIValidator_alvo_ustva_2015::getMetaDaten() {
    // Needed because a caller may ask for the meta data before any check has run.
    initialisiere();
    return meta_;
}

boost::any QIValidator_alvo_ustva_2015::getParameter(const std::string& schluessel) const {
    // Needs no initialisiere, as the values come from a static table; this is why the method can
    // be const.
    return Meta_alvo_ustva_2015::getParameter(schluessel);
}

void QIValidator_alvo_ustva_2015::initialisiere() {
    // regeln_ doubles as the mark that everything is set up, so it must be assigned last. If an
    // earlier step throws, it stays null and the next call starts again.
    if (regeln_ == nullptr) {
        meta_ = Meta_alvo_ustva_2015::getInstanz();
        metaDataValidierung_ = meta_->getMetaDataValidierung();
        regeln_ = std::make_unique<R_alvo_ustva_2015>(meta_);
    }
}

void QIValidator_alvo_ustva_2015::checkAllGeschuetzt(const IDaten& daten,
                                                     const ApplikationsBedingungen& applikationsBedingungen,
                                                     IErgebnis& ergebnis, const ValidierungsModus& modus,
                                                     ILogger& logger) {
    // Capturing by reference is enough, since geschuetzt runs the lambda before it returns.
    geschuetzt("checkAll", logger, [&] {
        CheckCommand(regeln_.get(), modus, metaDataValidierung_, logger)
            .checkAll(daten, applikationsBedingungen, ergebnis);
    });
}

void QIValidator_alvo_ustva_2015::checkGeschuetzt(const IDaten& daten,
                                                  const PIIdentifierMenge& relevanteFelder,
                                                  const ApplikationsBedingungen& applikationsBedingungen,
                                                  IErgebnis& ergebnis, const ValidierungsModus& modus,
                                                  ILogger& logger) {
    // The name passed is that of the public method, so the log shows the call that the user of the
    // validator made.
    geschuetzt("check", logger, [&] {
        CheckCommand(regeln_.get(), modus, metaDataValidierung_, logger)
            .check(daten, relevanteFelder, applikationsBedingungen, ergebnis);
    });
}

}  // namespace alvo_ustva_2015
