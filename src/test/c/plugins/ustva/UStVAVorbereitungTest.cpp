/*
 * Runs the print preparation on small filings and compares the variables it exports for the page
 * template. A filing becomes a transfer, is read into a Vorgang, wrapped in PrintDaten and offered
 * as a service in a FormatState; evaluate() finds it there, combines it with the headings and
 * prefixes in parameters and writes into an export map. Tests vary the filing, drop the master
 * data by setting defdaten to null, or leave out the print data. What the class cannot work out
 * shows up as lines in host.log.
 */
#include "plugins/ustva/UStVAVorbereitung.h"

#include <gmock/gmock.h>

#include "comp/alvoqim2/data/PrintDaten.h"
#include "comp/alvoqim2/data/QIMNutzdatenListe.h"
#include "comp/alvoqim2/services/TransferReader.h"
#include "host/api/ResultCodes.h"
#include "host/api/print/VariableNames.h"
#include "plugins/ustva/ruleset/QIValidator_alvo_ustva_2015.h"

#include "support/FakeDefdaten.h"
#include "support/FakeHost.h"
#include "support/FakeVorgang.h"
#include "support/Transfer.h"

namespace alvo::ustva {
namespace {

using namespace print2;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;
using Texts = SimplyTypedMap::Entries;

class UStVAVorbereitungTest : public testing::Test {
protected:
    // Evaluates once against the given print data, which may be null, and returns a copy of the
    // exports. The service has to be in the state before evaluate() runs, because the print data
    // is not passed to it in any other way.
    Texts exportsOf(const iface::IPrintDaten* daten) {
        const auto globals = makeObject<FormatStateVariables>();
        globals->setIntVariable(ALVOPRINT2_CONTEXT_PRINT_MODE, kPrintModeLive);
        globals->setStringVariable("alvo.betriebsmodus", "2");
        FormatState state(globals);
        state.setService(DataSetServiceALVODataImpl::kServiceName,
                         makeObject<DataSetServiceALVODataImpl>(daten));
        SimplyTypedMap exports;
        UStVAVorbereitung().evaluate(&state, {}, &parameters, &exports);
        return exports.getEntries();
    }

    // Takes a filing the whole way from transfer to exports. PrintDaten receives pointers into
    // vorgang, so both stay local here until the evaluation is over; the returned entries no
    // longer depend on them. EXPECT is used because ASSERT cannot stand in a function that returns
    // a value.
    Texts exportsOf(const Anmeldung& anmeldung) {
        FakeVorgang vorgang(transfer(anmeldung));
        vorgang.parameter.ausgabeNamensteil = "_USt_";
        EXPECT_EQ(qim2::readNutzdaten(host.kontext(), vorgang), iface::kOk);
        const qim2::PrintDaten daten(&qim2::QIMNutzdatenListe::of(vorgang)->get(0), 0, 1, &validator,
                                     &vorgang.parameter, "out.pdf", defdaten);
        return exportsOf(&daten);
    }

    // Sets each field under the container, so "Berater" and "Name" become "Berater/Name". mit()
    // returns the changed filing and does not alter the one it is called on, hence the assignment.
    static Anmeldung mitAllen(Anmeldung anmeldung, const std::string& container, const Texts& felder) {
        for (const auto& [feld, wert] : felder) {
            anmeldung = anmeldung.mit(container + '/' + feld, wert);
        }
        return anmeldung;
    }

    FakeHost host;
    FakeDefdaten stammdaten;
    // A pointer next to the object, so that a test can take the master data away by setting it to
    // null.
    const iface::IDefdaten* defdaten = &stammdaten;
    alvo_ustva_2015::QIValidator_alvo_ustva_2015 validator;
    // These values return in the expected exports: the prefix "T " turns telephone 1 into "T 1",
    // and "Nr. " precedes the tax number. The feldid entry is a path into the payload; it decides
    // that the tax payer's name is read from Mandant/Name.
    SimplyTypedMap parameters{{{"absender.datenlieferant.ueberschrift", "Von:"},
                               {"absender.unternehmer.ueberschrift", "Auftrag:"},
                               {"absender.berater.ueberschrift", "Fragen:"},
                               {"absender.prefix.telefonnr", "T "},
                               {"absender.prefix.email", "M "},
                               {"feldid.stpfl1.nachname", "/Anmeldungssteuern/Steuerfall/Mandant/Name"},
                               {"stpfl.name.optional", "ja"},
                               {"prefix.steuernummer", "Nr. "}}};
};

TEST_F(UStVAVorbereitungTest, HeadsThePrintoutWithTheFirstFilingThatHasAYear) {
    // The advance return is looked at before the extension. In the first case both have a year,
    // and the advance return wins with 58 and its month, despite the 2016 beside it. In the second
    // its year is empty, so it is passed over and the extension gives 57 and a whole calendar
    // year.
    const struct {
        Anmeldung anmeldung;
        const char* code;
        const char* zeitraum;
    } cases[] = {
        {gueltig().mit("Dauerfristverlaengerung/Jahr", "2016"), "58", "Januar 2015"},
        {gueltig(kDauerfrist).mit("Umsatzsteuervoranmeldung/Jahr", ""), "57", "Kalenderjahr 2015"},
        {gueltig(kSondervorauszahlung), "57", "Kalenderjahr 2015"},
    };
    for (const auto& [anmeldung, code, zeitraum] : cases) {
        // The number 9181081508155 is printed as 181/815/08155: the leading 9 and the 0 in fifth
        // place drop out. The file name keeps all 13 digits and is joined from the year, the name
        // part "_USt_" set in exportsOf, the number and ".pdf".
        EXPECT_THAT(exportsOf(anmeldung.mit("Mandant/Name", "Muster")),
                    IsSupersetOf(Texts{{"export.meta.unterfallart", code},
                                       {"export.steuerfall.anmeldetyp", code},
                                       {"export.anmeldungszeitraum", zeitraum},
                                       {"export.steuernummer", "Nr. 181/815/08155"},
                                       {"export.steuernamen", "Muster"},
                                       {"export.meta.finanzamtname", "Musterstadt Nord"},
                                       {"export.druckmodus", "LIVE"},
                                       {"alvoprint.output.filename", "2015_USt_9181081508155.pdf"}}));
    }
    EXPECT_THAT(host.log, IsEmpty());
}

TEST_F(UStVAVorbereitungTest, ExportsThreeSenders) {
    // The senders come in a fixed order: data supplier, entrepreneur, adviser. The supplier gives
    // its street in one field, while the entrepreneur's is joined from Str, Hausnummer and
    // HNrZusatz to "Weg 2 b" and the name from three fields to "Laden Eva Muster". The adviser has
    // only a post office box, so its box number, postcode and town fill the address lines instead.
    Anmeldung anmeldung = mitAllen(gueltig(), "DatenLieferant",
                                   {{"Name", "Dienst"},
                                    {"Strasse", "Ring 1"},
                                    {"PLZ", "11111"},
                                    {"Ort", "Au"},
                                    {"Telefon", "1"},
                                    {"Email", "d@x"}});
    anmeldung = mitAllen(anmeldung, "Unternehmer",
                         {{"Bezeichnung", "Laden"},
                          {"Vorname", "Eva"},
                          {"Name", "Muster"},
                          {"Str", "Weg"},
                          {"Hausnummer", "2"},
                          {"HNrZusatz", "b"},
                          {"PLZ", "22222"},
                          {"Ort", "Ulm"},
                          {"Telefon", "2"},
                          {"Email", "u@x"}});
    anmeldung =
        mitAllen(anmeldung, "Berater",
                 {{"Name", "Rat"}, {"Postfach", "3"}, {"PostfachPLZ", "33333"}, {"PostfachOrt", "Hof"}});
    EXPECT_THAT(exportsOf(anmeldung), IsSupersetOf(Texts{{"export.absender.1.ueberschrift", "Von:"},
                                                         {"export.absender.1.name", "Dienst"},
                                                         {"export.absender.1.strasseMitHausNr", "Ring 1"},
                                                         {"export.absender.1.plzort", "11111 Au"},
                                                         {"export.absender.1.telefonnr", "T 1"},
                                                         {"export.absender.1.email", "M d@x"},
                                                         {"export.absender.2.ueberschrift", "Auftrag:"},
                                                         {"export.absender.2.name", "Laden Eva Muster"},
                                                         {"export.absender.2.strasseMitHausNr", "Weg 2 b"},
                                                         {"export.absender.2.plzort", "22222 Ulm"},
                                                         {"export.absender.2.telefonnr", "T 2"},
                                                         {"export.absender.2.email", "M u@x"},
                                                         {"export.absender.3.ueberschrift", "Fragen:"},
                                                         {"export.absender.3.name", "Rat"},
                                                         {"export.absender.3.strasseMitHausNr", "Postfach 3"},
                                                         {"export.absender.3.plzort", "33333 Hof"}}));
}

TEST_F(UStVAVorbereitungTest, WithoutAnEntrepreneurTheAdviserMovesUp) {
    // Two further sources for the postcode: a foreign one, where the country is put after the
    // town, and GKPLZ. In both cases the adviser takes number 2 together with its own heading, and
    // number 3 gets no name.
    const std::pair<Texts, const char*> cases[] = {
        {{{"Name", "Rat"}, {"AuslandsPLZ", "8000"}, {"Ort", "Zug"}, {"Land", "CH"}}, "8000 Zug CH"},
        {{{"Name", "Rat"}, {"GKPLZ", "44444"}, {"Ort", "Hof"}}, "44444 Hof"},
    };
    for (const auto& [berater, plzOrt] : cases) {
        const Texts exports = exportsOf(mitAllen(gueltig(), "Berater", berater));
        EXPECT_THAT(exports, IsSupersetOf(Texts{{"export.absender.2.ueberschrift", "Fragen:"},
                                                {"export.absender.2.plzort", plzOrt}}));
        EXPECT_THAT(exports, Not(Contains(Key("export.absender.3.name"))));
    }
}

TEST_F(UStVAVorbereitungTest, ExportsWhatItCanWithoutAFilingOrMasterData) {
    const std::string keineSteuernummer =
        "4 Kann Steuernummer nicht in das laenderspezifische Format konvertieren";
    // Without a year no kind of filing is found: the code is empty, the period ends after the word
    // and its blank, and the tax number cannot be formatted either. Both failures are logged, and
    // the export goes on.
    Texts exports = exportsOf(gueltig().ohne("Jahr"));
    EXPECT_THAT(exports, IsSupersetOf(Texts{{"export.meta.unterfallart", ""},
                                            {"export.anmeldungszeitraum", "Kalenderjahr "}}));
    // Takes the log out and leaves it empty, so that the check at the end sees only what the
    // second half logs.
    EXPECT_THAT(std::exchange(host.log, {}),
                ElementsAre("4 Weder UStVA, UStDfV noch UStSV", keineSteuernummer));

    // With no master data the tax office appears as its number instead of its name. The formatted
    // tax number is left out altogether rather than exported empty, since its format depends on
    // the state.
    defdaten = nullptr;
    exports = exportsOf(gueltig());
    EXPECT_EQ(exports["export.meta.finanzamtname"], "9181");
    EXPECT_FALSE(exports.contains("export.steuernummer"));
    EXPECT_THAT(host.log, Contains(keineSteuernummer));
}

TEST_F(UStVAVorbereitungTest, ExportsNothingWithoutPrintData) {
    // Two ways to have no data: a state without the service, and a service that holds null. The
    // first call also passes null for parameters and exports, so evaluate() must return before it
    // uses either. Only one log line comes from the two calls together.
    FormatState ohneService;
    UStVAVorbereitung().evaluate(&ohneService, {}, nullptr, nullptr);
    EXPECT_THAT(exportsOf(nullptr), IsEmpty());
    EXPECT_THAT(host.log, ElementsAre("4 Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!"));
}

}  // namespace
}  // namespace alvo::ustva
