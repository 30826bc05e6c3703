// How a `MetaDatenartVZApp` is built from the tables of its rule set.

#include "comp/noktrarules/control/api/IXMLReader.h"
#include "comp/noktrarules/control/api/IXMLWriter.h"
#include "comp/noktrarules/format/definition/FormatDefinitionFactory.h"
#include "comp/noktrarules/meta/mapping/QuelldatenartBeschreibung.h"
#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/FeldBeschreibungKopie.h"
#include "comp/noktrarules/meta/model/MetaContainer.h"
#include "comp/noktrarules/meta/model/MetaDataValidierungIntern.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"
#include "comp/noktrarules/meta/model/MetaRegel.h"
#include "comp/noktrarules/meta/model/Tabellen.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

const std::set<std::string>& datenartSchluessel() {
    static constexpr const char* kTabelle[] = {
        "Datenart",
        "LangName",
        "VZ",
        "AppVersion",
        "VZFuerDatumsErgaenzung",
        "Anwendung",
        "Version",
        "QIVersion",
        "BranchUrsprung",
        "Dezimaltrenner",
        "Felder",
        "FeldMap",
        "VZbasiert",
        "MetaContainer",
        "ContainerListe",
        "ApplikationsBedingungen",
        "MetaFeld",
        "MetaRegel",
        "MaxAnzahlUSB",
        "QIServletname",
        "QIHostname",
        "Feldnamen_Eindeutig",
        "MitOberflaeche",
        "Teilgenerierung",
        "AdditivPflichtfeld",
        "AdditivPflichtmenge",
        "VordruckPflichtfeld",
        "VordruckPflichtmenge",
        "Pflichtfeld",
        "PflichtFelder",
        "Pflichtmenge",
        "PflichtmengenPruefung",
        "Jahressteuer",
        "UseUsbIndexFelder",
        "UsbIndexFelderNamen",
        "ZuordnungReferenzierteQuellfelder",
        "QuellDatenarten",
        "ZielDatenart",
        "ZuordnungEinfuelldaten",
        "ZuordnungBenoetigteZielFelder",
        "EinfuelldatenAusVorjahr",
        "DatenuebernahmeInnerhalbVonVZ",
        "XMLReader",
        "XMLWriter",
        nullptr,
    };
    static const std::set<std::string> menge = erzeugeSchluesselmenge(kTabelle);
    return menge;
}

std::set<std::string> angeboteneSchluessel(const MetaDatenartBeschreibung& beschreibung) {
    std::set<std::string> schluessel = datenartSchluessel();
    if (beschreibung.istQuelldatenart) {
        return schluessel;
    }
    schluessel.erase(MetaDatenartVZApp::KEY_ZuordnungReferenzierteQuellfelder);
    schluessel.erase(MetaDatenartVZApp::KEY_ZuordnungBenoetigteZielFelder);
    if (!beschreibung.hatQuelldatenarten) {
        schluessel.erase(MetaDatenartVZApp::KEY_QuellDatenarten);
        schluessel.erase(MetaDatenartVZApp::KEY_ZielDatenart);
        schluessel.erase(MetaDatenartVZApp::KEY_ZuordnungEinfuelldaten);
    }
    return schluessel;
}

std::string appVersion(const MetaDatenartBeschreibung& beschreibung) {
    return beschreibung.appVersion != nullptr ? beschreibung.appVersion : "";
}

std::string bildeName(const MetaDatenartBeschreibung* beschreibung) {
    if (beschreibung == nullptr) {
        throw tabellenFehler("Die Beschreibung der Datenart fehlt.");
    }
    return alvo::concat(leseText(beschreibung->anwendung), '_', leseText(beschreibung->datenart), '_',
                        beschreibung->vzBasiert ? toString(beschreibung->vz) : appVersion(*beschreibung), '_',
                        leseText(beschreibung->qiVersion));
}

/// Makes `besitzer` own `objekt`, which it may do already.
template <typename Objekt>
const Objekt* uebernimm(std::unique_ptr<const Objekt>& besitzer, const Objekt* objekt) {
    if (besitzer.get() != objekt) {
        besitzer.reset(objekt);
    }
    return objekt;
}

}  // namespace

MetaDatenartVZApp::MetaDatenartVZApp(const MetaDatenartBeschreibung* beschreibung,
                                     const MetaFeldBeschreibung* const* felder,
                                     const MetaRegelBeschreibung* const* regeln,
                                     const MetaContainerBeschreibung* container)
    : name_(bildeName(beschreibung)),
      entity_(&datenartSchluessel()),
      felder_(beschreibung->feldnamenEindeutig) {
    besucheTabelle(container, [this](const auto& eintrag) { baueContainer(eintrag); });
    besucheTabellen(felder, [this](const auto& eintrag) { baueFeld(eintrag); });
    besucheTabellen(regeln, [this](const auto& eintrag) { baueRegel(eintrag); });
    for (const auto& jeder : container_) {
        jeder->setListen();
    }
    baueGemeinsames(*beschreibung, verbindeUsbIndexFelder());
    speichereZielEigenschaften(*beschreibung);
}

MetaDatenartVZApp::MetaDatenartVZApp(const QuelldatenartBeschreibung& beschreibung,
                                     const IMetaDatenartVZApp* zielDatenart,
                                     IQuelldatenartDefinition* definition,
                                     const MetaFeldBeschreibung* const* felder)
    : entity_(&datenartSchluessel()), quelldatenartDefinition_(definition), felder_(false) {
    if (zielDatenart == nullptr) {
        throw tabellenFehler("Die Zieldatenart fehlt.");
    }
    besucheTabellen(felder, [this](const auto& eintrag) {
        const auto& kopie =
            feldBeschreibungen_.emplace_back(std::make_unique<FeldBeschreibungKopie>(eintrag));
        felder_.fuegeHinzu(erzeugeFeld(kopie->get()), {});
    });
    baueGemeinsames({.dezimaltrenner = beschreibung.getDezimaltrenner(),
                     .istQuelldatenart = true,
                     .datenart = beschreibung.getDatenart().c_str(),
                     .langName = beschreibung.getLangName().c_str(),
                     .vz = beschreibung.getVZ(),
                     .appVersion = beschreibung.getAppVersion().c_str(),
                     .version = beschreibung.getVersion().c_str(),
                     .branchUrsprung = beschreibung.getBranchUrsprung().c_str(),
                     .vzBasiert = beschreibung.isVZbasiert()},
                    {});
    entity_.setWert(KEY_ZielDatenart, zielDatenart);
    entity_.setWert(KEY_ZuordnungReferenzierteQuellfelder, *beschreibung.getReferenzierteQuellfelder());
    for (const std::string& schluessel : {KEY_Anwendung, KEY_QIVersion, KEY_QIHostname, KEY_QIServletname}) {
        entity_.setWert(schluessel, zielDatenart->getWert(schluessel));
    }
}

MetaDatenartVZApp::~MetaDatenartVZApp() = default;

void MetaDatenartVZApp::baueContainer(const MetaContainerBeschreibung& beschreibung) {
    MetaContainer* container = container_.emplace_back(std::make_unique<MetaContainer>(beschreibung)).get();
    if (textVorLetztemSlash(beschreibung.pfadName).empty()) {
        container->setUsbIndexFeldPfad(leseText(beschreibung.usbIndexFeld));
        wurzelContainer_.push_back(container);
    } else {
        getElternContainer(beschreibung.pfadName).addContainer(container);
    }
    containerNachPfad_.emplace(beschreibung.pfadName, container);
}

std::unique_ptr<MetaFeld> MetaDatenartVZApp::erzeugeFeld(const MetaFeldBeschreibung& beschreibung) {
    auto& format = formate_[{beschreibung.formatArt, beschreibung.formatParameter}];
    if (!format && beschreibung.formatParameter != nullptr) {
        format = createFormatDefinition(beschreibung.formatArt, beschreibung.formatParameter);
    }
    if (!format) {
        throw tabellenFehler("Das Feld '", beschreibung.pfadName, "' hat kein Format.");
    }
    return std::make_unique<MetaFeld>(this, beschreibung, *format);
}

void MetaDatenartVZApp::baueFeld(const MetaFeldBeschreibung& beschreibung) {
    MetaContainer& container = getElternContainer(beschreibung.pfadName);
    auto neu = erzeugeFeld(beschreibung);
    neu->setzeMaxIndices();

    const MetaContainer* wurzel = neu->getWurzelContainer();
    if (wurzel == nullptr) {
        throw containerFehlt(beschreibung.pfadName);
    }
    const long* maxUsb = leseFallsGesetzt<long>(*wurzel, MetaContainer::KEY_MaxUSB);
    const MetaFeld& feld = felder_.fuegeHinzu(
        std::move(neu),
        {maxUsb ? static_cast<std::int32_t>(*maxUsb) : kNichtVorhanden, beschreibung.maxZeile});

    container.addFeld(&feld);
    if (beschreibung.pflichtMarke || !feld.getPflichtIndices().empty()) {
        pflichtfelder_.push_back(&feld);
    }
}

void MetaDatenartVZApp::baueRegel(const MetaRegelBeschreibung& beschreibung) {
    const MetaRegel* regel = regeln_.emplace_back(std::make_unique<MetaRegel>(this, beschreibung)).get();
    getElternContainer(beschreibung.pfadName).addRegel(regel);
    regelnNachName_[beschreibung.name] = regel;
    regelnNachPfad_[beschreibung.pfadName] = regel;
}

MetaContainer& MetaDatenartVZApp::getElternContainer(std::string_view pfad) {
    const auto eltern = containerNachPfad_.find(textVorLetztemSlash(pfad));
    if (eltern == containerNachPfad_.end()) {
        throw containerFehlt(pfad);
    }
    return *eltern->second;
}

std::vector<std::string> MetaDatenartVZApp::verbindeUsbIndexFelder() {
    std::vector<std::string> namen;
    for (MetaContainer* container : wurzelContainer_) {
        if (const std::string& pfad = container->getUsbIndexFeldPfad(); !pfad.empty()) {
            container->setWert(MetaContainer::KEY_USBIndexFeld, sucheFeldNachPfad(pfad));
            namen.emplace_back(textNachLetztemSlash(pfad));
        }
    }
    return namen;
}

// What a source data type has as well.
void MetaDatenartVZApp::baueGemeinsames(const MetaDatenartBeschreibung& beschreibung,
                                        std::vector<std::string> usbIndexFelderNamen) {
    entity_.setWert(KEY_Datenart, leseText(beschreibung.datenart));
    entity_.setWert(KEY_LangName, leseText(beschreibung.langName));
    if (beschreibung.vz != 0) {
        entity_.setWert(KEY_VZ, toString(beschreibung.vz));
    }
    if (!appVersion(beschreibung).empty()) {
        entity_.setWert(KEY_AppVersion, appVersion(beschreibung));
    }
    entity_.setWert(KEY_VZbasiert, beschreibung.vzBasiert);
    entity_.setWert(KEY_Version, leseText(beschreibung.version));
    entity_.setWert(KEY_BranchUrsprung, leseText(beschreibung.branchUrsprung));
    entity_.setWert(KEY_Dezimaltrenner, beschreibung.dezimaltrenner);
    entity_.setWert(KEY_Feldnamen_Eindeutig, beschreibung.feldnamenEindeutig);
    entity_.setWert(KEY_MitOberflaeche, beschreibung.mitOberflaeche);
    entity_.setWert(KEY_Teilgenerierung, beschreibung.teilgenerierung);
    entity_.setWert(KEY_Jahressteuer, beschreibung.jahressteuer);
    setXMLReader(nullptr);
    setXMLWriter(nullptr);

    Felder felder;
    for (const auto& feld : felder_.getFelder()) {
        felder[feld->getUniqueName()] = feld.get();
    }
    entity_.setWert(KEY_Felder, std::move(felder));

    angeboteneSchluessel_ = angeboteneSchluessel(beschreibung);
    metaDataValidierung_ = std::make_unique<MetaDataValidierungIntern>(entity_, felder_, beschreibung,
                                                                       std::move(usbIndexFelderNamen));
}

// What a source data type lacks, or takes from its target.
void MetaDatenartVZApp::speichereZielEigenschaften(const MetaDatenartBeschreibung& beschreibung) {
    entity_.setWert(KEY_Anwendung, leseText(beschreibung.anwendung));
    entity_.setWert(KEY_QIVersion, leseText(beschreibung.qiVersion));
    entity_.setWert(KEY_QIServletname, leseText(beschreibung.qiServletname));
    entity_.setWert(KEY_QIHostname, leseText(beschreibung.qiHostname));
    entity_.setWert(KEY_VZFuerDatumsErgaenzung, metaDataValidierung_->getVZFuerDatumsErgaenzung());
    entity_.setWert(KEY_UsbIndexFelderNamen, metaDataValidierung_->getUsbIndexFelderNamen());
    entity_.setWert(KEY_ContainerListe,
                    std::vector<const IMetaContainer*>(wurzelContainer_.begin(), wurzelContainer_.end()));
    const char* const* bedingungen = beschreibung.applikationsBedingungen;
    entity_.setWert(KEY_ApplikationsBedingungen,
                    bedingungen != nullptr ? erzeugeSchluesselmenge(bedingungen) : std::set<std::string>());
    if (beschreibung.maxAnzahlUSB != kOhneUsb) {
        entity_.setWert(KEY_MaxAnzahlUSB, long{beschreibung.maxAnzahlUSB});
    }
}

void MetaDatenartVZApp::setPflichtInfos(const std::vector<MetaLokalePflichtInfo>& additivPflichtfeld,
                                        const std::vector<MetaLokalePflichtInfo>& additivPflichtmenge,
                                        const std::vector<MetaLokalePflichtInfo>& vordruckPflichtfeld,
                                        const std::vector<MetaLokalePflichtInfo>& vordruckPflichtmenge) {
    entity_.setWert(KEY_AdditivPflichtfeld, additivPflichtfeld);
    entity_.setWert(KEY_AdditivPflichtmenge, additivPflichtmenge);
    entity_.setWert(KEY_VordruckPflichtfeld, vordruckPflichtfeld);
    entity_.setWert(KEY_VordruckPflichtmenge, vordruckPflichtmenge);
}

void MetaDatenartVZApp::setXMLReader(const IXMLReader* reader) {
    entity_.setWert(KEY_XMLReader, uebernimm(xmlReader_, reader));
}

void MetaDatenartVZApp::setXMLWriter(const IXMLWriter* writer) {
    entity_.setWert(KEY_XMLWriter, uebernimm(xmlWriter_, writer));
}

void MetaDatenartVZApp::setWertZuordnungen(std::map<std::string, WertZuordnung> zuordnungen) {
    wertZuordnungen_ = std::move(zuordnungen);
}

}  // namespace noktrarules_27_0
