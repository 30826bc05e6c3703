#include "comp/alvoqim2/services/PrintUtils.h"

#include <zlib.h>

#include "comp/alvoqim2/CallFixture.h"
#include "comp/base/Latin9.h"

#include "support/FakeDruckService.h"

namespace alvo::qim2 {
namespace {

using namespace iface;
using namespace std::string_literals;

constexpr char kOhneFactory[] = "4 Factory fuer ALVO-Einstellungen koennen nicht instanziiert werden";
constexpr char kOhneEinstellungen[] = "4 Kann Objekt fuer ALVO-Einstellungen nicht instanziieren";

class PrintUtilsTest : public CallFixture {
protected:
    std::string seitenbeschreibung(const std::string& einstellung) {
        const std::string eingebettet = "<eingebettet/>";
        Bytef gepackt[100]{};
        uLongf laenge = sizeof gepackt;
        compress(gepackt, &laenge, reinterpret_cast<const Bytef*>(eingebettet.data()), eingebettet.size());

        host.texte["druck.vorlage_xml"] = einstellung;
        std::string text = "alt";
        EXPECT_TRUE(PrintUtils::getPageDescription(host.kontext(), gepackt, sizeof gepackt,
                                                   {.entpackteGroesse = static_cast<int>(eingebettet.size())},
                                                   text));
        return text;
    }

    std::string dateiname(const std::string& name, const std::string& ticket, bool mehrere) {
        return PrintUtils::getAusgabedateiname(host.kontext(), name, ticket, mehrere);
    }

    int createPdf() {
        return PrintUtils::createPdf(host.kontext(), vorgang, drucker, &defdaten, "Seite", &validator);
    }

    support::FakeDruckService drucker;
};

TEST_F(PrintUtilsTest, TheSettingsMayHoldOrNameAnotherTemplate) {
    host.dateien = {{"/v.xml", {"<datei/>"}}, {"/gesperrt.xml", {std::nullopt}}, {" <?xml?>", {"<datei/>"}}};
    EXPECT_EQ(seitenbeschreibung(""), "<eingebettet/>");
    EXPECT_EQ(seitenbeschreibung(" <?xml?>"), " <?xml?>");
    EXPECT_EQ(seitenbeschreibung("/v.xml"), "<datei/>");
    EXPECT_EQ(seitenbeschreibung("/fehlt.xml"), "/fehlt.xml");
    EXPECT_THAT(host.log, IsEmpty());

    EXPECT_EQ(seitenbeschreibung("/gesperrt.xml"), "/gesperrt.xml");
    EXPECT_THAT(takeLog(), ElementsAre("4 Die Druckvorlage \"/gesperrt.xml\" konnte nicht gelesen werden"));
    host.withdrawFactory<IFileSystemObject>();
    EXPECT_EQ(seitenbeschreibung("/v.xml"), "/v.xml");
    EXPECT_EQ(takeLog().size(), 1U);
    host.withdrawFactory<IEinstellungen>();
    EXPECT_EQ(seitenbeschreibung("/v.xml"), "<eingebettet/>");
    EXPECT_THAT(takeLog(), ElementsAre(kOhneFactory, kOhneEinstellungen));
}

TEST_F(PrintUtilsTest, TheTicketEntersTheFileNameOnlyAmongSeveralBlocks) {
    EXPECT_EQ(dateiname("out.pdf", "T1", true), "/daten/out_T1.pdf");
    EXPECT_EQ(dateiname("%t/R_%t.pdf", "T1", true), "/daten/T1/R_T1.pdf");
    EXPECT_EQ(dateiname("/anders/a.b.pdf", "v1..2", true), "/anders/a.b_v1..2.pdf");
    EXPECT_EQ(dateiname("R_%t.pdf", "../T1", false), "/daten/R_%t.pdf");
    EXPECT_THAT(host.log, IsEmpty());
}

TEST_F(PrintUtilsTest, TheTicketEntersTheFileNameAsUtf8) {
    EXPECT_EQ(dateiname(latin9::toUtf8("ß.pdf"_l9), "März"_l9, true), latin9::toUtf8("/daten/ß_März.pdf"_l9));
    EXPECT_EQ(dateiname("%t.pdf", "5€"_l9, true), latin9::toUtf8("/daten/5€.pdf"_l9));
}

TEST_F(PrintUtilsTest, ATicketCannotChooseAnotherFile) {
    for (const std::string& ticket :
         {"../x"s, "/x"s, "a\\b"s, "."s, ".."s, "a\nb"s, "a\0b"s, "\x7F"s, "\x85"s}) {
        EXPECT_EQ(dateiname("out.pdf", ticket, true), "") << ticket;
        EXPECT_EQ(dateiname("%t/out.pdf", ticket, true), "") << ticket;
        EXPECT_EQ(takeLog().size(), 2U);
    }
}

TEST_F(PrintUtilsTest, SaysWhyThereIsNoFileName) {
    const auto grund = [&] {
        EXPECT_EQ(dateiname("ordner/", "T1", true), "");
        return takeLog();
    };
    EXPECT_THAT(grund(), ElementsAre(testing::EndsWith("Zerlegung in Pfadbestandteile schlaegt fehl")));
    host.answerNullFor<IDateipfad>();
    EXPECT_THAT(grund(), ElementsAre("4 Kann Dateipfad-Objekt nicht instanziieren"));
    host.pfade.clear();
    EXPECT_THAT(grund(), ElementsAre("4 Fehler beim Auslesen der Eigenschaft \"basis.data_dir\""));
    host.answerNullFor<IEinstellungen>();
    EXPECT_THAT(grund(), ElementsAre(kOhneEinstellungen));
    host.withdrawFactory<IEinstellungen>();
    EXPECT_THAT(grund(), ElementsAre(kOhneFactory));
}

TEST_F(PrintUtilsTest, PrintsEachBlockIntoItsOwnFile) {
    mitBloecken({"T0", "T1"});
    drucker.antwort = [&](const IPrintDaten& daten) {
        EXPECT_EQ(daten.getNutzdatenblock()->getNutzdatenticket(), "T" + std::to_string(daten.getIndex()));
        EXPECT_EQ(daten.getDefdaten(), &defdaten);
        return 0;
    };
    host.logLevel = Level::Debug;
    EXPECT_EQ(createPdf(), kOk);
    EXPECT_THAT(drucker.dateinamen, ElementsAre("/daten/out_T0.pdf", "/daten/out_T1.pdf"));
    EXPECT_TRUE(drucker.mehrereBloecke);
    EXPECT_THAT(host.log, ElementsAre("2 Beginne PDF-Erstellung von 2 Nutzdatenbloecken",
                                      "1 Beginn PDF-Erstellung des 0-ten Nutzdatenblocks",
                                      "1 Beende PDF-Erstellung des 0-ten Nutzdatenblocks: Keine Fehler",
                                      "1 Beginn PDF-Erstellung des 1-ten Nutzdatenblocks",
                                      "1 Beende PDF-Erstellung des 1-ten Nutzdatenblocks: Keine Fehler",
                                      "2 Beende PDF-Erstellung: Keine Fehler"));
}

TEST_F(PrintUtilsTest, StopsAtTheFirstBlockThatFails) {
    mitBloecken({"T0", "T1", "T2"});
    drucker.antwort = [](const IPrintDaten& daten) { return daten.getIndex() == 1 ? 5 : 0; };
    EXPECT_EQ(createPdf(), 5);
    EXPECT_EQ(drucker.dateinamen.size(), 2U);
    drucker.antwort = [](const IPrintDaten&) -> int { throw std::out_of_range("zu kurz"); };
    EXPECT_EQ(createPdf(), kAllgemeinerFehler);
    EXPECT_EQ(drucker.dateinamen.size(), 3U);
    EXPECT_THAT(host.log,
                ElementsAre("4 Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = alvo_fehlercode: [5]",
                            "4 Es wurde eine Ausnahme beim Druck erzeugt und gefangen: zu kurz"));
}

TEST_F(PrintUtilsTest, PrintsNothingWithoutBlocksOrWithoutAllFileNames) {
    EXPECT_EQ(createPdf(), kAllgemeinerFehler);
    mitBloecken({"T0", "../x"});
    EXPECT_EQ(createPdf(), kInternerFehler);
    EXPECT_THAT(drucker.dateinamen, IsEmpty());
}

}  // namespace
}  // namespace alvo::qim2
