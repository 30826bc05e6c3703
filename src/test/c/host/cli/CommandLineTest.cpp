/*
 * Starts the built host program as a process of its own and checks what a caller sees of it: exit
 * status, both output streams and the files left in the sandbox. The fixture's host() passes the
 * arguments; sandbox.run() is called directly where a shell or xmllint has to run instead. Status
 * 2 goes with arguments and files that cannot be used, status 3 with a request that was understood
 * but cannot be met.
 */
#include <algorithm>

#include "host/cli/HostProgram.h"

#include "support/Transfer.h"

namespace support {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using CommandLine = HostProgram;

TEST_F(CommandLine, WhatCannotBeUsedGetsOneLineAndStatus2) {
    const std::string valid = example("voranmeldung");
    sandbox.write("kaputt.toml", "[land\n");
    sandbox.write("leer.xml", "");
    // The options that print excludes are tried before and after the command, since both orders
    // must be refused alike. 99999999999 is a number but does not fit into 32 bits, and C5 82 is
    // the UTF-8 form of a letter that ISO-8859-15 lacks. A dash as template is taken for a file
    // name, not for standard input.
    const struct {
        std::vector<std::string> arguments;
        const char* says;
    } cases[] = {
        {{}, "A command is required"},
        {{"frobnicate"}, "frobnicate"},
        {{"check"}, "FILE is required"},
        {{"print", valid}, "--output is required"},
        {{"print", valid, "--output", "a.pdf", "--no-errors"}, "print excludes --no-errors"},
        {{"--no-errors", "print", valid, "--output", "a.pdf"}, "print excludes --no-errors"},
        {{"print", valid, "--output", "a.pdf", "--first-page-only"}, "print excludes --first-page-only"},
        {{"--first-page-only", "print", valid, "--output", "a.pdf"}, "print excludes --first-page-only"},
        {{"check", valid, "--max-errors", "many"}, "--max-errors"},
        {{"check", valid, "--max-errors", "99999999999"}, "--max-errors"},
        {{"check", valid, "--log-level", "loud"}, "--log-level"},
        {{"check", valid, "--footer", "\xC5\x82"}, "outside ISO-8859-15"},
        {{"check", "missing.xml"}, "cannot read missing.xml: No such file"},
        {{"check", "."}, "cannot read .: Is a directory"},
        {{"print", valid, "--output", "a.pdf", "--template", "missing.xml"}, "cannot read missing.xml"},
        {{"print", valid, "--output", "a.pdf", "--template", "-"}, "cannot read -: No such file"},
        {{"print", valid, "--output", "a.pdf", "--template", "leer.xml"}, "leer.xml is empty"},
        {{"check", valid, "--master-data", "kaputt.toml"}, "broken master data: kaputt.toml:1"},
        {{"check", valid, "--plugin", "missing.so"}, "cannot load the plug-in"},
        {{"schemas", "kaputt.toml"}, "cannot write kaputt.toml/"},
    };
    for (const auto& [arguments, says] : cases) {
        const ProgramResult result = host(arguments);
        EXPECT_EQ(result.status, 2) << says;
        EXPECT_THAT(result.err, AllOf(StartsWith("alvo-host: "), HasSubstr(says)));
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
        EXPECT_EQ(result.out, "") << says;
        // Looks for the ending anywhere in the names, so a PDF written under a name other than
        // a.pdf is found too.
        EXPECT_THAT(sandbox.files(), Not(Contains(HasSubstr(".pdf")))) << says;
    }
}

TEST_F(CommandLine, UnreadableStandardInputIsNoVerdictOnADocument) {
    // The shell gets the program's path as $0 and opens the sandbox folder as standard input.
    // Opening a folder for reading succeeds and the read then fails, which text passed through
    // host() could not bring about.
    const ProgramResult result = sandbox.run({"sh", "-c", R"("$0" check - < .)", ALVO_HOST_PROGRAM});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "alvo-host: cannot read standard input: Is a directory\n");
}

TEST_F(CommandLine, HelpIsNoError) {
    const ProgramResult result = host({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, AllOf(HasSubstr("select-lists"), HasSubstr("--master-data")));
}

TEST_F(CommandLine, InfoShowsVersionsRegistrationsAndProperties) {
    const ProgramResult result = host({"info"});
    EXPECT_EQ(result.status, 0);
    for (const char* line :
         {"product version: 25, 3, 2, 0\n", "plug-in type: 2\n",
          "service 2 for UStVA_2015: alvo_plugin_get_dataprocessing_service_ustva\n",
          "Druckvorlage-Information: 2015_UStVA.xml*1.9.9.10.11\n", "allowPrinting: true\n"}) {
        EXPECT_THAT(result.out, HasSubstr(line));
    }
}

TEST_F(CommandLine, ThisReturnHasNoSelectLists) {
    const ProgramResult result = host({"select-lists"});
    EXPECT_EQ(codeOf(result), 610001008);
    EXPECT_EQ(result.status, 3);
}

TEST_F(CommandLine, AnySchemaValidatorCanUseTheSchemas) {
    ASSERT_EQ(host({"schemas", "xsd"}).status, 0);
    EXPECT_THAT(sandbox.files(),
                ElementsAre("xsd/ndh000010_extern.xsd", "xsd/noktra0810_UStA_201501_extern.xsd",
                            "xsd/th000008_extern.xsd", "xsd/usta_201501.xsd"));

    const auto validate = [this](const std::string& file) {
        return sandbox.run({"xmllint", "--noout", "--schema", "xsd/noktra0810_UStA_201501_extern.xsd", file});
    };
    for (const char* name :
         {"voranmeldung", "dauerfristverlaengerung", "sondervorauszahlung", "mehrere-bloecke"}) {
        const ProgramResult result = validate(example(name));
        EXPECT_EQ(result.status, 0) << result.err;
    }
    // Every row changes one field of a valid return, so the error must come from that field: 13 is
    // past December, which is 12, and the other two values end in a space.
    const std::pair<std::string, Anmeldung> refused[] = {
        {"Zeitraum", gueltig().mit("Zeitraum", "13")},
        {"Name", gueltig().mit("Berater/Name", "Huber ")},
        {"Kz09", gueltig().mit("Kz09", "74931*Huber*Steuerberater*089*1234567* ")},
    };
    for (const auto& [feld, anmeldung] : refused) {
        const ProgramResult result = validate(sandbox.write("refused.xml", transfer(anmeldung)));
        EXPECT_NE(result.status, 0) << feld;
        // A status other than 0 could also mean an unreadable schema or file; the message ties the
        // refusal to the changed field.
        EXPECT_THAT(result.err, HasSubstr("element " + feld + ": Schemas validity error"));
    }
}

TEST_F(CommandLine, TheNewerSchemaGenerationIsNamedButNotCarried) {
    const ProgramResult result = host({"schemas", "xsd", "--schema-generation", "11"});
    EXPECT_EQ(result.status, 3);
    EXPECT_THAT(result.err, HasSubstr("noktra11_UStA_201501_extern.xsd"));
    EXPECT_THAT(sandbox.files(), testing::IsEmpty());
}

}  // namespace
}  // namespace support
