#include <exception>

#include "comp/noktrarules/format/transformation/FeldEigenschaften.h"
#include "comp/noktrarules/format/transformation/WertTransformationen.h"
#include "comp/noktrarules/values/basic/DatumsFormat.h"
#include "comp/noktrarules/values/basic/Datumsbestandteil.h"
#include "comp/noktrarules/values/basic/Kalender.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

using enum Konvertierungsart;

namespace {

std::string formatVon(const IMetaFeld* feld) {
    return mitInternenBuchstaben(feldEigenschaft(feld, IMetaFeld::KEY_Format));
}

/// Moves the characters and parses nothing, so the zeros of a partially known date come through.
std::string schreibeUm(std::string_view wert, std::string_view quellFormat, std::string_view zielFormat,
                       Konvertierungsart art) {
    const auto lies = [&](std::string_view token) {
        const std::size_t stelle = quellFormat.find(token.front());
        if (stelle == quellFormat.npos && zielFormat.find(token.front()) != zielFormat.npos) {
            throw std::exception();
        }
        return std::string(stelle < wert.size() ? wert.substr(stelle, token.size()) : "");
    };
    std::string tag = lies("dd");
    const std::string monat = lies("MM");
    std::string jahr = lies("yyyy");

    const Datumsbestandteil& JAHR = Datumsbestandteil::JAHR;
    if (art == FOLGE_JAHR && JAHR.kommtVorIn(zielFormat) && jahr != JAHR.getUnbekanntWert()) {
        const int bisher = zuIntStrikt(jahr);
        if (istSchaltjahr(bisher) && monat == "02" && tag == "29") {
            tag = "28";
        }
        jahr = toString(bisher + 1);
    }
    const std::string mitTag = ersetzeAlle(std::string(zielFormat), "dd", tag);
    return ersetzeAlle(ersetzeAlle(mitTag, "MM", monat), "yyyy", jahr);
}

}  // namespace

std::string WertTransformationDatum::transformiereWert(const std::string& wert,
                                                       const KonvertierungsInformation& information,
                                                       const IMetaFeld* quelle, const IMetaFeld* ziel) const {
    if (!hatFeldtyp(ziel, {kTypDatum})) {
        return wert;
    }
    return schreibeUm(wert, formatVon(quelle), formatVon(ziel), information.konvertierungsart);
}

auto WertTransformationDatum::getErlaubteKonvertierungsarten() const -> const Konvertierungsarten& {
    static const Konvertierungsarten arten{NONE, FOLGE_JAHR, KONSTANTE_ZUORDNUNG};
    return arten;
}

std::string WertTransformationDatumBereich::transformiereWert(const std::string& wert,
                                                              const KonvertierungsInformation& information,
                                                              const IMetaFeld* quelle,
                                                              const IMetaFeld* ziel) const {
    if (!hatFeldtyp(ziel, {kTypDatumBereich})) {
        return wert;
    }
    // A range's format is two equal formats around a separator, so its middle parts the dates.
    const std::string quellFormat = formatVon(quelle);
    const std::string zielFormat = formatVon(ziel);
    const std::size_t q = quellFormat.size() / 2;
    const std::size_t z = zielFormat.size() / 2;
    const Konvertierungsart art = information.konvertierungsart;
    return schreibeUm(wert.substr(0, q), quellFormat.substr(0, q), zielFormat.substr(0, z), art) +
           schreibeUm(wert.substr(q), quellFormat.substr(q), zielFormat.substr(z), art);
}

}  // namespace noktrarules_27_0
