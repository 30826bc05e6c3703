#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "comp/noktrarules/meta/api/IMetaDataValidierung.h"
#include "comp/noktrarules/meta/api/IMetaDatenartVZApp.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"
#include "comp/noktrarules/meta/model/FeldVerzeichnis.h"
#include "comp/noktrarules/meta/model/MetaEntity.h"
#include "comp/noktrarules/meta/required/MetaLokalePflichtInfo.h"

namespace noktrarules_27_0 {

class FeldBeschreibungKopie;
class IMetaContainer;
class IMetaFeld;
class IMetaRegel;
class IQuelldatenartDefinition;
class IXMLReader;
class IXMLWriter;
class MetaContainer;
class MetaRegel;
class QuelldatenartBeschreibung;

/// A data type, built once from the tables of its rule set and only read afterwards. It owns its containers,
/// fields and rules; they point back to it, so it can be neither copied nor moved.
class MetaDatenartVZApp final : public IMetaDatenartVZApp {
public:
    using Felder = std::map<std::string, const IMetaFeld*>;
    using WertZuordnung = std::map<std::string, std::string>;

    // `std::string`; "VZ" and "AppVersion" are empty values for a data type that has none
    static inline const std::string KEY_Datenart = "Datenart";
    static inline const std::string KEY_LangName = "LangName";
    static inline const std::string KEY_VZ = "VZ";
    static inline const std::string KEY_AppVersion = "AppVersion";
    static inline const std::string KEY_Anwendung = "Anwendung";
    static inline const std::string KEY_Version = "Version";
    static inline const std::string KEY_BranchUrsprung = "BranchUrsprung";
    static inline const std::string KEY_QIVersion = "QIVersion";
    static inline const std::string KEY_QIServletname = "QIServletname";
    static inline const std::string KEY_QIHostname = "QIHostname";

    // `bool`
    static inline const std::string KEY_VZbasiert = "VZbasiert";
    static inline const std::string KEY_Feldnamen_Eindeutig = "Feldnamen_Eindeutig";
    static inline const std::string KEY_MitOberflaeche = "MitOberflaeche";
    static inline const std::string KEY_Teilgenerierung = "Teilgenerierung";
    static inline const std::string KEY_Jahressteuer = "Jahressteuer";

    // `boost::gregorian::date`, `char` and `long` (empty without a limit)
    static inline const std::string KEY_VZFuerDatumsErgaenzung = "VZFuerDatumsErgaenzung";
    static inline const std::string KEY_Dezimaltrenner = "Dezimaltrenner";
    static inline const std::string KEY_MaxAnzahlUSB = "MaxAnzahlUSB";

    /// `Felder`, by unique name; for `getWertParams` with a unique name, that one `const IMetaFeld*`.
    static inline const std::string KEY_Felder = "Felder";

    /// `std::vector<const IMetaContainer*>`, the top level.
    static inline const std::string KEY_ContainerListe = "ContainerListe";

    // `std::set<std::string>` and `std::vector<std::string>`
    static inline const std::string KEY_ApplikationsBedingungen = "ApplikationsBedingungen";
    static inline const std::string KEY_UsbIndexFelderNamen = "UsbIndexFelderNamen";

    // `const IXMLReader*` and `const IXMLWriter*`
    static inline const std::string KEY_XMLReader = "XMLReader";
    static inline const std::string KEY_XMLWriter = "XMLWriter";

    // For `getWertParams` with one text: a container by path, a field or a rule by path or name, and a field
    // by unique name alone.
    static inline const std::string KEY_MetaContainer = "MetaContainer";
    static inline const std::string KEY_MetaFeld = "MetaFeld";
    static inline const std::string KEY_MetaRegel = "MetaRegel";
    static inline const std::string KEY_MetaFeldUnique = "MetaFeldEindeutig";

    // `std::vector<MetaLokalePflichtInfo>`
    static inline const std::string KEY_AdditivPflichtfeld = "AdditivPflichtfeld";
    static inline const std::string KEY_AdditivPflichtmenge = "AdditivPflichtmenge";
    static inline const std::string KEY_VordruckPflichtfeld = "VordruckPflichtfeld";
    static inline const std::string KEY_VordruckPflichtmenge = "VordruckPflichtmenge";

    /// For `getWertParams` with a `PIIdentifierMenge`: the set of the fields that these make mandatory, named
    /// by path and owned by the caller. Every failure gives the empty value.
    static inline const std::string KEY_PflichtFelder = "PflichtFelder";

    /// For `getWertParams` with a `PIIdentifierMenge` and a part of it: whether the part makes up a required
    /// set. Empty when the second is no part of the first, or one is empty or spans several USBs.
    static inline const std::string KEY_PflichtmengenPruefung = "PflichtmengenPruefung";

    // Of a source data type: `const IMetaDatenartVZApp*`, always empty, and `PIIdentifierMenge`
    static inline const std::string KEY_ZielDatenart = "ZielDatenart";
    static inline const std::string KEY_QuellDatenarten = "QuellDatenarten";
    static inline const std::string KEY_ZuordnungReferenzierteQuellfelder =
        "ZuordnungReferenzierteQuellfelder";

    // For `getWertParams`; see mapping/ZuordnungsFunktionen.h and mapping/Datenuebernahme.h
    static inline const std::string KEY_ZuordnungEinfuelldaten = "ZuordnungEinfuelldaten";
    static inline const std::string KEY_ZuordnungBenoetigteZielFelder = "ZuordnungBenoetigteZielFelder";
    static inline const std::string KEY_EinfuelldatenAusVorjahr = "EinfuelldatenAusVorjahr";
    static inline const std::string KEY_DatenuebernahmeInnerhalbVonVZ = "DatenuebernahmeInnerhalbVonVZ";

    /// The lists of tables end with a null entry, and the last three pointers may be null. The field tables
    /// must outlive the data type. A container must follow its parent, and fields and rules must lie in
    /// containers; broken tables throw `std::runtime_error`.
    MetaDatenartVZApp(const MetaDatenartBeschreibung* beschreibung, const MetaFeldBeschreibung* const* felder,
                      const MetaRegelBeschreibung* const* regeln, const MetaContainerBeschreibung* container);

    /// A source data type, which has fields only. The field tables may go once it is built, but their format
    /// parameter records and the other arguments must outlive it.
    MetaDatenartVZApp(const QuelldatenartBeschreibung& beschreibung, const IMetaDatenartVZApp* zielDatenart,
                      IQuelldatenartDefinition* definition, const MetaFeldBeschreibung* const* felder);

    ~MetaDatenartVZApp() override;

    void setPflichtInfos(const std::vector<MetaLokalePflichtInfo>& additivPflichtfeld,
                         const std::vector<MetaLokalePflichtInfo>& additivPflichtmenge,
                         const std::vector<MetaLokalePflichtInfo>& vordruckPflichtfeld,
                         const std::vector<MetaLokalePflichtInfo>& vordruckPflichtmenge);

    /// Both take the object over; it may be null.
    void setXMLReader(const IXMLReader* reader);
    void setXMLWriter(const IXMLWriter* writer);

    /// Keyed by a field's path, ";" and the text that the field's key "WertZuordnung" is asked with.
    void setWertZuordnungen(std::map<std::string, WertZuordnung> zuordnungen);

    /// The keys that suit this kind of data type. `getWert` also accepts those of the other kinds.
    const std::set<std::string>* getErlaubteSchluessel() const override { return &angeboteneSchluessel_; }

    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override;

    IMetaDataValidierung* getMetaDataValidierung() { return metaDataValidierung_.get(); }
    const IMetaDataValidierung* getMetaDataValidierung() const { return metaDataValidierung_.get(); }

    // Null when nothing matches.
    const MetaContainer* sucheContainer(std::string_view pfad) const;
    const IMetaFeld* sucheFeldNachUniqueName(std::string_view uniqueName) const;
    const IMetaFeld* sucheFeldNachPfad(std::string_view pfad) const;
    const IMetaFeld* sucheFeldNachId(std::int32_t id) const;
    const IMetaRegel* sucheRegelNachPfad(std::string_view pfad) const;
    const IMetaRegel* sucheRegelNachName(std::string_view name) const;

    /// Empty when there is none.
    WertZuordnung getWertZuordnung(const std::string& pfad, const std::string& schluessel) const;

    /// Whether every identifier of `menge` is matched by one of the patterns.
    bool istAbgedeckt(const IdentifierMenge& muster, const IdentifierMenge& menge) const;

private:
    template <typename Wert>
    using NachText = std::map<std::string, Wert, std::less<>>;

    // The build: MetaDatenartAufbau.cpp
    void baueContainer(const MetaContainerBeschreibung& beschreibung);
    std::unique_ptr<MetaFeld> erzeugeFeld(const MetaFeldBeschreibung& beschreibung);
    void baueFeld(const MetaFeldBeschreibung& beschreibung);
    void baueRegel(const MetaRegelBeschreibung& beschreibung);
    MetaContainer& getElternContainer(std::string_view pfad);
    std::vector<std::string> verbindeUsbIndexFelder();
    void speichereZielEigenschaften(const MetaDatenartBeschreibung& beschreibung);
    void baueGemeinsames(const MetaDatenartBeschreibung& beschreibung,
                         std::vector<std::string> usbIndexFelderNamen);

    IQuelldatenartDefinition& pruefeQuelldatenart(const std::string& schluessel) const;

    // Required fields and sets: required/MetaDatenartPflicht.cpp
    boost::any berechnePflichtFelder(const std::vector<boost::any>& parameter) const;
    boost::any berechnePflichtmengenPruefung(const std::vector<boost::any>& parameter) const;
    struct IdentifierGruppe;
    IdentifierGruppe bildeGruppe(const IdentifierMenge& menge) const;
    IdentifierMenge normalisiereIdentifier(const PIIdentifierMenge& menge) const;
    std::vector<IdentifierImpl> alsPfadIdentifier(const IdentifierMenge& menge) const;
    std::string getWurzelContainerName(const IIdentifier& identifier) const;
    const std::vector<MetaLokalePflichtInfo>& getPflichtInfos(const std::string& schluessel) const;
    IdentifierMenge alleVordruckPflichtIdentifier() const;
    IdentifierMenge vordruckPflichtIdentifierFuerContainer(const std::string& container,
                                                           std::int32_t ersterIndex,
                                                           std::int32_t usbIndex) const;
    IdentifierMenge sammlePflichtFelder(const IdentifierMenge& gegeben) const;
    boost::any pruefePflichtmenge(const IdentifierMenge& ganzes, const IdentifierMenge& teil) const;
    bool istPflichtmengeErfuellt(const IdentifierMenge& ganzes, const IdentifierMenge& teil) const;
    bool enthaeltVordruckPflichtIdentifier(const IdentifierMenge& teil) const;
    bool erfuelltUnbedingteAdditivePflichtmenge(const IdentifierMenge& teil) const;
    bool erfuelltVordruckPflichtmenge(const IdentifierMenge& teil, const std::string& container) const;
    bool betrifftVordruckPflichtfeld(const IdentifierMenge& teil, const std::string& container) const;
    void sammleAdditivPflichtfelder(const IdentifierMenge& teil, std::int32_t usbIndex,
                                    IdentifierMenge& gesammelt) const;
    void sammleAdditivPflichtmengen(const IdentifierMenge& teil, std::int32_t usbIndex,
                                    IdentifierMenge& gesammelt) const;

    std::string name_;
    MetaEntity entity_;
    std::set<std::string> angeboteneSchluessel_;
    IQuelldatenartDefinition* quelldatenartDefinition_ = nullptr;

    std::vector<std::unique_ptr<MetaContainer>> container_;
    std::vector<MetaContainer*> wurzelContainer_;
    NachText<MetaContainer*> containerNachPfad_;

    /// What the fields of a source data type read of their descriptors.
    std::vector<std::unique_ptr<const FeldBeschreibungKopie>> feldBeschreibungen_;

    /// Fields with the same kind and parameter record share one format.
    std::map<std::pair<FormatArt, const void*>, std::unique_ptr<const IFormatDefinition>> formate_;
    FeldVerzeichnis felder_;
    std::vector<const MetaFeld*> pflichtfelder_;
    std::map<std::string, WertZuordnung> wertZuordnungen_;

    std::vector<std::unique_ptr<const MetaRegel>> regeln_;
    NachText<const IMetaRegel*> regelnNachPfad_;
    NachText<const IMetaRegel*> regelnNachName_;

    std::unique_ptr<const IXMLReader> xmlReader_;
    std::unique_ptr<const IXMLWriter> xmlWriter_;
    std::unique_ptr<IMetaDataValidierung> metaDataValidierung_;
};

}  // namespace noktrarules_27_0
