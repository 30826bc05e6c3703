/*
 * Tests a data type that is built from constant tables: a descriptor, field tables, rule tables
 * and containers, of which the last three may be null. Queries go mostly through string keys and
 * answer with a boost::any, so an expectation fixes the stored type as well as the value. The
 * tests cover the plain keys, the lookup of fields, rules and containers, the container tree and
 * the validation view, which reads the same data through typed getters. The last tests show which
 * tables the constructor refuses and who deletes the XML writer.
 */
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"

#include <boost/date_time/gregorian/greg_date.hpp>

#include "comp/noktrarules/control/api/IXMLWriter.h"
#include "comp/noktrarules/meta/model/MetaContainer.h"
#include "comp/noktrarules/meta/model/Vermietung.h"

namespace noktrarules_27_0::vermietung {
namespace {

using namespace std::string_literals;
using MetaDatenartTest = VermietungTest;

TEST_F(MetaDatenartTest, AnswersItsDescriptorByKey) {
    // The name joins application, data type, period and QI version with underscores.
    EXPECT_EQ(datenart.getName(), "app_VuV_2015_27");
    erwarte<std::string>(datenart, {{"Datenart", "VuV"},
                                    {"LangName", "Vermietung"},
                                    {"VZ", "2015"},
                                    {"Anwendung", "app"},
                                    {"Version", "1.2"},
                                    {"QIVersion", "27"},
                                    {"BranchUrsprung", "stamm"},
                                    {"QIServletname", "servlet"},
                                    {"QIHostname", "rechner"}});
    erwarte<char>(datenart, {{"Dezimaltrenner", ','}});
    erwarte<boost::gregorian::date>(datenart, {{"VZFuerDatumsErgaenzung", {2014, 1, 1}}});
    // Fehlt is not a field of this data type; the names are passed on as the table gives them,
    // without a lookup.
    erwarte<Texte>(datenart, {{"UsbIndexFelderNamen", {"Nr", "Fehlt"}}});
    erwarte<std::set<std::string>>(datenart, {{"ApplikationsBedingungen", {}}});
    // Reader and writer answer with a null pointer of the right type while none is set, so a cast
    // to that type still works. The keys in the list further down answer with an empty any
    // instead.
    erwarte<const IXMLReader*>(datenart, {{"XMLReader", nullptr}});
    erwarte<const IXMLWriter*>(datenart, {{"XMLWriter", nullptr}});
    // These keys are known but have no value here, which differs from an unknown key: that one
    // throws.
    erwarteLeer(datenart,
                {"AppVersion", "MaxAnzahlUSB", "FeldMap", "Pflichtfeld", "Pflichtmenge", "UseUsbIndexFelder",
                 "ZielDatenart", "QuellDatenarten", "EinfuelldatenAusVorjahr", "AdditivPflichtfeld"});
    // Surplus parameters are ignored for a key that takes none.
    EXPECT_EQ(boost::any_cast<std::string>(datenart.getWertParams("Datenart", {1, 2})), "VuV");
    // Keys are compared by case, so datenart does not find Datenart.
    EXPECT_EQ(thrownBy<SchluesselNichtDefiniertException>([&] { datenart.getWertParams("datenart", {}); }),
              "Unbekannter Schluessel 'datenart' beim Zugriff auf die Metadatenschnittstelle.");
}

TEST(MetaDatenart, KeepsItsFlagsApart) {
    const std::map<std::string, bool MetaDatenartBeschreibung::*> flags = {
        {"VZbasiert", &MetaDatenartBeschreibung::vzBasiert},
        {"Feldnamen_Eindeutig", &MetaDatenartBeschreibung::feldnamenEindeutig},
        {"Teilgenerierung", &MetaDatenartBeschreibung::teilgenerierung},
        {"MitOberflaeche", &MetaDatenartBeschreibung::mitOberflaeche},
        {"Jahressteuer", &MetaDatenartBeschreibung::jahressteuer}};
    // Sets one flag at a time and reads the whole set back, so a key wired to the wrong member
    // fails twice: it is false for its own flag and true for another one.
    for (const auto& gesetzt : flags) {
        MetaDatenartBeschreibung beschreibung;
        beschreibung.*gesetzt.second = true;
        const MetaDatenartVZApp datenart(&beschreibung, nullptr, nullptr, nullptr);
        for (const auto& flag : flags) {
            // Compares whole map entries, which is true just for the flag that was set.
            erwarte<bool>(datenart, {{flag.first, flag == gesetzt}});
        }
    }
}

TEST(MetaDatenart, WithoutPeriodIsNamedByItsApplicationVersion) {
    // The list ends with a null pointer. Its order does not matter, because the answer is a set.
    const char* const bedingungen[] = {"b", "a", nullptr};
    MetaDatenartBeschreibung beschreibung{.qiVersion = "27",
                                          .applikationsBedingungen = bedingungen,
                                          .datenart = "D",
                                          .appVersion = "v3",
                                          .anwendung = "app",
                                          .maxAnzahlUSB = 7};
    const MetaDatenartVZApp datenart(&beschreibung, nullptr, nullptr, nullptr);
    // With no period in the descriptor, the application version takes its place in the name.
    EXPECT_EQ(datenart.getName(), "app_D_v3_27");
    erwarte<long>(datenart, {{"MaxAnzahlUSB", 7}});
    erwarte<std::set<std::string>>(datenart, {{"ApplikationsBedingungen", {"a", "b"}}});
    erwarte<MetaDatenartVZApp::Felder>(datenart, {{"Felder", {}}});
    EXPECT_EQ(datenart.getMetaDataValidierung()->getAppVersion(), "v3");
    // The numeric year falls back to 2000 when there is no period, while the text getter below
    // finds an empty any and lets the failed cast through.
    EXPECT_EQ(datenart.getMetaDataValidierung()->getVZJahr(), 2000);
    EXPECT_THROW(datenart.getMetaDataValidierung()->getVZ(), boost::bad_any_cast);

    // A missing version leaves its part empty but keeps both underscores, so the name still has
    // four parts.
    beschreibung.appVersion = nullptr;
    EXPECT_EQ(MetaDatenartVZApp(&beschreibung, nullptr, nullptr, nullptr).getName(), "app_D__27");
}

TEST_F(MetaDatenartTest, OffersTheMappingKeysOnlyWhenItHasSources) {
    // Having sources adds three keys, from 39 to 42. A plain data type does not list ZielDatenart
    // but still answers it with an empty any, as the first test shows.
    EXPECT_EQ(datenart.getErlaubteSchluessel()->size(), 39U);
    EXPECT_FALSE(datenart.getErlaubteSchluessel()->contains("ZielDatenart"));
    const MetaDatenartBeschreibung mitQuellen{.hatQuelldatenarten = true};
    EXPECT_EQ(MetaDatenartVZApp(&mitQuellen, nullptr, nullptr, nullptr).getErlaubteSchluessel()->size(), 42U);
}

TEST_F(MetaDatenartTest, FindsFieldsRulesAndContainersAndAnswersAMissWithATypedNull) {
    // The map is keyed by unique name. Two fields end in Name, and the unique names Name_0 and
    // Name_1 tell the one under /Kopf from the one under /Haus/Wohnung.
    const IMetaFeld* name = lese<MetaDatenartVZApp::Felder>(datenart, "Felder").at("Name_1");
    EXPECT_EQ(lese<std::string>(*name, "PfadName"), "/Haus/Wohnung/Name");
    EXPECT_EQ(suche("/Haus/Wohnung/Name"), name);
    // All three keys accept a unique name, but the path works for MetaFeld and not for
    // MetaFeldEindeutig, as the check after the loop shows. With one parameter, Felder answers a
    // single field.
    for (const char* schluessel : {"MetaFeld", "MetaFeldEindeutig", "Felder"}) {
        EXPECT_EQ(suche("Name_1", schluessel), name) << schluessel;
        EXPECT_EQ(suche("", schluessel), nullptr) << schluessel;
    }
    EXPECT_EQ(suche("/Haus/Wohnung/Name", "MetaFeldEindeutig"), nullptr);
    // Without a parameter the same key answers the whole map.
    EXPECT_EQ(boost::any_cast<MetaDatenartVZApp::Felder>(datenart.getWertParams("Felder", {})).size(), 15U);

    // A rule is found by its full path or, like OhneFeld, by its bare name.
    EXPECT_EQ(suche<IMetaRegel>("/Haus/Wohnung/Hoehe", "MetaRegel")->getName(), "Hoehe");
    EXPECT_EQ(suche<IMetaRegel>("OhneFeld", "MetaRegel")->getName(), "OhneFeld");
    EXPECT_EQ(suche<IMetaRegel>("Fehlt", "MetaRegel"), nullptr);
    // Containers need the full path with its leading slash.
    EXPECT_EQ(suche<IMetaContainer>("Haus", "MetaContainer"), nullptr);
}

TEST_F(MetaDatenartTest, RejectsWrongQueries) {
    const std::string typ = "Falscher Datentyp fuer Parameter (erwartet: std::string als ";
    const std::string nurQuelle =
        "' darf nur für Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden."_l9;
    // Each row holds key, parameters and expected message. The suffix s matters: a plain literal
    // would be stored as const char* and refused as a wrong type before the count of two could be
    // tested for Felder and MetaRegel alike.
    const std::tuple<std::string, Parameter, std::string> faelle[] = {
        {"MetaFeld", {}, "Anzahl der Parameter muss 1 sein"},
        {"MetaRegel", {"a"s, "b"s}, "Anzahl der Parameter muss 1 sein"},
        {"Felder",
         {"a"s, "b"s},
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein"},
        {"Felder", {1}, typ + "Feldnamen)."},
        {"MetaFeld", {1}, typ + "Feldpfad)."},
        {"MetaRegel", {1}, typ + "Regelpfad)."},
        {"MetaContainer", {1}, typ + "Pfadname)."},
        {"MetaFeldEindeutig", {1}, typ + "UniqueName)."},
        {"ZuordnungEinfuelldaten", {}, "Der Schlüssel 'ZuordnungEinfuelldaten"_l9 + nurQuelle},
        {"ZuordnungBenoetigteZielFelder", {}, "Der Schlüssel 'ZuordnungBenoetigteZielFelder"_l9 + nurQuelle},
        {"ZuordnungReferenzierteQuellfelder",
         {},
         "Der Schlüssel 'ZuordnungReferenzierteQuellfelder"_l9 + nurQuelle},
    };
    // The mapping keys are called with no parameters at all and still complain about the data
    // type, so that check comes before the one on their count.
    for (const auto& fall : faelle) {
        EXPECT_EQ(thrownBy([&] { datenart.getWertParams(get<0>(fall), get<1>(fall)); }), get<2>(fall));
    }
    EXPECT_EQ(thrownBy([&] { datenart.getWert("MetaFeldEindeutig"); }),
              "Für den Schlüssel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. "
              "Dies erfolgt mit getWertParams()."_l9);
}

TEST_F(MetaDatenartTest, ContainersFormATree) {
    using Container = std::vector<const IMetaContainer*>;
    const auto container = [&](const char* pfad) { return suche<IMetaContainer>(pfad, "MetaContainer"); };
    // Lists just the top level, in the order Kopf, Haus, Anhang; /Haus/Wohnung shows up under its
    // parent.
    erwarte<Container>(datenart,
                       {{"ContainerListe", {container("/Kopf"), container("/Haus"), container("/Anhang")}}});

    const IMetaContainer& haus = *container("/Haus");
    erwarte<long>(haus, {{"MaxIndex", 3}, {"MaxUSB", 2}});
    erwarte<const IMetaFeld*>(haus, {{"USBIndexFeld", suche("Nr")}});
    erwarte<Container>(haus, {{"ContainerListe", {container("/Haus/Wohnung")}}});
    // The rule Hoehe belongs to /Haus/Wohnung and is not repeated at the parent, whose list is
    // present but empty.
    erwarte<std::vector<const IMetaRegel*>>(haus, {{"RegelListe", {}}});

    const IMetaContainer& wohnung = *container("/Haus/Wohnung");
    erwarte<std::string>(wohnung, {{"Name", "Wohnung"}, {"PfadName", "/Haus/Wohnung"}});
    erwarte<std::vector<const IMetaFeld*>>(wohnung, {{"FelderListe", {suche("Miete"), suche("Name_1")}}});
    erwarte<std::vector<const IMetaRegel*>>(wohnung,
                                            {{"RegelListe", {suche<IMetaRegel>("Hoehe", "MetaRegel")}}});

    // Missing limits answer with an empty any and not with 0, whereas the missing index field is a
    // null pointer of the right type.
    erwarteLeer(*container("/Anhang"), {"MaxIndex", "MaxUSB"});
    erwarte<const IMetaFeld*>(*container("/Anhang"), {{"USBIndexFeld", nullptr}});
    EXPECT_THROW(haus.getWert("Pfad"), SchluesselNichtDefiniertException);
}

TEST_F(MetaDatenartTest, ValidationViewKnowsEveryField) {
    const IMetaDataValidierung& sicht = *datenart.getMetaDataValidierung();
    EXPECT_EQ(sicht.getVZJahr(), 2015);
    // Checks four getters in one string: app, VuV, 2015 and 1.2.
    EXPECT_EQ(sicht.getAnwendung() + sicht.getDatenart() + sicht.getVZ() + sicht.getVersion(),
              "appVuV20151.2");
    // This data type has a period and no application version, so the cast inside the getter fails.
    EXPECT_THROW(sicht.getAppVersion(), boost::bad_any_cast);

    EXPECT_EQ(sicht.getUniqueName("/Kopf/Name"), "Name_0");
    EXPECT_EQ(sicht.getPfadName("Name_0"), "/Kopf/Name");
    EXPECT_EQ(sicht.getValidierungsNummer("Miete"), 12);
    // One limit per index: the first equals MaxIndex of /Haus, 3, and the last equals the line
    // limit of the field, 4.
    EXPECT_EQ(sicht.getMaxIndices("Miete"), (std::vector<long>{3, 9, 4}));
    EXPECT_EQ(sicht.getMaxIndices("Text"), std::vector<long>{1});
    EXPECT_EQ(sicht.getMaxZeile("Miete"), 4);
    EXPECT_EQ(sicht.getMaxUSB("Miete"), 2);
    // A field outside USB containers answers with this marker, and so does an unknown field
    // further down; callers that must tell the two apart have to ask isFeldDefiniert.
    EXPECT_EQ(sicht.getMaxUSB("Name_0"), kNichtVorhanden);

    EXPECT_TRUE(sicht.isFeldDefiniert("/Kopf/Name"));
    // Name is just the last part of two paths and neither a path nor a unique name, so it counts
    // as unknown. The getters for limits and format then give neutral answers, while getPfadName
    // throws.
    EXPECT_FALSE(sicht.isFeldDefiniert("Name"));
    EXPECT_EQ(sicht.getMaxUSB("Name"), kNichtVorhanden);
    EXPECT_EQ(sicht.getMaxZeile("Name"), 0);
    EXPECT_EQ(sicht.getFormatDefinition("Name"), nullptr);
    EXPECT_EQ(thrownBy<std::invalid_argument>([&] { sicht.getPfadName("/Kopf/Name"); }),
              "Feld </Kopf/Name> in Regelmenge nicht definiert");
}

TEST(MetaDatenart, AReplacedFieldStaysAliveAndKeepsItsNumberAndLimits) {
    // The second entry takes over the unique name A from the first, and the third takes over the
    // path /Kopf/Zwei from the second. The lookup by number still needs the first field, so
    // replacing an entry must not destroy it.
    const MetaFeldBeschreibung felder[] = {
        feld(1, "A", "/Haus/Eins"), feld(1, "A", "/Kopf/Zwei"), feld(2, "B", "/Kopf/Zwei"), {}};
    const MetaFeldBeschreibung* const tabellen[] = {felder, nullptr};
    for (const bool eindeutig : {false, true}) {
        const MetaDatenartBeschreibung beschreibung{.feldnamenEindeutig = eindeutig};
        const MetaDatenartVZApp datenart(&beschreibung, tabellen, nullptr, kContainer);
        EXPECT_EQ(datenart.sucheFeldNachId(1)->getName(), "Eins");
        EXPECT_EQ(datenart.sucheFeldNachUniqueName("A")->getName(), "Zwei");
        EXPECT_EQ(lese<std::string>(*datenart.sucheFeldNachPfad("/Kopf/Zwei"), "UniqueName"), "B");
        // The limit stays that of the first A, which lies under /Haus with 2 USBs, although the
        // name now leads to a field under /Kopf.
        EXPECT_EQ(datenart.getMetaDataValidierung()->getMaxUSB("A"), 2);
        // Here the flag decides: with unique names the view keeps the first path, without them it
        // takes the path of the replacement.
        EXPECT_EQ(datenart.getMetaDataValidierung()->getPfadName("A"),
                  eindeutig ? "/Haus/Eins" : "/Kopf/Zwei");
    }
}

TEST(MetaDatenart, RejectsBrokenTables) {
    MetaFeldBeschreibung ohneListe = feld(0, "A", "/Kopf/A");
    // Announces one index while the pointer to the list stays null.
    ohneListe.anzahlPflichtfeld = 1;
    // One fault per table: unknown container, path without a container, no unique name, a count
    // without its list, no format, and a number format without parameters. The descriptor and the
    // containers are valid, so the throw must come from the field.
    for (const MetaFeldBeschreibung& kaputt :
         {feld(0, "A", "/Fehlt/A"), feld(0, "A", "A"), feld(0, nullptr, "/Kopf/A"), ohneListe,
          feld(0, "A", "/Kopf/A", kFormatKeines), feld(0, "A", "/Kopf/A", kFormatZahl, nullptr)}) {
        const MetaFeldBeschreibung felder[] = {kaputt, {}};
        const MetaFeldBeschreibung* const tabellen[] = {felder, nullptr};
        EXPECT_THROW(MetaDatenartVZApp(&kDatenart, tabellen, nullptr, kContainer), std::runtime_error);
    }
    // A parent has to stand before its children, because a container is hung into the tree as it
    // is read.
    const MetaContainerBeschreibung kindZuerst[] = {{"/A/B"}, {"/A"}, {}};
    EXPECT_THROW(MetaDatenartVZApp(&kDatenart, nullptr, nullptr, kindZuerst), std::runtime_error);
    // Rules need containers to belong to, so valid rule tables without any container are refused.
    EXPECT_THROW(MetaDatenartVZApp(&kDatenart, nullptr, kRegelTabellen, nullptr), std::runtime_error);
    EXPECT_THROW(MetaDatenartVZApp(nullptr, nullptr, nullptr, nullptr), std::runtime_error);
}

// The sanitizers see a writer that is deleted twice or never.
TEST_F(MetaDatenartTest, OwnsItsWriter) {
    // The data type takes ownership, so the test never deletes this writer; the next call replaces
    // it and has to free it.
    datenart.setXMLWriter(new IXMLWriter);
    const auto* writer = new IXMLWriter;
    datenart.setXMLWriter(writer);
    // Setting the same pointer again must not delete it, or the data type would go on holding
    // freed memory.
    datenart.setXMLWriter(writer);
    erwarte<const IXMLWriter*>(datenart, {{"XMLWriter", writer}});
}

}  // namespace
}  // namespace noktrarules_27_0::vermietung
