#include <map>

#include "comp/noktrarules/format/transformation/FeldEigenschaften.h"
#include "comp/noktrarules/format/transformation/WertTransformationen.h"

namespace noktrarules_27_0 {

using enum Konvertierungsart;

namespace {

/// The target's word for the first property whose word in the source is the value; else the value.
std::string uebersetze(const std::string& wert, std::initializer_list<std::string> eigenschaften,
                       const IMetaFeld* quelle, const IMetaFeld* ziel) {
    for (const std::string& schluessel : eigenschaften) {
        if (wert == feldEigenschaft(quelle, schluessel)) {
            return feldEigenschaft(ziel, schluessel);
        }
    }
    return wert;
}

}  // namespace

std::string WertTransformationString::transformiereWert(const std::string& wert,
                                                        const KonvertierungsInformation& information,
                                                        const IMetaFeld*, const IMetaFeld* ziel) const {
    if (information.konvertierungsart != TRUNCATE) {
        return wert;
    }
    const int maxLaenge = feldEigenschaft<int>(ziel, IMetaFeld::KEY_MaxLaenge);
    return maxLaenge < 0 ? wert : wert.substr(0, maxLaenge);
}

auto WertTransformationString::getErlaubteKonvertierungsarten() const -> const Konvertierungsarten& {
    static const Konvertierungsarten arten{NONE, KONSTANTE_ZUORDNUNG, TRUNCATE};
    return arten;
}

std::string WertTransformationJa::transformiereWert(const std::string& wert, const KonvertierungsInformation&,
                                                    const IMetaFeld* quelle, const IMetaFeld* ziel) const {
    if (!hatFeldtyp(ziel, {kTypJa, kTypJaNein})) {
        return wert;
    }
    return uebersetze(wert, {IMetaFeld::KEY_WertWahr}, quelle, ziel);
}

std::string WertTransformationJaNein::transformiereWert(const std::string& wert,
                                                        const KonvertierungsInformation&,
                                                        const IMetaFeld* quelle,
                                                        const IMetaFeld* ziel) const {
    if (!hatFeldtyp(ziel, {kTypJaNein})) {
        return wert;
    }
    return uebersetze(wert, {IMetaFeld::KEY_WertWahr, IMetaFeld::KEY_WertFalsch}, quelle, ziel);
}

std::string WertTransformationEnumeration::transformiereWert(const std::string& wert,
                                                             const KonvertierungsInformation& information,
                                                             const IMetaFeld* quelle,
                                                             const IMetaFeld* ziel) const {
    if (!hatFeldtyp(ziel, {kTypString, kTypEnumeration}) ||
        information.konvertierungsart != WERTE_ZUORDNUNG) {
        return wert;
    }
    const auto zuordnung = boost::any_cast<std::map<std::string, std::string>>(
        quelle->getWertParams(IMetaFeld::KEY_WertZuordnung, {ziel->getWert(IMetaFeld::KEY_Name)}));
    const auto eintrag = zuordnung.find(wert);
    return eintrag == zuordnung.end() ? wert : eintrag->second;
}

auto WertTransformationEnumeration::getErlaubteKonvertierungsarten() const -> const Konvertierungsarten& {
    static const Konvertierungsarten arten{NONE, KONSTANTE_ZUORDNUNG, WERTE_ZUORDNUNG};
    return arten;
}

}  // namespace noktrarules_27_0
