/*
 * Provides a small validation run for tests of the controller, with made-up metadata, a simple
 * format and a rule supplied as a function. A test fills the public members, starts a full or
 * partial check and then reads the findings and the recorded calls. CheckCommand gets this object
 * as its validator and calls back into the private checkAll or check, which runs the rule. Results
 * and flags add up over several runs, so a fresh object is needed for a fresh start.
 */
#pragma once

#include <functional>

#include <gmock/gmock.h>

#include "comp/base/Concat.h"
#include "comp/noktrarules/control/messages/FormaleFehler.h"
#include "comp/noktrarules/control/run/CheckCommand.h"
#include "comp/noktrarules/control/run/MainValidatorController.h"
#include "comp/noktrarules/control/run/TestfallXml.h"
#include "comp/noktrarules/control/support/DatenImpl.h"
#include "comp/noktrarules/control/support/ErgebnisFacade.h"
#include "comp/noktrarules/format/definition/IFormatDefinition.h"

#include "support/FakeMetaData.h"
#include "support/RecordingLogger.h"

namespace noktrarules_27_0 {

inline constexpr std::int32_t kOhneUsb = kNichtVorhanden;

/// Rejects "falsch", takes "test" for a test identification number and puts internal values in brackets.
class Testformat : public IFormatDefinition {
public:
    // Any value other than the two special ones is valid, including the empty one.
    int pruefe(const FormalPruefungsKontext& kontext, const IMetaDataValidierung* /*meta*/) const override {
        if (kontext.getWert() == "falsch") {
            return meldeFormalenFehler("stringFalschesMuster", "Muster", kontext);
        }
        return kontext.getWert() == "test" ? meldeFormalenFehler("testIDNummer", "Test", kontext)
                                           : kFormalGueltig;
    }
    const boost::any& getEigenschaft(const std::string& /*schluessel*/) const override { return leererWert_; }
    std::string getNullWert(const IMetaDataValidierung* /*meta*/,
                            const DarstellungsInformation* /*darstellung*/) const override {
        return "0.00";
    }
    int getFormatTyp() const override { return 1; }
    // The brackets show which direction was taken: "5" becomes "(5)" on the way to the internal
    // form and stays "5" for display. The two directions are therefore not inverse.
    std::string konvertiere(const std::string& wert, const DarstellungsInformation& /*darstellung*/,
                            bool nachDarstellung, const IDefdatenSteuernummer* /*defdaten*/) const override {
        return nachDarstellung ? wert : "(" + wert + ")";
    }
};

/// Runs over a made-up data type with repeated rows and USBs, and with a single rule that the test writes.
class Testlauf : private IValidatorIntern {
public:
    using Texte = std::vector<std::string>;
    using Werte = std::vector<std::pair<IdentifierImpl, std::string>>;

    Testformat format;
    // The entries point to format in this same object, so a copied Testlauf would still refer to
    // the original's. Formlos deliberately has no format, and Ort is the entry with a maxUsb.
    support::FakeMetaData meta{{
        {"Name", "/V/Name", {2, 1}, &format},
        {"Betrag", "/V/Gruppe/Betrag", {2, 3, 5}, &format},
        {"Formlos", "/V/Formlos", {1, 1}},
        {"Ort", "/U/Ort", {1, 2}, &format, /*maxUsb=*/3},
    }};
    ValidierungsModus modus;
    ApplikationsBedingungen bedingungen;
    support::RecordingLogger logger;
    ErgebnisFacade ergebnis;
    // A test can point this at another sink. befunde() still reads ergebnis, so it then shows just
    // what is passed on to it.
    IErgebnis* senke = &ergebnis;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void(MainValidatorController&)> regel = [](MainValidatorController&) {};

    // Set before the rule starts, so it is true even if the rule throws.
    bool regelLief = false;
    std::vector<IdentifierImpl> musterDerTeilpruefung;

    void pruefeAlles(const Werte& werte) {
        // The temporary data lives until the end of this statement and so outlasts the whole
        // check.
        CheckCommand(this, modus, &meta, logger).checkAll(alsDaten(werte), bedingungen, *senke);
    }

    void pruefeNur(const std::vector<IdentifierImpl>& felder, const Werte& werte) {
        PIIdentifierMenge relevante;
        for (const IdentifierImpl& feld : felder) {
            // Stores addresses of the caller's elements, hence the loop by reference: a copy would
            // be gone after each pass.
            relevante.insert(&feld);
        }
        CheckCommand(this, modus, &meta, logger).check(alsDaten(werte), relevante, bedingungen, *senke);
    }

    /// "number field", for each finding.
    Texte befunde() const {
        Texte texte;
        for (const ErgebnisFacadeEintrag& eintrag : ergebnis.getEintraege()) {
            texte.push_back(alvo::concat(eintrag.regelNummer, ' ', formatiereIdentifier(eintrag.feld)));
        }
        return texte;
    }

private:
    static DatenImpl alsDaten(const Werte& werte) {
        DatenImpl daten;
        for (const auto& [feld, wert] : werte) {
            // If a field is listed twice, its first value counts, as DatenImpl keeps that one.
            daten.setWert(feld, wert);
        }
        return daten;
    }

    void checkAll(RuntimeController& controller, const ValidierungsModus& /*modus*/) override {
        regelLief = true;
        // The cast to a reference throws std::bad_cast if the run passes another kind of
        // controller.
        regel(dynamic_cast<MainValidatorController&>(controller));
    }

    // Keeps the fields in the order of their map keys, then takes the path of a full check so that
    // the rule runs here too.
    void check(RuntimeController& controller, const ValidierungsModus& laufModus,
               const std::map<std::string, IdentifierImpl>& relevanteFelder) override {
        for (const auto& eintrag : relevanteFelder) {
            musterDerTeilpruefung.push_back(eintrag.second);
        }
        checkAll(controller, laufModus);
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// IdentifierImpl.
inline void PrintTo(const IdentifierImpl& feld, std::ostream* out) {
    *out << feld.getName() << '@' << feld.getUsbIndex() << testing::PrintToString(feld.getIndices());
}

}  // namespace noktrarules_27_0
