/*
 * Serves the plug-in's factories from the members of a `FakeHost`. The host's constructor installs
 * four factories; each takes the host out of the context it is given and makes an object that
 * reads and writes that host's maps and lists. These objects and the contexts count themselves,
 * which lets the destructor notice one that was not deleted. The logger differs: it is installed
 * once during static initialisation, outlives the hosts and finds the living one through
 * `currentHost`.
 */
#include "support/FakeHost.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

namespace support {

namespace {

using namespace alvo::plugin2::iface;

// Set by the constructor and cleared by the destructor, without ownership. There is one slot, so
// hosts should not overlap: the end of either would silence the logger.
FakeHost* currentHost = nullptr;

/// Counts itself among its host's living objects.
template <typename Interface>
class Counted : public Interface {
public:
    explicit Counted(FakeHost& host) : host(host) { ++host.lebendeObjekte; }
    ~Counted() override { --host.lebendeObjekte; }

    FakeHost& host;
};

using Kontext = Counted<IHostKontext>;

class Einstellungen final : public Counted<IEinstellungen> {
public:
    using Counted::Counted;

    // An unset text counts as found: `operator[]` adds an empty entry to the host's map and the
    // result is 0. Numbers and paths return 1 instead and leave `wert` as it was.
    int getTextEigenschaft(const std::string& schluessel, std::string& wert) const override {
        wert = host.texte[schluessel];
        return 0;
    }
    int getZahlEigenschaft(const std::string& schluessel, int& wert) const override {
        return find(host.zahlen, schluessel, wert);
    }
    int getPfadEigenschaft(const std::string& schluessel, std::string& wert) const override {
        return find(host.pfade, schluessel, wert);
    }

private:
    template <typename Wert>
    static int find(const std::map<std::string, Wert>& werte, const std::string& schluessel, Wert& wert) {
        if (!werte.contains(schluessel)) {
            return 1;
        }
        wert = werte.at(schluessel);
        return 0;
    }
};

class Dateipfad final : public Counted<IDateipfad> {
public:
    using Counted::Counted;

    void setPfad(const std::string& pfad) override { pfad_ = pfad; }
    std::string getPfad() const override { return pfad_; }
    bool istAbsolut() const override { return pfad_.is_absolute(); }
    std::string anhaengen(const std::string& name) const override { return pfad_ / name; }
    // "/daten/a.xml" gives "/daten", "a" and ".xml". The dot belongs to the ending, and
    // `setDateiname` accordingly adds none. A path that ends in a slash has no file name and gives
    // false.
    bool zerlege(std::string& verzeichnis, std::string& basis, std::string& endung) const override {
        verzeichnis = pfad_.parent_path();
        basis = pfad_.stem();
        endung = pfad_.extension();
        return pfad_.has_filename();
    }
    void setDateiname(const std::string& basis, const std::string& endung) override {
        pfad_ /= basis + endung;
    }

private:
    std::filesystem::path pfad_;
};

class FileSystemObject final : public Counted<IFileSystemObject> {
public:
    using Counted::Counted;

    void setPfad(const std::string& pfad) override { pfad_ = pfad; }
    std::string getPfad() const override { return pfad_; }
    int getTyp() const override { return host.dateien.contains(pfad_) ? kTypDatei : kTypKeiner; }
    // An unlisted file fails for every kind of access. A listed one passes the test for existence,
    // and for other kinds it has to be `schreibbar`.
    bool pruefeZugriff(int zugriff) const override {
        return host.dateien.contains(pfad_) &&
               (zugriff == kZugriffVorhanden || host.dateien[pfad_].schreibbar);
    }
    // The parent must be listed literally: "/daten/x.xml" needs "/daten". The path is noted in
    // `angelegt` before the file is added, so an attempt on an existing file is noted too; it
    // returns false and keeps the content.
    bool anlegen() override {
        if (std::ranges::count(host.verzeichnisse, std::filesystem::path(pfad_).parent_path().string()) ==
            0) {
            return false;
        }
        host.angelegt.push_back(pfad_);
        return host.dateien.try_emplace(pfad_).second;
    }
    bool loeschen(int /*optionen*/) override { return host.dateien.erase(pfad_) == 1; }
    // A file without `inhalt` gives false and leaves the argument unchanged. A path that is not
    // listed makes `at` throw `std::out_of_range`.
    bool lese(std::string& inhalt) const override {
        const std::optional<std::string>& gelesen = host.dateien.at(pfad_).inhalt;
        inhalt = gelesen.value_or(inhalt);
        return gelesen.has_value();
    }

private:
    std::string pfad_;
};

class Fortschritt final : public Counted<IFortschritt> {
public:
    using Counted::Counted;

    void melde(int phase, int erledigt, int gesamt) override {
        host.fortschritt.push_back({phase, erledigt, gesamt});
    }
};

class Logger final : public IPluginLogger {
public:
    bool isEnabled(Level level) const override {
        return currentHost != nullptr && level >= currentHost->logLevel;
    }
    void write(const std::string& text, Level level) override {
        // `ASSERT_TRUE` leaves the function when it fails, so `currentHost` is not used while it
        // is null.
        ASSERT_TRUE(isEnabled(level)) << "written without asking: " << text;
        currentHost->log.push_back(std::to_string(static_cast<int>(level)) + ' ' + text);
    }
};

template <typename Interface, typename Object>
void install() {
    setFactory<Interface>([](IHostKontext* kontext) -> Interface* {
        // The host comes from the context, not from `currentHost`, so the object is counted where
        // its context belongs. A foreign or null context fails the test and yields no object.
        const auto* eigener = dynamic_cast<Kontext*>(kontext);
        EXPECT_NE(eigener, nullptr) << "a factory was not given the host's context";
        return eigener != nullptr ? new Object(eigener->host) : nullptr;
    });
}

// Before any test runs: one that logs without a host would otherwise leave the plug-in without a logger.
const bool kLoggerInstalled = [] {
    setFactory<IPluginLogger>([](const std::string& name) -> IPluginLogger* {
        // Other logger names get null. The logger is a local static, built on first use, so it
        // does not depend on the order of static initialisation.
        return name == "alvo.plugin2" ? &FakeHost::logger() : nullptr;
    });
    return true;
}();

}  // namespace

// `newKontext` already raises `lebendeObjekte`, which works because `kontext_` is declared last
// and is therefore initialised after the counter.
FakeHost::FakeHost() : kontext_(newKontext()) {
    currentHost = this;
    install<IEinstellungen, Einstellungen>();
    install<IDateipfad, Dateipfad>();
    install<IFileSystemObject, FileSystemObject>();
    install<IFortschritt, Fortschritt>();
}

FakeHost::~FakeHost() {
    // The host's own context is counted as well, so it has to go before the check for 0. Those
    // from `newKontext` must have been deleted by whoever took them over.
    delete kontext_;
    EXPECT_EQ(lebendeObjekte, 0) << "objects of the host were not deleted";
    withdrawFactory<IEinstellungen>();
    withdrawFactory<IDateipfad>();
    withdrawFactory<IFileSystemObject>();
    withdrawFactory<IFortschritt>();
    currentHost = nullptr;
}

IHostKontext* FakeHost::newKontext() {
    return new Kontext(*this);
}

IPluginLogger& FakeHost::logger() {
    static Logger logger;
    return logger;
}

}  // namespace support
