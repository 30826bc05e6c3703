// The result document that a host hands in: it is refused, or its records survive being written back.

#include <climits>
#include <cstdint>

#include "Require.h"
#include "comp/alvoqim2/result/ErgebnisXml.h"
#include "comp/util/StringHelpers.h"
#include "host/api/Factories.h"
#include "host/reference/Einstellungen.h"
#include "host/reference/HostFactories.h"

#include "support/FakeVorgang.h"

namespace fuzz {
namespace {

using namespace alvo;
using namespace alvo::qim2;

// Writes the records with the host's own writer settings, so that the caller can read the text
// again and compare.
std::string writeAll(const VorgangsErgebnis& ergebnis) {
    host::installFactories();
    // Has to follow installFactories, which could otherwise put a logger factory in place again.
    iface::setFactory<iface::IPluginLogger>(nullptr);
    host::Einstellungen einstellungen;
    // With a lower limit the writer could leave records out, and the comparison after reading back
    // would fail for a long list.
    einstellungen.maxFehler = einstellungen.maxHinweise = INT_MAX;
    return writeErgebnisXml(&einstellungen, support::FakeParameter(), ergebnis);
}

/// The writer leaves a carriage return unescaped, so it comes back as a line feed.
std::vector<Fehlerdatensatz> asReadBack(std::vector<Fehlerdatensatz> saetze, const char* forNoTicket) {
    for (Fehlerdatensatz& satz : saetze) {
        // Pointers, so that the loop changes the record's own fields. The pair is replaced before
        // the single character: "a\r\nb\rc" becomes "a\nb\nc", while the other order would make
        // two line feeds of the pair.
        for (std::string* text : {&satz.nutzdatenticket, &satz.feldidentifikator, &satz.mehrfachzeilenindex,
                                  &satz.lfdNrVordruck, &satz.untersachbereich, &satz.privateKennnummer,
                                  &satz.regelName, &satz.fachlicheFehlerId, &satz.text}) {
            *text = util::replaceAll(util::replaceAll(*text, "\r\n", "\n"), "\r", "\n");
        }
        // An error without a ticket comes back with "-", a hint with an empty one, so the caller
        // names the substitute.
        if (satz.nutzdatenticket.empty()) {
            satz.nutzdatenticket = forNoTicket;
        }
    }
    return saetze;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    VorgangsErgebnis incoming;
    try {
        // Only this first reading may refuse the text. The second one stands outside the try
        // block, so an `XmlError` for what the writer produced ends the run as a finding.
        incoming = readErgebnisXml({data, data + size});
    } catch (const XmlError&) {
        return 0;
    }
    const std::string written = writeAll(incoming);
    const VorgangsErgebnis readAgain = readErgebnisXml(written);
    require(readAgain.getFehler() == asReadBack(incoming.getFehler(), "-"), "the errors stay\n", written);
    require(readAgain.getHinweise() == asReadBack(incoming.getHinweise(), ""), "the hints stay\n", written);
    return 0;
}

}  // namespace fuzz
