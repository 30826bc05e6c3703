#include "comp/noktrarules/meta/model/MetaRegel.h"

#include <algorithm>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"
#include "comp/noktrarules/meta/model/Tabellen.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

const std::set<std::string>& regelSchluessel() {
    static constexpr const char* kTabelle[] = {
        "Container",    "Name",      "PfadName",      "Fehlercode", "Fehlertext", "Regelart",
        "RefVordrucke", "RefFelder", "RefIdentifier", "Fehlerfeld", nullptr,
    };
    static const std::set<std::string> menge = erzeugeSchluesselmenge(kTabelle);
    return menge;
}

IndexListe leseIndices(std::string_view text) {
    IndexListe indices;
    for (const std::string& teil : split(text, ',')) {
        try {
            indices.push_back(zuIntStrikt(teil));
        } catch (const boost::bad_lexical_cast&) {
            // A part that is no integer is left out.
        }
    }
    return indices;
}

bool istOffen(std::int32_t index) {
    return index == kBeliebigerIndex || index == kFreierIndex;
}

/// The reference with its free positions taken from the error field.
IdentifierImpl konkretisiere(const IdentifierImpl& referenz, const IIdentifier& fehlerfeld) {
    const std::string& name = referenz.getName();
    if (name == fehlerfeld.getName() && referenz.getIndices().size() != fehlerfeld.getIndices().size()) {
        throw std::runtime_error(
            alvo::concat("Index-Angaben von ", name,
                         " passen nicht zu den Index-Angaben des übergebenen Fehlerfelds."_l9));
    }
    const bool usbFrei = referenz.getUsbIndex() == kFreierIndex;
    if (usbFrei && fehlerfeld.getUsbIndex() == kNichtVorhanden) {
        throw std::runtime_error(alvo::concat("Das Fehlerfeld spezifiziert keinen USB obwohl ", name,
                                              " über den USB iteriert."_l9));
    }
    return {name, fuelleFreieIndices(referenz.getIndices(), fehlerfeld.getIndices()),
            usbFrei ? fehlerfeld.getUsbIndex() : referenz.getUsbIndex()};
}

}  // namespace

MetaRegel::MetaRegel(const MetaDatenartVZApp* datenart, const MetaRegelBeschreibung& beschreibung)
    : entity_(&regelSchluessel()) {
    entity_.setWert(KEY_Name, leseText(beschreibung.name));
    entity_.setWert(KEY_PfadName, leseText(beschreibung.pfadName));
    entity_.setWert(KEY_Fehlercode, leseText(beschreibung.fehlercode));
    entity_.setWert(KEY_Fehlertext, leseText(beschreibung.fehlertext));
    entity_.setWert(KEY_Regelart, leseText(beschreibung.regelart));
    entity_.setWert(KEY_Fehlerfeld, datenart->getWertParams(MetaDatenartVZApp::KEY_MetaFeld,
                                                            {leseText(beschreibung.fehlerfeld)}));

    std::vector<const IMetaFeld*> felder;
    for (std::uint32_t i = 0; beschreibung.referenzen != nullptr && i < beschreibung.anzahlReferenzen; ++i) {
        const MetaFeldReferenzBeschreibung& referenz = beschreibung.referenzen[i];
        if (const IMetaFeld* feld = datenart->sucheFeldNachId(referenz.feldId)) {
            referenzen_.emplace_back(lese<std::string>(*feld, MetaFeld::KEY_PfadName),
                                     leseIndices(leseText(referenz.indexText)), referenz.usbIndex);
            felder.push_back(feld);
        }
    }
    entity_.setWert(KEY_RefFelder, ReferenzierteFelder{{"", felder}});
}

const std::string& MetaRegel::getName() const {
    return lese<std::string>(entity_, KEY_Name);
}

const IMetaRegel::ReferenzierteFelder& MetaRegel::getReferenzierteFelder() const {
    return lese<ReferenzierteFelder>(entity_, KEY_RefFelder);
}

boost::any MetaRegel::getWertParams(const std::string& schluessel,
                                    const std::vector<boost::any>& parameter) const {
    if (schluessel != KEY_ReferenzierteFeldIdentifier) {
        return getWert(schluessel);
    }
    const IIdentifier* fehlerfeld = leseEinzigenParameter<const IIdentifier*>(parameter, "IIdentifer.)");
    pruefeFehlerfeld(fehlerfeld);

    std::vector<IdentifierImpl> konkret;
    for (const IdentifierImpl& referenz : referenzen_) {
        konkret.push_back(konkretisiere(referenz, *fehlerfeld));
    }
    return uebergibKopien(konkret);
}

void MetaRegel::pruefeFehlerfeld(const IIdentifier* fehlerfeld) const {
    const IMetaFeld* erwartet = lese<const IMetaFeld*>(entity_, KEY_Fehlerfeld);
    if (fehlerfeld == nullptr || erwartet == nullptr ||
        fehlerfeld->getName() != lese<std::string>(*erwartet, MetaFeld::KEY_PfadName)) {
        throw std::runtime_error("Der übergebene Parameter muss das Fehlerfeld sein."_l9);
    }
    if (std::ranges::any_of(fehlerfeld->getIndices(), istOffen)) {
        throw std::runtime_error("Für das Fehlerfeld müssen konkrete Indices angegeben werden."_l9);
    }
    if (istOffen(fehlerfeld->getUsbIndex())) {
        throw std::runtime_error(
            "Für das Fehlerfeld muss ein konkreter Index für den USB angegeben werden."_l9);
    }
}

}  // namespace noktrarules_27_0
