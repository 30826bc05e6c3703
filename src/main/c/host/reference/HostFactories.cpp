/*
 * Implements the objects that the plug-in requests from its host and registers a factory for each.
 * `installFactories` has to run before anything asks for them. The settings view is the one object
 * built from the host context, which leads back to the `Einstellungen` that a service was created
 * with. Paths, files and progress reports get a new object per request, whereas the logger factory
 * hands out the address of the shared `Log`.
 */
#include "host/reference/HostFactories.h"

#include <filesystem>

#include "comp/base/Concat.h"
#include "comp/base/Posix.h"
#include "host/api/Factories.h"
#include "host/reference/Einstellungen.h"
#include "host/reference/Files.h"
#include "host/reference/Log.h"

namespace alvo::host {

namespace {

using namespace plugin2::iface;
namespace fs = std::filesystem;

// Refers to the settings without copying them, so they have to outlive the view.
class EinstellungenView : public IEinstellungen {
public:
    explicit EinstellungenView(const Einstellungen& werte) : werte_(werte) {}

    int getTextEigenschaft(const std::string& schluessel, std::string& wert) const override {
        // Answers "found" for each key; an unknown one gives an empty text, just as an unset
        // template does.
        wert = schluessel == KEY_Druckvorlage ? werte_.druckvorlage : "";
        return kGefunden;
    }

    int getZahlEigenschaft(const std::string& schluessel, int& wert) const override {
        // An unknown key and a setting that was not given both end as an empty optional.
        const std::optional<int> zahl = schluessel == KEY_MaxFehler          ? werte_.maxFehler
                                        : schluessel == KEY_MaxHinweise      ? werte_.maxHinweise
                                        : schluessel == KEY_SchemaGeneration ? werte_.schemaGeneration
                                                                             : std::nullopt;
        // Leaves the caller's number alone when there is none here: a `wert` of 20 stays 20 with
        // `kNichtGefunden`, while `--max-errors 5` makes it 5 with `kGefunden`.
        wert = zahl.value_or(wert);
        return zahl ? kGefunden : kNichtGefunden;
    }

    int getPfadEigenschaft(const std::string& schluessel, std::string& wert) const override {
        if (schluessel != KEY_DatenVerzeichnis) {
            return kNichtGefunden;
        }
        wert = werte_.datenVerzeichnis;
        return kGefunden;
    }

private:
    static constexpr int kGefunden = 0;
    static constexpr int kNichtGefunden = 1;

    const Einstellungen& werte_;
};

class Dateipfad : public IDateipfad {
public:
    void setPfad(const std::string& pfad) override { pfad_ = pfad; }
    std::string getPfad() const override { return pfad_; }
    bool istAbsolut() const override { return pfad_.is_absolute(); }
    // An absolute `name` replaces the path instead of extending it: "/data" and "a.pdf" give
    // "/data/a.pdf", but "/data" and "/tmp/a.pdf" give "/tmp/a.pdf".
    std::string anhaengen(const std::string& name) const override { return pfad_ / name; }

    // "/tmp/out.pdf" gives "/tmp", "out" and ".pdf", dot included. The three parts are set even
    // when the answer is false, as for a path that ends in a slash.
    bool zerlege(std::string& verzeichnis, std::string& basis, std::string& endung) const override {
        verzeichnis = pfad_.parent_path();
        basis = pfad_.stem();
        endung = pfad_.extension();
        return pfad_.has_filename();
    }

    void setDateiname(const std::string& basis, const std::string& endung) override {
        // Goes below the current path and does not replace its last part. No dot is added, so
        // `endung` has to bring its own.
        pfad_ /= basis + endung;
    }

private:
    fs::path pfad_;
};

class FileSystemObject : public IFileSystemObject {
public:
    void setPfad(const std::string& pfad) override { pfad_ = pfad; }
    std::string getPfad() const override { return pfad_; }

    int getTyp() const override {
        std::error_code ignored;
        const fs::file_status status = fs::status(pfad_, ignored);
        // Links are followed: a link to a file counts as a file, a broken one as `kTypKeiner`. A
        // folder is `kTypAnderer`.
        return fs::is_regular_file(status) ? kTypDatei : fs::exists(status) ? kTypAnderer : kTypKeiner;
    }

    bool pruefeZugriff(int zugriff) const override {
        // Any request other than for writing is answered by existence alone.
        return zugriff == kZugriffSchreiben ? posix::isWritable(pfad_) : getTyp() != kTypKeiner;
    }

    bool anlegen() override { return posix::createNewFile(pfad_); }

    bool loeschen(int /*optionen*/) override {
        std::error_code ignored;
        // False also when there was nothing to delete.
        return fs::remove(pfad_, ignored);
    }

    bool lese(std::string& inhalt) const override {
        std::optional<std::string> gelesen = readFile(pfad_);
        // On failure `inhalt` keeps its old value. The optional still holds a value after the
        // move, so the answer below stays right.
        if (gelesen) {
            inhalt = std::move(*gelesen);
        }
        return gelesen.has_value();
    }

private:
    fs::path pfad_;
};

class Fortschritt : public IFortschritt {
public:
    void melde(int phase, int erledigt, int gesamt) override {
        // Tested first, so that no text is built when debug messages are off.
        if (Log::instance().isEnabled(Level::Debug)) {
            const char* done = phase == kPhaseEinlesen ? "read" : "checked";
            Log::instance().write(concat(erledigt, " of ", gesamt, " blocks ", done), Level::Debug);
        }
    }
};

}  // namespace

void installFactories() {
    setFactory<IEinstellungen>([](IHostKontext* kontext) -> IEinstellungen* {
        // A null or foreign context gives null here, and the factory then answers null instead of
        // a view.
        const auto* einstellungen = dynamic_cast<const Einstellungen*>(kontext);
        return einstellungen != nullptr ? new EinstellungenView(*einstellungen) : nullptr;
    });
    setFactory<IDateipfad>([](IHostKontext*) -> IDateipfad* { return new Dateipfad; });
    setFactory<IFileSystemObject>([](IHostKontext*) -> IFileSystemObject* { return new FileSystemObject; });
    setFactory<IFortschritt>([](IHostKontext*) -> IFortschritt* { return new Fortschritt; });
    setFactory<IPluginLogger>([](const std::string&) -> IPluginLogger* { return &Log::instance(); });
}

}  // namespace alvo::host
