/*
 * Turns the program's arguments into an `Options` value with CLI11. The commands and options are
 * bound to the fields of one `Options` object, which parsing then fills, so that object has to
 * outlive the parse. Validators and transforms run on the raw text before it is stored, and their
 * errors surface as CLI11 parse errors. `parseCommandLine` turns those into `HostError`, and a
 * request for help into an empty result. The commands are added before the options, because two
 * options are declared incompatible with a command that must already exist.
 */
#include "host/cli/CommandLine.h"

#include <filesystem>
#include <limits>
#include <map>

#include <CLI/CLI.hpp>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/base/Posix.h"
#include "host/reference/HostError.h"

namespace alvo::host {

namespace {

/// Beside the program, or in the `lib` folder beside its own.
std::string defaultPlugin() {
    constexpr const char* kLibrary = "libalvo_ustva_2015.so";
    const std::filesystem::path folder = std::filesystem::path(posix::programPath()).parent_path();
    std::error_code ignored;
    // For a program in /opt/alvo/bin the second choice is /opt/alvo/lib. An error while looking
    // counts as absent, and the second choice is returned without a look, so a missing library
    // shows only when it is loaded.
    return std::filesystem::exists(folder / kLibrary, ignored) ? folder / kLibrary
                                                               : folder.parent_path() / "lib" / kLibrary;
}

// Used as a CLI11 transform: the returned text replaces the argument before it is stored.
std::string toLatin9(const std::string& argument) {
    std::optional<std::string> text = latin9::fromUtf8(argument);
    if (!text) {
        throw CLI::ValidationError("has a character outside ISO-8859-15");
    }
    return *text;
}

/// Decimal whatever it starts with: CLI11 would read "010" as eight.
std::string toCount(std::string argument) {
    // Digits alone pass, so an empty argument, "-5" and "+5" are all refused.
    if (argument.empty() || argument.find_first_not_of("0123456789") != std::string::npos) {
        throw CLI::ValidationError("'" + argument + "' is no count");
    }
    // Strips leading zeros but keeps the last digit: "010" loses one character and becomes "10",
    // "000" finds no other digit, loses two and becomes "0". The subtraction relies on the check
    // above having refused an empty text.
    return argument.erase(0, std::min(argument.find_first_not_of('0'), argument.size() - 1));
}

// CLI11 takes an empty answer as consent and any other as the error message.
std::string checkNotEmpty(const std::string& argument) {
    return argument.empty() ? "must not be empty" : "";
}

void addCommands(CLI::App& app, Options& options) {
    const auto add = [&](const char* name, Command command, const char* description) {
        // The callback runs during the parse, after this function has returned. It therefore holds
        // its own copy of `command` and refers to the caller's `options`.
        return app.add_subcommand(name, description)
            ->callback([&options, command] { options.command = command; })
            ->footer("See alvo-host --help for the options of all commands.\n");
    };
    const auto addDocument = [&](CLI::App* command) {
        command->add_option("FILE", options.document, "The transfer document; - for standard input")
            ->required();
    };

    addDocument(add("check", Command::Check, "Check FILE; the result document goes to standard output"));

    CLI::App* print =
        add("print", Command::Print, "Check FILE and, if there is no error, write one PDF per block");
    addDocument(print);
    // Belongs to the print command and not to the program, so the other commands do not know it.
    print
        ->add_option("--output", options.auftrag.pdfDateiname,
                     "With several blocks the ticket replaces %t or is appended")
        ->type_name("OUT.pdf")
        ->check(checkNotEmpty)
        ->required();

    add("info", Command::Info, "Show versions, registrations and processing information");
    add("schemas", Command::Schemas, "Write the XML schemas into DIR")
        ->add_option("DIR", options.schemaDirectory)
        ->check(checkNotEmpty)
        ->required();
    add("select-lists", Command::SelectLists, "Show the select-list document of FIELD or of all fields")
        ->add_option("FIELD", options.field)
        ->transform(toLatin9);
}

// Adds the options to the program itself; they also work behind a command because unknown options
// fall through to the parent.
void addOptions(CLI::App& app, Options& options) {
    Auftrag& auftrag = options.auftrag;
    Einstellungen& einstellungen = options.einstellungen;
    // The optional keeps "not given" apart from a given 0, so an unset limit stays unset.
    const auto addCount = [&app](const char* name, std::optional<int>& count, const char* description) {
        app.add_option(name, count, description)->type_name("N")->transform(toCount);
    };
    // `path` is generic because some targets are plain strings and others optional ones.
    const auto addPath = [&app](const char* name, const char* type, auto& path, const char* description) {
        app.add_option(name, path, description)->type_name(type)->check(checkNotEmpty);
    };

    addCount("--max-errors", einstellungen.maxFehler, "List at most N errors (20)");
    addCount("--max-hints", einstellungen.maxHinweise, "List at most N hints (20)");
    app.add_flag_callback(
        "--no-hints", [&] { auftrag.hinweise = false; }, "Do not ask for hints");
    CLI::Option* noErrors = app.add_flag_callback(
        "--no-errors", [&] { auftrag.fehler = false; },
        "Look for hints alone: a faulty return passes (print refuses it)");
    CLI::Option* firstPageOnly =
        app.add_flag("--first-page-only", auftrag.nurErsteSeite,
                     "Run only the rules of first-page fields: this return has none, so only formats are "
                     "checked (print refuses it)");
    // Either lets a faulty return pass, and print would print it.
    app.get_subcommand("print")->excludes(noErrors)->excludes(firstPageOnly);
    app.add_flag("--test-case", auftrag.testfall, "The return is a test case");
    app.add_flag("--signed", auftrag.signiert, "The return is transmitted with a signature");
    app.add_flag("--preview", auftrag.vorschau, "Print a draft");
    app.add_option("--footer", auftrag.fusstext, "A line for the foot of each page")->transform(toLatin9);
    app.add_option("--maker-id", options.makerId,
                   "The software maker's number (HerstellerID of the document)")
        ->type_name("ID")
        ->transform(toLatin9);
    addPath("--template", "FILE", einstellungen.druckvorlage, "Another print template");
    addPath("--data-dir", "DIR", einstellungen.datenVerzeichnis,
            "Where a relative OUT.pdf goes (the current folder)");
    addCount("--schema-generation", einstellungen.schemaGeneration,
             "The generation of the transfer schema (8)");
    addPath("--master-data", "FILE", options.masterData, "Other tax master data");
    addPath("--plugin", "PATH", options.plugin, "Another plug-in library");

    // Static because `setLevel` uses the list during the parse, when this function has returned. A
    // name's position becomes the `Level` value, so `kLevelNames` has to follow the order of the
    // enumeration. The membership check runs before `setLevel`, so the search finds its name.
    static const std::vector<std::string> levels(kLevelNames.begin(), kLevelNames.end());
    const auto setLevel = [&options](const std::string& name) {
        options.logLevel = static_cast<Level>(std::ranges::find(levels, name) - levels.begin());
    };
    app.add_option_function<std::string>("--log-level", setLevel, "What goes to standard error (warning)")
        ->type_name("LEVEL")
        ->check(CLI::IsMember(levels));
}

}  // namespace

std::optional<Options> parseCommandLine(int argc, const char* const* argv) {
    Options options;
    // Set before the parse, so that `--plugin` overwrites it only when given.
    options.plugin = defaultPlugin();

    CLI::App app("Checks and prints German VAT advance returns of 2015.", "alvo-host");
    // Commands inherit the fall-through setting when they are created, so it has to precede
    // `addCommands`. The parser accepts zero commands; their absence is reported below, once
    // parsing has succeeded.
    app.fallthrough()->require_subcommand(0, 1);
    addCommands(app, options);
    addOptions(app, options);
    app.footer(
        "Exit status: 0 accepted, 1 plausibility errors, 2 wrong usage or unreadable file, 3 anything else.\n");

    try {
        app.parse(argc, argv);
        if (app.get_subcommands().empty()) {
            throw CLI::RequiredError("A command");
        }
    } catch (const CLI::Success& help) {
        // Help arrives as an exception too, and `Success` derives from `ParseError`, so this
        // handler has to come first.
        app.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw HostError(concat(error.what(), " (see alvo-host --help)"));
    }
    return options;
}

}  // namespace alvo::host
