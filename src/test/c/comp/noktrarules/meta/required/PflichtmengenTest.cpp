#include <chrono>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/noktrarules/meta/model/Vermietung.h"

namespace noktrarules_27_0::vermietung {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Liste = std::vector<IdentifierImpl>;

std::vector<IdentifierMuster> muster(const Texte& texte) {
    return {texte.begin(), texte.end()};
}

PIIdentifierMenge zeigerAuf(const Liste& liste) {
    PIIdentifierMenge menge;
    for (const IdentifierImpl& identifier : liste) {
        menge.insert(&identifier);
    }
    return menge;
}

TEST(IdentifierMuster, FillsItsFreePositions) {
    const auto erzeuge = [](const char* text, const IndexListe& indices, int usbIndex) {
        return zeige(IdentifierMuster(text).erzeugeIdentifierImpl(indices, usbIndex));
    };
    EXPECT_EQ(erzeuge("A[-1,1]", {3, 7}, 2), "A[3,1]");
    EXPECT_EQ(erzeuge("A[5][1,-1]", {3, 7}, 2), "A[1,7]");
    EXPECT_EQ(erzeuge("A[-1][-1,-1]", {3}, 2), "A[3,-1]@2");
    EXPECT_EQ(erzeuge("A[-1][1]", {}, 0), "A[1]");
}

TEST(IdentifierMuster, RejectsOtherTexts) {
    for (const char* text : {"", "A", "A[", "A[1", "A[[1]", "A[1][1][1]"}) {
        EXPECT_THROW(IdentifierMuster{text}, std::runtime_error) << text;
    }
    EXPECT_THROW(IdentifierMuster("A[x][1]"), boost::bad_lexical_cast);
}

class PflichtmengenTest : public VermietungTest {
protected:
    PflichtmengenTest() {
        datenart.setPflichtInfos(
            {erzeugeAdditivePflichtmenge(&datenart, muster({"Miete[-1][-1,0,0]", "Ort[-1][-1,1]"}),
                                         muster({"Ort[-1][-1,1]", "Name_1[-1][-1,1,1]"}), "1-3", "")},
            {erzeugeAdditivePflichtmenge(&datenart, {}, muster({"Haken[1,1]", "Wahl[1,1]"}), "", ""),
             erzeugeAdditivePflichtmenge(&datenart, muster({"Art[1,1]", "Code[1,1]", "Text[1]"}),
                                         muster({"Art[1,1]", "Code[1,1]"}), "", "")},
            {erzeugeBenanntePflichtmenge(&datenart, muster({"Datum[1,1]", "Dauer[1,1]"}), "Kopf", "0-0")},
            {erzeugeBenanntePflichtmenge(&datenart, muster({"Euro[1,1]", "Cent[1,1]"}), "Kopf", "0-0")});
    }

    boost::any pflichtFelder(const Liste& gegeben) const {
        return datenart.getWertParams("PflichtFelder", {zeigerAuf(gegeben)});
    }

    /// "ja", "nein" or "leer" for a part and the rest of the whole.
    std::string pruefe(const Liste& teil, Liste ganzes) const {
        ganzes.insert(ganzes.end(), teil.begin(), teil.end());
        const boost::any antwort =
            datenart.getWertParams("PflichtmengenPruefung", {zeigerAuf(ganzes), zeigerAuf(teil)});
        return antwort.empty() ? "leer" : boost::any_cast<bool>(antwort) ? "ja" : "nein";
    }
};

TEST_F(PflichtmengenTest, TriesEveryRowThatTheGivenIdentifiersSpanWithinTheRanges) {
    const auto info = erzeugePflichtmenge(&datenart, muster({"Ort[-1,1]"}), {}, "2-8", "");
    const auto sammle = [](const MetaLokalePflichtInfo& eintrag, const IdentifierMenge& gegeben) {
        IdentifierMenge gesammelt;
        eintrag.sammleFelder(gegeben, kNichtVorhanden, gesammelt);
        Texte texte;
        for (const IdentifierImpl& identifier : gesammelt) {
            texte.push_back(zeige(identifier));
        }
        return texte;
    };
    EXPECT_THAT(sammle(info, {id("Nr", {1, 1}), id("Nr", {4, 1}), id("Ort", {2, 1}), id("Ort", {9, 1})}),
                ElementsAre("Ort[2,1]", "Ort[3,1]", "Ort[4,1]"));
    EXPECT_THAT(sammle(info, {id("Nr", {1, 1})}), ElementsAre("Ort[-9,1]"));

    const auto innen = erzeugePflichtmenge(&datenart, muster({"Miete[1,-1,-1]"}), {}, "", "1-2");
    EXPECT_THAT(sammle(innen, {id("Miete", {1, 7, 2}), id("Miete", {1, 7, 3}), id("Ort", {1, 5})}),
                ElementsAre("Miete[1,7,2]"));
    EXPECT_THROW(erzeugePflichtmenge(&datenart, {}, {}, "3", ""), boost::bad_lexical_cast);
}

TEST_F(PflichtmengenTest, AnInnerIndexOfACallerEndsTheRowsAtTheFieldsMaximum) {
    // A house has nine flats, so a caller's index far beyond them makes no more rows than they do.
    constexpr std::int32_t kWeitDahinter = 10'000'000;
    const auto info = erzeugePflichtmenge(&datenart, {}, muster({"Miete[1,-1,1]"}), "", "");
    const auto erfuellt = [&](std::int32_t wohnung) {
        return info.isErfuelltFuer({id("Name_1", {1, 2, 1}), id("Miete", {1, wohnung, 1})}, kNichtVorhanden);
    };
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(erfuellt(kWeitDahinter));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(erfuellt(9));
}

TEST_F(PflichtmengenTest, NamesTheFieldsThatBecomeMandatory) {
    EXPECT_THAT(verbrauche(pflichtFelder({id("/Kopf/Datum", {1, 1})})), ElementsAre("/Kopf/Name[1,0]"));
    EXPECT_THAT(verbrauche(pflichtFelder({id("Name_1", {1, 1, 1}, 1)})), testing::IsEmpty());
    EXPECT_THAT(verbrauche(pflichtFelder({id("Miete", {2, 5, 1}, 1)})),
                UnorderedElementsAre("/Haus/Nr[2,0]@1", "/Haus/Ort[2,1]@1", "/Haus/Wohnung/Name[2,1,1]@1"));
    EXPECT_THAT(verbrauche(pflichtFelder({id("Ort", {1, 1}, 2), id("Ort", {3, 1}, 2)})),
                ElementsAre("/Haus/Nr[2,0]@2"));
    EXPECT_THAT(verbrauche(pflichtFelder({id("Ort", {1, 1}, 2), id("Datum", {1, 1})})),
                UnorderedElementsAre("/Kopf/Name[0,0]", "/Haus/Nr[2,0]"));
}

TEST_F(PflichtmengenTest, MandatoryFieldsAreEmptyOnEveryFailure) {
    for (const Liste& falsch : {Liste{}, Liste{id("Fehlt", {1, 1})}, Liste{id("Ort", {})},
                                Liste{id("Ort", {1, 1}, 1), id("Nr", {1, 1}, 2)}}) {
        EXPECT_TRUE(pflichtFelder(falsch).empty());
    }
    for (const Parameter& falsch : {Parameter{}, Parameter{1}, Parameter{PIIdentifierMenge{nullptr}}}) {
        EXPECT_TRUE(datenart.getWertParams("PflichtFelder", falsch).empty());
    }
}

TEST_F(PflichtmengenTest, DecidesWhetherAPartIsARequiredSet) {
    const auto kopf = [](const char* name) { return id(name, {1, 1}); };
    const IdentifierImpl imKopf = kopf("Steuernummer");
    const IdentifierImpl imAnhang = id("Text", {1});
    const struct {
        const char* label;
        Liste teil;
        Liste rest;
        const char* antwort;
    } faelle[] = {
        {"the whole", {imKopf}, {}, "ja"},
        {"any part", {imKopf}, {imAnhang}, "nein"},
        {"no part", {}, {imKopf}, "leer"},
        {"two USBs", {id("Ort", {1, 1}, 1)}, {id("Ort", {1, 1}, 2)}, "leer"},
        {"all lines of a field of the form", {id("Nr", {2, 0}, 1)}, {imKopf}, "ja"},
        {"the same in another house", {id("Nr", {1, 0}, 1)}, {imKopf}, "nein"},
        {"an unconditional set", {kopf("Haken"), kopf("Wahl")}, {imAnhang}, "ja"},
        {"half of it", {kopf("Haken")}, {imAnhang}, "nein"},
        {"a set of the form", {kopf("Euro"), kopf("Cent")}, {imKopf}, "ja"},
        {"half of it", {kopf("Euro")}, {imKopf}, "nein"},
        {"one of the form's fields", {kopf("Dauer")}, {imKopf}, "ja"},
        {"the same across containers", {kopf("Dauer")}, {imAnhang}, "nein"},
        {"a field that the rest demands", {id("Ort", {3, 1}, 1)}, {id("Miete", {3, 2, 2}, 1)}, "ja"},
        {"the same in another house", {id("Ort", {3, 1}, 1)}, {id("Miete", {1, 2, 2}, 1)}, "nein"},
        {"a set that the rest demands", {kopf("Art"), kopf("Code")}, {imAnhang}, "ja"},
        {"half of it", {kopf("Art")}, {imAnhang}, "nein"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(pruefe(fall.teil, fall.rest), fall.antwort) << fall.label;
    }
    const Liste eins{imKopf};
    const Liste anderes{imAnhang};
    EXPECT_TRUE(
        datenart.getWertParams("PflichtmengenPruefung", {zeigerAuf(eins), zeigerAuf(anderes)}).empty());
}

TEST_F(PflichtmengenTest, TheCheckReportsItsFailures) {
    EXPECT_EQ(thrownBy<std::invalid_argument>([&] { pruefe({id("Fehlt", {1})}, {}); }),
              "Feld <Fehlt> in Regelmenge nicht definiert");
    for (const Parameter& falsch : {Parameter{PIIdentifierMenge{}}, Parameter{1, 2}}) {
        EXPECT_EQ(thrownBy([&] { datenart.getWertParams("PflichtmengenPruefung", falsch); }),
                  "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    }
}

}  // namespace
}  // namespace noktrarules_27_0::vermietung
