/*
 * Checks the XML line that TestfallRecorder leaves in a log for a finished validation run. The
 * fixture holds the run's inputs, and a RecordingLogger collects what is written. A recorder lives
 * for the length of the run: findings go through the wrapper in the meantime, and the line appears
 * when the recorder is destroyed. The tests therefore end the recorder's life before they look at
 * the logger.
 */
#include "comp/noktrarules/control/run/TestfallRecorder.h"

#include <gmock/gmock.h>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/mode/ValidierungsModus.h"
#include "comp/noktrarules/control/support/DatenImpl.h"
#include "comp/noktrarules/control/support/ErgebnisFacade.h"

#include "support/FakeMetaData.h"
#include "support/RecordingLogger.h"

namespace noktrarules_27_0 {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

const std::string kPraefix = "debug: Validierungsergebnis (Anwendung_Test_2015 1.0): ";

class TestfallRecorderTest : public testing::Test {
protected:
    // Debug has to be on for the XML line and warn for the note on field-specific display
    // settings. The fixed day keeps the expected text the same on each run; it is printed as
    // 03.11.2015.
    TestfallRecorderTest() {
        logger.levels = {"debug", "warn"};
        modus.aktuellesDatumFuerTest = erzeugeDatum(3, 11, 2015);
    }

    // A caller that ignores the result destroys the recorder within the same statement, which
    // records a run without findings. One that keeps it can add findings first.
    TestfallRecorder zeichneAuf(bool vollpruefung) {
        return {daten, wrapper, relevante, bedingungen, modus, logger, &meta, vollpruefung};
    }

    const IdentifierImpl feld{"/V/Name", {1, 2}, kNichtVorhanden};
    DatenImpl daten;
    ErgebnisFacade ziel;
    ErgebnisWrapper wrapper{ziel};
    // Holds the address of feld, not a copy, so feld must live as long as the set.
    PIIdentifierMenge relevante{&feld};
    ApplikationsBedingungen bedingungen;
    ValidierungsModus modus;
    support::RecordingLogger logger;
    support::FakeMetaData meta;
};

TEST_F(TestfallRecorderTest, WritesInputAndFindingsEscapedWhenTheRunEnds) {
    // The value must not show up in the log: the expected Daten element names the field and leaves
    // "geheim" out.
    daten.setWert(IdentifierImpl("/V/Ort", {1, 1}, 2), "geheim");
    // Null conditions will do because the output uses just the keys. They come out sorted, "a&"
    // before "b", with the ampersand escaped.
    bedingungen = {{"b", nullptr}, {"a&", nullptr}};
    modus.regelart = Regelart::FEHLER;
    modus.darstellungsInformation.setWert("WertWahr", "\"ja\"");
    // A setting for the single field Kz10 leads to the warning and is left out of
    // DarstellungsInfo, which keeps the general value.
    modus.darstellungsInformation.setWert("WertWahr", "Kz10", "X");
    modus.darstellungsInformation.setWert("DezimalTrenner", ",");
    {
        // The inner block ends the recording, so both findings are in before the line is written
        // and compared.
        const TestfallRecorder recorder = zeichneAuf(false);
        // This text covers three escapes: "<" becomes &lt;, the line break &#10; and the
        // substitute character \x1A becomes &#xFFFD;.
        wrapper.addFehler("R1", "11", feld.clone(), feld.clone(), "a<b\n\x1A", WERT_FEHLER);
        wrapper.addHinweis("R2", "22", feld.clone(), feld.clone(), "fehlt", AUSLASSUNGS_FEHLER);
    }

    EXPECT_THAT(
        logger.lines,
        ElementsAre(
            "warn: Die DarstellungsInformation 'WertWahr' wurde für das Feld 'Kz10' definiert. Es wird nicht "
            "erwartet, dass eine Darstellungsinformation für nur ein Feld definiert ist."_l9,
            kPraefix +
                R"(<Testfall aktiv="ja" nr="0" beschreibung="" methodName="check">)"
                R"(<Feld name="/[]/V[1]/Name[2]"/><ApplBed appl="a&amp;"/><ApplBed appl="b"/>)"
                R"(<DarstellungsInfo DezimalTrenner="," WertWahr="&quot;ja&quot;" />)"
                R"(<Modus pruefungsart="gesamtPruefung" regelart="FEHLER" aktuellesDatumFuerTest="03.11.2015"/>)"
                R"(<Daten><Feld name="/[2]/V[1]/Ort[1]"/></Daten><Ergebnis>)"
                R"(<Fehler name="/[]/V[1]/Name[2]" meldungsart="Fehler" id="11" regel="R1" )"
                R"(kategory="WERT_FEHLER" fehlerText="a&lt;b&#10;&#xFFFD;"/>)"
                R"(<Fehler name="/[]/V[1]/Name[2]" meldungsart="Hinweis" id="22" regel="R2" )"
                R"(kategory="AUSLASSUNGS_FEHLER" fehlerText="fehlt"/></Ergebnis></Testfall>)"));
    // Recording must not swallow findings: both still reach the target behind the wrapper, with
    // the hint marked as such.
    ASSERT_EQ(ziel.getEintraege().size(), 2U);
    EXPECT_EQ(ziel.getEintraege()[1].istHinweis, 1);
}

// The set of relevant fields is filled here too, yet a full run writes no Feld element for it.
// Values without a known name give empty attributes instead of numbers or a failure.
TEST_F(TestfallRecorderTest, LeavesOutWhatAFullRunLacksAndUnknownKinds) {
    modus.pruefungsart = Pruefungsart{7};
    modus.regelart = Regelart{3};
    zeichneAuf(true);
    EXPECT_THAT(
        logger.lines,
        ElementsAre(kPraefix + R"(<Testfall aktiv="ja" nr="0" beschreibung="" methodName="checkAll">)"
                               R"(<Modus pruefungsart="" regelart="" aktuellesDatumFuerTest="03.11.2015"/>)"
                               "<Daten></Daten><Ergebnis></Ergebnis></Testfall>"));
}

// Keys become attribute names, which cannot be escaped, so an unsuitable key is skipped on its own
// and its neighbours stay. If no key is left, the whole DarstellungsInfo element is missing and
// Modus follows directly.
TEST_F(TestfallRecorderTest, NamesAttributesOnlyAfterKeysThatAreXmlNames) {
    const struct {
        const char* label;
        std::vector<std::string> schluessel;
        std::string darstellung;
    } cases[] = {
        {"a name unknown to the run", {"Unbekannt"}, R"(<DarstellungsInfo Unbekannt="v" />)"},
        {"a name in letters of ISO-8859-15",
         {"_Größe-Œuvre.2·Ÿ"_l9},
         R"(<DarstellungsInfo _Größe-Œuvre.2·Ÿ="v" />)"_l9},
        {"quotes, a blank and an equals sign beside a known key",
         {R"(Unbekannt"x y="z)", "DezimalTrenner"},
         R"(<DarstellungsInfo DezimalTrenner="v" />)"},
        {"a digit first", {"1a"}, ""},
        {"a prefix", {"a:b"}, ""},
        {"a namespace declaration", {"xmlns"}, ""},
        {"signs that are no letters", {"a€"_l9, "a×b"_l9, "÷"_l9, "·a"_l9, "-a", "a\n", "a&b"}, ""},
    };
    for (const auto& [label, schluessel, darstellung] : cases) {
        // The cases share one fixture, so the lines and settings of the previous case must go
        // first.
        logger.lines.clear();
        modus.darstellungsInformation = DarstellungsInformation();
        for (const std::string& einzelner : schluessel) {
            modus.darstellungsInformation.setWert(einzelner, "v");
        }
        zeichneAuf(true);
        ASSERT_EQ(logger.lines.size(), 1U) << label;
        EXPECT_THAT(logger.lines[0],
                    testing::HasSubstr(R"(methodName="checkAll">)" + darstellung + "<Modus "))
            << label;
    }
}

TEST_F(TestfallRecorderTest, NeverThrows) {
    // Without a current date the XML cannot be built; the log then gets the exception's text in
    // its place.
    modus.aktuellesDatumFuerTest = kNichtVorhanden;
    zeichneAuf(true);
    EXPECT_THAT(
        logger.lines,
        ElementsAre(StartsWith(kPraefix + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ")));

    // Fails on the write itself. Debug is reported as enabled so that the recorder gets as far as
    // calling debug.
    struct : support::RecordingLogger {
        bool isDebugEnabled() const override { return true; }
        void debug(const std::string& /*text*/) override { throw std::runtime_error("Platte voll"); }
    } kaputt;
    // The temporary is created and destroyed inside the macro, so this covers the write at the end
    // of its life as well.
    EXPECT_NO_THROW(TestfallRecorder(daten, wrapper, relevante, bedingungen, modus, kaputt, &meta, true));
}

}  // namespace
}  // namespace noktrarules_27_0
