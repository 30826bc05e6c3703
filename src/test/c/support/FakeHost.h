#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/api/Factories.h"

namespace support {

/// A host in memory. While it lives, all five factories are installed and serve from its members.
///
/// The plug-in keeps its logger for good, so that one forwards to whichever host is alive.
class FakeHost {
public:
    using Level = alvo::plugin2::iface::Level;
    using IHostKontext = alvo::plugin2::iface::IHostKontext;

    struct Datei {
        std::optional<std::string> inhalt = "";  ///< Nothing: it cannot be read.
        bool schreibbar = true;
    };

    FakeHost();

    /// Fails the test when the plug-in has not deleted an object or a context that it was given.
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    /// The settings. A text that is not set is found and empty.
    std::map<std::string, std::string> texte;
    std::map<std::string, int> zahlen;
    std::map<std::string, std::string> pfade{{"basis.data_dir", "/daten"}};

    /// Files by path; new ones can be made only in a directory that is listed.
    std::map<std::string, Datei> dateien;
    std::vector<std::string> verzeichnisse{"/daten"};
    std::vector<std::string> angelegt;

    /// Lines of `logLevel` and above, each as its level's digit, a blank and its text: "4 Kein ...".
    Level logLevel = Level::Warning;
    std::vector<std::string> log;

    /// Phase, done and total of each report.
    std::vector<std::array<int, 3>> fortschritt;

    int lebendeObjekte = 0;

    /// A context that stays this host's, and one for a service to take over.
    IHostKontext* kontext() { return kontext_; }
    IHostKontext* newKontext();

    /// The logger that the plug-in is given.
    static alvo::plugin2::iface::IPluginLogger& logger();

    template <typename Object>
    void withdrawFactory() {
        alvo::plugin2::iface::setFactory<Object>(nullptr);
    }

    template <typename Object>
    void answerNullFor() {
        alvo::plugin2::iface::setFactory<Object>([](IHostKontext*) -> Object* { return nullptr; });
    }

private:
    IHostKontext* kontext_;
};

}  // namespace support
