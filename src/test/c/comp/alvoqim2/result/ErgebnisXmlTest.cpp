#include "comp/alvoqim2/result/ErgebnisXml.h"

#include "comp/alvoqim2/CallFixture.h"
#include "comp/base/Latin9.h"
#include "comp/util/StringHelpers.h"

#include "support/Thrown.h"

namespace alvo::qim2 {
namespace {

class ErgebnisXmlTest : public CallFixture {
protected:
    std::string write() { return writeErgebnisXml(host.kontext(), vorgang.parameter, ergebnis); }

    /// The root's children, without the white space between the elements.
    std::string inhalt() {
        const std::string text = util::removeChars(write(), "\r\n\t");
        return util::substringBeforeLast(util::substringAfter(text, "/AlvoBearbeiteVorgang\">"), "</");
    }

    std::pair<int, int> geschriebeneFehlerUndHinweise() {
        const VorgangsErgebnis gelesen = readErgebnisXml(write());
        return {static_cast<int>(gelesen.getFehler().size()), static_cast<int>(gelesen.getHinweise().size())};
    }
};

TEST_F(ErgebnisXmlTest, WritesErrorsThenHintsAndOnlyTheTextsTheyHave) {
    ergebnis.addHinweis({.fachlicheFehlerId = "9"});
    ergebnis.addFehler("", 80, "a < b");
    EXPECT_EQ(
        write(),
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
        "<AlvoBearbeiteVorgang xmlns=\"http://www.noktra.example/AlvoXML/1.0/AlvoBearbeiteVorgang\">\r\n"
        "\t<FehlerRegelpruefung>\r\n"
        "\t\t<Nutzdatenticket>-</Nutzdatenticket>\r\n"
        "\t\t<FachlicheFehlerId>80</FachlicheFehlerId>\r\n"
        "\t\t<Text>a &lt; b</Text>\r\n"
        "\t</FehlerRegelpruefung>\r\n"
        "\t<Hinweis>\r\n"
        "\t\t<FachlicheHinweisId>9</FachlicheHinweisId>\r\n"
        "\t</Hinweis>\r\n"
        "</AlvoBearbeiteVorgang>");
}

TEST_F(ErgebnisXmlTest, ReadsBackWhatItWrote) {
    ergebnis.addFehlerdatensatz({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_EQ(
        inhalt(),
        "<FehlerRegelpruefung><Nutzdatenticket>1</Nutzdatenticket><Feldidentifikator>2</Feldidentifikator>"
        "<Mehrfachzeilenindex>3</Mehrfachzeilenindex><LfdNrVordruck>4</LfdNrVordruck>"
        "<Untersachbereich>5</Untersachbereich><PrivateKennnummer>6</PrivateKennnummer>"
        "<RegelName>7</RegelName><FachlicheFehlerId>8</FachlicheFehlerId><Text>9</Text>"
        "</FehlerRegelpruefung>");
    ergebnis.addFehler("T2", -1, " <Bär> & 5 € "_l9);
    ergebnis.addHinweis({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    ergebnis.addHinweis({});

    const VorgangsErgebnis gelesen = readErgebnisXml(write());
    EXPECT_EQ(gelesen.getFehler(), ergebnis.getFehler());
    EXPECT_EQ(gelesen.getHinweise(), ergebnis.getHinweise());
}

TEST_F(ErgebnisXmlTest, WritesWhatTheCallAsksForUpToTheHostsCaps) {
    for (int i = 0; i < 25; ++i) {
        ergebnis.addFehler("T", i, "");
        ergebnis.addHinweis({"T"});
    }
    EXPECT_EQ(geschriebeneFehlerUndHinweise(), std::pair(20, 20));
    host.zahlen = {{"ergebnis.anzahlFehler", 100}, {"ergebnis.anzahlHinweise", -5}};
    EXPECT_EQ(geschriebeneFehlerUndHinweise(), std::pair(25, 20));
    host.zahlen = {{"ergebnis.anzahlFehler", 0}, {"ergebnis.anzahlHinweise", 3}};
    EXPECT_EQ(geschriebeneFehlerUndHinweise(), std::pair(0, 3));
    EXPECT_THAT(inhalt(), testing::Not(testing::HasSubstr("Erfolg")));
    vorgang.parameter.hinweise = false;
    EXPECT_EQ(inhalt(), "<Erfolg/>");

    host.withdrawFactory<iface::IEinstellungen>();
    EXPECT_EQ(geschriebeneFehlerUndHinweise(), std::pair(20, 0));
    vorgang.parameter.fehler = false;
    EXPECT_EQ(inhalt(), "<Erfolg/>");
}

TEST_F(ErgebnisXmlTest, SuccessCarriesItsTextsOnlyOnRequest) {
    vorgang.parameter.erfolgsdaten = true;
    EXPECT_EQ(inhalt(), "<Erfolg/>");
    ergebnis.telenummer = "ABC";
    EXPECT_EQ(inhalt(), "<Erfolg><Telenummer>ABC</Telenummer></Erfolg>");
    vorgang.parameter.erfolgsdaten = false;
    EXPECT_EQ(inhalt(), "<Erfolg/>");
    vorgang.parameter.erfolgsdatenZusatz = true;
    ergebnis.ordnungsbegriff = "42";
    EXPECT_EQ(inhalt(), "<Erfolg><Telenummer>ABC</Telenummer><Ordnungsbegriff>42</Ordnungsbegriff></Erfolg>");
}

TEST_F(ErgebnisXmlTest, ADocumentThatCannotBeReadIsAnXmlError) {
    EXPECT_THAT(readErgebnisXml("").getFehler(), IsEmpty());
    for (const char* text :
         {"<AlvoBearbeiteVorgang>", R"(<?xml version="1.0" encoding="UTF-8"?><AlvoBearbeiteVorgang/>)",
          "<AlvoBearbeiteVorgang><Hinweis><Text>&#322;</Text></Hinweis></AlvoBearbeiteVorgang>"}) {
        EXPECT_EQ(support::thrownBy<XmlError>([&] { readErgebnisXml(text); }),
                  "Fehler beim Einlesen des XML-Dokuments");
        EXPECT_THAT(takeLog(), ElementsAre("4 Fehler beim Einlesen des Ergebnis-XML-Dokuments"));
    }
}

}  // namespace
}  // namespace alvo::qim2
