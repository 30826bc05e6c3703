/*
 * Drives the service from reading a transfer through checking to printing, with fakes in place of
 * the host, the master data and the print service. read() builds a fresh Vorgang from blocks and
 * has the service read it; check() goes on to bearbeiteVorgang, which returns a code and adds its
 * findings to ergebnisXml. Printing also needs a Vorgang that was read before. The tests judge the
 * return code, the result XML, the host's log and what reached the print service.
 */
#include "plugins/ustva/UStVADataProcessingService.h"

#include <sstream>

#include <gmock/gmock.h>

#include "comp/alvoqim2/result/ErgebnisXml.h"
#include "comp/base/Concat.h"
#include "plugins/ustva/EmbeddedFiles.h"
#include "plugins/ustva/ruleset/QIValidator_alvo_ustva_2015.h"

#include "support/FakeDefdaten.h"
#include "support/FakeDruckService.h"
#include "support/FakeHost.h"
#include "support/FakeVorgang.h"
#include "support/Transfer.h"

namespace alvo::ustva {
namespace {

using namespace iface;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

class UStVADataProcessingServiceTest : public testing::Test {
protected:
    // Replaces the whole vorgang, so that nothing an earlier call wrote into its parameters is
    // left. A failed ASSERT leaves only this helper, and check() would still go on to the service.
    void read(const std::vector<Block>& bloecke) {
        vorgang = FakeVorgang(transfer(bloecke));
        vorgang.parameter.herstellerId = kHerstellerId;
        ASSERT_EQ(service.readNutzdaten(vorgang, nullptr), kOk);
    }

    // ergebnisXml goes in as well as out and is not cleared here. A test that calls this in a loop
    // has to reset it first, or findings of the previous round stay in the result.
    int check(const std::vector<Block>& bloecke) {
        read(bloecke);
        return service.bearbeiteVorgang(vorgang, &defdaten, nullptr, ergebnisXml);
    }

    std::vector<std::string> fehlerIds() const { return textsOf(ergebnisXml, "FachlicheFehlerId"); }

    FakeHost host;
    FakeDefdaten defdaten;
    alvo_ustva_2015::QIValidator_alvo_ustva_2015 validator;
    qim2::DruckvorlageBeschreibung beschreibung{.dateiname = "v.xml",
                                                .entpackteGroesse = kDruckvorlage.inflatedSize};
    // Has to stand after validator, beschreibung and host, since members are initialised in the
    // order of their declaration. The service works on beschreibung itself: a test below changes
    // the size after construction and expects an effect.
    UStVADataProcessingService service{validator, kDruckvorlage.data, kDruckvorlage.length, beschreibung,
                                       host.newKontext()};
    FakeVorgang vorgang;
    std::string ergebnisXml;
    FakeDruckService drucker;
};

TEST_F(UStVADataProcessingServiceTest, AHostWithoutFactoriesCanCheckAReturn) {
    host.withdrawFactory<IEinstellungen>();
    host.withdrawFactory<IDateipfad>();
    host.withdrawFactory<IFileSystemObject>();
    host.withdrawFactory<IFortschritt>();
    EXPECT_EQ(check({{}}), kOk);
    EXPECT_THAT(ergebnisXml, HasSubstr("<Erfolg/>"));
    EXPECT_EQ(vorgang.parameter.empfaenger, "BY");
    EXPECT_THAT(host.log, ElementsAre());
}

TEST_F(UStVADataProcessingServiceTest, EveryStepRunsOnEachKindOfFilingInTurn) {
    for (const char* steuerfall : {kVoranmeldung, kDauerfrist, kSondervorauszahlung}) {
        // Breaks five things at once: art, version, the creation date, Kz09 and, through the
        // block, the recipient. Five findings in a fixed order show that an error in one step does
        // not keep the later steps from running.
        const Anmeldung anmeldung = gueltig(steuerfall)
                                        .mitAttributen(R"(art="LStA" version="201401")")
                                        .mit("Erstellungsdatum", "gestern")
                                        .mit("Kz09", "99999");
        ergebnisXml.clear();
        EXPECT_EQ(check({{.nutzdaten = anmeldung.xml(), .empfaenger = "9182"}}), kPlausibilitaetsfehler);
        EXPECT_THAT(fehlerIds(), ElementsAre("170", "150", "80", testing::StartsWith("datum"), "89"))
            << steuerfall;
    }
}

TEST_F(UStVADataProcessingServiceTest, AddsToTheFindingsOfEarlierSteps) {
    // The finding already in the result must stay in front of the new one. The first block is
    // valid, so the new finding comes from the second, and its path says Nutzdatenblock[2]: blocks
    // count from 1. It points to Kz35, the partner that is present, though Kz36 was removed.
    ergebnisXml =
        "<AlvoBearbeiteVorgang><FehlerRegelpruefung><FachlicheFehlerId>1</FachlicheFehlerId></FehlerRegelpruefung>"
        "</AlvoBearbeiteVorgang>";
    EXPECT_EQ(check({{}, {gueltig().ohne("Kz36").xml(), "T2"}}), kPlausibilitaetsfehler);
    EXPECT_THAT(fehlerIds(), ElementsAre("1", "110085065"));
    EXPECT_THAT(textsOf(ergebnisXml, "Nutzdatenticket"), ElementsAre("-", "T2"));
    EXPECT_THAT(ergebnisXml,
                HasSubstr("$/Noktra[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]/Anmeldungssteuern[1]/"
                          "Steuerfall[1]/Umsatzsteuervoranmeldung[1]/Kz35[1]$"));
}

TEST_F(UStVADataProcessingServiceTest, TheFirstCheckThatStopsTheCallDecidesAndLeavesTheResultAlone) {
    // Each case mends one more defect of the second block, which shows the order of the checks.
    // The first has a repeated ticket, another state and another header version, and the ticket
    // decides; with ticket 2 the state decides; with recipient 9181 only the header version is
    // left.
    const struct {
        Block zweiter;
        int code;
    } cases[] = {
        {{.ticket = "1", .empfaenger = "2324", .headerVersion = "11"}, kTicketMehrfach},
        {{.ticket = "2", .empfaenger = "2324", .headerVersion = "11"}, kBundeslandUneinheitlich},
        {{.ticket = "2", .empfaenger = "9181", .headerVersion = "11"}, kHeaderVersionUneinheitlich},
    };
    for (const auto& [zweiter, code] : cases) {
        ergebnisXml = "<AlvoBearbeiteVorgang/>";
        EXPECT_EQ(check({{}, zweiter}), code);
        EXPECT_EQ(ergebnisXml, "<AlvoBearbeiteVorgang/>");
        EXPECT_EQ(vorgang.parameter.empfaenger, "");
    }
}

TEST_F(UStVADataProcessingServiceTest, ChecksNothingWithoutMasterDataOrAfterAnUnreadableResult) {
    read({{}});
    EXPECT_EQ(service.bearbeiteVorgang(vorgang, nullptr, nullptr, ergebnisXml), kInternerFehler);
    ergebnisXml = "<kaputt";
    // The old result has to be parsed before anything is added to it, so unreadable text ends in
    // an exception and the caller's string keeps its content.
    EXPECT_THROW(service.bearbeiteVorgang(vorgang, &defdaten, nullptr, ergebnisXml), qim2::XmlError);
    EXPECT_EQ(ergebnisXml, "<kaputt");
}

TEST_F(UStVADataProcessingServiceTest, WhatAPayloadPutsIntoAMessageKeepsTheResultReadable) {
    // The @ marks where the character goes in two fields. The references are put in after xml()
    // has built the document, so they stand in it as references. "]]>" is there because it would
    // end a CDATA section early if it were copied into one unchanged.
    const std::string xml = gueltig().mit("Kz81", "<@>").mit("DatenLieferant/Name", "]]>@").xml();
    for (const char* zeichen : {"&#322;", "&#x1F600;", "&#13;", "&#127;"}) {
        ergebnisXml.clear();
        EXPECT_EQ(check({{ersetzt(ersetzt(xml, "@", zeichen), "@", zeichen)}}), kPlausibilitaetsfehler);
        EXPECT_NO_THROW(qim2::readErgebnisXml(ergebnisXml)) << zeichen << ergebnisXml;
    }
}

TEST_F(UStVADataProcessingServiceTest, PrintsWithTheTemplateThatItCarries) {
    read({{}});
    EXPECT_EQ(service.druckeVorgang(vorgang, &defdaten, drucker), kOk);
    EXPECT_THAT(drucker.dateinamen, ElementsAre("/daten/out.pdf"));
    EXPECT_THAT(drucker.seitenbeschreibung, HasSubstr(R"(qi-label="1.9.9.10.11")"));

    // The array holds the packed template up to packedSize and then a marker up to length. The
    // marker repeats the packed and the inflated size and ends with a zero byte that counts
    // towards length.
    const std::string marker(kDruckvorlage.data + kDruckvorlage.packedSize,
                             kDruckvorlage.data + kDruckvorlage.length);
    EXPECT_EQ(marker, concat("@(#)DruckVorlage|", kDruckvorlage.packedSize, '|',
                             drucker.seitenbeschreibung.size(), "|2015_UStVA.xml", '\0'));
}

TEST_F(UStVADataProcessingServiceTest, PrintsNothingWithATemplateThatCannotBeInflated) {
    read({{}});
    // One byte less than the template really needs is enough to make inflating fail. The four
    // allocators are registered all the same, but no file name reaches the print service.
    --beschreibung.entpackteGroesse;
    EXPECT_EQ(service.druckeVorgang(vorgang, &defdaten, drucker), kAllgemeinerFehler);
    EXPECT_THAT(drucker.dateinamen, ElementsAre());
    EXPECT_THAT(host.log, ElementsAre("4 Die Druckvorlage \"v.xml\" konnte nicht entpackt werden"));
    EXPECT_EQ(drucker.allocators.size(), 4U);
}

TEST_F(UStVADataProcessingServiceTest, RegistersEachPrintClassUnderItsName) {
    read({{}});
    service.druckeVorgang(vorgang, &defdaten, drucker);
    std::vector<std::string> klassen;
    for (const auto& [name, allocator] : drucker.allocators) {
        std::ostringstream klasse;
        print2::BaseIntrusivePtr<print2::BaseObject>(allocator->createInstance())->dump(klasse);
        // Cuts the namespace off: text ending in "::UStVAVorbereitung" leaves "UStVAVorbereitung".
        // Without a colon, rfind gives npos, npos + 1 wraps to 0 and the whole text stays.
        klassen.push_back(klasse.str().substr(klasse.str().rfind(':') + 1));
        EXPECT_EQ(name, "Allocator" + klassen.back());
    }
    EXPECT_THAT(klassen, ElementsAre("UStVAVorbereitung", "BasicIteratorAttendant",
                                     "PropertyPublisherAttendant", "Bedingung_nichtFuerFABestimmt"));
}

}  // namespace
}  // namespace alvo::ustva
