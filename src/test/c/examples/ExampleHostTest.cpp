/*
 * Runs the built example host as a program of its own, with the built plug-in, and judges it by
 * exit status, output and the files it leaves. Most tests start from an example document, some
 * with a piece of it replaced and written to the sandbox first. The code is read from the last
 * line of the output, and printouts are split into field lines and export lines before they are
 * compared. The later tests use the exit status alone to tell whether a tax number was accepted.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "comp/base/Latin9.h"

#include "support/Sandbox.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

constexpr char kVoranmeldung[] = ALVO_SOURCE_DIR "/examples/voranmeldung.xml";
constexpr char kFehlerhaft[] = ALVO_SOURCE_DIR "/examples/fehlerhaft.xml";
constexpr char kMehrereBloecke[] = ALVO_SOURCE_DIR "/examples/mehrere-bloecke.xml";
// The printout puts one index in brackets for each step of the path behind the field's name, so a
// field below this path carries four of them.
constexpr char kFeld[] = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/";

std::string readFile(const std::string& path) {
    // Binary mode keeps the bytes as they are in the file. A file that cannot be opened gives an
    // empty string, not an error.
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

std::string lastLine(const std::string& text) {
    // The search starts before the last character, so the line feed that ends the text is not
    // taken for the start of a line: "a\ncode 0\n" gives "code 0\n". A text of one line is
    // returned whole, and an empty one stays empty.
    const std::size_t start = text.rfind('\n', text.size() - 2);
    return text.substr(start == std::string::npos ? 0 : start + 1);
}

/// The code in a last line "code N", or "code N: meaning" as alvo-host writes it; -1 when there is none.
int codeIn(const std::string& text) {
    // stoi stops at the first character that is no digit, so the line feed or the colon with the
    // meaning behind the number does no harm.
    const std::string line = lastLine(text);
    return line.starts_with("code ") ? std::stoi(line.substr(5)) : -1;
}

/// A printout's lines: first one per field, each starting with the field's path, then the exports.
struct Druckzeilen {
    Texts felder;
    Texts exporte;
};

Druckzeilen druckzeilen(const std::string& text) {
    Druckzeilen zeilen;
    std::istringstream lines(text);
    // A line counts as a field only while no export has been seen. Anything after the first export
    // goes to the exports, even if it starts with a slash, so a field printed too late shows up as
    // a wrong export.
    for (std::string line; std::getline(lines, line);) {
        (line.starts_with('/') && zeilen.exporte.empty() ? zeilen.felder : zeilen.exporte).push_back(line);
    }
    return zeilen;
}

/// Runs the built example host with the built plug-in in an empty folder.
class ExampleHost : public testing::Test {
protected:
    // The program is expected to find its output folder in place; the test with the folder "fehlt"
    // shows what happens otherwise.
    ExampleHost() { std::filesystem::create_directory(sandbox.path("druck")); }

    // Puts the program and the plug-in ahead of the given arguments, so callers pass the document
    // first and then the options. Tests that vary the plug-in itself call the sandbox directly.
    ProgramResult host(Texts arguments) const {
        arguments.insert(arguments.begin(), {ALVO_EXAMPLE_HOST, ALVO_PLUGIN_LIBRARY});
        return sandbox.run(arguments);
    }

    /// The example's advance return with the maker's number in its transfer header written another way.
    std::string mitHerstellerId(const std::string& element) const {
        // The example has to contain this element in exactly this spelling. If it does not, find
        // returns npos and replace throws, so a changed example cannot make the test pass with an
        // unaltered document.
        std::string dokument = readFile(kVoranmeldung);
        const std::string schlicht = "<HerstellerID>74931</HerstellerID>";
        dokument.replace(dokument.find(schlicht), schlicht.size(), element);
        return sandbox.write("hersteller.xml", dokument);
    }

    /// The example's advance return with another tax number, filed with that number's tax office.
    ProgramResult checkSteuernummer(const std::string& steuernummer) const {
        std::string dokument = readFile(kVoranmeldung);
        // A tax number has 13 digits, so the length of the document does not change.
        dokument.replace(dokument.find("9181081508155"), 13, steuernummer);
        // The first four digits of the tax number are also the recipient in the envelope. The
        // angle brackets in the search keep it from matching the start of a longer number, and the
        // 1 steps over the opening one. Without this step the recipient would no longer fit the
        // new tax number, and the return would be refused for that reason.
        dokument.replace(dokument.find(">9181<") + 1, 4, steuernummer.substr(0, 4));
        return host({sandbox.write("steuernummer.xml", dokument)});
    }

    Sandbox sandbox;
};

TEST_F(ExampleHost, AcceptsTheValidReturnQuietly) {
    const ProgramResult result = host({kVoranmeldung});

    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, testing::StartsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"));
    // The result document ends without a line feed of its own at this point of the comparison: a
    // bare line feed parts it from the code, while its own lines end in CR LF.
    EXPECT_THAT(result.out, HasSubstr("<Erfolg/>\r\n</AlvoBearbeiteVorgang>\ncode 0\n"));
    EXPECT_EQ(lastLine(result.out), "code 0\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(ExampleHost, RefusesTheFaultyReturnWithItsFindings) {
    const ProgramResult result = host({kFehlerhaft});

    // Status 1 stands for a return that was refused, and the result document with the findings
    // still comes before the code.
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.out, HasSubstr("<FachlicheFehlerId>110085065</FachlicheFehlerId>"));
    EXPECT_EQ(lastLine(result.out), "code 610001002\n");
}

TEST_F(ExampleHost, PrintsTheFieldsOfTheValidReturn) {
    const ProgramResult result = host({kVoranmeldung, "--print", "druck"});

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(lastLine(result.out), "code 0\n");
    EXPECT_EQ(result.err, "");
    // The reads below need this file, so the test stops here if it is not there.
    ASSERT_THAT(sandbox.files(), ElementsAre("druck/ustva.txt"));
    const std::string text = sandbox.read("druck/ustva.txt");
    // The samples cover an amount, a Kz whose leading zero is dropped in the brackets (Kz09
    // becomes Kz 9), a plain field, a text with a Latin-9 letter and a date written with the year
    // first.
    for (const std::string& zeile : {
             std::string(kFeld) + "Kz83[1][1][1][1] (Kz 83) = 2390.63\n",
             std::string(kFeld) + "Kz09[1][1][1][1] (Kz 9) = 74931\n",
             std::string(kFeld) + "Steuernummer[1][1][1][1] = 9181081508155\n",
             std::string("/Anmeldungssteuern/Steuerfall/Unternehmer/Name[1][1][1][1] = Weiß\n"_l9),
             std::string("/Anmeldungssteuern/Erstellungsdatum[1][1] = 20150209\n"),
         }) {
        EXPECT_THAT(text, HasSubstr(zeile));
    }
    // The number of fields catches lines that are lost or added beyond the samples above. The
    // whole printout is shown on failure.
    EXPECT_EQ(druckzeilen(text).felder.size(), 37) << text;
}

TEST_F(ExampleHost, WritesWhatThePrintPreparationExportsForThePage) {
    const ProgramResult result = host({kVoranmeldung, "--print", "druck"});

    EXPECT_EQ(lastLine(result.out), "code 0\n");
    EXPECT_EQ(result.err, "");
    // From the return's fields and the plug-in's template, which names the fields of the taxpayer (the
    // return has none) and the Kz10 and Kz22 of the advance return.
    const Texts erwartet = {
        // The year, this host's name part "_" and the tax number
        "alvoprint.output.filename = 2015_9181081508155.pdf",
        "datensatz.testmerker = ",
        "export.absender.1.email = E-Mail: kanzlei@huber.example",
        "export.absender.1.name = Steuerkanzlei Huber",
        "export.absender.1.plzort = 80802 München"_l9,
        "export.absender.1.strasseMitHausNr = Leopoldstraße 12"_l9,
        "export.absender.1.telefonnr = Telefon: 089 1234567",
        "export.absender.1.ueberschrift = Übermittelt von:"_l9,
        // The entrepreneur comes before the adviser, with Bezeichnung, Vorname and Name.
        "export.absender.2.name = Bäckerei Erika Weiß"_l9,
        "export.absender.2.plzort = 80331 München"_l9,
        "export.absender.2.strasseMitHausNr = Marktplatz 7",
        "export.absender.2.ueberschrift = Im Auftrag von:",
        "export.absender.3.name = Steuerberater Josef Huber",
        "export.absender.3.plzort = 80802 München"_l9,
        "export.absender.3.strasseMitHausNr = Leopoldstraße 12"_l9,
        "export.absender.3.telefonnr = Telefon: 089 1234567",
        "export.absender.3.ueberschrift = Bei Rückfragen wenden Sie sich bitte an:"_l9,
        "export.anmeldungszeitraum = Januar 2015",
        // The real printout, whose notice is one blank
        "export.druckmodus = LIVE",
        "export.druckmodus.hinweis =  ",
        "export.feld./Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz22 = 1",
        "export.ist_erste_seite_druck = 0",
        "export.meta.copyright = ",
        // This host's master data name each office by its number.
        "export.meta.finanzamtname = 9181",
        "export.meta.programmversion = gedruckt mit NOKTRA:25.3.2.0",
        "export.meta.unterfallart = 58",
        "export.steuerfall.anmeldetyp = 58",
        "export.steuerfall.istTestfall = nein",
        "export.steuernummer = Steuernummer 181/815/08155",
    };
    EXPECT_THAT(druckzeilen(sandbox.read("druck/ustva.txt")).exporte, ElementsAreArray(erwartet));
}

TEST_F(ExampleHost, GivesTheBlocksOfOneYearAndTaxNumberOneNameForThePrintout) {
    // The files read below exist only if this run succeeds, so the test ends here otherwise.
    ASSERT_EQ(host({kMehrereBloecke, "--print", "druck"}).status, 0);

    const struct {
        const char* ticket;
        const char* anmeldungszeitraum;
    } bloecke[] = {{"2015-01", "Januar 2015"}, {"2015-02", "Februar 2015"}, {"2015-03", "März 2015"_l9}};
    // The three files differ in their ticket and month, but the suggested name is built from year
    // and tax number, which the blocks share, so it is the same each time.
    for (const auto& [ticket, anmeldungszeitraum] : bloecke) {
        const Texts exporte =
            druckzeilen(sandbox.read(std::string("druck/ustva_") + ticket + ".txt")).exporte;
        EXPECT_THAT(exporte, testing::Contains("alvoprint.output.filename = 2015_9181081508155.pdf"))
            << ticket;
        EXPECT_THAT(exporte,
                    testing::Contains(std::string("export.anmeldungszeitraum = ") + anmeldungszeitraum))
            << ticket;
    }
}

TEST_F(ExampleHost, PrintsEachBlockIntoAFileNamedWithItsTicket) {
    const ProgramResult result = host({kMehrereBloecke, "--print", "druck"});

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(lastLine(result.out), "code 0\n");
    // With several blocks the ticket is added to the file name; the return with a single block is
    // printed to plain ustva.txt.
    EXPECT_THAT(sandbox.files(),
                ElementsAre("druck/ustva_2015-01.txt", "druck/ustva_2015-02.txt", "druck/ustva_2015-03.txt"));
    const struct {
        const char* ticket;
        const char* zeitraum;
        const char* kz83;
    } bloecke[] = {{"2015-01", "01", "1649.50"}, {"2015-02", "02", "970.00"}, {"2015-03", "03", "-690.75"}};
    // Period and amount differ from block to block, so a block printed under another one's ticket
    // would be noticed.
    for (const auto& [ticket, zeitraum, kz83] : bloecke) {
        const std::string text = sandbox.read(std::string("druck/ustva_") + ticket + ".txt");
        EXPECT_THAT(text, HasSubstr(std::string(kFeld) + "Zeitraum[1][1][1][1] = " + zeitraum + "\n"))
            << ticket;
        EXPECT_THAT(text, HasSubstr(std::string(kFeld) + "Kz83[1][1][1][1] (Kz 83) = " + kz83 + "\n"))
            << ticket;
    }
}

TEST_F(ExampleHost, PrintsNothingOfAFaultyReturn) {
    const ProgramResult result = host({kFehlerhaft, "--print", "druck"});

    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(lastLine(result.out), "code 610001002\n");
    // The folder druck exists, so the missing file is due to the findings and not to the place.
    EXPECT_THAT(sandbox.files(), IsEmpty());
}

TEST_F(ExampleHost, ChecksWithTheReturnThatThePrintoutCanBeWritten) {
    // The fixture creates only druck, so this folder is missing.
    const ProgramResult result = host({kVoranmeldung, "--print", "fehlt"});

    // The check stops the call before there is a result document.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "code 610501004\n");
    EXPECT_THAT(result.err, HasSubstr("fehlt/ustva.txt"));
}

TEST_F(ExampleHost, RefusesToStartWithOneLine) {
    // The arguments start with the plug-in here, because it is left out or replaced in some of the
    // cases.
    const struct {
        const char* label;
        Texts arguments;
    } cases[] = {
        {"no arguments", {}},
        {"no file", {ALVO_PLUGIN_LIBRARY}},
        {"--print without its folder", {ALVO_PLUGIN_LIBRARY, kVoranmeldung, "--print"}},
        {"--maker-id without its number",
         {ALVO_PLUGIN_LIBRARY, kVoranmeldung, "--print", "druck", "--maker-id"}},
        {"--print twice", {ALVO_PLUGIN_LIBRARY, kVoranmeldung, "--print", "druck", "--print", "druck"}},
        {"another option", {ALVO_PLUGIN_LIBRARY, kVoranmeldung, "--pdf", "druck"}},
        {"an argument too many", {ALVO_PLUGIN_LIBRARY, kVoranmeldung, "--print", "druck", "mehr"}},
        {"a file that cannot be read", {ALVO_PLUGIN_LIBRARY, "fehlt.xml"}},
        {"no library", {kVoranmeldung, kVoranmeldung}},
        {"a library that is no plug-in", {ALVO_HOST_API_LIBRARY, kVoranmeldung}},
    };
    for (const auto& [label, arguments] : cases) {
        Texts command = arguments;
        command.insert(command.begin(), ALVO_EXAMPLE_HOST);
        const ProgramResult result = sandbox.run(command);
        // Status 2 keeps a failed start apart from a refused return, which gives 1. Nothing may
        // reach the standard output, and the error output has to be a single line.
        EXPECT_EQ(result.status, 2) << label;
        EXPECT_EQ(result.out, "") << label;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << label << ": " << result.err;
    }
}

TEST_F(ExampleHost, ReadsTheMakersNumberOfTheTransferHeaderAsAlvoHostDoes) {
    // The example's Kz09 holds 74931. Code 0 therefore means that the header's number was read as
    // exactly that, and 610001002 that something else came out. For instance the reference &#55;
    // is the digit 7, and 749 and 31 on both sides of a comment make one number, but a leading
    // blank is not removed.
    const struct {
        const char* label;
        const char* element;
        int code;
    } cases[] = {
        {"plain", "<HerstellerID>74931</HerstellerID>", 0},
        {"in CDATA", "<HerstellerID><![CDATA[74931]]></HerstellerID>", 0},
        {"with a character reference", "<HerstellerID>&#55;4931</HerstellerID>", 0},
        {"with a namespace prefix",
         R"(<th:HerstellerID xmlns:th="http://www.noktra.example/2002/XMLSchema">74931</th:HerstellerID>)",
         0},
        {"with a blank inside the tag", "<HerstellerID >74931</HerstellerID >", 0},
        {"behind a comment that holds one of its own",
         "<!-- <HerstellerID>11111</HerstellerID> --><HerstellerID>74931</HerstellerID>", 0},
        {"around a comment", "<HerstellerID>749<!-- 0 -->31</HerstellerID>", 0},
        {"with a blank before the number", "<HerstellerID> 74931</HerstellerID>", 610001002},
        {"with an element inside", "<HerstellerID>749<b/>31</HerstellerID>", 610001002},
        {"another number", "<HerstellerID>74932</HerstellerID>", 610001002},
        {"in a document that is not well-formed", "<HerstellerID>74931</HerstellerId>", 610301006},
    };
    for (const auto& [label, element, code] : cases) {
        const std::string dokument = mitHerstellerId(element);
        // Both programs get the same file. The example host writes its code to the standard
        // output, alvo-host to the error output.
        EXPECT_EQ(codeIn(host({dokument}).out), code) << label;
        EXPECT_EQ(codeIn(sandbox.run({ALVO_HOST_PROGRAM, "check", dokument}).err), code) << label;
    }
}

TEST_F(ExampleHost, TakesTheMakersNumberFromItsOptionRatherThanTheHeader) {
    // Only the header is changed; Kz09 still holds 74931. The header's number is therefore wrong
    // for this return, and the option has to replace it for the return to pass.
    const std::string fremd = mitHerstellerId("<HerstellerID>11111</HerstellerID>");

    EXPECT_EQ(codeIn(host({fremd}).out), 610001002);
    EXPECT_EQ(codeIn(host({fremd, "--maker-id", "74931"}).out), 0);
    const ProgramResult falsch = host({kVoranmeldung, "--maker-id", "74932"});
    EXPECT_EQ(codeIn(falsch.out), 610001002);
    // The finding with this id tells that Kz09 and the maker's number differ, which rules out a
    // refusal for another reason.
    EXPECT_THAT(falsch.out, HasSubstr("<FachlicheFehlerId>89</FachlicheFehlerId>"));
}

TEST_F(ExampleHost, VerifiesTheTaxNumbersOfAllLaender) {
    // Taken by value, because the loop changes the number after its first check.
    for (std::string steuernummer :
         {"1010081508182", "1121081508150", "2129081508158", "2202081508156", "2324081508151",
          "2475081508152", "2613081508153", "2722081508154", "2893081508152", "3048081508155",
          "3101081508154", "3201012312340", "4079081508151", "4151081508156", "5133081508159",
          "5230081508159", "5314081508151", "9181081508155", "9227081508156"}) {
        EXPECT_EQ(checkSteuernummer(steuernummer).status, 0) << steuernummer;
        // Flipping the lowest bit of a digit's character gives its neighbour, 5 becoming 4 and 0
        // becoming 1. The last character thus stays a digit, and only the check digit is wrong.
        steuernummer.back() ^= 1;
        EXPECT_EQ(checkSteuernummer(steuernummer).status, 1) << steuernummer;
    }
}

TEST_F(ExampleHost, ChoosesBerlinsFactorsByOfficeAndDistrict) {
    // Each number is valid with the factors named and not with Berlin's others.
    const struct {
        const char* label;
        const char* steuernummer;
    } cases[] = {
        {"N in 201-693 for 1113", "1113020108153"},
        {"A beyond them", "1113069408154"},
        {"N in 1-29 for 1116", "1116002008156"},
        {"N in 875-899 for 1116", "1116087508159"},
        {"A beyond them", "1116090008152"},
        {"N in 680 for 1119", "1119068008168"},
        {"A in 681", "1119068108153"},
        {"A everywhere for 1130", "1130020108152"},
        {"N for any other office", "1111020108168"},
    };
    for (const auto& [label, steuernummer] : cases) {
        EXPECT_EQ(checkSteuernummer(steuernummer).status, 0) << label;
    }
}

TEST_F(ExampleHost, RefusesDistrictsThatAreNotGivenOut) {
    // Each check digit would be right.
    const struct {
        const char* label;
        const char* steuernummer;
        int status;
    } cases[] = {
        {"998", "9181099808156", 1},
        {"999", "2324099908151", 1},
        {"99 in Bayern", "9181009908157", 1},
        {"100 in Bayern", "9181010008151", 0},
        {"99 in Niedersachsen", "2324009908157", 0},
        {"998 of four digits", "5133009988159", 1},
        {"9980 of four digits", "5133099808152", 0},
    };
    for (const auto& [label, steuernummer, status] : cases) {
        EXPECT_EQ(checkSteuernummer(steuernummer).status, status) << label;
    }
}

}  // namespace
}  // namespace support
