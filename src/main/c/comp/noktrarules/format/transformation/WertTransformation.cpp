#include "comp/noktrarules/format/transformation/WertTransformation.h"

#include <map>
#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/format/transformation/FeldEigenschaften.h"
#include "comp/noktrarules/format/transformation/WertTransformationen.h"
#include "comp/noktrarules/format/verifier/FeldtypNamen.h"

namespace noktrarules_27_0 {

std::string WertTransformation::transformiere(const std::string& wert,
                                              const KonvertierungsInformation& information,
                                              const IMetaFeld* quelle, const IMetaFeld* ziel) const {
    if (information.konvertierungsart == Konvertierungsart::KONSTANTE_ZUORDNUNG) {
        return information.konstante;
    }
    pruefeKonvertierungsart(information.konvertierungsart, feldEigenschaft(quelle, IMetaFeld::KEY_Name));
    return transformiereWert(wert, information, quelle, ziel);
}

void WertTransformation::pruefeKonvertierungsart(Konvertierungsart art, std::string_view feldName) const {
    if (!getErlaubteKonvertierungsarten().contains(art)) {
        throw std::runtime_error(alvo::concat("Die Konvertierungsart '", konvertierungsartToString(art),
                                              "' wird für das Feld '"_l9, feldName,
                                              "' nicht unterstützt\n"_l9));
    }
}

const WertTransformation::Konvertierungsarten& WertTransformation::nurUebernahme() {
    static const Konvertierungsarten arten{Konvertierungsart::NONE, Konvertierungsart::KONSTANTE_ZUORDNUNG};
    return arten;
}

const WertTransformation& getWertTransformation(std::string_view feldtyp) {
    static const WertTransformationString text;
    static const WertTransformationZahl zahl;
    static const WertTransformationDatum datum;
    static const WertTransformationDatumBereich datumBereich;
    static const WertTransformationJa ja;
    static const WertTransformationJaNein jaNein;
    static const WertTransformationEnumeration enumeration;
    static const WertTransformationVordefiniert vordefiniert;
    static const std::map<std::string_view, const WertTransformation*> nachFeldtyp{
        {kTypString, &text},
        {kTypNichtAbgeschlosseneEnumeration, &text},
        {kTypZahl, &zahl},
        {kTypGeldBetragOhneCent, &zahl},
        {kTypGeldBetragMitCent, &zahl},
        {kTypDatum, &datum},
        {kTypDatumBereich, &datumBereich},
        {kTypJa, &ja},
        {kTypJaNein, &jaNein},
        {kTypEnumeration, &enumeration},
        {kTypEMail, &vordefiniert},
        {kTypBic, &vordefiniert},
        {kTypIban, &vordefiniert},
        {kTypBundesfinanzamtsnummer, &vordefiniert},
        {kTypLaenderkuerzel, &vordefiniert},
        {kTypSteuernummer, &vordefiniert},
        {kTypUStIdNr, &vordefiniert},
        {kTypDatumMMJJ, &vordefiniert},
        {kTypDatumTTMMJJ, &vordefiniert},
        {kTypBundessteuernummer, &vordefiniert},
        {kTypDeutscheUStIdNr, &vordefiniert},
        {kTypVerfahrenskennung, &vordefiniert},
        {kTypRegistrierungsnummer, &vordefiniert},
        {kTypIdNr, &vordefiniert},
    };

    const auto eintrag = nachFeldtyp.find(feldtyp);
    if (eintrag == nachFeldtyp.end()) {
        throw std::runtime_error(alvo::concat("Der Feldtyp '", feldtyp, "' wird nicht unterstützt."_l9));
    }
    return *eintrag->second;
}

}  // namespace noktrarules_27_0
