// Times whole processes over the same files: `alvo-host` and a bare XML pass. scripts/bench makes the table.

#include <fstream>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "comp/base/Concat.h"

#include "support/Sandbox.h"
#include "support/Transfer.h"

namespace {

using alvo::concat;

// Shared by the benchmarks below, so `bare` and `check` read the very same file for the same
// number of blocks.
const support::Sandbox sandbox;

/// A valid return of 25 fields and 1.1 KB, different for each number.
support::Block block(int nummer) {
    // Gives 1 to 99991, whole euros. Block 10000 with factor 31: 310000 % 99991 is 10027, so the
    // value is 10028.
    const auto euro = [nummer](int faktor) { return concat(1 + nummer * faktor % 99'991); };
    // The cents run from 10 to 99, so they have two digits without padding.
    const auto cent = [&](int faktor) { return concat(euro(faktor), '.', 10 + nummer % 90); };
    // Runs through 1 to 12. Zeitraum needs two digits, so the month is written digit by digit:
    // block 8 gives month 9 and "09", block 11 gives "12".
    const int monat = 1 + nummer % 12;
    const support::Anmeldung anmeldung =
        support::gueltig()
            .mit("DatenLieferant/Telefon", concat("089 ", 1'000'000 + nummer))
            .mit("Unternehmer/Name", concat("Betrieb ", nummer))
            .mit("Unternehmer/Str", "Hauptstrasse")
            .mit("Unternehmer/Hausnummer", concat(1 + nummer % 200))
            .mit("Unternehmer/Ort", "Augsburg")
            .mit("Unternehmer/PLZ", concat(86'000 + nummer % 999))
            .mit("Zeitraum", concat(monat / 10, monat % 10))
            .mit("Kz35", euro(3))
            .mit("Kz36", cent(5))
            .mit("Kz41", euro(7))
            .mit("Kz46", euro(11))
            .mit("Kz47", cent(13))
            .mit("Kz61", cent(17))
            .mit("Kz66", cent(19))
            .mit("Kz81", euro(23))
            .mit("Kz83", cent(29))
            .mit("Kz86", euro(31));
    return {anmeldung.xml(), concat(nummer)};
}

/// Written block by block: a child's peak memory is never reported below that of its parent.
std::string documentFor(const benchmark::State& state) {
    const std::string path = sandbox.path(concat(state.range(), ".xml"));
    // The library may call a benchmark function several times while it settles the number of
    // rounds; the file is written on the first call only.
    if (!std::filesystem::exists(path)) {
        const std::string envelope = support::transfer(std::vector<support::Block>{});
        // The envelope of a transfer without blocks is cut before this end tag, and the blocks go
        // between the two halves.
        const std::size_t end = envelope.find("</DatenTeil>");
        std::ofstream out(path, std::ios::binary);
        out << envelope.substr(0, end);
        for (int nummer = 1; nummer <= state.range(); ++nummer) {
            out << block(nummer).xml();
        }
        out << envelope.substr(end);
    }
    return path;
}

void timeProgram(benchmark::State& state, std::vector<std::string> command) {
    // exec takes mutable `char*` words and a null pointer as the end mark. They point into
    // `command`, which is held by value and must outlive the loop.
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t silence;
    posix_spawn_file_actions_init(&silence);
    // The order counts: stdout goes to /dev/null first, then stderr becomes a copy of it.
    posix_spawn_file_actions_addopen(&silence, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&silence, STDOUT_FILENO, STDERR_FILENO);

    rusage usage{};
    for ([[maybe_unused]] auto round : state) {
        pid_t child = 0;
        int status = 0;
        // `posix_spawn` does not search PATH, so the first word must be a path. `wait4` reaps this
        // one child and reports its usage alone; an exit code other than 0 or a signal ends the
        // benchmark.
        if (posix_spawn(&child, arguments[0], &silence, nullptr, arguments.data(), environ) != 0 ||
            wait4(child, &status, 0, &usage) != child || status != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&silence);
    // Linux reports `ru_maxrss` in KiB. The figure is that of the last child waited for.
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void bare(benchmark::State& state) {
    // The document is made while the arguments are evaluated, before the timed loop starts.
    timeProgram(state, {ALVO_BARE_PASS, documentFor(state)});
}

void check(benchmark::State& state) {
    timeProgram(state, {ALVO_HOST_PROGRAM, "check", documentFor(state)});
}

void print(benchmark::State& state) {
    timeProgram(state, {ALVO_HOST_PROGRAM, "print", documentFor(state), "--output", sandbox.path("%t.pdf")});
}

// Real time, because the work is done in the child and this process's own CPU time would hardly
// show it.
BENCHMARK(bare)->Arg(1)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(check)->Arg(1)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(print)->Arg(1'000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
