/*
 * Carries out one parsed command by creating the matching plug-in service from the settings and
 * passing its answer on. Check and print share one path: the inputs are read, the return is
 * checked, the result document is written, and only an accepted return goes on to the printer.
 * Documents and listings go to standard output, while the names of written files go to standard
 * error, so the output can be redirected cleanly. The returned number is a plug-in result code; a
 * file that cannot be used leaves as a `HostError` instead.
 */
#include "host/cli/Commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "host/api/ResultCodes.h"
#include "host/reference/Files.h"
#include "host/reference/HostError.h"
#include "host/reference/Schemas.h"
#include "host/reference/StammdatenReader.h"
#include "host/reference/pdf/PdfDruckService.h"

namespace alvo::host {

namespace {

using namespace plugin2::iface;

[[noreturn]] void failToRead(const std::string& what) {
    // Fetched before the message is put together, since building strings may change `errno`. For
    // the same reason callers come here directly after the failure.
    const char* reason = std::strerror(errno);
    throw HostError(concat("cannot read ", what, ": ", reason));
}

std::string readInput(const std::string& path) {
    std::optional<std::string> content = readFile(path);
    if (!content) {
        failToRead(path);
    }
    // The content is part of the optional and not a local variable, so without the move it would
    // be copied.
    return std::move(*content);
}

std::string readStandardInput() {
    std::optional<std::string> content = readAll(std::cin);
    // To `std::cin` a failure looks like the end.
    if (!content || std::ferror(stdin) != 0) {
        failToRead("standard input");
    }
    return std::move(*content);
}

/// The plug-in would take the name of anything but a readable file for the template itself, and an empty file
/// for none.
void requireTemplateFile(const std::string& path) {
    // Reading comes first, so that an unreadable path is reported with the system's reason.
    if (readInput(path).empty() || !std::filesystem::is_regular_file(path)) {
        throw HostError(concat("the template ", path, " is empty or no regular file"));
    }
}

void writeOutput(const std::string& text) {
    // A terminal gets UTF-8 and a closing line break. A file or pipe gets the bytes unchanged, so
    // a document keeps the encoding that it has. The flush makes a failed write visible to the
    // test below.
    std::cout << (posix::standardOutputIsTerminal() && !text.empty()
                      ? latin9::toUtf8(text) + (text.ends_with('\n') ? "" : "\n")
                      : text)
              << std::flush;
    if (!std::cout) {
        // Not a `HostError`: it ends as a general failure and not as wrong usage.
        throw std::runtime_error("standard output cannot be written");
    }
}

int print(INoktraDataProcessingService& service, Vorgang& vorgang, const Stammdaten& stammdaten) {
    PdfDruckService druckService;
    const int code = service.druckeVorgang(vorgang, &stammdaten, druckService);
    // The files are listed whatever the code is, so a failed print still names those that the
    // service reports as written.
    for (const std::string& path : druckService.getWrittenFiles()) {
        std::cerr << "wrote " + forDisplay(path) + '\n';
    }
    return code;
}

int process(const Plugin& plugin, const Options& options) {
    const Stammdaten stammdaten = options.masterData
                                      ? leseStammdaten(readInput(*options.masterData), *options.masterData)
                                      : eingebauteStammdaten();
    if (!options.einstellungen.druckvorlage.empty()) {
        requireTemplateFile(options.einstellungen.druckvorlage);
    }
    std::string document = options.document == "-" ? readStandardInput() : readInput(options.document);
    Auftrag auftrag = options.auftrag;
    // Has to happen before the document is moved into the `Vorgang` below. An ID from the command
    // line takes precedence, and the document is then not searched.
    auftrag.herstellerId = options.makerId ? *options.makerId : leseHerstellerId(document);

    const auto service = plugin.createService<INoktraDataProcessingService>(options.einstellungen);
    Vorgang vorgang(std::move(document), std::move(auftrag));
    const int code = vorgang.pruefe(*service, &stammdaten);
    // Written before the code is looked at, so that a refused return still yields its result
    // document.
    writeOutput(vorgang.getErgebnisXml());
    if (options.command != Command::Print || (code != kOk && code != kNurHinweise)) {
        return code;
    }
    const int printCode = print(*service, vorgang, stammdaten);
    // A print failure replaces the code of the check, but a successful print does not:
    // `kNurHinweise` followed by `kOk` stays `kNurHinweise`, so the hints are not lost from the
    // outcome.
    return printCode != kOk ? printCode : code;
}

int info(const Plugin& plugin, const Options& options) {
    std::string text;
    // Collects the lines in `text`, which is written in one go at the end; an exception on the way
    // leaves standard output empty.
    const auto line = [&text](const auto&... pieces) { text += concat(pieces..., '\n'); };

    const Plugin::Versionen& versionen = plugin.getVersionen();
    line("product version: ", versionen.produkt);
    line("file version: ", versionen.datei);
    line("minimum host version: ", versionen.mindestensHost);
    for (const int typ : plugin.getTypen()) {
        line("plug-in type: ", typ);
    }

    for (const Plugin::Registrierung& registrierung : plugin.getRegistrierungen()) {
        line("\nservice ", registrierung.serviceTyp, " for ", registrierung.datenart, ": ",
             registrierung.factoryName);
        for (const auto& [name, wert] : registrierung.information) {
            line("  ", name, ": ", wert);
        }
    }

    line("\nprocessing information");
    const auto service = plugin.createService<IProcessingInfoService>(options.einstellungen);
    for (const char* name : {"verfahren", "datenArt", "allowNonAuthenticatedTransmission",
                             "allowAuthenticatedTransmission", "allowPrinting", "isBetaVersion"}) {
        // A property for which the service answers false is left out of the listing.
        if (std::string wert; service->getProperty(name, wert)) {
            line("  ", name, ": ", wert);
        }
    }
    writeOutput(text);
    return kOk;
}

int schemas(const Plugin& plugin, const Options& options) {
    // Collected before the folder is created, so a failure in the plug-in leaves no empty folder
    // behind.
    const auto files = sammleSchemas(*plugin.createService<ISchemaResolverService>(options.einstellungen));
    const std::filesystem::path directory = options.schemaDirectory;
    std::error_code ignored;
    // An error here is ignored because a missing folder makes the first write fail, and that is
    // reported with the path.
    std::filesystem::create_directories(directory, ignored);
    for (const auto& [name, schema] : files) {
        const std::string path = directory / name;
        // The first failure ends the command; schemas written before it stay.
        if (!writeFileAtomically(path, schema)) {
            throw HostError("cannot write " + path);
        }
        std::cerr << "wrote " << path << '\n';
    }
    return kOk;
}

int selectLists(const Plugin& plugin, const Options& options) {
    std::string document;
    // Without a FIELD argument `options.field` is empty, which stands for all fields.
    const int code = plugin.createService<ISelectListService>(options.einstellungen)
                         ->getSelectList(options.field, document);
    writeOutput(document);
    return code;
}

}  // namespace

int runCommand(const Plugin& plugin, const Options& options) {
    switch (options.command) {
        case Command::Check:
        case Command::Print:
            return process(plugin, options);
        case Command::Info:
            return info(plugin, options);
        case Command::Schemas:
            return schemas(plugin, options);
        case Command::SelectLists:
            return selectLists(plugin, options);
    }
    // Reached only by a value outside the enumeration. The switch has no default label, so a
    // compiler can warn when a new command lacks a case.
    return kNichtUnterstuetzt;
}

}  // namespace alvo::host
