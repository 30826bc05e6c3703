#include "comp/noktrarules/meta/model/MetaContainer.h"

#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/Tabellen.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

const std::set<std::string>& containerSchluessel() {
    static constexpr const char* kTabelle[] = {
        "Name",     "PfadName", "ContainerListe", "RegelListe", "FelderListe",
        "MaxIndex", "MaxUSB",   "USBIndexFeld",   nullptr,
    };
    static const std::set<std::string> menge = erzeugeSchluesselmenge(kTabelle);
    return menge;
}

}  // namespace

MetaContainer::MetaContainer(const MetaContainerBeschreibung& beschreibung)
    : entity_(&containerSchluessel()), kennzahlenAusErsterZeile_(beschreibung.kennzahlenAusErsterZeile) {
    entity_.setWert(KEY_PfadName, leseText(beschreibung.pfadName));
    entity_.setWert(KEY_Name, textNachLetztemSlash(beschreibung.pfadName));
    if (beschreibung.maxIndex != 0) {
        entity_.setWert(KEY_MaxIndex, long{beschreibung.maxIndex});
    }
    if (beschreibung.maxUSB != kOhneUsb) {
        entity_.setWert(KEY_MaxUSB, long{beschreibung.maxUSB});
    }
    entity_.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
}

const std::string& MetaContainer::getName() const {
    return lese<std::string>(entity_, KEY_Name);
}

void MetaContainer::setListen() {
    entity_.setWert(KEY_ContainerListe, kinder_);
    entity_.setWert(KEY_RegelListe, regeln_);
    entity_.setWert(KEY_FelderListe, felder_);
}

}  // namespace noktrarules_27_0
