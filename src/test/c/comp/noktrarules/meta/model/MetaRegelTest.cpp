#include "comp/noktrarules/meta/model/MetaRegel.h"

#include "comp/noktrarules/meta/model/Vermietung.h"

namespace noktrarules_27_0::vermietung {
namespace {

constexpr char kMiete[] = "/Haus/Wohnung/Miete";

class MetaRegelTest : public VermietungTest {
protected:
    static boost::any referenzen(const IMetaRegel& regel, const IIdentifier* fehlerfeld) {
        return regel.getWertParams("ReferenzierteFeldIdentifier", {fehlerfeld});
    }

    const IMetaRegel& hoehe = *suche<IMetaRegel>("Hoehe", "MetaRegel");
};

TEST_F(MetaRegelTest, AnswersItsDescriptorAndSkipsUnknownFields) {
    erwarte<std::string>(hoehe, {{"PfadName", "/Haus/Wohnung/Hoehe"},
                                 {"Fehlercode", "4711"},
                                 {"Fehlertext", "Zu hoch."},
                                 {"Regelart", "FEHLER"}});
    erwarte<const IMetaFeld*>(hoehe, {{"Fehlerfeld", suche("Miete")}});
    erwarteLeer(hoehe, {"Container", "RefVordrucke", "RefIdentifier"});
    EXPECT_THAT(hoehe.getReferenzierteFelder().at(""),
                testing::ElementsAre(suche("Miete"), suche("Ort"), suche("Name_0"), suche("Name_0")));
    EXPECT_EQ(boost::any_cast<std::string>(hoehe.getWertParams("Fehlercode", {1})), "4711");
    EXPECT_THROW(hoehe.getWert("ReferenzierteFeldIdentifier"), SchluesselNichtDefiniertException);
}

TEST_F(MetaRegelTest, FillsFreeIndicesFromTheErrorField) {
    const IdentifierImpl fehlerfeld = id(kMiete, {3, 5, 1}, 2);
    EXPECT_THAT(verbrauche(referenzen(hoehe, &fehlerfeld)),
                testing::UnorderedElementsAre("/Haus/Wohnung/Miete[3,5,2]@2", "/Haus/Ort[3,1]@2",
                                              "/Kopf/Name[1,1]", "/Kopf/Name[7]"));
}

TEST_F(MetaRegelTest, DemandsAConcreteErrorField) {
    const std::string keinFehlerfeld = "Der übergebene Parameter muss das Fehlerfeld sein."_l9;
    const std::pair<IdentifierImpl, std::string> faelle[] = {
        {id("Miete", {1, 1, 1}, 1), keinFehlerfeld},
        {id(kMiete, {1, 0, 1}, 1), "Für das Fehlerfeld müssen konkrete Indices angegeben werden."_l9},
        {id(kMiete, {1, 1, 1}, -1),
         "Für das Fehlerfeld muss ein konkreter Index für den USB angegeben werden."_l9},
        {id(kMiete, {1, 1}, 1),
         "Index-Angaben von /Haus/Wohnung/Miete passen nicht zu den Index-Angaben des übergebenen Fehlerfelds."_l9},
        {id(kMiete, {1, 1, 1}),
         "Das Fehlerfeld spezifiziert keinen USB obwohl /Haus/Wohnung/Miete über den USB iteriert."_l9},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(thrownBy([&] { referenzen(hoehe, &fall.first); }), fall.second);
    }
    EXPECT_EQ(thrownBy([&] { referenzen(hoehe, nullptr); }), keinFehlerfeld);
    EXPECT_EQ(thrownBy([&] { referenzen(*suche<IMetaRegel>("OhneFeld", "MetaRegel"), &faelle[0].first); }),
              keinFehlerfeld);
    EXPECT_EQ(thrownBy([&] { hoehe.getWertParams("ReferenzierteFeldIdentifier", {1}); }),
              "Falscher Datentyp fuer Parameter (erwartet: IIdentifer.)");
}

}  // namespace
}  // namespace noktrarules_27_0::vermietung
