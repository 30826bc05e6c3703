/*
 * Prints a valid tax document through the built plug-in and reads the resulting PDF back to check
 * its words and their positions. The fixture sends the log into a string, installs the factories
 * and offers small builders for print templates. Each print loads the library, checks the
 * document, prints it to out.pdf in the sandbox and unloads the library again. A refused template
 * is recognised by its result code and by the reason in the log.
 */
#include "host/reference/pdf/PdfDruckService.h"

#include <sstream>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "host/api/ResultCodes.h"
#include "host/reference/HostFactories.h"
#include "host/reference/Log.h"
#include "host/reference/Plugin.h"
#include "host/reference/StammdatenReader.h"
#include "host/reference/Vorgang.h"

#include "support/PdfReading.h"
#include "support/Transfer.h"

namespace alvo::host {
namespace {

using namespace plugin2::iface;
using testing::HasSubstr;

/// Prints through the built plug-in.
class PdfPrinting : public testing::Test {
protected:
    PdfPrinting() {
        Log::instance().configure(log, Level::Warning);
        installFactories();
    }

    // Runs before the members are destroyed, so the shared log lets go of the string stream in
    // time.
    ~PdfPrinting() override { Log::instance().configure(std::cerr, Level::Warning); }

    /// Loads the library, prints, and unloads it.
    int print(const std::string& druckvorlage, Auftrag auftrag = {}) {
        auftrag.herstellerId = support::kHerstellerId;
        auftrag.pdfDateiname = sandbox.path("out.pdf");
        Einstellungen einstellungen;
        einstellungen.druckvorlage = druckvorlage;
        // Declared before the service and the Vorgang, so the library is unloaded only after both
        // are gone.
        const Plugin plugin(ALVO_PLUGIN_LIBRARY);
        PdfDruckService druckService;
        const auto service = plugin.createService<INoktraDataProcessingService>(einstellungen);
        Vorgang vorgang(support::transfer(support::gueltig()), auftrag);
        // ASSERT_EQ cannot be used in a function that returns a value, so printing goes on even
        // after a failed check.
        EXPECT_EQ(vorgang.pruefe(*service, &stammdaten), kOk);
        return service->druckeVorgang(vorgang, &stammdaten, druckService);
    }

    // The right margin makes the numbers round: 595.276, the width of A4 in points, less 95.276
    // puts the right edge at 500 and leaves 400 for content. The declared encoding is why letters
    // beyond ASCII must be passed in Latin-9.
    static std::string templateOf(const std::string& definitions, const std::string& content) {
        return concat("<?xml version='1.0' encoding='ISO-8859-15'?><alvoprint>", definitions,
                      "<seite links='100' rechts='95.276' oben='50' unten='50'/><laufdaten>", content,
                      "</laufdaten></alvoprint>");
    }

    static std::string withLayout(const std::string& layout) {
        return templateOf("", "<statischerinhalt>" + layout + "</statischerinhalt>");
    }

    // Makes the given class the one component the renderer uses, which lets a test name a fitting
    // class or a wrong one.
    static std::string withAttendant(const std::string& className) {
        return "<konfiguration name='swhersteller'><komponente name='FormatTemplateRenderer'>"
               "<variable name='benutzeKomponenten' wert='A'/></komponente>"
               "<komponente name='A' klassenname='" +
               className + "'/></konfiguration>";
    }

    support::Sandbox sandbox;
    std::ostringstream log;
    Stammdaten stammdaten = eingebauteStammdaten();
};

TEST_F(PdfPrinting, TheLibraryReallyUnloadsAfterPrintingAndPrintsAgain) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(print(""), kOk);
        // RTLD_NOLOAD loads nothing and yields a handle only if the library is still in memory, so
        // null proves that it was really unloaded.
        EXPECT_EQ(dlopen(ALVO_PLUGIN_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr);
    }
}

// The fourteen digits are read as year, month, day, hour, minute and second: 20151224143005
// becomes 24.12.2015, 14:30:05.
TEST_F(PdfPrinting, ShowsTransmissionTimeAndHashCode) {
    ASSERT_EQ(print("", {.hashcode = "9F86D081", .uebermittlungszeitpunkt = "20151224143005"}), kOk);

    EXPECT_THAT(support::pdfText(sandbox, "out.pdf"),
                HasSubstr("Übermittelt am 24.12.2015 um 14:30:05 Uhr Hashcode: 9F86D081"_l9));
    EXPECT_EQ(log.str(), "");
}

// The field Jahr has no Kz, so its second column must vanish instead of showing the Kz81 of the
// field before. Kz21 does not appear either, and the extra space of the block goes to Kz81 as the
// first field printed. The second form has another path, so its text "fremd" stays out.
TEST_F(PdfPrinting, KeepsAFieldsVariablesAndItsExtraSpaceFromTheNextLine) {
    const std::string definitions =
        withAttendant("BasicIteratorAttendant") +
        "<variable name='layout.pdf.zeilenabstand.erstesFeldImBlock' wert='30'/><stil name='s' groesse='8'/>"
        "<vorlage name='v'><zeile><spalte><text stil='s'>${feld.wert}</text></spalte>"
        "<spalte><text stil='s'>Kz${feld.kz}</text></spalte></zeile></vorlage>";
    const std::string content =
        "<vordruck name='f' pfad='/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung'>"
        "<block><feld id='Kz21' vorlage='v'/><feld id='Kz81' vorlage='v'/><feld id='Jahr' vorlage='v'/></block>"
        "<block><feld id='Kz66' vorlage='v'/></block></vordruck>"
        "<vordruck name='g' pfad='/Anmeldungssteuern/Steuerfall/Umsatzsteuer'>"
        "<statischerinhalt><text>fremd</text></statischerinhalt></vordruck>";
    ASSERT_EQ(print(templateOf(definitions, content)), kOk);

    EXPECT_EQ(support::pdfText(sandbox, "out.pdf"), "10.000 Kz81 2015 250,50 Kz66");
    std::map<std::string, double> top;
    for (const support::PdfWord& word : support::pdfWords(sandbox, "out.pdf")) {
        top[word.text] = word.top;
    }
    // A word's top lies somewhat inside its line, hence the tolerance of 3. In the differences
    // below this offset cancels out: 10 for the next line, 10 + 30 for the first field of a new
    // block.
    EXPECT_NEAR(top["10.000"], 50 + 30, 3);
    EXPECT_NEAR(top["2015"] - top["10.000"], 10, 0.01);
    EXPECT_NEAR(top["250,50"] - top["2015"], 10 + 30, 0.01);
}

// Of the 741.89 points between the margins of an A4 page the spacer leaves about 17, too little
// for two lines of 9 points. "Betrag" alone would fit but has to move with the attached text. The
// spacer has no words, so the first word found is "Betrag".
TEST_F(PdfPrinting, TakesTheLineBeforeAttachedContentAlongToTheNextPage) {
    ASSERT_EQ(
        print(templateOf("",
                         "<statischerinhalt><abstand hoehe='725'/></statischerinhalt>"
                         "<statischerinhalt><text>Betrag</text></statischerinhalt>"
                         "<statischerinhalt anhaengen='ja'><text>Unterschrift</text></statischerinhalt>")),
        kOk);

    EXPECT_EQ(support::pdfWords(sandbox, "out.pdf").at(0).page, 2);
}

// Right-aligned text starts at the edge less the sum of its widths, so a wrong width of a single
// letter would shift the end away from 500. Parentheses and the backslash are included because
// they have a meaning of their own in PDF strings.
TEST_F(PdfPrinting, PrintsLettersBeyondAsciiAndKnowsTheirWidths) {
    const std::string letters = "€§ÄÖÜäöüßŠšŽžŒœŸÀÉÑÇåøþ°µ«»()\\"_l9;
    ASSERT_EQ(print(withLayout("<text ausrichtung='rechts'>" + letters + "</text>")), kOk);

    EXPECT_EQ(support::pdfText(sandbox, "out.pdf"), letters);
    EXPECT_NEAR(support::pdfWords(sandbox, "out.pdf").back().right, 500, 0.01);

    ASSERT_EQ(print(withLayout("<text>€</text>"_l9)), kOk);
    // The euro sign is 0.556 of the font size wide, so at 9 points it ends at 105.004.
    EXPECT_NEAR(support::pdfWords(sandbox, "out.pdf").at(0).right, 100 + 9 * 0.556, 0.01);
}

// The template "unbenutzt" is refused although no field uses it, while the bad length only matters
// because a field is printed with it. A column of 401 exceeds the width of 400 by one point, and a
// spacer of 800 is higher than a whole page.
TEST_F(PdfPrinting, RefusesWhatOnlyPrintingShowsToBeWrong) {
    const std::pair<std::string, const char*> cases[] = {
        {templateOf("<fixierungsklasse klassenname='Fremd'/>", ""), "names the unknown class \"Fremd\""},
        {templateOf(withAttendant("UStVAVorbereitung"), ""), "cannot use the class \"UStVAVorbereitung\""},
        {templateOf("<vorlage name='unbenutzt'><wenn klassenname='Fremd'/></vorlage>", ""), "unknown class"},
        {templateOf("<konfiguration name='server'/>", ""), "lacks the configuration \"swhersteller\""},
        {templateOf("<konfiguration name='swhersteller'/>", ""), "lacks the component"},
        {templateOf("<variable name='haru.platzDavor' wert='viel'/><vorlage name='v'/>",
                    "<feld id='/Anmeldungssteuern/Erstellungsdatum' vorlage='v'/>"),
         "not a length"},
        {withLayout("<zeile><spalte breite='401'/></zeile>"), "too wide"},
        {withLayout("<zeile><spalte breite='2'><text>W</text></spalte></zeile>"), "no room"},
        {withLayout("<abstand hoehe='800'/>"), "too long"},
    };
    for (const auto& [druckvorlage, reason] : cases) {
        // Without this the reason of an earlier case could satisfy the search in the log.
        log.str("");
        EXPECT_EQ(print(druckvorlage), kAllgemeinerFehler) << reason;
        EXPECT_THAT(log.str(), HasSubstr(reason));
    }
    // No refused print may leave a PDF behind, not even a partial one.
    EXPECT_THAT(sandbox.files(), testing::IsEmpty());
}

}  // namespace
}  // namespace alvo::host
