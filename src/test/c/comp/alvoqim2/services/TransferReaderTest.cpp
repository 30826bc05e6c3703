#include "comp/alvoqim2/services/TransferReader.h"

#include "comp/alvoqim2/CallFixture.h"
#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"

namespace alvo::qim2 {
namespace {

using namespace iface;
using testing::StartsWith;

constexpr char kNutzdaten[] = R"(<Nutzdaten><A version="1"><B>x</B></A></Nutzdaten>)";

std::string block(std::string_view inhalt = kNutzdaten) {
    return concat("<Nutzdatenblock>", inhalt, "</Nutzdatenblock>");
}

std::string transfer(std::string_view datenTeil) {
    return concat("<Noktra xmlns='urn:n'><TransferHeader/><DatenTeil>", datenTeil, "</DatenTeil></Noktra>");
}

class TransferReaderTest : public CallFixture {
protected:
    int read(std::string xml) {
        vorgang = support::FakeVorgang(std::move(xml));
        return readNutzdaten(host.kontext(), vorgang);
    }
};

TEST_F(TransferReaderTest, GivesEachBlockItsOwnHeaderAndValues) {
    const std::string datenTeil = block(R"(
        <NutzdatenHeader version="10">
            <NutzdatenTicket>T&amp;1</NutzdatenTicket><NutzdatenTicket>ignoriert</NutzdatenTicket>
            <Empfaenger id="F">9181</Empfaenger>
            <Hersteller><ProduktName>Bär</ProduktName><ProduktVersion>2.0</ProduktVersion></Hersteller>
            <DatenLieferant>Weiß</DatenLieferant>
        </NutzdatenHeader>
        <Nutzdaten><A art="UStVA" version="201501"><B>5 €</B></A></Nutzdaten>)"_l9) +
                                  block();
    ASSERT_EQ(read(transfer(datenTeil)), kOk);
    EXPECT_EQ(vorgang.datenTeil, datenTeil);
    EXPECT_EQ(host.fortschritt, (Fortschritte{{10, 0, 2}, {10, 1, 2}, {10, 2, 2}}));

    const QIMIdentifier feld("/A/B", {1, 1});
    const auto texte = [&](const QIMDaten& b) {
        return std::vector{b.getHeaderVersion(),  b.getNutzdatenticket(), b.getEmpfaengerId(),
                           b.getEmpfaenger(),     b.getProduktName(),     b.getProduktVersion(),
                           b.getDatenLieferant(), b.getDatenart(),        b.getVersion(),
                           b.getWert(&feld)};
    };
    const QIMNutzdatenListe& liste = *QIMNutzdatenListe::of(vorgang);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_THAT(texte(liste.get(0)), ElementsAre("10", "T&1", "F", "9181", "Bär"_l9, "2.0", "Weiß"_l9,
                                                 "UStVA", "201501", "5 €"_l9));
    EXPECT_THAT(texte(liste.get(1)), ElementsAre("", "", "", "", "", "", "", "A", "1", "x"));
    EXPECT_EQ(liste.get(1).getFeldPfad(&feld),
              "/Noktra[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]/A[1]/B[1]");
}

TEST_F(TransferReaderTest, ReadsARootWithoutFieldsAsAPayloadWithoutValues) {
    ASSERT_EQ(read(transfer(block(R"(<Nutzdaten><A art="UStVA" version="201501"/></Nutzdaten>)") +
                            block("<Nutzdaten><A version='1'>\n  </A></Nutzdaten>"))),
              kOk);
    const QIMNutzdatenListe& liste = *QIMNutzdatenListe::of(vorgang);
    ASSERT_EQ(liste.size(), 2);
    for (const int i : {0, 1}) {
        EXPECT_FALSE(std::unique_ptr<rules::IDatenIterator>(liste.get(i).createIterator())->hasNext()) << i;
    }
    EXPECT_EQ(liste.get(0).getDatenart() + ' ' + liste.get(0).getVersion(), "UStVA 201501");
    EXPECT_EQ(liste.get(1).getDatenart() + ' ' + liste.get(1).getVersion(), "A 1");
}

TEST_F(TransferReaderTest, AFailureIsLoggedAndLeavesTheCallWithoutBlocks) {
    const std::string nichtLesbar = "4 Fehler beim Lesen der XML-Daten: ";
    const struct {
        const char* label;
        std::string xml;
        int code;
        std::string letzteZeile;
    } cases[] = {
        {"empty", "", kXmlNichtLesbar, nichtLesbar},
        {"cut off", transfer(block()).substr(0, 100), kXmlNichtLesbar, nichtLesbar},
        {"UTF-8", R"(<?xml version="1.0" encoding="UTF-8"?>)" + transfer(block()), kXmlNichtLesbar,
         nichtLesbar},
        {"header text outside the character set",
         transfer(
             block(concat("<NutzdatenHeader><Empfaenger>&#322;</Empfaenger></NutzdatenHeader>", kNutzdaten))),
         kXmlNichtLesbar, nichtLesbar},
        {"namespace outside the character set", "<Noktra xmlns='&#322;'/>", kXmlNichtLesbar, nichtLesbar},
        {"no data part", "<Noktra/>", kKeinDatenTeil, "4 Keinen DatenTeil in den XML-Daten gefunden"},
        {"no block", transfer(""), kXmlNichtLesbar, "4 Kein Nutzdatenblock in den XML-Daten gefunden"},
        {"two payloads", transfer(block() + block(concat(kNutzdaten, kNutzdaten))), kMehrereNutzdaten,
         "4 Mehrere Nutzdaten-Elemente innerhalb des 2. Nutzdatenblocks gefunden"},
        {"an empty block between two others", transfer(block() + block("") + block()), kXmlNichtLesbar,
         "4 Kein Nutzdaten-Element innerhalb des 2. Nutzdatenblock gefunden"},
        {"empty payload", transfer(block("<Nutzdaten/>")), kAllgemeinerFehler,
         "4 XMLException aufgetreten, Nachricht: Fehler beim Parsen des N-XMLs: "},
        {"a second data part",
         concat("<Noktra><DatenTeil>", block(), "</DatenTeil><DatenTeil>", block(), "</DatenTeil></Noktra>"),
         kXmlNichtLesbar, "4 Mehrere DatenTeil-Elemente in den XML-Daten gefunden"},
    };
    for (const auto& [label, xml, code, letzteZeile] : cases) {
        SCOPED_TRACE(label);
        EXPECT_EQ(read(xml), code);
        EXPECT_EQ(vorgang.nutzdaten, nullptr);
        ASSERT_FALSE(host.log.empty());
        EXPECT_THAT(takeLog().back(), StartsWith(letzteZeile));
    }
}

TEST_F(TransferReaderTest, ListsThePayloadReadersComplaintsAndReadsNoFurther) {
    EXPECT_EQ(read(transfer(block("<Nutzdaten><A><B c='d'/></A></Nutzdaten>") + block())), kXmlNichtLesbar);
    EXPECT_THAT(
        host.log,
        ElementsAre(
            StartsWith("4 QIM  "), StartsWith("4 QIM  "),
            "4 Das Einlesen durch den QIM-Reader hat 2 Fehler geliefert: ",
            StartsWith("4 Einlesefehler: Code versionNichtGesetzt; "),
            "4 Einlesefehler: Code attributeVorhanden; Text \"Es existieren XML-Elemente mit Attributen.\""));
    EXPECT_EQ(host.fortschritt, (Fortschritte{{10, 0, 2}}));
    EXPECT_TRUE(vorgang.datenTeil);
}

}  // namespace
}  // namespace alvo::qim2
