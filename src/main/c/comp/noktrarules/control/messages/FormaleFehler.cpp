/*
 * Turns a formal finding into text and a return code. A template comes from one of two lookups,
 * the placeholders are filled from the context's store and value, and the finished text goes to
 * the sink as a value error. The reporting functions answer with a code derived from the key
 * alone, whether or not anything was reported.
 */
#include "comp/noktrarules/control/messages/FormaleFehler.h"

#include <memory>

#include "comp/base/Concat.h"
#include "comp/noktrarules/control/api/IDaten.h"
#include "comp/noktrarules/control/api/IErgebnis.h"
#include "comp/noktrarules/control/messages/FehlerLookup.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

// Both lookups are built on first use and live until the program ends, so the reference stays
// valid. The conditional binds to the base class without copying, which keeps the virtual calls on
// the chosen lookup.
const DefaultFehlerLookup& lookupFuer(const FormalPruefungsKontext& kontext) {
    static const DefaultFehlerLookup standard;
    static const PelmFehlerLookup pelm;
    return kontext.isPelmFehlertexte() ? pelm : standard;
}

// Compares the characters, not the pointers, so a key built at run time works too. Every key other
// than "testIDNummer" gives `kFormalFehlerhaft`.
std::int32_t antwortFuer(std::string_view key) {
    return key == IFormaleFehlerConstants::testIDNummer ? kFormalTestIdNummer : kFormalFehlerhaft;
}

}  // namespace

std::string getFormalenFehlerText(std::int32_t code, const FormalPruefungsKontext& kontext) {
    return lookupFuer(kontext).getFormalText(code);
}

std::string getVordefiniertFehlerText(std::string_view key, std::int32_t id,
                                      const FormalPruefungsKontext& kontext) {
    return lookupFuer(kontext).getVordefiniertText(key, id);
}

std::string feldPfad(const FormalPruefungsKontext& kontext) {
    return kontext.getDaten()->getFeldPfad(kontext.getIdentifier());
}

// Only the inner part is replaced, so the dollar signs of a template stay as marks: with the path
// A, "$<fieldName>$" becomes "$A$".
std::string ersetzeFeldname(std::string vorlage, const FormalPruefungsKontext& kontext) {
    return ersetzeAlle(std::move(vorlage), "<fieldName>", feldPfad(kontext));
}

// With the value 7 and the path A, "$Feld$: $Feld.Wert$" becomes "$A$: 7".
std::string ersetzeFeldWert(std::string vorlage, const FormalPruefungsKontext& kontext) {
    return ersetzeAlle(ersetzeAlle(std::move(vorlage), "$Feld.Wert$", kontext.getWert()), "$Feld$",
                       alvo::concat('$', feldPfad(kontext), '$'));
}

std::int32_t fuegeFormalenFehlerEin(IErgebnis* ergebnis, std::string_view key, const IIdentifier* identifier,
                                    const std::string& text, bool ohneMeldung) {
    // Without a report, neither `ergebnis` nor `identifier` is touched.
    if (!ohneMeldung) {
        const std::string regelName = IFormaleFehlerConstants::formalePruefung;
        const std::string regelNummer(key);
        // Both copies are held by smart pointers until the call, so the first is freed if the
        // second `clone` throws. `release` then leaves their ownership to the sink.
        std::unique_ptr<IIdentifier> feld(identifier->clone());
        std::unique_ptr<IIdentifier> feld2(identifier->clone());
        ergebnis->addFehler(regelName, regelNummer, feld.release(), feld2.release(), text, WERT_FEHLER);
    }
    return antwortFuer(key);
}

std::int32_t meldeFormalenFehler(std::string_view key, std::string vorlage,
                                 const FormalPruefungsKontext& kontext) {
    // Has to come before the name is filled in, because `feldPfad` dereferences the store.
    if (kontext.isOhneMeldung()) {
        return antwortFuer(key);
    }
    return fuegeFormalenFehlerEin(kontext.getErgebnis(), key, kontext.getIdentifier(),
                                  ersetzeFeldname(std::move(vorlage), kontext), false);
}

}  // namespace noktrarules_27_0
