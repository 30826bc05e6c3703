/*
 * Runs the check command of the built host program on the example documents and on transfers put
 * together in the tests. Findings are read from the result document on the standard output, the
 * code and log messages from the error output. Most tests change one thing in a valid return, so
 * the listed findings can be compared exactly, including their order. The larger tables tie a
 * document to its result code, its exit status or its findings.
 */
#include "comp/base/Clock.h"
#include "comp/base/Latin9.h"
#include "host/cli/HostProgram.h"

#include "support/Transfer.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Check = HostProgram;

// Keeps the order of the result document, on which the comparisons with ElementsAre depend.
std::vector<std::string> fehlerIds(const ProgramResult& result) {
    return textsOf(result.out, "FachlicheFehlerId");
}

TEST_F(Check, AcceptsTheValidExamples) {
    for (const char* name :
         {"voranmeldung", "dauerfristverlaengerung", "sondervorauszahlung", "mehrere-bloecke"}) {
        const ProgramResult result = host({"check", example(name)});
        EXPECT_EQ(result.status, 0) << name;
        EXPECT_THAT(result.out, HasSubstr("<Erfolg/>")) << name;
        EXPECT_EQ(result.err, "code 0: success\n") << name;
    }
}

TEST_F(Check, FindsTheMistakesOfTheFaultyExample) {
    const ProgramResult result = host({"check", example("fehlerhaft")});
    EXPECT_EQ(result.status, 1);
    // The fields are expected in this order, so a change in the order of the checks fails here as
    // well.
    EXPECT_THAT(textsOf(result.out, "Feldidentifikator"), ElementsAre("Kz66", "Steuernummer", "Kz35"));
    EXPECT_THAT(result.out, HasSubstr("ungültige Steuernummer"_l9));
}

TEST_F(Check, NamesTheFieldOfAFindingByItsPlaceInTheDocument) {
    // Without Kz36 the finding is attached to Kz35. Its text gives the place from the root down,
    // with an index at each step, between two dollar signs.
    const ProgramResult result = check(transfer(gueltig().ohne("Kz36")));
    EXPECT_EQ(codeOf(result), 610001002);
    EXPECT_THAT(textsOf(result.out, "Feldidentifikator"), ElementsAre("Kz35"));
    EXPECT_THAT(fehlerIds(result), ElementsAre("110085065"));
    EXPECT_THAT(
        textsOf(result.out, "Text"),
        ElementsAre(HasSubstr("$/Noktra[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/Anmeldungssteuern[1]"
                              "/Steuerfall[1]/Umsatzsteuervoranmeldung[1]/Kz35[1]$")));
}

TEST_F(Check, TheResultCodeDecidesTheExitStatus) {
    const std::string valid = transfer(gueltig());
    // Has a ticket of its own and a recipient that fits its tax number, so the federal state is
    // all that can be objected to.
    const Block niedersachsen{gueltig().mit("Steuernummer", "2324081508151").xml(), "2", "2324"};
    // Counted from the current year so that the test does not age. Two years ahead remains in the
    // future even if the year changes between this line and the program's run.
    const std::string zukunft = transfer(gueltig().mit("Jahr", std::to_string(alvo::localNow().year + 2)));
    // Status 0 covers success and hints alone, 1 a return with errors, and 3 a document that was
    // refused as a whole. With --max-errors 0 the errors are no longer listed but still decide
    // code and status. The padded recipients show that white space around the number does not hide
    // the difference between two states.
    const struct {
        const char* label;
        std::string document;
        int code;
        int status;
        std::vector<std::string> options = {};
    } cases[] = {
        {"valid", valid, 0, 0},
        {"a year to come", zukunft, 610001002, 1},
        {"the same, asking for hints alone", zukunft, 610001003, 0, {"--no-errors"}},
        {"errors that the document does not list",
         zukunft,
         610001002,
         1,
         {"--max-errors", "0", "--no-hints"}},
        {"empty payload", transfer({Block{""}}), 610001001, 3},
        {"ticket twice", transfer({Block{}, Block{}}), 610001865, 3},
        {"two header versions", transfer({Block{}, Block{.ticket = "2", .headerVersion = "11"}}), 610001866,
         3},
        {"two federal states", transfer({Block{}, niedersachsen}), 610001867, 3},
        {"no XML", "Kz81=100", 610301006, 3},
        {"nothing", "", 610301006, 3},
        {"UTF-8", ersetzt(valid, "ISO-8859-15", "UTF-8"), 610301006, 3},
        {"header text outside the character set", transfer({Block{.ticket = "&#322;"}}), 610301006, 3},
        {"no block", transfer(std::vector<Block>{}), 610301006, 3},
        {"two payloads", ersetzt(valid, "</Nutzdaten>", "</Nutzdaten><Nutzdaten/>"), 610301109, 3},
        {"no data part", "<Noktra/>", 610301252, 3},
        {"two federal states, the recipients padded",
         transfer({Block{.empfaenger = "\n  9181\n"},
                   Block{gueltig().mit("Steuernummer", "2129081508158").xml(), "2", " 2129"}}),
         610001867, 3},
        {"a payload without fields",
         transfer({Block{R"(<Anmeldungssteuern art="UStVA" version="201501"/>)"}}), 610001002, 1},
        {"a second data part",
         ersetzt(valid, "</DatenTeil>",
                 "</DatenTeil>\n<DatenTeil>\n" + Block{.ticket = "2"}.xml() + "</DatenTeil>"),
         610301006, 3},
    };
    for (const auto& [label, document, code, status, options] : cases) {
        const ProgramResult result = check(document, options);
        EXPECT_EQ(codeOf(result), code) << label << '\n' << result.err;
        EXPECT_EQ(result.status, status) << label;
        // A document refused as a whole leaves the standard output empty; in the other cases there
        // is a result document.
        EXPECT_EQ(result.out.empty(), status == 3) << label;
    }
}

TEST_F(Check, APayloadWithoutFieldsLacksTheGeneralDataAndAKindOfReturn) {
    // A bare element and a return built without any field have to be treated alike, so both must
    // give the same six findings.
    for (const std::string& nutzdaten :
         {std::string(R"(<Anmeldungssteuern art="UStVA" version="201501"/>)"), Anmeldung().xml()}) {
        EXPECT_THAT(fehlerIds(check(transfer({Block{nutzdaten}}))),
                    ElementsAre("110085074", "110085075", "110085076", "110085077", "110085078", "110085099"))
            << nutzdaten;
    }
}

TEST_F(Check, JudgesWhatTheXmlSaysHoweverItIsWritten) {
    const std::string valid = sandbox.read(example("voranmeldung"));
    const std::string kz81 = "<Kz81>18500</Kz81>";
    // Each case replaces one piece of the valid example; without expected errors the return still
    // has to pass. The value in pieces is 1, 8, 5, the reference &#48; for a zero, and another 0,
    // which makes 18500 again. The recipient in pieces makes 9181 in the same way. A value on a
    // line of its own is another matter: its line feeds count as part of the number and are
    // refused.
    const struct {
        const char* label;
        std::string from;
        std::string to;
        std::vector<std::string> errors;
    } cases[] = {
        {"CR LF ahead of the payload", "<DatenTeil>", "\r\n<DatenTeil\r\n>\r\n", {}},
        {"raw umlauts ahead of the payload", "Beispiel-Buchhaltung", "Bücher für 5 €"_l9, {}},
        {"a value in pieces", kz81, "<Kz81>1<!-- x -->8<![CDATA[5]]>&#48;0</Kz81>", {}},
        {"a recipient in pieces", ">9181<", "><![CDATA[91]]><!-- x -->8&#49;<", {}},
        {"the payload's end in a comment", kz81, "<!-- </Nutzdaten> --><Kz81/>", {"feldLeer"}},
        {"another recipient, its id escaped", R"(id="F">9181)", "id = '&#70;'>9182", {"80"}},
        {"a value on a line of its own", kz81, "<Kz81>\n18500\n</Kz81>", {"zahlHatUngueltigeZeichen"}},
        {"a field twice", kz81, kz81 + kz81, {"zuGrosseZeile"}},
        {"a container twice",
         "</Berater>",
         "</Berater><Berater><Ort>x</Ort></Berater>",
         {"zuGrosseKontextnummer"}},
        {"a field in the wrong container", "<Berater>", "<Berater>" + kz81, {"feldUnbekannt"}},
        {"an element in a value", kz81, "<Kz81>18<b>5</b>00</Kz81>", {"feldUnbekannt"}},
    };
    for (const auto& [label, from, to, errors] : cases) {
        const ProgramResult result = check(ersetzt(valid, from, to));
        EXPECT_EQ(result.status, errors.empty() ? 0 : 1) << label << '\n' << result.err;
        EXPECT_EQ(fehlerIds(result), errors) << label;
    }
}

TEST_F(Check, ComparesTheReturnWithItsEnvelope) {
    // The return's tax number belongs to office 9181, so another recipient no longer fits it.
    EXPECT_THAT(fehlerIds(check(transfer({Block{.empfaenger = "9182"}}))), ElementsAre("80"));
    // Kz09 is compared with the maker's number, and the next call shows that the option can supply
    // the number that fits.
    EXPECT_THAT(fehlerIds(check(transfer(gueltig().mit("Kz09", "11111")))), ElementsAre("89"));
    EXPECT_THAT(fehlerIds(check(transfer(gueltig().mit("Kz09", "11111")), {"--maker-id", "11111"})),
                IsEmpty());
    // Both attributes differ from what the envelope leads to expect, and each gives a finding of
    // its own.
    EXPECT_THAT(fehlerIds(check(transfer(gueltig().mitAttributen("art='LStA' version='201401'")))),
                ElementsAre("170", "150"));
}

TEST_F(Check, OptionsLimitWhatIsReported) {
    // A return with little more than a year and a period has more than eight errors, which the
    // limit below needs.
    const std::string document = transfer(Anmeldung().mit("Jahr", "2999").mit("Zeitraum", "01"));
    // The leading zero must not make the number octal, where 8 is no digit.
    EXPECT_THAT(fehlerIds(check(document, {"--max-errors", "08"})), testing::SizeIs(8));
    EXPECT_THAT(textsOf(check(document).out, "FachlicheHinweisId"), ElementsAre("11085134"));
    EXPECT_THAT(check(document, {"--max-hints", "0"}).out, Not(HasSubstr("<Hinweis>")));
    EXPECT_THAT(check(document, {"--no-hints"}).out, Not(HasSubstr("<Hinweis>")));
    // No field of this return is marked for the first page, so only the formal check is left.
    EXPECT_EQ(check(transfer(gueltig().ohne("Kz36")), {"--first-page-only"}).status, 0);
    EXPECT_EQ(check(transfer(gueltig().mit("Kz36", "x")), {"--first-page-only"}).status, 1);
}

TEST_F(Check, TheLogIsUtf8AndAPayloadCannotForgeItsLines) {
    // The ticket holds a line feed followed by what looks like a message of success. Using the
    // block twice makes the program name the ticket in an error.
    const Block block{.ticket = "Müller\ncode 0: success"_l9};
    // The continued line is indented, so it cannot be taken for a code line, and the umlaut that
    // came as one Latin-9 byte is written as two bytes of UTF-8.
    EXPECT_EQ(check(transfer({block, block})).err,
              "error: Nutzdatenticket M\xC3\xBCller\n    code 0: success kommt mehrfach vor\n"
              "code 610001865: a payload ticket occurs twice\n");
    EXPECT_THAT(check(transfer(gueltig()), {"--log-level", "debug"}).err,
                HasSubstr("debug: 1 of 1 blocks checked"));
}

TEST_F(Check, MasterDataCanListTheKnownTaxOffices) {
    const std::string eingebaut =
        sandbox.read(ALVO_SOURCE_DIR "/src/main/c/host/reference/resources/stammdaten.toml");
    // In TOML a key behind a table header belongs to that table, so the list is put in front of
    // the built-in text.
    sandbox.write("mit.toml", "bekannte_finanzaemter = [9181]\n" + eingebaut);
    sandbox.write("ohne.toml", "bekannte_finanzaemter = [9182]\n" + eingebaut);
    // The valid return belongs to office 9181. It passes if the list names that office and is
    // refused if the list names only 9182, although the tax number itself is unchanged.
    EXPECT_THAT(fehlerIds(check(transfer(gueltig()), {"--master-data", "mit.toml"})), IsEmpty());
    EXPECT_THAT(fehlerIds(check(transfer(gueltig()), {"--master-data", "ohne.toml"})),
                ElementsAre("ungueltigeSteuernummer"));
}

TEST_F(Check, LogsAdditionalDataAsTheDocumentMeansIt) {
    const std::string document =
        ersetzt(transfer(gueltig()), "<Erstellungsdatum>",
                "<Zusatzdaten><Notiz>M&amp;S O&apos;Neil\n&lt;1&gt;</Notiz></Zusatzdaten><Erstellungsdatum>");
    const ProgramResult result = check(document, {"--log-level", "debug"});
    EXPECT_EQ(result.status, 0) << result.err;
    // The references are resolved to the characters they mean, but the real line feed is written
    // as &#10; so that the value stays on one log line.
    EXPECT_THAT(result.err, HasSubstr("debug: QIM  Zusatzdaten-Wert: M&S O'Neil&#10;<1>\n"));
}

TEST_F(Check, TellsALineBreakInALongTextBeforeItsLength) {
    // The values are all 202 bytes long, for example 201 letters and a line feed. For the name the
    // line feed is reported in place of the length, for Kz09 the length in spite of the line feed,
    // and each time there is only one finding.
    const struct {
        const char* label;
        const char* feld;
        std::string wert;
        const char* fehler;
    } cases[] = {
        {"a name of 202 bytes with a line feed", "DatenLieferant/Name", std::string(201, 'a') + '\n',
         "stringMitNewline"},
        {"a name of 202 bytes", "DatenLieferant/Name", std::string(202, 'a'), "stringZuLang"},
        {"a Kz09 of 202 bytes with a line feed, spared its pattern", "Kz09",
         "74931*" + std::string(195, 'a') + '\n', "stringZuLang"},
    };
    for (const auto& [label, feld, wert, fehler] : cases) {
        EXPECT_THAT(fehlerIds(check(transfer(gueltig().mit(feld, wert)))), ElementsAre(fehler)) << label;
    }
}

TEST_F(Check, NamesTheCharacterOfTheEnvelopeThatTheSetLacks) {
    // The code points are reported in hexadecimal and whole, even beyond 16 bits. A4 is in the
    // list because ISO-8859-15 uses that byte for the euro sign, so the character with that number
    // has no place in the set.
    const struct {
        const char* label;
        std::string document;
        const char* codePoint;
    } cases[] = {
        {"in a ticket", transfer({Block{.ticket = "x&#x100;y"}}), "100"},
        {"whose byte the set gives another", transfer({Block{.ticket = "&#xA4;"}}), "A4"},
        {"beyond 16 bits", transfer({Block{.ticket = "a&#x1F600;b"}}), "1F600"},
        {"in a namespace", ersetzt(transfer(gueltig()), "<DatenTeil>", "<DatenTeil xmlns:p='x&#x100;y'>"),
         "100"},
    };
    for (const auto& [label, document, codePoint] : cases) {
        const ProgramResult result = check(document);
        EXPECT_EQ(codeOf(result), 610301006) << label;
        EXPECT_THAT(result.err, HasSubstr(std::string("\"char 0x") + codePoint +
                                          " is not representable in 'ISO-8859-15' encoding\""))
            << label << '\n'
            << result.err;
    }
}

}  // namespace
}  // namespace support
