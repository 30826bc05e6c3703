/*
 * Prints returns to PDF through the built host program, then reads text and word positions back
 * from the file to check content, layout, file names and refusals. The fixture's print() sends a
 * document through standard input and hands back the process result; textOf() builds on it,
 * expects a clean success and returns the text of the PDF. Both write to out.pdf by default, so a
 * later print replaces an earlier one, and a test that reads word positions must do so before it
 * prints again.
 */
#include <filesystem>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "host/api/ResultCodes.h"
#include "host/cli/HostProgram.h"

#include "support/PdfReading.h"
#include "support/Transfer.h"

namespace support {
namespace {

using namespace alvo::plugin2::iface;
using alvo::concat;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Texts = std::vector<std::string>;

class Print : public HostProgram {
protected:
    ProgramResult print(const Anmeldung& anmeldung, Texts options = {},
                        const std::string& output = "out.pdf") const {
        // The dash makes the program read the document from standard input, so no input file turns
        // up when a test lists the sandbox.
        options.insert(options.begin(), {"print", "-", "--output", output});
        return host(options, transfer(anmeldung));
    }

    std::string textOf(const Anmeldung& anmeldung, const Texts& options = {}) const {
        const ProgramResult result = print(anmeldung, options);
        // Comparing the whole of standard error also proves that nothing was logged. On a
        // mismatch, standard output is shown, as the reason may stand there.
        EXPECT_EQ(result.err, "wrote ./out.pdf\ncode 0: success\n") << result.out;
        return pdfText(sandbox, "out.pdf");
    }
};

void expectInOrder(const std::string& text, const Texts& pieces) {
    std::size_t position = 0;
    for (const std::string& piece : pieces) {
        // Each search starts behind the previous hit, so the pieces must follow one another
        // without overlapping, while other text may stand between them. In "a b a", the pieces b,
        // a are found at 2 and 4, but b, b fail.
        position = text.find(piece, position);
        // Has to stop here: adding a length to npos would wrap round and restart the search near
        // the beginning. This ends the helper, not the calling test.
        ASSERT_NE(position, std::string::npos) << piece << " in " << text;
        position += piece.size();
    }
}

TEST_F(Print, ShowsTheAdvanceReturnOfTheExample) {
    const ProgramResult result = host({"print", example("voranmeldung"), "--output", "out.pdf"});

    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, HasSubstr("<Erfolg"));
    EXPECT_EQ(result.err, "wrote ./out.pdf\ncode 0: success\n");
    const std::string text = pdfText(sandbox, "out.pdf");
    expectInOrder(text, {"Steuernummer 181/815/08155", "Umsatzsteuer-Voranmeldung 2015 Januar 2015",
                         "Übermittelt von: Steuerkanzlei Huber Leopoldstraße 12 80802 München"_l9,
                         "Telefon: 089 1234567 E-Mail: kanzlei@huber.example",
                         "Im Auftrag von: Bäckerei Erika Weiß Marktplatz 7 80331 München"_l9,
                         "Bei Rückfragen wenden Sie sich bitte an: Steuerberater Josef Huber"_l9,
                         "Finanzamt München"_l9, "Erstellt am 09.02.2015", "X Belege 22",
                         "Bemessungsgrundlage € Steuer €"_l9,
                         "Steuerpflichtige Umsätze 26 zum Steuersatz von 19 Prozent 81 18.500"_l9,
                         "Abziehbare Vorsteuerbeträge"_l9, "(§ 25b Absatz 5 UStG) 66 4.120,37"_l9,
                         "83 2.390,63 €"_l9, "gedruckt mit NOKTRA:25.3.2.0"});
    // Some fragments leave out an umlaut at their edge, so plain ASCII literals match the Latin-9
    // text.
    for (const char* absent : {"ohne Vorsteuerabzug", "Andere Steuerbetr", "Sonstige Angaben", "Dauerfrist",
                               "Mandant", "bermittelt am", "Hashcode", "74931"}) {
        EXPECT_THAT(text, Not(HasSubstr(absent)));
    }
}

TEST_F(Print, ShowsTheTwoCompanionFilings) {
    const std::string dauerfrist = textOf(gueltig(kDauerfrist));
    expectInOrder(dauerfrist, {"181/815/08155", "Antrag auf Dauerfristverlängerung 2015 Kalenderjahr 2015"_l9,
                               "um einen Monat zu verlängern"_l9, "Seite 1 von 1"});
    EXPECT_THAT(dauerfrist, Not(HasSubstr("Sondervorauszahlung")));

    expectInOrder(
        textOf(gueltig(kSondervorauszahlung).mit("Kz10", "1").mit("Kz26", "1").mit("Kz29", "1")),
        {"Anmeldung der Sondervorauszahlung Kalenderjahr 2015 (berichtigt)", "X Berichtigte Anmeldung 10",
         "Sondervorauszahlung 2015 38 1.200 €"_l9, "abgetreten 29", "dieses Jahres widerrufen 26"});
    // The match is case-sensitive: it looks for the note in the heading, not for the capitalised
    // label of the Kz10 line.
    EXPECT_THAT(textOf(gueltig(kSondervorauszahlung)), Not(HasSubstr("berichtigt")));
}

// Amounts in whole euros, as opposed to the list below. All numbers in both lists have two digits,
// which lets them serve as the last two digits of an amount.
constexpr int kWholeEuros[] = {41, 44, 49, 43, 48, 81, 86, 35, 77, 76, 91, 89, 93,
                               95, 94, 42, 68, 60, 21, 45, 46, 52, 73, 78, 84};
constexpr int kWithCents[] = {36, 80, 98, 96, 47, 53, 74, 79, 85, 65, 66, 61, 62, 67, 63, 64, 59, 69, 83};

/// Every Kennzahl with the longest amount there is; its digits end in the Kennzahl.
Anmeldung withEveryKennzahl() {
    Anmeldung anmeldung = gueltig().mit("Zeitraum", "12").mit("Kz39", "12345678900.39");
    for (const int kz : kWholeEuros) {
        // For 41 this gives -1234567890041, and the loop below gives -12345678900.36 for 36. Both
        // forms have 13 digits and differ in where the cents begin.
        anmeldung = anmeldung.mit(concat("Kz", kz), concat("-12345678900", kz));
    }
    for (const int kz : kWithCents) {
        anmeldung = anmeldung.mit(concat("Kz", kz), concat("-12345678900.", kz));
    }
    return anmeldung.mit("Kz10", "1").mit("Kz22", "1").mit("Kz26", "1").mit("Kz29", "1");
}

TEST_F(Print, ShowsEveryKennzahlWithItsOwnAmountOverSeveralPages) {
    const std::string text = textOf(withEveryKennzahl());

    for (const int kz : kWholeEuros) {
        // For 41 the text must hold " 41 -1.234.567.890.041 ". An amount printed beside the wrong
        // Kennzahl fails because its last digits differ, and the spaces at both ends catch values
        // that run into their neighbours.
        EXPECT_THAT(text, HasSubstr(concat(' ', kz, " -1.234.567.890.0", kz, ' ')));
    }
    for (const int kz : kWithCents) {
        EXPECT_THAT(text, HasSubstr(concat(' ', kz, " -12.345.678.900,", kz, ' ')));
    }
    // The tax number and the column heads are searched for behind the first page's number, so they
    // must be repeated on the second page.
    expectInOrder(text,
                  {"Dezember 2015 (berichtigt)", "Seite 1 von 3", "Steuernummer 181/815/08155", "Zeile Kz",
                   "Seite 2 von 3", " 39 12.345.678.900,39 ", "II. Sonstige Angaben", "Seite 3 von 3"});

    // The first fragment occurs in the whole-euro amounts, the second in those with cents.
    // Rounding merges edges that differ by a fraction, so one set entry stands for one
    // right-aligned column.
    std::set<long> rightEdges;
    for (const PdfWord& word : pdfWords(sandbox, "out.pdf")) {
        if (word.text.find("234.567") != std::string::npos ||
            word.text.find("345.678") != std::string::npos) {
            rightEdges.insert(std::lround(word.right));
        }
    }
    EXPECT_EQ(rightEdges.size(), 3U) << "tax bases, taxes, and the result before its currency sign";
}

TEST_F(Print, KeepsTheWidestValuesApartAndOnThePage) {
    Anmeldung anmeldung = withEveryKennzahl();
    // Replaces the named fields of one container with as many W as given, a letter that is among
    // the widest in proportional fonts. It changes the captured return, so the calls add up.
    const auto fill = [&](const std::string& container,
                          std::vector<std::pair<const char*, std::size_t>> lengths) {
        for (const auto& [feld, length] : lengths) {
            anmeldung = anmeldung.mit(concat(container, '/', feld), std::string(length, 'W'));
        }
    };
    fill("DatenLieferant",
         {{"Name", 45}, {"Strasse", 30}, {"PLZ", 12}, {"Ort", 30}, {"Telefon", 20}, {"Email", 70}});
    fill("Mandant", {{"Name", 60}, {"Vorname", 30}, {"MandantenNr", 60}, {"Bearbeiterkennzeichen", 20}});
    for (const char* absender : {"Unternehmer", "Berater"}) {
        fill(absender, {{"Bezeichnung", 50},
                        {"Name", 60},
                        {"Vorname", 30},
                        {"Str", 33},
                        {"HNrZusatz", 15},
                        {"Ort", 34},
                        {"AuslandsPLZ", 13},
                        {"Land", 20},
                        {"Telefon", 20},
                        {"Email", 70}});
    }
    const std::string text =
        textOf(anmeldung, {"--preview", "--test-case", "--footer", std::string(500, 'M')});

    // The sums of the lengths above: 207 for DatenLieferant, 170 for Mandant and 345 for each of
    // the two senders. A smaller count means that a value was cut off; a larger one is fine, as
    // other text may contain the letter.
    EXPECT_GE(std::ranges::count(text, 'W'), 207 + 170 + 2 * 345);
    const std::vector<PdfWord> words = pdfWords(sandbox, "out.pdf");
    for (auto word = words.begin(); word != words.end(); ++word) {
        EXPECT_TRUE(word->left > 56 && word->right < 554 && word->top > 33 && word->bottom < 815)
            << word->text;
        // Two boxes overlap when they are on the same page and cross in both directions. The
        // comparisons are strict, so boxes that merely touch, such as 100 to 150 beside 150 to
        // 200, pass.
        const auto overlaps = [&](const PdfWord& other) {
            return other.page == word->page && other.left < word->right && word->left < other.right &&
                   other.top < word->bottom && word->top < other.bottom;
        };
        // Searching up to the current word compares each pair once and keeps a word from being
        // compared with itself.
        EXPECT_TRUE(std::none_of(words.begin(), word, overlaps)) << word->text;
    }
}

TEST_F(Print, ShowsAdviserAndClientThatOnlyKz09Names) {
    // The asterisks separate the parts of the value. Profession and name change places in print,
    // 089 and 1234567 are joined to one number, and the last part becomes the client.
    expectInOrder(textOf(gueltig().mit("Kz09", "74931*Huber*Steuerberater*089*1234567*Weiß"_l9)),
                  {"bitte an: Steuerberater Huber Telefon: 0891234567", "Mandant Weiß"_l9});
}

TEST_F(Print, ShowsATaxOfficeWithoutANameByItsNumberAndLogsNothing) {
    const Block block{gueltig().mit("Steuernummer", "1010081508182").xml(), "1", "1010"};

    EXPECT_EQ(host({"print", "-", "--output", "out.pdf"}, transfer({block})).err,
              "wrote ./out.pdf\ncode 0: success\n");
    EXPECT_THAT(pdfText(sandbox, "out.pdf"), HasSubstr("Finanzamt 1010"));
}

TEST_F(Print, NamesTheTaxOfficeOfAPaddedRecipient) {
    // Line breaks and spaces, as indented XML has them, must be dropped before the office is
    // looked up.
    const Block block{.empfaenger = "\n          9181\n        "};

    EXPECT_EQ(host({"print", "-", "--output", "out.pdf"}, transfer({block})).err,
              "wrote ./out.pdf\ncode 0: success\n");
    EXPECT_THAT(pdfText(sandbox, "out.pdf"), HasSubstr("Finanzamt München"_l9));
}

TEST_F(Print, MarksDraftsSignedReturnsAndTestCases) {
    // Diagonal text is read back letter by letter.
    const std::string notice = "N i c h t f ü r d a s F i n a n z a m t b e s t i m m t"_l9;
    const Texts marks = {notice, "*** Entwurf ***", "Testfall", "Datum, Unterschrift",
                         "Kanzlei Weiß ${seite.nummer}"_l9};
    // The right-hand lists must keep the order of marks, because what is left of marks is compared
    // as a whole. The footer goes in as UTF-8 and comes out as Latin-9, with its placeholder
    // printed as it stands instead of being replaced by a page number.
    const std::pair<Texts, Texts> cases[] = {
        {{}, {"Datum, Unterschrift"}},
        {{"--preview"}, {notice, "*** Entwurf ***", "Datum, Unterschrift"}},
        {{"--signed"}, {notice}},
        {{"--test-case"}, {"Testfall", "Datum, Unterschrift"}},
        {{"--footer", "Kanzlei Wei\xC3\x9F ${seite.nummer}"}, {"Datum, Unterschrift", marks.back()}},
    };
    for (const auto& [options, expected] : cases) {
        const std::string text = textOf(gueltig(), options);
        Texts shown = marks;
        // Keeps the marks that are in the text. The comparison below therefore fails on a missing
        // mark as well as on one that should not be there.
        std::erase_if(shown, [&](const std::string& mark) { return text.find(mark) == std::string::npos; });
        EXPECT_EQ(shown, expected) << testing::PrintToString(options);
    }
}

TEST_F(Print, WritesOnePdfForEachBlock) {
    const ProgramResult result = host({"print", example("mehrere-bloecke"), "--output", "a.pdf"});
    // The placeholder %t is replaced by the period, giving 2015-01-b.pdf. Without it, as in the
    // run before, the period goes in front of the extension, so a.pdf becomes a_2015-01.pdf. The
    // listing below covers both runs.
    host({"print", example("mehrere-bloecke"), "--output", "%t-b.pdf"});

    EXPECT_EQ(result.err,
              "wrote ./a_2015-01.pdf\nwrote ./a_2015-02.pdf\nwrote ./a_2015-03.pdf\ncode 0: success\n");
    EXPECT_THAT(sandbox.files(), ElementsAre("2015-01-b.pdf", "2015-02-b.pdf", "2015-03-b.pdf",
                                             "a_2015-01.pdf", "a_2015-02.pdf", "a_2015-03.pdf"));
    EXPECT_THAT(pdfText(sandbox, "a_2015-01.pdf"), HasSubstr("Januar 2015"));
    EXPECT_THAT(pdfText(sandbox, "2015-03-b.pdf"), HasSubstr("März 2015"_l9));
}

TEST_F(Print, PrintsNoReturnWithAnError) {
    // The first row reaches the check and fails there with status 1. The others carry an option
    // that print excludes, so they end with status 2 whatever the document holds.
    const struct {
        const char* label;
        Anmeldung anmeldung;
        Texts options;
        int status;
    } cases[] = {
        {"no result", gueltig().ohne("Kz83"), {}, 1},
        // Printed, these would show 1,90 and a,bc.
        {"a result without its point, hints alone", gueltig().mit("Kz83", "190"), {"--no-errors"}, 2},
        {"a result that is no number, hints alone", gueltig().mit("Kz83", "abc"), {"--no-errors"}, 2},
        {"a year to come, hints alone", gueltig().mit("Jahr", "2999"), {"--no-errors"}, 2},
        // Only their formats would be checked.
        {"a tax without its base, first page only", gueltig().ohne("Kz35"), {"--first-page-only"}, 2},
        {"a payload without fields, first page only", Anmeldung(), {"--first-page-only"}, 2},
    };
    for (const auto& [label, anmeldung, options, status] : cases) {
        const ProgramResult result = print(anmeldung, options);
        EXPECT_EQ(result.status, status) << label << '\n' << result.err;
        // The row with status 1 has no options, and front() must not be called on an empty vector.
        if (status == 2) {
            EXPECT_EQ(result.err,
                      "alvo-host: print excludes " + options.front() + " (see alvo-host --help)\n")
                << label;
        }
        EXPECT_THAT(sandbox.files(), ElementsAre()) << label;
    }
}

TEST_F(Print, TakesAnotherTemplate) {
    // XML without a declared encoding is UTF-8, hence C3 BC for the umlaut; the text read back is
    // Latin-9.
    sandbox.write(
        "kurz.xml",
        "<?xml version='1.0'?><alvoprint><fixierungsklasse klassenname='UStVAVorbereitung'/>"
        "<seite links='9' rechts='9' oben='9' unten='9'/><laufdaten><statischerinhalt>"
        "<text>F\xC3\xBCr ${export.anmeldungszeitraum}</text></statischerinhalt></laufdaten></alvoprint>");
    EXPECT_EQ(textOf(gueltig(), {"--template", "kurz.xml"}), "Für Januar 2015"_l9);

    EXPECT_EQ(textOf(gueltig(),
                     {"--template", ALVO_SOURCE_DIR "/src/main/c/plugins/ustva/resources/2015_UStVA.xml"}),
              textOf(gueltig()));
}

TEST_F(Print, SaysWhyItFailsAndLeavesEveryFileAsItWas) {
    sandbox.write("alt.pdf", "alt");
    sandbox.write("kaputt.xml", "<?xml version='1.0'?>\n<alvoprint>");
    // The lock belongs to this open descriptor and makes the host's own attempt fail. It has to
    // stay open until all rows have run, since closing it gives up the lock.
    const int locked = open(sandbox.write("offen.pdf", "offen").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(locked, LOCK_EX), 0);
    // A named pipe without a reader would block a plain open for writing, so the program has to
    // recognise it by its type.
    ASSERT_EQ(mkfifo(sandbox.path("rohr").c_str(), 0600), 0);

    // For a signed return the plug-in does not try the file beforehand.
    const struct {
        // A name of 300 bytes exceeds the 255 that common Linux file systems allow.
        std::string output;
        Texts options;
        int code;
        const char* reason;
    } cases[] = {
        {"alt.pdf", {"--template", "kaputt.xml"}, kAllgemeinerFehler, "not well-formed: Zeile 2"},
        {"alt.pdf", {"--footer", std::string(20'000, 'x')}, kAllgemeinerFehler, "too long"},
        {"fehlt/neu.pdf", {}, kPdfNichtSchreibbar, "fehlt/neu.pdf"},
        {"fehlt/neu.pdf", {"--signed"}, kPdfNichtSchreibbar, "fehlt/neu.pdf: its folder is missing"},
        {"offen.pdf", {}, kPdfNichtSchreibbar, "offen.pdf"},
        {"offen.pdf", {"--signed"}, kPdfNichtSchreibbar, "offen.pdf: it is locked"},
        {std::string(300, 'x'), {"--signed"}, kPdfNichtSchreibbar, "its name is too long"},
        {"rohr", {"--signed"}, kPdfNichtSchreibbar, "rohr: it is not a regular file"},
    };
    for (const auto& [output, options, code, reason] : cases) {
        const ProgramResult result = print(gueltig(), options, output);
        EXPECT_EQ(result.status, 3) << reason;
        EXPECT_EQ(codeOf(result), code) << reason;
        EXPECT_THAT(result.err, testing::AllOf(HasSubstr(reason), Not(HasSubstr("wrote"))));
    }
    close(locked);

    // The exact list also rules out temporary files left behind by a failed print.
    EXPECT_THAT(sandbox.files(), ElementsAre("alt.pdf", "kaputt.xml", "offen.pdf", "rohr"));
    EXPECT_EQ(sandbox.read("alt.pdf"), "alt");
    EXPECT_EQ(sandbox.read("offen.pdf"), "offen");
}

TEST_F(Print, LeavesAPrivateFilePrivate) {
    namespace fs = std::filesystem;
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    // The file exists before printing, so its narrow permissions must survive the replacement of
    // its content. The result of textOf() is not needed, but its own check proves that the print
    // succeeded.
    fs::permissions(sandbox.write("out.pdf", "alt"), ownerOnly);
    textOf(gueltig());

    EXPECT_EQ(fs::status(sandbox.path("out.pdf")).permissions(), ownerOnly);
}

TEST_F(Print, ReplacesTheFileThatALinkNames) {
    std::filesystem::create_symlink(sandbox.write("alt.pdf", "alt"), sandbox.path("out.pdf"));
    textOf(gueltig());

    // If the link itself were replaced by a new file, its target would still hold "alt".
    EXPECT_THAT(sandbox.read("alt.pdf"), testing::StartsWith("%PDF"));
}

}  // namespace
}  // namespace support
