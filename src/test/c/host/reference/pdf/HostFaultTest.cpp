/*
 * Puts one fault at a time into what the host offers the plug-in and compares the outcome of a
 * check, a check for printing and a print with a table. The fault is in place before the plug-in
 * is loaded; afterwards the sound factories return and the same service must do all three calls
 * without error. Factories and log are shared by the whole process, so each round sets them up
 * afresh.
 */
#include <functional>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>

#include "host/api/Factories.h"
#include "host/api/ResultCodes.h"
#include "host/reference/HostFactories.h"
#include "host/reference/Log.h"
#include "host/reference/Plugin.h"
#include "host/reference/StammdatenReader.h"
#include "host/reference/Vorgang.h"
#include "host/reference/pdf/PdfDruckService.h"

#include "support/FakeDruckService.h"
#include "support/Sandbox.h"
#include "support/Transfer.h"

namespace alvo::host {
namespace {

using namespace plugin2::iface;

// In place of a result code.
constexpr int kRuntimeError = -1;
constexpr int kHostsOwnException = -2;

/// Not even a `std::exception`.
struct HostsOwnException {};

// Other exceptions pass through and fail the test. std::bad_alloc is one of them, as it does not
// derive from std::runtime_error, so the row that throws it only holds if the plug-in turns it
// into a code itself.
int outcomeOf(const std::function<int()>& call) try { return call(); } catch (const std::runtime_error&) {
    return kRuntimeError;
} catch (const HostsOwnException&) {
    return kHostsOwnException;
}

/// Knows every tax office, and has nothing to say about it.
struct NullStammdaten : Stammdaten {
    // Starts from the built-in data, so whatever is not overridden below still gives its usual
    // answer.
    NullStammdaten() : Stammdaten(eingebauteStammdaten()) {}

    ISteuernummerFormat* getFormatierung(int) const override { return nullptr; }
    IPruefziffernverfahren* getPruefziffernverfahren(int, int, int) const override { return nullptr; }
    int konvertiereSteuernummer(const std::string&, std::string&) const override { return 1; }
    int getFinanzamtsdaten(const std::string&, IFinanzamtsdaten&, int) const override { return 1; }
};

// The exception type is deduced from the constructor argument, and every throw sends out a copy of
// the stored object with exactly that type. This is how one template serves both the runtime error
// and the exception foreign to the standard library.
template <typename Exception>
struct ThrowingStammdaten : Stammdaten {
    explicit ThrowingStammdaten(Exception exception)
        : Stammdaten(eingebauteStammdaten()), exception(exception) {}

    IPruefziffernverfahren* getPruefziffernverfahren(int, int, int) const override { throw exception; }
    int getFinanzamtsdaten(const std::string&, IFinanzamtsdaten&, int) const override { throw exception; }

    Exception exception;
};

/// What a call is given besides the factories.
struct Host {
    // Neither pointer is owned, so what a fault puts here has to outlive the calls.
    const IDefdaten* stammdaten;
    IDruckService* druckService;
};

using Fault = std::function<void(Host&)>;

// Leaves no factory at all, whereas answersNull leaves one that returns null. Both work on the
// shared factories and take the host only to fit the type Fault.
template <typename Object>
void missing(Host&) {
    setFactory<Object>(nullptr);
}

template <typename Object>
void answersNull(Host&) {
    setFactory<Object>([](auto) -> Object* { return nullptr; });
}

// The logger's factory takes its argument as a const reference, the general template takes it by
// value.
template <>
void answersNull<IPluginLogger>(Host&) {
    setFactory<IPluginLogger>([](const std::string&) -> IPluginLogger* { return nullptr; });
}

Fault withStammdaten(const IDefdaten* stammdaten) {
    return [stammdaten](Host& host) { host.stammdaten = stammdaten; };
}

struct Outcomes {
    int check;
    int checkForPrint;  ///< Of a call that asks for a PDF.
    int print;          ///< Whatever the check said.

    // Holds references into the object, so on a temporary the result must be used within the same
    // expression, as the comparisons below do.
    auto tied() const { return std::tie(check, checkForPrint, print); }
};

// The braces of the returned value guarantee evaluation from left to right, so the print follows
// the check of the same Vorgang. It is tried even when that check failed. The first Vorgang has no
// PDF name, which is what separates the first two outcomes.
Outcomes callsOn(INoktraDataProcessingService& service, const Host& host, const std::string& pdf) {
    const std::string dokument = support::transfer(support::gueltig());
    Vorgang check(dokument, {.herstellerId = support::kHerstellerId});
    Vorgang print(dokument, {.herstellerId = support::kHerstellerId, .pdfDateiname = pdf});
    return {outcomeOf([&] { return check.pruefe(service, host.stammdaten); }),
            outcomeOf([&] { return print.pruefe(service, host.stammdaten); }),
            outcomeOf([&] { return service.druckeVorgang(print, host.stammdaten, *host.druckService); })};
}

TEST(HostFault, EndsInItsCodeOrExceptionAndLeavesTheServiceUsable) {
    const Stammdaten stammdaten = eingebauteStammdaten();
    const NullStammdaten nullStammdaten;
    const ThrowingStammdaten runtimeError(std::runtime_error("defekt"));
    const ThrowingStammdaten ownException(HostsOwnException{});

    support::FakeDruckService fake;
    // The answer is copied into the fault but the fake is captured by reference, so the fake is
    // declared before the table and outlives it.
    const auto printService = [&fake](std::function<int()> answer) -> Fault {
        return [&fake, answer](Host& host) {
            fake.antwort = [answer](const IPrintDaten&) { return answer(); };
            host.druckService = &fake;
        };
    };

    // Faults do not always hit all three calls. Without a file system only the check for printing
    // fails, and without a logger or progress nothing does. A runtime error from the master data
    // leaves the check as an exception but comes back from printing as kAllgemeinerFehler, while
    // HostsOwnException crosses both unchanged. The code 5 of a failing print service is handed on
    // as it is.
    const struct {
        const char* label;
        Fault fault;
        Outcomes expected;
    } cases[] = {
        {"no settings", missing<IEinstellungen>, {kOk, kInternerFehler, kInternerFehler}},
        {"null settings", answersNull<IEinstellungen>, {kOk, kInternerFehler, kInternerFehler}},
        {"no paths", missing<IDateipfad>, {kOk, kInternerFehler, kInternerFehler}},
        {"null path", answersNull<IDateipfad>, {kOk, kInternerFehler, kInternerFehler}},
        {"no file system", missing<IFileSystemObject>, {kOk, kInternerFehler, kOk}},
        {"null file", answersNull<IFileSystemObject>, {kOk, kInternerFehler, kOk}},
        {"no progress", missing<IFortschritt>, {kOk, kOk, kOk}},
        {"null progress", answersNull<IFortschritt>, {kOk, kOk, kOk}},
        {"no logger", missing<IPluginLogger>, {kOk, kOk, kOk}},
        {"null logger", answersNull<IPluginLogger>, {kOk, kOk, kOk}},

        {"no master data", withStammdaten(nullptr), {kInternerFehler, kInternerFehler, kOk}},
        {"master data answer null", withStammdaten(&nullStammdaten), {kRuntimeError, kRuntimeError, kOk}},
        {"master data throw",
         withStammdaten(&runtimeError),
         {kRuntimeError, kRuntimeError, kAllgemeinerFehler}},
        {"master data throw their own",
         withStammdaten(&ownException),
         {kHostsOwnException, kHostsOwnException, kHostsOwnException}},

        {"printing fails", printService([] { return 5; }), {kOk, kOk, 5}},
        {"printing throws",
         printService([]() -> int { throw std::bad_alloc(); }),
         {kOk, kOk, kAllgemeinerFehler}},
        {"printing throws its own",
         printService([]() -> int { throw HostsOwnException(); }),
         {kOk, kOk, kHostsOwnException}},
    };
    for (const auto& [label, fault, expected] : cases) {
        // Declared first in the round and therefore destroyed last, after the plug-in that may
        // still log into it.
        std::ostringstream log;
        Log::instance().configure(log, Level::Trace);
        installFactories();
        const support::Sandbox sandbox;

        // Loaded anew, since it asks for its logger only once. The fault must come first for the same reason.
        std::optional<Plugin> plugin;
        PdfDruckService druckService;
        const Host sound{&stammdaten, &druckService};
        Host faulty = sound;
        fault(faulty);
        // The service is declared after the plug-in and so is destroyed before it; the other way
        // round its code could already be unloaded.
        const auto service =
            plugin.emplace(ALVO_PLUGIN_LIBRARY).createService<INoktraDataProcessingService>();

        EXPECT_EQ(callsOn(*service, faulty, sandbox.path("out.pdf")).tied(), expected.tied()) << label;
        // A successful print leaves exactly the PDF, a failed one leaves nothing behind, even if
        // the check for printing had succeeded.
        EXPECT_EQ(sandbox.files().size(), expected.print == kOk ? 1U : 0U) << label;
        // The fake outlives the round and the plug-in does not, so its list is emptied while the
        // library is still loaded.
        fake.allocators.clear();

        installFactories();
        // Where the first print succeeded, out.pdf already exists and this print has to cope with
        // it.
        EXPECT_EQ(callsOn(*service, sound, sandbox.path("out.pdf")).tied(), std::tuple(kOk, kOk, kOk))
            << label;
    }
    // The stream of the last round is gone by now, so the log needs one that lasts.
    Log::instance().configure(std::cerr, Level::Warning);
}

}  // namespace
}  // namespace alvo::host
