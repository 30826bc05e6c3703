/*
 * Checks what the fixation exports for a printout, from print mode and version to sender,
 * taxpayers, tax office, period and file name. A test runs evaluate() or a single export method
 * and then empties the export map through takeExports(), so each comparison sees just the entries
 * of the latest step. The signed flag and the operating mode go to the global store instead and
 * are read with variable(). evaluate() needs a data set service with data behind it and a global
 * store, and throws PrintException without them.
 */
#include "comp/alvoqim2/print/fixations/BaseFixation2.h"

#include <optional>

#include "comp/alvoqim2/print/PrintFixture.h"
#include "comp/base/Latin9.h"
#include "comp/util/Conversions.h"
#include "host/api/print/PrintException.h"

#include "support/Thrown.h"

namespace alvo::print2::businesslogic {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Pair;

class BaseFixation2Test : public PrintFixture {
protected:
    void evaluate() { fixation.evaluate(&state, {}, &parameters, &exports); }

    /// What was exported since the last call.
    Texts takeExports() { return std::exchange(exports, {}).getEntries(); }

    BaseFixation2 fixation;
    SimplyTypedMap parameters;
    SimplyTypedMap exports;
};

TEST_F(BaseFixation2Test, LeavesUnsetWhatTheCallDoesNotSupply) {
    globals->setIntVariable(ALVOPRINT2_CONTEXT_PRINT_MODE, kPrintModeLive);
    evaluate();
    EXPECT_EQ(takeExports(), (Texts{{"datensatz.testmerker", ""},
                                    {"export.druckmodus", "LIVE"},
                                    {"export.druckmodus.hinweis", " "},
                                    {"export.ist_erste_seite_druck", "0"},
                                    {"export.meta.copyright", ""},
                                    {"export.meta.programmversion", "25.3.2.0"},
                                    {"export.steuerfall.istTestfall", "nein"}}));
    EXPECT_EQ(variable("export.steuerfall.istSigniert"), "nein");
    EXPECT_EQ(variable("export.alvoprint.betriebsmodus"), "client");
    EXPECT_THAT(host.log, ElementsAre("3 Betriebsmodus per Variable alvo.betriebsmodus NICHT angegeben - "
                                      "Annahme: Client - Betrieb"));
}

TEST_F(BaseFixation2Test, ExportsAllThatTheCallAndTheTemplateSupply) {
    support::FakeParameter& call = vorgang.parameter;
    call.signiert = call.testfall = call.nurRelevanteFelder = true;
    call.testmerker = "700000004";
    call.fusstext = "Kanzlei";
    call.hashcode = "AB12";
    // Split into date and time: 20151224 becomes 24.12.2015, and 143005 becomes 14:30:05.
    call.uebermittlungszeitpunkt = "20151224143005";
    globals->setIntVariable(ALVOPRINT2_CONTEXT_PRINT_MODE, kPrintModePreview);
    // The prefixes go in front of the version and of the field names. The optional list is split
    // at the comma; "Fehlt" is not in the data set and gets no entry, and neither does C, which no
    // list names.
    parameters = SimplyTypedMap({{"prefix.programmversion", "mit:"},
                                 {"prefix.feldvariablen", "feld."},
                                 {"feldvariablen.feldids", "A"},
                                 {"feldvariablen.feldids.optional", "Fehlt,B"}});
    setFields({{"A", "1"}, {"B", "2"}, {"C", "3"}});
    evaluate();
    EXPECT_EQ(takeExports(), (Texts{{"datensatz.testmerker", "700000004"},
                                    {"export.druckmodus", "PREVIEW"},
                                    {"export.druckmodus.hinweis", "*** Entwurf ***"},
                                    {"export.hashcode", "AB12"},
                                    {"export.ist_erste_seite_druck", "1"},
                                    {"export.meta.copyright", ""},
                                    {"export.meta.datenuebermittlung.datum", "24.12.2015"},
                                    {"export.meta.datenuebermittlung.zeit", "14:30:05"},
                                    {"export.meta.fusstext", "Kanzlei"},
                                    {"export.meta.programmversion", "mit:25.3.2.0"},
                                    {"export.steuerfall.istTestfall", "ja"},
                                    {"feld.A", "1"},
                                    {"feld.B", "2"}}));
    EXPECT_EQ(variable("export.steuerfall.istSigniert"), "ja");
}

TEST_F(BaseFixation2Test, KeepsTheGlobalFlagsOfAnEarlierFixation) {
    host.logLevel = iface::Level::Debug;
    // Contradicts the global "nein" set next, to show that a flag already in the store wins over
    // the call.
    vorgang.parameter.signiert = true;
    globals->setStringVariable("export.steuerfall.istSigniert", "nein");
    globals->setStringVariable("export.alvoprint.betriebsmodus", "server");
    // On its own, 2 would mean "client"; the "server" already in the store has to stay.
    globals->setStringVariable("alvo.betriebsmodus", "2");
    evaluate();
    EXPECT_EQ(variable("export.steuerfall.istSigniert"), "nein");
    EXPECT_EQ(variable("export.alvoprint.betriebsmodus"), "server");
    EXPECT_THAT(host.log, Contains("1 Ausdruck gilt bereits als signiert: nein"));
}

TEST_F(BaseFixation2Test, NamesTheOperatingMode) {
    // The text is read as a number, so "02" counts as 2. What cannot be read becomes 0, which is
    // why the log entry for "x" names 0.
    const struct {
        const char* angabe;
        const char* modus;
        Lines log;
    } cases[] = {
        {"1", "server", {}},
        {"02", "client", {}},
        {"7", "unbekannt", {"4 Unbekannter Betriebsmodus von alvoprint: 7"}},
        {"x", "unbekannt", {"4 Unbekannter Betriebsmodus von alvoprint: 0"}},
    };
    for (const auto& [angabe, modus, log] : cases) {
        // Without this, the mode exported for one row would still be in the store and would win
        // over the next row's number.
        restart();
        globals->setStringVariable("alvo.betriebsmodus", angabe);
        fixation.exportOperatingMode(&state, globals);
        EXPECT_EQ(variable("export.alvoprint.betriebsmodus"), modus) << angabe;
        EXPECT_EQ(host.log, log) << angabe;
    }
}

TEST_F(BaseFixation2Test, MarksAPrintoutWhoseModeIsMissingOrWrong) {
    // No print mode is set, which gives UNKNOWN; a number outside the known modes, such as the 4
    // below, gives UNGUELTIG with a hint of its own.
    evaluate();
    EXPECT_THAT(takeExports(), Contains(Pair("export.druckmodus", "UNKNOWN")));
    EXPECT_THAT(takeLog(), Contains("4 Unbekannter Druckmodus"));
    fixation.exportDruckmodus(4, &exports);
    EXPECT_EQ(takeExports(), (Texts{{"export.druckmodus", "UNGUELTIG"},
                                    {"export.druckmodus.hinweis", "Ungueltiger Druckmodus"}}));
    EXPECT_THAT(takeLog(), ElementsAre("4 Ungueltiger Druckmodus"));
}

TEST_F(BaseFixation2Test, AbortsBeforeItSetsAnythingWhenTheStateIsIncomplete) {
    const auto failure = [this] { return support::thrownBy<PrintException>([this] { evaluate(); }); };
    // A default state has neither service nor store. The steps below supply one thing at a time,
    // so the messages also show the order of the checks: service, its data, then store.
    state = FormatState();
    EXPECT_EQ(failure(), "DataSetService nicht vorhanden - BaseFixation wird abgebrochen");
    // Passing a store as an argument does not make up for the incomplete state.
    EXPECT_THROW(fixation.exportOperatingMode(&state, globals), PrintException);
    setService(makeObject<FakeDataSet>(nullptr));
    EXPECT_THAT(failure(), testing::StartsWith("Keine Steuerfalldaten vorhanden."));
    setService(dataSet);
    EXPECT_EQ(failure(), "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen");
    EXPECT_THAT(takeExports(), IsEmpty());

    EXPECT_THROW(fixation.exportIstSigniert(globals, nullptr), PrintException);
    // The single entry comes from exportIstSigniert(); the failures before it are reported by
    // exception alone.
    EXPECT_THAT(host.log, ElementsAre("4 Kein Steuerfall übergeben!"_l9));
}

TEST_F(BaseFixation2Test, CopesWithoutParameters) {
    // Without parameters there is no prefix, so the version is exported bare, and the field list
    // is skipped with a log entry.
    fixation.evaluate(&state, {}, nullptr, &exports);
    EXPECT_THAT(takeExports(), Contains(Pair("export.meta.programmversion", "25.3.2.0")));
    EXPECT_THAT(host.log, Contains("4 Keine Parameter vorhanden - feldvariablen.feldids wird ignoriert"));
}

TEST_F(BaseFixation2Test, ExportsDebugFieldsUpToTheFirstGapAndInDebugModeOnly) {
    // The numbers are tried upwards from 1. D.1 lacks the property D, and D.2 and D.3 have no data
    // item; these are logged and passed over. D.4 is exported with its property as the name and
    // its value as the content, "vier" = "4". D.5 is missing and ends the search, so D.6 is not
    // reached.
    dataSet->fields = {
        {"D.1", fieldWith({{"Andere", "x"s}})},
        {"D.2", makeObject<DataField>(DataField::Content{})},
        {"D.3", makeObject<DataItemDataField>(DataField::Content{}, nullptr)},
        {"D.4", fieldWith({{"D", "vier"s}}, "4")},
        {"D.6", fieldWith({{"D", "sechs"s}}, "6")},
    };
    globals->setIntVariable(ALVOPRINT2_CONTEXT_PRINT_MODE, kPrintModePreview);
    fixation.exportDebugVariables(&state, &exports, "D");
    EXPECT_THAT(takeExports(), IsEmpty());

    globals->setIntVariable(ALVOPRINT2_CONTEXT_PRINT_MODE, kPrintModeDebug);
    fixation.exportDebugVariables(&state, &exports, "D");
    EXPECT_EQ(takeExports(), (Texts{{"vier", "4"}}));
    EXPECT_THAT(host.log, ElementsAre("4 Bei Feld mit ID >D< ist die Eigenschaft >Andere< nicht gesetzt."
                                      "Konnte Wert nicht laden - Feld wird ignoriert",
                                      kNoDataItem, kNoDataItem));

    setFields({});
    // evaluate() looks for debug fields under this name. The print mode is still debug from above,
    // as nothing has restarted the state.
    dataSet->fields["AlvoPrintDebugVariable.1"] = fieldWith({{"AlvoPrintDebugVariable", "eins"s}}, "1");
    evaluate();
    EXPECT_THAT(takeExports(),
                IsSupersetOf(Texts{{"eins", "1"}, {"export.druckmodus.hinweis", "*** Debugversion ***"}}));
}

class SenderTest : public BaseFixation2Test {
protected:
    /// The lines of block 2 by the last part of their names; nothing when there is no block.
    std::optional<Texts> sender(const Texts& werte) {
        setFields(werte);
        const bool exported = fixation.exportAbsender(&state, &parameters, &exports, 2, "Von", felder);
        Texts lines;
        for (const auto& [name, text] : takeExports()) {
            // Cuts off the part common to all lines of block 2, so "export.absender.2.name"
            // becomes "name".
            lines[name.substr("export.absender.2."s.size())] = text;
        }
        // The returned flag has to agree with the map: true exactly when at least one line was
        // exported.
        EXPECT_EQ(exported, !lines.empty());
        return exported ? std::optional(lines) : std::nullopt;
    }

    // These are names of fields, not their contents; sender() fills the data set under the same
    // names. Their position decides which part of the address they supply.
    const AbsenderFelder felder{"Bez",  "Vorname", "Name", "Str",   "Nr",    "Zusatz", "PLZ", "Ort",
                                "Land", "APLZ",    "PF",   "PFPLZ", "PFOrt", "GKPLZ",  "Tel", "Mail"};
};

TEST_F(SenderTest, ComposesTheNameLine) {
    // Joined parts are trimmed at the end, "Muster " to "Muster", but a missing first name leaves
    // both blanks around its place. A first name alone is taken as it is, blanks included.
    const std::pair<Texts, const char*> cases[] = {
        {{{"Bez", "Kanzlei"}, {"Vorname", "Eva"}, {"Name", "Muster "}}, "Kanzlei Eva Muster"},
        {{{"Bez", "Kanzlei"}, {"Name", "Muster"}}, "Kanzlei  Muster"},
        {{{"Name", "Muster"}}, "Muster"},
        {{{"Vorname", " Eva "}}, " Eva "},
    };
    for (const auto& [werte, name] : cases) {
        EXPECT_EQ(sender(werte), (Texts{{"ueberschrift", "Von"}, {"name", name}, {"plzort", ""}}));
    }
    // A designation and a town do not make a sender; without a first name or surname there is no
    // block.
    EXPECT_EQ(sender({{"Bez", "Kanzlei"}, {"Ort", "Ulm"}}), std::nullopt);
}

TEST_F(SenderTest, TheKindOfPostcodeDecidesTheAddress) {
    // Leading zeros of the house number are dropped, "0012" to "12". All four postcodes are
    // present at first, so the rows below show which one takes precedence.
    Texts werte{{"Name", "N"},  {"Str", "Weg"},  {"Nr", "0012"},     {"Zusatz", "a"},
                {"Ort", "Ulm"}, {"Land", "CH"},  {"PLZ", "11111"},   {"APLZ", "2222"},
                {"PF", "77"},   {"PFOrt", "Au"}, {"GKPLZ", "33333"}, {"PFPLZ", "44444"}};
    // Each row drops one more field.
    const struct {
        const char* dropped;
        const char* strasse;
        const char* plzOrt;
    } cases[] = {
        {"", "Weg 12 a", "11111 Ulm"},         {"PLZ", "Weg 12 a", "2222 Ulm CH"},
        {"APLZ", "Weg 12 a", "33333 Au"},      {"GKPLZ", "Postfach 77", "44444 Au"},
        {"PFOrt", "Postfach 77", "44444 Ulm"}, {"PF", "Weg 12 a", ""},
    };
    for (const auto& [dropped, strasse, plzOrt] : cases) {
        // The first row erases an empty name, which removes nothing. After that the losses add up,
        // so the precedence is PLZ, APLZ with the country, GKPLZ with the town of the post box,
        // then PFPLZ. That last one needs PF: without it the street returns and the town line is
        // empty. A missing PFOrt is replaced by Ort.
        werte.erase(dropped);
        // value() throws when there is no block, so a lost sender fails the test instead of
        // passing unnoticed.
        EXPECT_THAT(sender(werte).value(),
                    IsSupersetOf(Texts{{"strasseMitHausNr", strasse}, {"plzort", plzOrt}}))
            << "without " << dropped;
    }
}

TEST_F(SenderTest, ADataSupplierAlwaysHasNameAndAddress) {
    // Name and street are missing yet exported as empty lines, whereas the empty telephone number
    // gets no line.
    setFields({{"Ort", "Ulm"}, {"Tel", ""}, {"Mail", "a@b.de"}});
    fixation.exportAbsenderDatenLieferant(&state, &parameters, &exports, 1, "Von",
                                          {"Name", "Str", "PLZ", "Ort", "Tel", "Mail"});
    EXPECT_EQ(takeExports(), (Texts{{"export.absender.1.ueberschrift", "Von"},
                                    {"export.absender.1.name", ""},
                                    {"export.absender.1.strasseMitHausNr", ""},
                                    {"export.absender.1.plzort", "Ulm"},
                                    {"export.absender.1.email", "a@b.de"}}));
}

TEST_F(SenderTest, ThereIsNoneWithoutADataSet) {
    setService(nullptr);
    fixation.exportAbsenderDatenLieferant(&state, &parameters, &exports, 1, "Von", {});
    // sender() still fills the data set, but the state no longer leads to it, so this call logs
    // the same message as the one before.
    EXPECT_EQ(sender({{"Name", "N"}}), std::nullopt);
    EXPECT_EQ(host.log,
              Lines(2, "4 Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!"));
}

TEST_F(BaseFixation2Test, NamesOneOrTwoTaxpayers) {
    const auto namen = [this](const Texts& werte) {
        setFields(werte);
        fixation.exportNamenSteuerpflichtige(dataSet, &parameters, &exports);
        const Texts exported = takeExports();
        // at() throws if something was exported without the names, so kUnset stands only for an
        // empty export.
        return exported.empty() ? kUnset : exported.at("export.steuernamen");
    };
    // The parameters that say which fields hold the names are not set yet, so N1 goes unnoticed.
    EXPECT_EQ(namen({{"N1", "Muster"}}), kUnset);
    parameters = SimplyTypedMap({{"feldid.stpfl1.nachname", "N1"},
                                 {"feldid.stpfl1.vorname", "V1"},
                                 {"feldid.stpfl2.nachname", "N2"},
                                 {"feldid.stpfl2.vorname", "V2"},
                                 {"stpfl.name.optional", "ja"}});
    // Either name of the first taxpayer is enough, and the second is added with "und". A second
    // taxpayer without the first gives no export, and "ja" keeps that out of the log.
    EXPECT_EQ(namen({{"V1", "Eva"}}), "Eva");
    EXPECT_EQ(namen({{"N1", "Muster"}, {"V2", "Max"}}), "Muster und Max");
    EXPECT_EQ(namen({{"N1", "Muster"}, {"V1", "Eva"}, {"N2", "Beispiel"}, {"V2", "Max "}}),
              "Muster Eva und Beispiel Max");
    EXPECT_EQ(namen({{"N2", "Beispiel"}}), kUnset);
    EXPECT_THAT(host.log, IsEmpty());

    // Only the lower-case "ja" makes the name optional, so the missing name is now logged.
    parameters.setStringVariable("stpfl.name.optional", "Ja");
    EXPECT_EQ(namen({}), kUnset);
    EXPECT_THAT(host.log, ElementsAre("4 Name(n) fuer Steuerpflichtige(r) nicht exportierbar! "
                                      "Entweder >N1< oder >V1< muss im Nutzdatensatz vorhanden sein."));
}

TEST_F(BaseFixation2Test, NamesTheTaxOfficeOrElseItsNumber) {
    // The second part is empty and must not leave a blank after "Au".
    defdaten.finanzaemter["9182"] = {"Au", ""};
    // The name is looked up for the id "F" only, so "L" yields the number although 9181 is a known
    // office. Blanks and line breaks around both texts are ignored, also when the number stands in
    // for the name: " 9183\t" gives "9183".
    const struct {
        const char* id;
        const char* empfaenger;
        const char* name;
    } cases[] = {{"F", "9181", "Musterstadt Nord"},
                 {"F", "9182", "Au"},
                 {"F", "9183", "9183"},
                 {"L", "9181", "9181"},
                 {" F\n", "\n  9182 ", "Au"},
                 {"F", " 9183\t", "9183"}};
    for (const auto& [id, empfaenger, name] : cases) {
        block.setEmpfaengerId(id);
        block.setEmpfaenger(empfaenger);
        fixation.exportFinanzamtname(&daten, &exports);
        EXPECT_EQ(takeExports(), (Texts{{"export.meta.finanzamtname", name}}));
    }
    // A view without a block and a missing view are reported differently, and neither exports
    // anything.
    const qim2::PrintDaten ohneBlock = viewOf(nullptr, &defdaten);
    fixation.exportFinanzamtname(&ohneBlock, &exports);
    fixation.exportFinanzamtname(nullptr, &exports);
    EXPECT_THAT(takeExports(), IsEmpty());
    EXPECT_THAT(host.log,
                ElementsAre("4 Kann Namen fuer Finanzamt mit Nr=9183 nicht ermitteln - vermerke Nummer",
                            "4 Kann Namen fuer Finanzamt mit Nr=9181 nicht ermitteln - vermerke Nummer",
                            "4 Kann Namen fuer Finanzamt mit Nr=9183 nicht ermitteln - vermerke Nummer",
                            "4 Steuerfalldaten liegen nicht im erwarteten Format vor",
                            "4 Steuerfall ist nicht gesetzt!"));
}

TEST_F(BaseFixation2Test, NamesThePeriod) {
    // "03" and "12" are months and "44" is the fourth quarter, while "19" and an empty text mean
    // the whole year. "13" fits none of these: it is logged, but the call still returns true and
    // exports the year after a blank.
    const std::pair<const char*, const char*> cases[] = {
        {"03", "März 2015"_l9},      {"12", "Dezember 2015"},   {"44", "4. Kalendervierteljahr 2015"},
        {"19", "Kalenderjahr 2015"}, {"", "Kalenderjahr 2015"}, {"13", " 2015"},
    };
    for (const auto& [zeitraum, text] : cases) {
        EXPECT_TRUE(fixation.exportiereAnmeldezeitraumMonatQuartalJahr(&exports, "z", "2015", zeitraum));
        EXPECT_EQ(takeExports(), (Texts{{"z", text}}));
    }
    EXPECT_THAT(host.log,
                ElementsAre("4 Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: 13 - wird ignoriert"));
    // Text that is not a number is not logged and ignored like "13"; the conversion error reaches
    // the caller.
    EXPECT_THROW(fixation.exportiereAnmeldezeitraumMonatQuartalJahr(&exports, "z", "2015", "1a"),
                 boost::bad_lexical_cast);
}

TEST_F(BaseFixation2Test, APayloadCannotSteerTheFileNameIntoAnotherFolder) {
    // This part comes from the call's own parameters and keeps its slashes in the result, unlike
    // the two texts passed as arguments below.
    vorgang.parameter.ausgabeNamensteil = "/host/";
    vorgang.parameter.vorschau = true;
    // Slashes and backslashes become underscores, "../..\ä" to ".._.._ä", and so do the four
    // control characters, while the blank and the umlaut stay. The s suffix is needed because a
    // plain literal would end at the \0. The preview flag adds "_Preview".
    fixation.exportAusgabedateiname(&vorgang.parameter, "../..\\ä"_l9, "a\0\n\x7F\x85 z"s, &exports);
    EXPECT_EQ(takeExports(), (Texts{{"alvoprint.output.filename", ".._.._ä/host/a____ z_Preview.pdf"_l9}}));
}

}  // namespace
}  // namespace alvo::print2::businesslogic
