/*
 * Checks and converts identifiers by passing them to a verifier chosen by the type name. A check
 * first brings a tax number into its internal form if the settings ask for it, then lets the
 * verifier judge, and finally turns the verifier's error number into a key and a text. Conversion
 * uses the same verifier but drops its message. The type name steers everything: the verifier, the
 * key, and the special treatment of tax numbers, identification numbers and e-mail addresses.
 */
#include "comp/noktrarules/format/definition/FormatDefinitionVordefiniert.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/messages/FormaleFehler.h"
#include "comp/noktrarules/format/definition/Laengenpruefung.h"
#include "comp/noktrarules/format/display/DarstellungsInformation.h"
#include "comp/noktrarules/format/verifier/FeldtypNamen.h"
#include "comp/noktrarules/format/verifier/FeldtypVordefiniertFactory.h"
#include "comp/noktrarules/meta/api/IMetaFeld.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

using Keys = IFormaleFehlerConstants;

struct FehlerSchluessel {
    std::string_view typName;
    std::string_view key;
};

// Gives each type the key under which its errors are reported. A type without an entry makes the
// error path throw, so a new type needs a line here; the order does not matter.
constexpr FehlerSchluessel kFehlerSchluessel[] = {
    {kTypIdNr, Keys::ungueltigeIDNummer},
    {kTypSteuernummer, Keys::ungueltigeSteuernummer},
    {kTypBundesfinanzamtsnummer, Keys::ungueltigeBundesfinanzamtsnummer},
    {kTypLaenderkuerzel, Keys::ungueltigesLaenderkuerzel},
    {kTypUStIdNr, Keys::ungueltigeUStIDNr},
    {kTypBundessteuernummer, Keys::ungueltigeBundessteuernummer},
    {kTypEMail, Keys::ungueltigeEmail},
    {kTypIban, Keys::ungueltigeIBAN},
    {kTypBic, Keys::ungueltigeBIC},
    {kTypDatumMMJJ, Keys::ungueltigesDatumMMJJ},
    {kTypDatumTTMMJJ, Keys::ungueltigesDatumTTMMJJ},
    {kTypDeutscheUStIdNr, Keys::ungueltigeDeutscheUStIDNr},
    {kTypVerfahrenskennung, Keys::ungueltigeVerfahrenskennung},
    {kTypRegistrierungsnummer, Keys::ungueltigeRegistrierungsnummer},
};

// Called only when an error is to be reported; a valid value does not get here.
std::string_view getFehlerSchluessel(std::string_view typName) {
    const FehlerSchluessel* eintrag =
        std::ranges::find(kFehlerSchluessel, typName, &FehlerSchluessel::typName);
    if (eintrag == std::end(kFehlerSchluessel)) {
        throw std::runtime_error("FeldtypName nicht untersützt!"_l9);
    }
    if (istNull(eintrag->key)) {
        throw std::runtime_error(
            alvo::concat("Der vordefinierte Feldtyp '", typName, "' wird nicht unterstützt."_l9));
    }
    return eintrag->key;
}

// The two types that have a display form of their own; the others are not converted.
bool istSteuernummer(std::string_view typName) {
    return typName == kTypSteuernummer || typName == kTypBundessteuernummer;
}

bool brauchtStammdaten(std::string_view typName) {
    return istSteuernummer(typName) || typName == kTypBundesfinanzamtsnummer || typName == kTypLaenderkuerzel;
}

}  // namespace

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const FormatParameterVordefiniert& parameter)
    : minLaenge_(parameter.minLaenge), maxLaenge_(parameter.maxLaenge), typName_(parameter.typName) {
    setEigenschaft(IMetaFeld::KEY_MinLaenge, minLaenge_);
    setEigenschaft(IMetaFeld::KEY_MaxLaenge, maxLaenge_);
    setEigenschaft(IMetaFeld::KEY_Feldtyp, typName_);
}

int FormatDefinitionVordefiniert::pruefe(const FormalPruefungsKontext& kontext,
                                         const IMetaDataValidierung*) const {
    // Without `geprueft` the result is final: the check was skipped, or its error is already
    // reported and must not be reported twice.
    const auto [fehlerId, ergebnis, geprueft] = pruefeVordefiniert(kontext);
    if (!geprueft) {
        return ergebnis;
    }
    if (fehlerId != FehlerIds::kGueltig) {
        const std::string_view key = getFehlerSchluessel(typName_);
        return meldeFormalenFehler(key, getVordefiniertFehlerText(key, fehlerId, kontext), kontext);
    }
    // Only e-mail addresses are held against the lengths here. For the other types the lengths
    // serve as properties alone.
    return typName_ == kTypEMail ? pruefeLaenge(kontext) : kFormalGueltig;
}

int FormatDefinitionVordefiniert::getFormatTyp() const {
    return kFormatVordefiniert;
}

std::string FormatDefinitionVordefiniert::konvertiere(const std::string& wert,
                                                      const DarstellungsInformation& darstellung,
                                                      bool nachDarstellung,
                                                      const IDefdatenSteuernummer* defdaten) const {
    // The message of a failed conversion is dropped here. `pruefe` converts by itself and reports
    // it there.
    return konvertiereVordefiniert(wert, darstellung, nachDarstellung, defdaten).first;
}

FormatDefinitionVordefiniert::Pruefergebnis FormatDefinitionVordefiniert::pruefeVordefiniert(
    const FormalPruefungsKontext& kontext) const {
    // `kGueltig` only fills the field, as the caller returns `ergebnis` without looking at the
    // error number.
    const auto erledigt = [](int ergebnis) { return Pruefergebnis{FehlerIds::kGueltig, ergebnis, false}; };

    // The values of a source data type are not held against today's master data.
    if (kontext.isPelmFehlertexte() && brauchtStammdaten(typName_)) {
        return erledigt(kFormalGueltig);
    }
    const IDefdatenSteuernummer* defdaten = kontext.getVerifiziererKontext();
    // The verifier is to see the internal form. This calls its conversion directly and not
    // `konvertiereVordefiniert`, so an empty value reaches the verifier too instead of ending with
    // the message about length 0.
    const auto [wert, meldung] = konvertiertSteuernummer(*kontext.getDarstellungsInformation())
                                     ? verifier().konvertiereNachIntern(kontext.getWert(), defdaten)
                                     : Konvertierung(kontext.getWert(), "");
    // A value that cannot be converted is reported under the key of its type and does not reach
    // the verifier's check.
    if (!istNull(meldung)) {
        return erledigt(meldeFormalenFehler(getFehlerSchluessel(typName_), meldung, kontext));
    }
    const int fehlerId = verifier().pruefe(wert, defdaten);
    // A leading zero marks a test number. It is looked at only after the verifier has accepted the
    // value, so a malformed number that starts with zero gets its ordinary error instead.
    if (fehlerId == FehlerIds::kGueltig && typName_ == kTypIdNr && wert.starts_with('0')) {
        return erledigt(meldeFormalenFehler(Keys::testIDNummer,
                                            "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer "
                                            "und nur für den Testbetrieb zugelassen."_l9,
                                            kontext));
    }
    // Here only the error number counts; `pruefe` ignores `ergebnis` when `geprueft` is true.
    return {fehlerId, kFormalFehlerhaft, true};
}

int FormatDefinitionVordefiniert::pruefeLaenge(const FormalPruefungsKontext& kontext) const {
    return pruefeTextlaenge(kontext, minLaenge_, maxLaenge_);
}

Konvertierung FormatDefinitionVordefiniert::konvertiereVordefiniert(
    const std::string& wert, const DarstellungsInformation& darstellung, bool nachDarstellung,
    const IDefdatenSteuernummer* defdaten) const {
    // Comes before the verifier is asked, so an empty value comes back empty for every type and
    // setting.
    if (wert.empty()) {
        return {wert, "Wert mit der Länge 0 wird nicht konvertiert."_l9};
    }
    if (!konvertiertSteuernummer(darstellung)) {
        return {wert, ""};
    }
    return nachDarstellung ? verifier().konvertiereNachDarstellung(wert, defdaten)
                           : verifier().konvertiereNachIntern(wert, defdaten);
}

// Check and conversion both ask this, so they agree on whether a value is in its display form.
bool FormatDefinitionVordefiniert::konvertiertSteuernummer(const DarstellungsInformation& darstellung) const {
    return istSteuernummer(typName_) && darstellung.isKonvertiereSteuernummer();
}

// Looked up at each use and not kept, which is why the constructor accepts a name it cannot
// resolve.
const IFeldtypVordefiniert& FormatDefinitionVordefiniert::verifier() const {
    return FeldtypVordefiniertFactory::getInstance().getFeldtypVordefiniert(typName_);
}

}  // namespace noktrarules_27_0
