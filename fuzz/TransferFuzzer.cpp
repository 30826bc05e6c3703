// The whole way of a transfer document through the loaded plug-in: reading, checking and printing.
//
// The last line of an input chooses the call's options; it is empty in an ordinary document.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>

#include <fuzzer/FuzzedDataProvider.h>

#include "Require.h"
#include "comp/util/xml/XmlReader.h"
#include "host/api/ResultCodes.h"
#include "host/reference/HostFactories.h"
#include "host/reference/Log.h"
#include "host/reference/Plugin.h"
#include "host/reference/StammdatenReader.h"
#include "host/reference/Vorgang.h"
#include "host/reference/pdf/PdfDruckService.h"

#include "support/Sandbox.h"

namespace fuzz {
namespace {

using namespace alvo::host;
using namespace alvo::plugin2::iface;

// One input taken apart: the document, and what the options line chose for the call.
struct Call {
    std::string document;
    Auftrag auftrag;
    Einstellungen einstellungen;
    Level logLevel;
};

Call callOf(std::string_view input) {
    // Without a line feed rfind gives npos, and adding 1 wraps to 0: the whole input is options
    // and the document is empty. For "<a/>\nxy" it is 5, which leaves "<a/>\n" as the document and
    // "xy" as options.
    const std::size_t lastLine = input.rfind('\n') + 1;
    FuzzedDataProvider options(reinterpret_cast<const std::uint8_t*>(input.data()) + lastLine,
                               input.size() - lastLine);
    Call call{.document = std::string(input.substr(0, lastLine))};
    // A provider without bytes picks the first entry, so an empty last line means
    // `Level::Warning`. The order of the entries therefore decides the ordinary case.
    call.logLevel = options.PickValueInArray({Level::Warning, Level::Trace, Level::Info, Level::Error});
    // The initialisers run in the order written, and each takes its bytes from what is left, so
    // moving one changes the meaning of kept inputs. The first two flags are negated because an
    // exhausted provider gives false: an ordinary document asks for errors and hints, and prints
    // to "out.pdf".
    call.auftrag = {.fehler = !options.ConsumeBool(),
                    .hinweise = !options.ConsumeBool(),
                    .nurErsteSeite = options.ConsumeBool(),
                    .testfall = options.ConsumeBool(),
                    .signiert = options.ConsumeBool(),
                    .vorschau = options.ConsumeBool(),
                    .herstellerId = leseHerstellerId(call.document),
                    .pdfDateiname = options.PickValueInArray({"out.pdf", "%t", ""}),
                    .fusstext = options.ConsumeRandomLengthString(),
                    .hashcode = options.ConsumeRandomLengthString(),
                    .uebermittlungszeitpunkt = options.ConsumeRandomLengthString()};
    return call;
}

/// What outlives the calls.
struct Host {
    // The body runs after the members are built, so the plug-in is loaded before the factories are
    // installed.
    Host() { installFactories(); }

    support::Sandbox folder;
    Stammdaten stammdaten = eingebauteStammdaten();
    Plugin plugin{ALVO_PLUGIN_LIBRARY};
    PdfDruckService druckService;
};

bool isVerdict(int code) {
    return code == kOk || code == kNurHinweise || code == kPlausibilitaetsfehler;
}

// Compares the three things that must agree: the code, the result document and what the call asked
// for.
void requireFittingResult(const std::string& xml, int code, const Auftrag& auftrag) {
    require(xml.empty() != isVerdict(code), "a result comes with a verdict and only then: ", code);
    if (xml.empty()) {
        return;
    }
    // Any text that is not empty has to parse, read in the encoding named here.
    require(!alvo::util::xml::readXml(xml.data(), xml.size(), {}, "", nullptr, "ISO-8859-15").hasError(),
            "the result is well-formed\n", xml);
    require(xml.find("Fehler beim Auswerten") == std::string::npos, "every rule can be evaluated\n", xml);
    // Errors are listed exactly when the code reports them and the call wanted them. With `fehler`
    // false, even `kPlausibilitaetsfehler` must come without the list.
    const bool listsErrors = xml.find("<FehlerRegelpruefung>") != std::string::npos;
    require(listsErrors == (code == kPlausibilitaetsfehler && auftrag.fehler), "the result fits ", code, '\n',
            xml);
}

// Takes the call by value, as it fills in the data directory, which belongs to the host's folder.
void run(Host& host, Call call) {
    std::ostringstream log;
    Log::instance().configure(log, call.logLevel);
    call.einstellungen.datenVerzeichnis = host.folder.path();
    const auto service = host.plugin.createService<INoktraDataProcessingService>(call.einstellungen);

    Vorgang vorgang(call.document, call.auftrag);
    const int code = vorgang.pruefe(*service, &host.stammdaten);
    requireFittingResult(vorgang.getErgebnisXml(), code, call.auftrag);

    // Another host may well print what has errors.
    if (!call.auftrag.pdfDateiname.empty()) {
        const int printCode = service->druckeVorgang(vorgang, &host.stammdaten, host.druckService);
        // The promise to print is held only against a return that had no findings, was asked for
        // its errors and was not cut to the first page. In other cases printing may fail, but must
        // still not crash.
        const bool accepted = code == kOk && call.auftrag.fehler && !call.auftrag.nurErsteSeite;
        // Only an unsigned call has had its file names tried.
        require(printCode == kOk || !accepted || call.auftrag.signiert, "an accepted return prints\n",
                log.str());
        // The folder outlives the input, so files left behind would pile up and be met by the next
        // one.
        for (const std::string& name : host.folder.files()) {
            std::filesystem::remove(host.folder.path(name));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Loads the plug-in and the master data once, with the first input; only the service is
    // created anew each time.
    static Host host;
    run(host, callOf({reinterpret_cast<const char*>(data), size}));
    return 0;
}

}  // namespace fuzz
