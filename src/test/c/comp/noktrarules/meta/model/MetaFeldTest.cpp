#include "comp/noktrarules/meta/model/MetaFeld.h"

#include "comp/noktrarules/control/api/Exceptions.h"
#include "comp/noktrarules/format/display/DarstellungsInformation.h"
#include "comp/noktrarules/meta/model/Vermietung.h"

#include "support/FakeDefdatenSteuernummer.h"

namespace noktrarules_27_0::vermietung {
namespace {

using namespace std::string_literals;
using testing::StartsWith;

DarstellungsInformation darstellung(const std::map<std::string, std::string>& werte) {
    DarstellungsInformation roh;
    for (const auto& [schluessel, wert] : werte) {
        roh.setWert(schluessel, wert);
    }
    return roh;
}

class MetaFeldTest : public VermietungTest {
protected:
    std::string transformiere(const char* quelle, std::string wert, const char* ziel, std::string art) const {
        return boost::any_cast<std::string>(
            suche(quelle)->getWertParams("WertTransformation", {wert, suche(ziel), art, "fest"s, false}));
    }

    support::FakeDefdatenSteuernummer stammdaten;
    const IDefdatenSteuernummer* defdaten = &stammdaten;
};

TEST_F(MetaFeldTest, AnswersItsDescriptorByKey) {
    const IMetaFeld& name = *suche("Name_0");
    const boost::any& zuerstGelesen = name.getWert("Name");
    erwarte<std::string>(name, {{"Name", "Name"},
                                {"UniqueName", "Name_0"},
                                {"PfadName", "/Kopf/Name"},
                                {"FormatKennzeichen", "F"},
                                {"Sonderdruck", "S"},
                                {"EingefuegtKennzeichen", "E"},
                                {"VordruckZeilennummer", "41"},
                                {"DruckText", "Druck"},
                                {"OberflaechenText", "Maske"},
                                {"Feldtyp", "String"}});
    erwarte<bool>(name, {{"Pflichtfeld", true},
                         {"VordruckPflichtfeld", true},
                         {"ErsteSeiteFeld", true},
                         {"GlobalesFeld", false},
                         {"NutzdatenFeld", true},
                         {"Zeilenumbruch", false}});
    erwarte<char>(name, {{"DezimalTrenner", ','}});
    erwarteLeer(name,
                {"InterneNr", "EnumerationFreitextBezeichnung", "WertZuordnung", "Zusatzpruefung", "Format"});
    EXPECT_EQ(&name.getWert("Name"), &zuerstGelesen);
    EXPECT_EQ(name.getErlaubteSchluessel()->size(), 41U);
    EXPECT_THROW(name.getWert("Vordruck"), SchluesselNichtDefiniertException);

    erwarte<bool>(*suche("Nr"), {{"Pflichtfeld", false}, {"VordruckPflichtfeld", false}});
    erwarte<long>(*suche("Miete"), {{"MaxZeile", 4}});
    erwarte<std::vector<long>>(*suche("Miete"), {{"MaxIndices", {3, 9, 4}}});
    erwarte<int>(*suche("Miete"), {{"Validierung", 12}, {"Nachkommastellen", 2}, {"MaxLaenge", 8}});
    erwarte<int>(name, {{"MinLaenge", 1}, {"MaxLaenge", 10}});
    erwarte<int>(*suche("Art"), {{"MinLaenge", 1}, {"MaxLaenge", 3}});
}

TEST_F(MetaFeldTest, LooksUpFormCodes) {
    const IMetaFeld& miete = *suche("Miete");
    EXPECT_EQ(miete.getKZ(3, 2), "84") << "every house has the codes of the first";
    EXPECT_EQ(miete.getSB(2, 1), "11");
    EXPECT_EQ(miete.getKZ(4, 1), "85") << "beyond the last house the index stays";
    EXPECT_EQ(miete.getKZ(0, 1), "");

    const IMetaFeld& text = *suche("Text");
    erwarte<MetaFeld::FormCodes>(text,
                                 {{"KZ", {{{2, 1}, "6"}, {{3, 1}, ""}, {{4294967295, 1}, "7"}}}, {"SB", {}}});
    EXPECT_EQ(text.getKZ(2, 1), "6") << "a container without a maximum leaves the index alone";
}

TEST_F(MetaFeldTest, ChecksAValue) {
    const auto validiere = [&](const char* name, const Parameter& parameter) {
        return suche(name)->getWertParams("Validierung", parameter);
    };
    EXPECT_TRUE(boost::any_cast<bool>(validiere("Cent", {"1,50"s})));
    EXPECT_EQ(thrownBy([&] { validiere("Cent", {"1.50"s}); }),
              "Der Wert '1.50' ist für das Feld '/Kopf/Cent' nicht gültig."_l9);
    EXPECT_EQ(thrownBy([&] { validiere("Cent", {}); }),
              "Unerwarteter Fehler beim Aufruf des internen Schlüssels MetaFeld::KEY_Validierung."_l9);
    EXPECT_THROW(validiere("Cent", {1}), boost::bad_any_cast);

    EXPECT_EQ(boost::any_cast<ValidType::Value>(validiere("Steuernummer", {"falsch"s})), 0);
    EXPECT_TRUE(boost::any_cast<bool>(validiere("Steuernummer", {"9181081508155"s, defdaten})));
    EXPECT_THROW(validiere("Steuernummer", {"9181081508156"s, defdaten}), std::runtime_error);
}

TEST_F(MetaFeldTest, ConvertsBetweenDisplayAndInternalForm) {
    const auto punkt = darstellung({{"DezimalTrenner", "."}});
    EXPECT_EQ(suche("Cent")->konvertiere("1,50", &punkt, true, nullptr), "1.50");
    EXPECT_EQ(suche("Cent")->konvertiere("1.50", &punkt, false, nullptr), "1,50");
    EXPECT_THROW(suche("Cent")->konvertiere("1.50", &punkt, true, nullptr), FormalUngueltigException);
    EXPECT_EQ(suche("Text")->konvertiere("a\r\nb", nullptr, false, nullptr), "a\nb");

    const auto steuernummer = darstellung({{"KonvertiereSteuernummer", "j"}});
    EXPECT_EQ(suche("Steuernummer")->konvertiere("9181081508155", &steuernummer, true, defdaten),
              "181/815/08155@91");

    EXPECT_EQ(
        thrownBy<FormalUngueltigException>([&] { suche("Art")->konvertiere("x", nullptr, false, nullptr); }),
        "Der Wert 'x' ist mit der gegebenen Darstellungsinformation formal ungueltig: Unbekannte Art.");
    EXPECT_THROW(suche("Code")->konvertiere("x", nullptr, false, nullptr), FormalUngueltigException)
        << "a pattern without a message still rejects";
}

TEST_F(MetaFeldTest, MeasuresInTheDisplayFormOfADelivery) {
    const auto lieferung = darstellung({{"WertWahr", "stimmt"},
                                        {"DatumTrenner", "."},
                                        {"DatumBereichTrenner", "/"},
                                        {"DatumReihenfolge", "TMJ"},
                                        {"DatumNullenOptional", "j"}});
    const auto laengen = [&](const char* name, const DarstellungsInformation& roh) {
        return std::pair(boost::any_cast<int>(suche(name)->getWertParams("MinLaenge", {roh})),
                         boost::any_cast<int>(suche(name)->getWertParams("MaxLaenge", {roh})));
    };
    EXPECT_EQ(laengen("Haken", {}), std::pair(1, 1));
    EXPECT_EQ(laengen("Haken", lieferung), std::pair(6, 6));
    EXPECT_EQ(laengen("Wahl", {}), std::pair(2, 4));
    EXPECT_EQ(laengen("Wahl", lieferung), std::pair(4, 6));
    EXPECT_EQ(laengen("Datum", lieferung), std::pair(8, 10));
    EXPECT_EQ(laengen("Dauer", {}), std::pair(9, 9));

    EXPECT_EQ(boost::any_cast<int>(suche("Cent")->getWertParams("MaxLaenge", {"egal"s})), 8);
    EXPECT_EQ(thrownBy([&] { suche("Datum")->getWertParams("MaxLaenge", {"falsch"s}); }),
              "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    EXPECT_THAT(thrownBy([&] {
                    suche("Cent")->getWertParams("MinLaenge", {1, 2});
                }),
                testing::EndsWith("darf hoechstens 1 sein"));
}

TEST_F(MetaFeldTest, TransformsAValueForATargetField) {
    EXPECT_EQ(transformiere("Cent", "12,50", "Euro", "RUNDEN"), "13");
    EXPECT_EQ(transformiere("Steuernummer", "9181081508155", "Code", ""), "9181081508155")
        << "goes unchecked";

    EXPECT_EQ(thrownBy([&] { transformiere("Cent", "12,50", "Euro", "NONE"); }),
              "Der Wert '12,50' ist für das Zielfeld '/Kopf/Euro' nicht gültig."_l9);
    EXPECT_EQ(thrownBy([&] { transformiere("Steuernummer", "", "Code", ""); }),
              "Der Wert '' ist für das Zielfeld '/Kopf/Code' nicht gültig."_l9);
    EXPECT_EQ(
        thrownBy([&] { transformiere("Cent", "1,00", "Euro", "TRUNCATE"); }),
        "Der Wert '1,00' kann nicht vom Quellfeld '/Kopf/Cent' ins Zielfeld '/Kopf/Euro' transformiert werden.");
    EXPECT_THAT(thrownBy([&] { transformiere("Cent", "1,00", "Euro", "RUND"); }),
                StartsWith("Die Konvertierungsart 'RUND'"));

    for (const Parameter& falsch :
         {Parameter{}, Parameter{"1"s, suche("Euro"), ""s, ""s},
          Parameter{"1"s, suche("Fehlt"), ""s, ""s, false}, Parameter{1, suche("Euro"), ""s, ""s, false}}) {
        EXPECT_THAT(thrownBy([&] { suche("Euro")->getWertParams("WertTransformation", falsch); }),
                    StartsWith("Der zweite Parameter muss drei Referencen"));
    }
}

TEST_F(MetaFeldTest, MapsValuesThroughTheTableOfItsDataType) {
    datenart.setWertZuordnungen({{"/Kopf/Art;Ort", {{"a", "Aachen"}}}});
    EXPECT_EQ(transformiere("Art", "a", "Ort", "WERTE_ZUORDNUNG"), "Aachen");
    EXPECT_EQ(transformiere("Art", "a", "Nr", "WERTE_ZUORDNUNG"), "a");
    EXPECT_EQ(thrownBy([&] { suche("Art")->getWertParams("WertZuordnung", {}); }),
              "Anzahl der Parameter muss 1 sein");
}

}  // namespace
}  // namespace noktrarules_27_0::vermietung
