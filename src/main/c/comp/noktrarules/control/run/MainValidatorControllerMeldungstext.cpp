// From a rule's message template to the text of its finding.

#include <algorithm>
#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/noktrarules/control/api/IDaten.h"
#include "comp/noktrarules/control/context/RuntimeKontext.h"
#include "comp/noktrarules/control/mode/ValidierungsModus.h"
#include "comp/noktrarules/control/run/MainValidatorController.h"
#include "comp/noktrarules/format/definition/IFormatDefinition.h"
#include "comp/noktrarules/meta/api/IMetaDataValidierung.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/operators/FeldReferenz.h"

namespace noktrarules_27_0 {

namespace {

constexpr char kMarke = '$';
constexpr std::string_view kWertEndung = ".Wert";
constexpr std::string_view kVorzeichen = "+-";

std::string person(const IndexListe& indices) {
    // `front()` must not be called on an empty list, hence the replacement value, which leads to
    // the empty text.
    switch (indices.empty() ? kBeliebigerIndex : indices.front()) {
        case 1:
            return "steuerpflichtige Person/Ehemann/Lebenspartner(in) A";
        case 2:
            return "Ehefrau/Lebenspartner(in) B";
        default:
            return {};
    }
}

std::string indexText(const IndexListe& indices, std::size_t position) {
    // With indices {3, 7}, position 1 gives "7" and position 2 the empty text.
    return position < indices.size() ? toString(indices[position]) : "";
}

IdentifierImpl loeseAuf(std::string_view referenz, const IdentifierImpl& feld) {
    if (referenz.find('@') == std::string_view::npos) {
        throw std::invalid_argument(alvo::concat("Feld <", referenz, "> in Regelmenge nicht definiert"));
    }
    // The reference is resolved against the index row of the reported field, so its parts after
    // "@" can be relative to that row.
    IndexListe zeile;
    erzeugeIndexZeile(feld, zeile);
    return FeldReferenz(referenz, zeile).zuIdentifier();
}

}  // namespace

std::string MainValidatorController::expandiereMeldung(const IdentifierImpl& feld,
                                                       std::string_view vorlage) const {
    std::string text;
    bool istPlatzhalter = false;
    // Pieces at odd positions are placeholders: "Zeile $#0$ fehlt" splits into "Zeile ", "#0" and
    // " fehlt". This works only while empty pieces are kept, as "$$" is recognised by the empty
    // one. After an unpaired "$" the rest of the template counts as a placeholder.
    for (const std::string& teil : split(vorlage, kMarke)) {
        text += istPlatzhalter ? ersetzePlatzhalter(teil, feld) : teil;
        istPlatzhalter = !istPlatzhalter;
    }
    return text;
}

std::string MainValidatorController::ersetzePlatzhalter(std::string_view platzhalter,
                                                        const IdentifierImpl& feld) const {
    if (platzhalter.empty()) {
        return {kMarke};
    }
    const std::string name = trimZeichen(platzhalter, " ");
    // The two fixed names must be tested before the general "#" case, which would try to read them
    // as numbers.
    if (name == "#LfdNr.AnlageNBez") {
        return person(feld.getIndices());
    }
    if (name == "#Usb") {
        return usbFuerPlatzhalter(feld);
    }
    if (name.starts_with('#')) {
        return name.find_first_of(kVorzeichen) == std::string::npos
                   ? indexText(feld.getIndices(), zuIntStrikt(name.substr(1)))
                   : indexRechnung(name, letzterIndex(feld));
    }
    // The ending has to be cut off before the reference is resolved, and the test must precede the
    // plain reference below. The value is looked up in rule form, while a plain reference is
    // translated to payload form first.
    if (name.ends_with(kWertEndung)) {
        return wertFuerPlatzhalter(loeseAuf(name.substr(0, name.size() - kWertEndung.size()), feld));
    }
    const IdentifierImpl genannt = alsGemeldetesFeld(loeseAuf(name, feld));
    return kMarke + getRuntimeKontext()->getDaten()->getFeldPfad(&genannt) + kMarke;
}

std::string MainValidatorController::indexRechnung(std::string_view platzhalter, std::int32_t letzterIndex) {
    // The caller has made sure that there is a sign. For a last index of 4, "#-1" gives 3 and
    // "#+2" gives 6, while "#-6" gives 0 instead of -2.
    const std::string_view hinterVorzeichen = platzhalter.substr(platzhalter.find_first_of(kVorzeichen) + 1);
    // Held in 64 bits so that adding to a large 32-bit index cannot overflow.
    const std::int64_t abstand =
        zuIntStrikt(hinterVorzeichen.substr(0, hinterVorzeichen.find_first_of(kVorzeichen)));
    const bool rueckwaerts = platzhalter.find('-') != std::string_view::npos;
    return toString(std::max<std::int64_t>(rueckwaerts ? letzterIndex - abstand : letzterIndex + abstand, 0));
}

std::string MainValidatorController::wertFuerPlatzhalter(const IdentifierImpl& feld) const {
    // An empty display value counts as none and leads to the zero value of the format; a field
    // without a format gives the empty text.
    if (const std::string& wert = getRuntimeKontext()->getAnzeigeWert(feld); !wert.empty()) {
        return wert;
    }
    const IFormatDefinition* format = getMeta()->getFormatDefinition(feld.getName());
    return format == nullptr ? "" : format->getNullWert(getMeta(), &getModus()->darstellungsInformation);
}

std::string MainValidatorController::usbFuerPlatzhalter(const IdentifierImpl& feld) const {
    // Looks up the rule's USB index whatever `usbUebersetzen_` says.
    return getRuntimeKontext()->getUebersetzung().getUsbText(feld.getUsbIndex());
}

}  // namespace noktrarules_27_0
