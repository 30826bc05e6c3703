/*
 * Tests the keyed calls by which a source data type maps its values to the fields of a target, and
 * by which values are taken over within one data type. The fixture puts a Belege on top of the
 * target data type and keeps a value store, a result collector and data for tax numbers beside it.
 * A test adds groups or values, passes pointers to these objects as a Parameter list to
 * getWertParams, and reads the answer out of a boost::any. Rejected values come back through the
 * map abgelehnt and not through the answer, so calls that are compared need it emptied in between.
 */
#include "comp/base/Clock.h"
#include "comp/noktrarules/control/support/DatenImpl.h"
#include "comp/noktrarules/control/support/ErgebnisFacade.h"
#include "comp/noktrarules/meta/mapping/Belege.h"

#include "support/FakeDefdatenSteuernummer.h"

namespace noktrarules_27_0::vermietung {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class ZuordnungsFunktionenTest : public VermietungTest {
protected:
    // Hands back the raw boost::any, because callers must tell an empty any from one that holds an
    // empty set: the first comes when no group reads a value, the second when the check of the
    // source finds an error.
    boost::any benoetigteZielfelder() {
        return belege.datenart.getWertParams("ZuordnungBenoetigteZielFelder", {daten, ergebnis});
    }

    Belege belege{datenart};
    DatenImpl werte;
    ErgebnisFacade befunde;
    support::FakeDefdatenSteuernummer stammdaten;
    WerteNachZeiger abgelehnt;
    // Declared as interface pointers because boost::any keeps the static type: a DatenImpl* would
    // not match a cast to IDaten*, and the call would fail with a complaint about the type.
    IDaten* daten = &werte;
    IErgebnis* ergebnis = &befunde;
    IDefdatenSteuernummer* defdaten = &stammdaten;
};

TEST_F(ZuordnungsFunktionenTest, ASourceDataTypeTakesWhatItLacksFromItsTarget) {
    const MetaDatenartVZApp& quelle = belege.datenart;
    EXPECT_EQ(quelle.getName(), "");
    // A plain data type offers 39 keys and one that has sources 42, as the tests of
    // MetaDatenartVZApp count them, so a key added for all of them changes three numbers.
    EXPECT_EQ(quelle.getErlaubteSchluessel()->size(), 44U);
    erwarte<std::string>(quelle, {{"Datenart", "Belege"},
                                  {"LangName", "Alle Belege"},
                                  {"AppVersion", "v1"},
                                  {"Version", "0.9"},
                                  {"BranchUrsprung", "ast"},
                                  {"Anwendung", "app"},
                                  {"QIVersion", "27"},
                                  {"QIHostname", "rechner"},
                                  {"QIServletname", "servlet"}});
    erwarte<const IMetaDatenartVZApp*>(quelle, {{"ZielDatenart", &datenart}});
    erwarte<PIIdentifierMenge>(
        quelle, {{"ZuordnungReferenzierteQuellfelder", *belege.beschreibung.getReferenzierteQuellfelder()}});
    // Two entries show that the comparison above did not match one empty set with another.
    EXPECT_EQ(belege.beschreibung.getReferenzierteQuellfelder()->size(), 2U);
    erwarteLeer(quelle, {"VZ", "VZFuerDatumsErgaenzung", "ContainerListe", "ApplikationsBedingungen",
                         "UsbIndexFelderNamen"});
    erwarteLeer(*quelle.sucheFeldNachUniqueName("Name"), {"MaxIndices"});
    EXPECT_TRUE(quelle.getMetaDataValidierung()->istQuelldatenart());
    EXPECT_EQ(quelle.getMetaDataValidierung()->getMaxZeile("Name"), 0);
}

TEST_F(ZuordnungsFunktionenTest, ASourceDataTypeNeedsItsFieldTablesOnlyWhileItIsBuilt) {
    // Declared outside the block so that it outlives the strings, indices and tables it is built
    // from; whatever it still answers below must have been copied by then.
    std::unique_ptr<const MetaDatenartVZApp> quelle;
    {
        std::vector<std::string> texte{
            "Nummer_0", "/B/Quittung/Nummer", "F", "S", "E", "41", "1,1,83", "1,1,11", "Druck", "Maske"};
        // Shared by two lists: vordruckPflichtfeld starts at the front with length 2 and reads 3
        // and 0, while pflichtfeld starts at the second element with length 1 and reads just 0.
        std::vector<std::uint32_t> indices{3, 0};
        const std::vector<MetaFeldBeschreibung> tabelle{{.id = 7,
                                                         .anzahlVordruckPflichtfeld = 2,
                                                         .vordruckPflichtfeld = indices.data(),
                                                         .anzahlPflichtfeld = 1,
                                                         .pflichtfeld = &indices[1],
                                                         .uniqueName = texte[0].c_str(),
                                                         .pfadName = texte[1].c_str(),
                                                         .maxZeile = 5,
                                                         .formatArt = kFormatString,
                                                         .formatParameter = &kText,
                                                         .formatKennzeichen = texte[2].c_str(),
                                                         .sonderdruck = texte[3].c_str(),
                                                         .eingefuegtKennzeichen = texte[4].c_str(),
                                                         .ersteSeiteFeld = true,
                                                         .vordruckZeilennummer = texte[5].c_str(),
                                                         .kz = texte[6].c_str(),
                                                         .sb = texte[7].c_str(),
                                                         .druckText = texte[8].c_str(),
                                                         .oberflaechenText = texte[9].c_str()},
                                                        {}};
        // Both levels end with a sentinel, since no length is passed: the empty description closes
        // the field table and the null pointer closes the list of tables.
        const MetaFeldBeschreibung* const tabellen[] = {tabelle.data(), nullptr};
        quelle = std::make_unique<const MetaDatenartVZApp>(belege.beschreibung, &datenart, &belege, tabellen);
        // Spoiled before they go, for a build without the sanitizers, which see the reads of freed memory.
        for (std::string& text : texte) {
            std::ranges::fill(text, '?');
        }
        // A list read after construction would give 9 in place of 3 and 0.
        std::ranges::fill(indices, 9);
    }
    const IMetaFeld& nummer = *quelle->sucheFeldNachUniqueName("Nummer_0");
    erwarte<std::string>(nummer, {{"UniqueName", "Nummer_0"},
                                  {"PfadName", "/B/Quittung/Nummer"},
                                  {"FormatKennzeichen", "F"},
                                  {"Sonderdruck", "S"},
                                  {"EingefuegtKennzeichen", "E"},
                                  {"VordruckZeilennummer", "41"},
                                  {"DruckText", "Druck"},
                                  {"OberflaechenText", "Maske"}});
    erwarte<bool>(nummer, {{"Pflichtfeld", true}, {"VordruckPflichtfeld", true}, {"ErsteSeiteFeld", true}});
    erwarte<long>(nummer, {{"MaxZeile", 5}});
    erwarte<int>(nummer, {{"Validierung", 7}});
    // The table text 1,1,83 carries two indices and then the value, so asking for the indices 1
    // and 1 gives 83. The text 1,1,11 works the same way for getSB.
    EXPECT_EQ(nummer.getKZ(1, 1), "83");
    EXPECT_EQ(nummer.getSB(1, 1), "11");
}

TEST_F(ZuordnungsFunktionenTest, NamesTheTargetFieldsOfTheGroupsThatReadAValue) {
    // The last argument names the target fields of the group. A group counts as soon as one of its
    // source fields has a value, so Name alone is enough for the third group although Vorname
    // stays empty.
    belege.neueGruppe({{"/B/Name[1,1]", kJedeGruppe, {}}}, {}, "Ort[1,1];Nr[1,1]");
    belege.neueGruppe({{"/B/Betrag[1,1]", kJedeGruppe, {}}}, {}, "Cent[1,1]");
    belege.neueGruppe({{"/B/Vorname[1,1];/B/Name[1,1]", kJedeGruppe, {}}}, {}, "Ort[1,1];Ort[2,1]");
    EXPECT_TRUE(benoetigteZielfelder().empty());

    // Repetition 3 fits groups that are written for index 1, so that index does not restrict the
    // match. Cent is missing below because Betrag has no value, and Ort[1,1], named by two groups,
    // appears once.
    werte.setWert(id("/B/Name", {3, 1}), "Ulm");
    // Neither finding stops the answer, although the first is a value error; the value error under
    // the rule falsch further down does, and it leaves an empty set.
    belege.fehler = {{"testIDNummer", WERT_FEHLER}, {"fehlt", AUSLASSUNGS_FEHLER}};
    Texte zielfelder;
    // The cast yields a copy of the set that the loop keeps alive, so the temporary any may go
    // first.
    for (const IIdentifier* zielfeld : boost::any_cast<PIIdentifierMenge>(benoetigteZielfelder())) {
        zielfelder.push_back(zeige(*zielfeld));
    }
    EXPECT_THAT(zielfelder, UnorderedElementsAre("Ort[1,1]", "Nr[1,1]", "Ort[2,1]"));

    belege.fehler = {{"falsch", WERT_FEHLER}};
    EXPECT_TRUE(boost::any_cast<PIIdentifierMenge>(benoetigteZielfelder()).empty());
    // The finding is also handed to the caller's result object, as its last entry.
    EXPECT_EQ(befunde.getEintraege().back().regelNummer, "falsch");
}

TEST_F(ZuordnungsFunktionenTest, ChecksTheSourceAsOfTheDayOfTheCall) {
    const auto prueftag = [&](int tag) {
        // Freezes the clock until the lambda returns, which covers the call. No group or value is
        // set up, and the check still receives its day.
        const alvo::FixedClock uhr({2015, 3, tag});
        benoetigteZielfelder();
        return belege.letzterPrueftag;
    };
    const std::int32_t erster = prueftag(1);
    // Only the distance is compared, so the test does not depend on the day from which the count
    // starts: the 4th is three days after the 1st.
    EXPECT_EQ(prueftag(4), erster + 3);
}

TEST_F(ZuordnungsFunktionenTest, ATargetWithUniqueFieldNamesTakesTwoIndicesAtEveryDepth) {
    const MetaDatenartBeschreibung beschreibung{.feldnamenEindeutig = true};
    const MetaDatenartVZApp ziel(&beschreibung, kFeldTabellen, nullptr, kContainer);
    const Belege quelle(ziel);
    // Three indices match the depth of this path and are what a data type without unique field
    // names asks for; with feldnamenEindeutig set, two are demanded instead.
    const IdentifierImpl name = id("/Haus/Wohnung/Name", {1, 1, 1});
    // The second map holds the target values. Its key is a pointer to the identifier above, which
    // therefore has to outlive the call.
    const Parameter parameter{WerteNachZeiger{}, WerteNachZeiger{{&name, "Meier"}}};
    EXPECT_EQ(thrownBy([&] { quelle.datenart.getWertParams("ZuordnungEinfuelldaten", parameter); }),
              "Anzahl der Indizes für Feld /Haus/Wohnung/Name muss 2 sein."_l9);
}

TEST_F(ZuordnungsFunktionenTest, TakesOverTheValuesThatFit) {
    // Sits exactly on the limits of the field, 3, 9 and 4 for the indices and 2 for the USB, so
    // the limits themselves still count as valid.
    werte.setWert(id("/Haus/Wohnung/Miete", {3, 9, 4}, 2), "1,00");
    werte.setWert(id("Name_0", {1, 1}), "Meier");
    // Except for Steuernummer, the text is value and label at once, so a mismatch below names its
    // case. Name_0 is refused with a USB and Ort without one, so the USB is checked in both
    // directions.
    const std::pair<IdentifierImpl, std::string> unpassend[] = {
        {id("Fehlt", {1, 1}), "unknown"},
        {id("Cent", {1, 1}), "malformed"},
        {id("Steuernummer", {1, 1}), "9181081508156"},
        {id("Name_0", {1, 0}), "index 0"},
        {id("Name_0", {1, 1, 1}), "too deep"},
        {id("Ort", {4, 1}, 1), "too high"},
        {id("Name_0", {1, 1}, 1), "in a USB"},
        {id("Ort", {1, 1}), "no USB"},
        {id("Ort", {1, 1}, 3), "USB high"},
    };
    Texte erwartet;
    for (const auto& [identifier, wert] : unpassend) {
        werte.setWert(identifier, wert);
        erwartet.push_back(wert);
    }
    WerteNachZeiger ungelesen;
    // Both keys must accept and reject the same values; the second takes an extra map as its
    // second parameter, which is left empty here.
    for (const auto& [schluessel, parameter] : std::map<std::string, Parameter>{
             {"DatenuebernahmeInnerhalbVonVZ", {daten, defdaten, &abgelehnt}},
             {"EinfuelldatenAusVorjahr", {daten, &ungelesen, defdaten, &abgelehnt}}}) {
        EXPECT_THAT(
            verbraucheZuordnungen(datenart.getWertParams(schluessel, parameter)),
            ElementsAre(ElementsAre("1: /Haus/Wohnung/Miete[3,9,4]@2 -> /Haus/Wohnung/Miete[3,9,4]@2=1,00"),
                        ElementsAre("1: Name_0[1,1] -> Name_0[1,1]=Meier")));
        Texte texte;
        // Empties the map for the next key while the loop runs over the old content; otherwise the
        // second round could still hold the rejects of the first.
        for (const auto& [identifier, wert] : std::exchange(abgelehnt, {})) {
            texte.push_back(wert);
        }
        EXPECT_THAT(texte, testing::UnorderedElementsAreArray(erwartet)) << schluessel;
    }
}

TEST_F(ZuordnungsFunktionenTest, TakesOverIntoASourceDataTypeWhoseFieldsHaveNoIndexLimits) {
    // Index 7 and a Name with three indices pass because the source fields set no limits, but
    // format and USB are still checked: amounts are written with a point here, so 1,25 is refused.
    // Accepted values keep their text, and 1.25 is not turned into 1,25.
    werte.setWert(id("/B/Betrag", {7, 1}), "1.25");
    werte.setWert(id("Name", {1, 2, 3}), "Meier");
    werte.setWert(id("/B/Betrag", {1, 1}), "1,25");
    werte.setWert(id("Name", {1, 1}, 1), "in a USB");
    EXPECT_THAT(verbraucheZuordnungen(belege.datenart.getWertParams("DatenuebernahmeInnerhalbVonVZ",
                                                                    {daten, defdaten, &abgelehnt})),
                UnorderedElementsAre(ElementsAre("1: /B/Betrag[7,1] -> /B/Betrag[7,1]=1.25"),
                                     ElementsAre("1: Name[1,2,3] -> Name[1,2,3]=Meier")));
    Texte texte;
    for (const auto& [identifier, wert] : abgelehnt) {
        texte.push_back(wert);
    }
    EXPECT_THAT(texte, UnorderedElementsAre("1,25", "in a USB"));
}

TEST_F(ZuordnungsFunktionenTest, RejectsWrongParameters) {
    const std::string anzahl = "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss "_l9;
    const std::string keineNull = "Die zum Schlüssel übergebenen Parameter dürfen nicht null sein."_l9;
    const std::string werteTyp = "vom Typ std::map<PIIdentifier, std::string>* sein.";
    // Builds the expected message for one parameter from its ordinal and the demand made on it.
    const auto der = [](const char* wievielte, const std::string& forderung) {
        return alvo::concat("Der ", wievielte, " zusätzlich zum Schlüssel übergebene Parameter muss "_l9,
                            forderung);
    };
    const boost::any leer;
    const WerteNachZeiger keine;
    // The cases show the order of the checks: first the count, then null or empty, then the types
    // from left to right. The plain numbers are parameters of a wrong type. So 1 with an empty
    // second parameter complains about the second and not about the type of the first, whereas 1
    // with 2 complains about the first.
    const std::map<std::string, std::vector<std::pair<Parameter, std::string>>> faelle = {
        {"ZuordnungEinfuelldaten",
         {{{keine}, anzahl + "2 sein"},
          {{leer, leer}, der("erste", "die Quellfelder enthalten und darf nicht empty sein.")},
          {{1, leer}, der("zweite", "die Zielfelder enthalten und darf nicht empty sein.")},
          {{keine, 1},
           "Die zusätzlich zum Schlüssel übergebenen Parameter müssen vom Typ std::map<PIIdentifier, std::string> sein."_l9},
          {{keine, WerteNachZeiger{{nullptr, "a"}}}, keineNull}}},
        {"ZuordnungBenoetigteZielFelder",
         {{{daten}, anzahl + "zwei oder drei sein."},
          {{static_cast<IDaten*>(nullptr), ergebnis},
           der("erste", "die Quellfelder enthalten und darf nicht empty sein.")},
          {{1, leer}, der("zweite", "eine Instanz von IErgebnis enthalten und darf nicht null sein.")},
          {{1, 2}, der("erste", "vom Typ IDaten* sein.")},
          {{daten, 2}, der("zweite", "vom Typ IErgebnis* sein.")},
          {{daten, ergebnis, 3}, der("dritte", "vom Typ const ILogger* sein.")}}},
        {"EinfuelldatenAusVorjahr",
         {{{}, anzahl + "4 sein"},
          {{1, 2, 3, static_cast<WerteNachZeiger*>(nullptr)}, keineNull},
          {{daten, 2, 3, 4}, der("zweite", werteTyp)},
          {{daten, &abgelehnt, 3, 4}, der("dritte", "vom Typ IDefdatenSteuernummer* sein.")},
          {{daten, &abgelehnt, defdaten, 4}, der("vierte", werteTyp)}}},
        {"DatenuebernahmeInnerhalbVonVZ",
         {{{}, anzahl + "3 sein."},
          {{daten, leer, &abgelehnt}, keineNull},
          {{daten, 2, 3}, der("zweite", "vom Typ IDefdatenSteuernummer sein.")},
          {{daten, defdaten, 3}, der("dritte", werteTyp)}}},
    };
    for (const auto& schluessel : faelle) {
        for (const auto& fall : schluessel.second) {
            EXPECT_EQ(thrownBy([&] { belege.datenart.getWertParams(schluessel.first, fall.first); }),
                      fall.second)
                << schluessel.first;
        }
    }
}

}  // namespace
}  // namespace noktrarules_27_0::vermietung
