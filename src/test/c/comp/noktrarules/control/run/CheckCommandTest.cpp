/*
 * Checks the formal check of addresses and values and the decision whether the rules run after it.
 * Each test sets up a Testlauf, starts it with pruefeAlles for all values or pruefeNur for
 * relevant fields, and then reads the findings, the log lines and the flag regelLief. Expectations
 * about what the rules see sit in the regel callback, which runs inside the check. They count only
 * if the rules are reached, which is why several tests also assert regelLief.
 */
#include "comp/noktrarules/control/run/CheckCommand.h"

#include "comp/noktrarules/control/run/Testlauf.h"
#include "comp/noktrarules/control/support/PelmErgebnisImpl.h"

namespace noktrarules_27_0 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

const IdentifierImpl ersterName("/V/Name", {1, 1}, kOhneUsb);
const IdentifierImpl zweiterName("/V/Name", {2, 1}, kOhneUsb);

struct FormalerFehler {
    std::string key;
    std::string text;
    // Tells whether the error must also show up as an info line in the log; some errors appear in
    // the result alone.
    bool imLog = true;
};

// Expects exactly one finding and nothing else in the result. Callers must switch on the info
// level of the logger first, or the log line cannot be found.
void erwarteNur(const Testlauf& lauf, const IdentifierImpl& feld, const FormalerFehler& fehler) {
    const auto eintraege = lauf.ergebnis.getEintraege();
    ASSERT_EQ(eintraege.size(), 1U);
    // The names are bound by position, so they have to follow the order of the members of the
    // entry.
    const auto& [regelNummer, istHinweis, regelName, text, feld1, feld2, art] = eintraege.front();
    EXPECT_EQ(std::tie(regelName, regelNummer, text, feld1, feld2, istHinweis, art),
              std::make_tuple("formalePruefung", fehler.key, fehler.text, feld, feld, 0, WERT_FEHLER));

    // Only the start of the line is compared; the text after the colon is left open.
    const auto zeile = StartsWith(alvo::concat("info: Feld <", DatenImpl().getFeldPfad(&feld),
                                               "> hat formalen Fehler ", fehler.key, ": "));
    // Zero times turns the expectation round: the line must then be absent.
    EXPECT_THAT(lauf.logger.lines, Contains(zeile).Times(fehler.imLog ? 1 : 0));
}

TEST(CheckCommand, RejectsAddressesThatTheDataTypeDoesNotHave) {
    const std::string betrag = "/V/Gruppe/Betrag";
    // Several addresses break more than one rule, and the expected key shows which check comes
    // first. For Betrag the highest indices are 2, 3 and 5. {9, -1, 0} has a first index that is
    // too large, yet the context number -1 is reported, so lower bounds are checked before upper
    // ones. {3, 4, 6} is too large at all three places and only the first is reported. {2, 3, 5}
    // is within bounds, so just the USB is left to object to. Ort needs a USB from 1 to 3.
    const std::pair<IdentifierImpl, FormalerFehler> cases[] = {
        {{"/V/Formlos", {}, kOhneUsb},
         {"falscheAnzahlIndices",
          "Für das Feld '/V/Formlos' wurden 0 Indices spezifiziert, aber 2 Indices erwartet."_l9}},
        {{"Betrag", {0, 0, 9}, kOhneUsb},
         {"zuKleineLfdNummer",
          "Das Feld '$Betrag/0.9$' befindet sich auf einem Vordruck mit ungültiger Nummer."_l9, false}},
        {{betrag, {9, -1, 0}, kOhneUsb},
         {"zuKleineKontextnummer",
          "Die Instanznummer für Kontext '/V/Gruppe' wurde mit -1 spezifiziert, es sind aber nur Zahlen "
          "größer 0 erlaubt."_l9,
          false}},
        {{"Betrag", {1, 1, 0}, kOhneUsb},
         {"zuKleineZeile", "Das Feld '$Betrag/1.0$' hat eine ungültige Zeilennummer."_l9, false}},
        {{"Betrag", {3, 4, 6}, kOhneUsb},
         {"zuGrosseLfdNummer",
          "Laufende Nummer für das Feld '$Betrag/3.6$' ist größer als die maximal erlaubte laufende Nummer."_l9}},
        {{"Betrag", {2, 4, 6}, kOhneUsb},
         {"zuGrosseKontextnummer",
          "Die Instanznummer für Kontext 'Betrag' wurde mit 4 spezifiziert, es sind aber maximal 3 erlaubt."_l9}},
        {{"Betrag", {2, 3, 6}, 1},
         {"zuGrosseZeile",
          "Zeilenangabe für das Feld '$Betrag/2.6@1$' ist größer als die maximal erlaubte Zeilenangabe."_l9}},
        {{"Betrag", {2, 3, 5}, 1},
         {"usbAngegebenBeiMaxUsbNull",
          "Für das Feld '$Betrag/2.5@1$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB "
          "liegt."_l9}},
        {{"Ort", {1, 1}, kOhneUsb},
         {"keinUsbAngegeben", "Für das Feld '$Ort/1.1$' wurde kein oder ein ungültiger USB angegeben."_l9}},
        {{"Ort", {1, 1}, 0}, {"zuKleinerUsb", "Das Feld '$Ort/1.1@0$' hat einen ungültigen USB."_l9, false}},
        {{"Ort", {1, 1}, 4},
         {"zuGrosserUsb",
          "Der angegebene USB für das Feld '$Ort/1.1@4$' ist größer als der maximal erlaubte USB."_l9}},
    };
    for (const auto& [feld, fehler] : cases) {
        SCOPED_TRACE(fehler.key);
        Testlauf lauf;
        lauf.logger.levels = {"info"};
        // A field with a rejected address must not widen the extent that the rules see.
        lauf.regel = [](auto& ctx) { EXPECT_EQ(ctx.getRuntimeKontext()->getMaxLetzterIndex(), 0); };
        lauf.pruefeAlles({{feld, "gut"}});
        erwarteNur(lauf, feld, fehler);
    }
}

TEST(CheckCommand, MarksBadValuesAsFaultyAndReportsThemUnlessOnlyHintsAreWanted) {
    const std::string derWert = "Der Wert des Feldes '$/V/Name/1.1$' ";
    // The first value has 99,998 + 2 = 100,000 characters and is too long, while 99,999 pass in
    // another test; the length is thus taken before \r\n shrinks to \n. Values with several faults
    // show the order of the checks: " ä " is reported for its character and not for its blanks,
    // and "  " for the leading blank and not the trailing one. A tab at the end counts as a blank.
    const std::pair<std::string, FormalerFehler> cases[] = {
        {std::string(99'998, 'x') + "\r\n",
         {"wertZuLang", derWert + "überschreitet die maximal erlaubte Anzahl an Zeichen."_l9}},
        {"", {"feldLeer", derWert + "darf kein Leerstring sein."}},
        {" ä "_l9,
         {"ZeichenNichtImZeichensatz",
          "Das Feld '$/V/Name/1.1$' enthält ein oder mehrere ungültige Zeichen."_l9}},
        {"  ", {"fuehrendesBlank", derWert + "darf nicht mit einem Leerzeichen beginnen."}},
        {"x\t", {"nachfolgendesBlank", derWert + "darf nicht mit einem Leerzeichen enden."}},
        {"falsch", {"stringFalschesMuster", "Muster", false}},
    };
    for (const auto& [wert, fehler] : cases) {
        // With HINWEIS the error goes unreported, but the field must be marked as faulty all the
        // same.
        for (const Regelart regelart : {Regelart::ALLE, Regelart::HINWEIS}) {
            SCOPED_TRACE(fehler.key);
            Testlauf lauf;
            // Allows only the codes 0 to 127, so that the ä, which is 228 in Latin-9, is refused.
            lauf.meta.setErlaubteZeichen(std::vector<bool>(128, true));
            lauf.logger.levels = {"info"};
            lauf.modus.regelart = regelart;
            lauf.regel = [](auto& ctx) {
                const IdentifierImpl name("Name", {1, 1}, kOhneUsb);
                EXPECT_TRUE(ctx.getRuntimeKontext()->isVorhanden(name));
                EXPECT_FALSE(ctx.getRuntimeKontext()->hatWert(name));
            };
            lauf.pruefeAlles({{ersterName, wert}});
            // Without this line the expectations in the callback could be skipped unnoticed.
            EXPECT_TRUE(lauf.regelLief);
            if (regelart == Regelart::ALLE) {
                erwarteNur(lauf, ersterName, fehler);
            } else {
                EXPECT_THAT(lauf.befunde(), IsEmpty());
            }
        }
    }
}

TEST(CheckCommand, HandsValidValuesToTheRulesInRuleForm) {
    Testlauf lauf;
    lauf.regel = [](auto& ctx) {
        const RuntimeKontext& kontext = *ctx.getRuntimeKontext();
        EXPECT_EQ(kontext.getAnzeigeWert(IdentifierImpl("Betrag", {2, 3, 5}, kOhneUsb)), "a\nb\rü"_l9);
        // The rule form carries the brackets that the test format adds, the display form does not.
        // In both, \r\n has become \n while a single \r stays.
        EXPECT_EQ(kontext.getWert(IdentifierImpl("Betrag", {2, 3, 5}, kOhneUsb)), "(a\nb\rü)"_l9);
        // Name 1.1 is delivered twice, first by its path and then by its short name, and the later
        // value wins.
        EXPECT_EQ(kontext.getWert(IdentifierImpl("Name", {1, 1}, kOhneUsb)), "(zuletzt)");
        // The value "test" is reported as a test number below but still reaches the rules.
        EXPECT_EQ(kontext.getWert(IdentifierImpl("Name", {2, 1}, kOhneUsb)), "(test)");
        EXPECT_FALSE(kontext.hatWert(IdentifierImpl("Formlos", {9, 9}, kOhneUsb)));
        // The 5 comes from Betrag {2, 3, 5}. Formlos {9, 9} has an empty value, which here is
        // neither reported nor counted.
        EXPECT_EQ(kontext.getMaxLetzterIndex(), 5);

        // USBs are numbered as the valid values meet them; the one with only a faulty value comes last.
        EXPECT_EQ(kontext.getWert(IdentifierImpl("Ort", {1, 1}, 1)), "(drei)");
        // Payload USB 3 became 1 and USB 2 keeps its number; USB 1, whose only value is "falsch",
        // ends up as 3.
        EXPECT_EQ(kontext.getWert(IdentifierImpl("Ort", {1, 1}, 2)), "(zwei)");
        EXPECT_TRUE(kontext.isVorhanden(IdentifierImpl("Ort", {1, 1}, 3)));
    };
    lauf.pruefeAlles({
        {{"/U/Ort", {1, 1}, 1}, "falsch"},
        {{"/U/Ort", {1, 1}, 3}, "drei"},
        {{"/V/Formlos", {9, 9}, kOhneUsb}, ""},
        {{"/V/Gruppe/Betrag", {2, 3, 5}, kOhneUsb}, "a\r\nb\rü"_l9},
        {ersterName, std::string(99'999, 'x')},
        {zweiterName, "test"},
        {{"Name", {1, 1}, kOhneUsb}, "zuletzt"},
        {{"Ort", {1, 1}, 2}, "zwei"},
    });
    EXPECT_TRUE(lauf.regelLief);
    // A finding is written as its key and the path, with the USB in the first brackets and an
    // index after each segment. It carries the payload's USB 1, not the 3 of the rules.
    EXPECT_THAT(lauf.befunde(),
                ElementsAre("stringFalschesMuster /[1]/U[1]/Ort[1]", "testIDNummer /[]/V[2]/Name[1]"));
}

TEST(CheckCommand, ReportsUnknownFieldsLastAndOncePerName) {
    Testlauf lauf;
    lauf.pruefeAlles({
        {{"/A/B", {1, 1}, 2}, "x"},
        {{"/V/Gruppe", {1, 1}, kOhneUsb}, ""},
        {{"/V/Gruppe", {1, 2}, kOhneUsb}, ""},
        {ersterName, ""},
    });
    // The unknown fields come first in the input but last in the findings. Their indices and USB
    // are set to 0, since one finding stands for all instances of the name; /V/Gruppe is given
    // twice and reported once.
    EXPECT_THAT(lauf.befunde(), ElementsAre("feldLeer /[]/V[1]/Name[1]", "feldUnbekannt /[0]/A[0]/B[0]",
                                            "feldUnbekannt /[]/V[0]/Gruppe[0]"));
    EXPECT_EQ(lauf.ergebnis.getEintraege().back().text,
              "Das Feld '$/V/Gruppe/0.0$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen "
              "Veranlagungsart nicht unterstützt."_l9);
}

TEST(CheckCommand, RunsTheRulesAsFarAsTheModeSays) {
    constexpr auto kAbbruch = Pruefungsart::gesamtPruefungMitAbbruchBeiFormalenFehlern;
    const std::string regelnLaufen = "info: Starte alleRegeln";
    const std::string abgebrochen =
        "info: Ende der Plausibilitätsprüfung, da Fehlern in der formalen Prüfung"_l9;
    // An abort needs an error that was actually reported: test numbers alone do not stop the run,
    // nor do errors held back because only hints are wanted. A kind of check outside the named
    // ones, here 7, runs the rules like the full check.
    const struct {
        const char* label;
        Pruefungsart pruefungsart;
        const char* wert;
        std::string letzteZeile;
        Regelart regelart = Regelart::ALLE;
    } cases[] = {
        {"formal only", Pruefungsart::nurFormalOhnePflichtFeldPruefung, "gut",
         "info: Ende der Plausibilitaetspruefung, da nur formale Pruefung."},
        {"full check", Pruefungsart::gesamtPruefung, "falsch", regelnLaufen},
        {"unknown kind", Pruefungsart{7}, "falsch", regelnLaufen},
        {"test numbers only", kAbbruch, "test", regelnLaufen},
        {"error of the format", kAbbruch, "falsch", abgebrochen},
        {"error of the run", kAbbruch, "", abgebrochen},
        {"unreported error of the format", kAbbruch, "falsch", regelnLaufen, Regelart::HINWEIS},
        {"unreported error of the run", kAbbruch, "", regelnLaufen, Regelart::HINWEIS},
    };
    for (const auto& fall : cases) {
        for (const bool senkeVerwirftTestnummern : {false, true}) {
            Testlauf lauf;
            // This sink stands in front of the real result and drops test numbers. Both ways must
            // lead to the same decision, although only one of them keeps the finding for "test".
            PelmErgebnisImpl filter(&lauf.ergebnis);
            if (senkeVerwirftTestnummern) {
                lauf.senke = &filter;
            }
            lauf.logger.levels = {"info"};
            lauf.modus.pruefungsart = fall.pruefungsart;
            lauf.modus.regelart = fall.regelart;
            lauf.pruefeAlles({{ersterName, "test"}, {zweiterName, fall.wert}});
            // Only info lines are recorded, so the last one tells how the run went on after the
            // formal check.
            EXPECT_EQ(lauf.logger.lines.back(), fall.letzteZeile) << fall.label;
            EXPECT_EQ(lauf.regelLief, fall.letzteZeile == regelnLaufen) << fall.label;
        }
    }
}

// The run has no values and finds nothing itself; the error entered beforehand is enough to keep
// the rules from running.
TEST(CheckCommand, StopsAlsoForAnErrorThatTheSinkHeldBefore) {
    Testlauf lauf;
    lauf.modus.pruefungsart = Pruefungsart::gesamtPruefungMitAbbruchBeiFormalenFehlern;
    lauf.ergebnis.addFehler("Regel", "1", ersterName.clone(), ersterName.clone(), "", WERT_FEHLER);
    lauf.pruefeNur({ersterName}, {});
    EXPECT_FALSE(lauf.regelLief);
}

TEST(CheckCommand, LogsItsStepsAndTheirDurations) {
    Testlauf lauf;
    lauf.logger.levels = {"debug", "info", "trace"};
    lauf.pruefeAlles({});
    // Both runs write to the same logger, so the expected list holds four lines of the full check
    // followed by five of the partial one. The durations vary, hence the comparison by prefix.
    lauf.pruefeNur({ersterName}, {{ersterName, "falsch"}});
    // Lines that mention an iterator are left out of the comparison.
    std::erase_if(lauf.logger.lines, [](const auto& zeile) { return zeile.find("Iterator") != zeile.npos; });
    EXPECT_THAT(
        lauf.logger.lines,
        ElementsAre("debug: Starte die formale Pruefung",
                    StartsWith("trace: Die formale Prüfung benötigt : "_l9), "info: Starte alleRegeln",
                    StartsWith("trace: Die Validierung der neuen Schnittstelle benötigt : "_l9),
                    "debug: Starte die formale Pruefung", "debug:  Formatpruefung fuer Feld /V/Name/1.1",
                    StartsWith("trace: Die formale Prüfung benötigt : "_l9),
                    "info: Ende der formalen Überprüfung für relevante Felder - 1 Fehler gefunden."_l9,
                    StartsWith("trace: Die Teilvalidierung der neuen Schnittstelle benötigt : "_l9)));
}

TEST(CheckCommand, APartialCheckLooksAtRelevantValuesButAtEveryAddress) {
    const Testlauf::Werte werte = {
        {{"/V/Gruppe/Betrag", {1, 1, 6}, kOhneUsb}, "gut"}, {ersterName, ""}, {zweiterName, ""}};

    Testlauf lauf;
    lauf.pruefeNur({{"/V/Name", {2, 0}, 0}}, werte);
    EXPECT_THAT(lauf.befunde(),
                ElementsAre("zuGrosseZeile /[]/V[1]/Gruppe[1]/Betrag[6]", "feldLeer /[]/V[2]/Name[1]"));

    Testlauf ohneBekanntesFeld;
    // When no relevant field is known, the selection no longer narrows anything: both empty names
    // are reported, the unknown field is added at the end, and the rules get no pattern.
    ohneBekanntesFeld.pruefeNur({{"/X", {1}, kOhneUsb}}, werte);
    EXPECT_THAT(ohneBekanntesFeld.befunde(),
                ElementsAre("zuGrosseZeile /[]/V[1]/Gruppe[1]/Betrag[6]", "feldLeer /[]/V[1]/Name[1]",
                            "feldLeer /[]/V[2]/Name[1]", "feldUnbekannt /[]/X[0]"));
    EXPECT_THAT(ohneBekanntesFeld.musterDerTeilpruefung, IsEmpty());
}

TEST(CheckCommand, APartialCheckGivesTheRulesOnePatternPerField) {
    using Felder = std::vector<IdentifierImpl>;
    const struct {
        const char* label;
        Felder relevante;
        Felder muster;
        bool nichtAlleUsbs;
    } cases[] = {
        {"two lines of one USB", {{"/U/Ort", {1, 1}, 3}, {"Ort", {1, 2}, 3}}, {{"Ort", {1, 0}, 1}}, true},
        {"each USB",
         {{"Ort", {1, 1}, 1}, {"Ort", {1, 1}, 2}, {"Ort", {1, 1}, 3}},
         {{"Ort", {1, 1}, 0}},
         false},
        {"any USB",
         {{"Ort", {1, 1}, 0}, ersterName},
         {{"Name", {1, 1}, kOhneUsb}, {"Ort", {1, 1}, 0}},
         false},
        {"too few indices",
         {{"Betrag", {1, 2, 3}, kOhneUsb}, {"Betrag", {2}, kOhneUsb}, {"Ort", {}, 3}},
         {{"Betrag", {0, 0, 0}, kOhneUsb}, {"Ort", {}, 1}},
         true},
    };
    for (const auto& fall : cases) {
        SCOPED_TRACE(fall.label);
        Testlauf lauf;
        lauf.regel = [&](auto& ctx) {
            EXPECT_EQ(ctx.getRuntimeKontext()->isNichtAlleUsbsRelevant(), fall.nichtAlleUsbs);
        };
        // The single value makes payload USB 3 the rules' USB 1, which is the number the expected
        // patterns use.
        lauf.pruefeNur(fall.relevante, {{{"/U/Ort", {1, 1}, 3}, "gut"}});
        EXPECT_EQ(lauf.musterDerTeilpruefung, fall.muster);
    }
}

}  // namespace
}  // namespace noktrarules_27_0
