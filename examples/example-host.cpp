// A minimal host of the VAT return plug-in, to read before writing one.
//
//   usage: example-host PLUGIN.so FILE [--print DIR] [--maker-id ID]
//
// It checks the transfer document FILE (ISO-8859-15) and writes the result document to standard output as
// the plug-in made it, then a last line "code N". The software maker's number that each return's Kz09 must
// match is ID, or else the one that FILE's transfer header names. With --print it writes into a text file in
// DIR, for each block, its fields and what the plug-in's print preparation exports, instead of rendering the
// printout. Exit status: 0 for an accepted return (hints allowed), 1 for any other code or a call that
// failed, 2 when it cannot start. It sees only the host's API, and links libalvo_host_api.so, which holds the
// factory table that host and plug-in share, and the XML library, which the plug-in needs as well.
//
// The steps of docs/hosting.md are in this file; the tax master data are in example-stammdaten.cpp, and the
// XML that the host reads itself in example-xml.cpp.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <unistd.h>

#include "example-stammdaten.h"
#include "example-xml.h"
#include "host/api/Factories.h"
#include "host/api/IDruckService.h"
#include "host/api/IPrintDaten.h"
#include "host/api/IVorgang.h"
#include "host/api/PluginExports.h"
#include "host/api/ResultCodes.h"
#include "host/api/print/BaseObject.h"
#include "host/api/print/FormatFixationExternalClass.h"
#include "host/api/print/VariableNames.h"

namespace {

using namespace alvo::plugin2::iface;
using namespace alvo::print2;
using namespace example;
namespace fs = std::filesystem;

constexpr int kAngenommen = 0;
constexpr int kAbgelehnt = 1;
constexpr int kNichtAusfuehrbar = 2;

// The answers of the settings' queries.
constexpr int kGefunden = 0;
constexpr int kNichtGefunden = 1;

std::optional<std::string> leseDatei(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return datei ? std::optional(inhalt.str()) : std::nullopt;
}

// ---- What the plug-in asks of the host through the factories ----

/// Each service keeps its context and hands it to the factories.
struct Kontext : IHostKontext {
    std::string datenVerzeichnis;
};

class Einstellungen : public IEinstellungen {
public:
    explicit Einstellungen(const Kontext& kontext) : datenVerzeichnis_(kontext.datenVerzeichnis) {}

    // The template: "not found" would have the plug-in log an error on every print.
    int getTextEigenschaft(const std::string&, std::string& wert) const override {
        wert.clear();
        return kGefunden;
    }

    // "Not found" keeps the defaults quietly: 20 errors and 20 hints listed, schema generation 8.
    int getZahlEigenschaft(const std::string&, int&) const override { return kNichtGefunden; }

    // Where a relative file name of the printout goes.
    int getPfadEigenschaft(const std::string& schluessel, std::string& wert) const override {
        if (schluessel != KEY_DatenVerzeichnis) {
            return kNichtGefunden;
        }
        wert = datenVerzeichnis_;
        return kGefunden;
    }

private:
    std::string datenVerzeichnis_;
};

class Dateipfad : public IDateipfad {
public:
    void setPfad(const std::string& pfad) override { pfad_ = pfad; }
    std::string getPfad() const override { return pfad_; }
    bool istAbsolut() const override { return pfad_.is_absolute(); }
    std::string anhaengen(const std::string& name) const override { return pfad_ / name; }
    void setDateiname(const std::string& basis, const std::string& endung) override {
        pfad_ /= basis + endung;
    }

    bool zerlege(std::string& verzeichnis, std::string& basis, std::string& endung) const override {
        verzeichnis = pfad_.parent_path();
        basis = pfad_.stem();
        endung = pfad_.extension();
        return pfad_.has_filename();
    }

private:
    fs::path pfad_;
};

/// Through it `bearbeiteVorgang` makes sure that each file of a requested printout can be written.
class Datei : public IFileSystemObject {
public:
    void setPfad(const std::string& pfad) override { pfad_ = pfad; }
    std::string getPfad() const override { return pfad_; }
    bool loeschen(int) override { return std::remove(pfad_.c_str()) == 0; }

    int getTyp() const override {
        std::error_code fehler;
        const fs::file_status status = fs::status(pfad_, fehler);
        return fs::is_regular_file(status) ? kTypDatei : fs::exists(status) ? kTypAnderer : kTypKeiner;
    }

    bool pruefeZugriff(int zugriff) const override {
        return access(pfad_.c_str(), zugriff == kZugriffSchreiben ? W_OK : F_OK) == 0;
    }

    bool anlegen() override {
        std::FILE* datei = std::fopen(pfad_.c_str(), "wx");  // fails where there is a file
        return datei != nullptr && std::fclose(datei) == 0;
    }

    bool lese(std::string& inhalt) const override {
        const std::optional<std::string> gelesen = leseDatei(pfad_);
        inhalt = gelesen.value_or(inhalt);
        return gelesen.has_value();
    }

private:
    std::string pfad_;
};

/// The plug-in asks for a logger once and uses it until it is unloaded: it must be static.
class Logger : public IPluginLogger {
public:
    bool isEnabled(Level level) const override { return level >= Level::Warning; }

    void write(const std::string& text, Level level) override {
        if (isEnabled(level)) {
            std::cerr << text << '\n';
        }
    }
} logger;

void installiereFactories() {
    setFactory<IEinstellungen>([](IHostKontext* kontext) -> IEinstellungen* {
        const auto* eigener = dynamic_cast<const Kontext*>(kontext);
        return eigener != nullptr ? new Einstellungen(*eigener) : nullptr;
    });
    setFactory<IDateipfad>([](IHostKontext*) -> IDateipfad* { return new Dateipfad; });
    setFactory<IFileSystemObject>([](IHostKontext*) -> IFileSystemObject* { return new Datei; });
    setFactory<IPluginLogger>([](const std::string&) -> IPluginLogger* { return &logger; });
}

// ---- One call ----

/// The transfer document and what this host wants of the call.
class Vorgang : public IVorgang, public IVorgangsParameter {
public:
    Vorgang(std::string xmlDaten, std::string herstellerId, bool drucken)
        : xmlDaten_(std::move(xmlDaten)), herstellerId_(std::move(herstellerId)), drucken_(drucken) {}

    const std::string& getXmlDaten() const override { return xmlDaten_; }
    void setNutzdaten(INutzdaten* nutzdaten) override { nutzdaten_.reset(nutzdaten); }
    INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    IVorgangsParameter& getVorgangsParameter() override { return *this; }

    bool sollFehlerLiefern() const override { return true; }
    bool sollHinweiseLiefern() const override { return true; }
    bool sollNurRelevanteFelderPruefen() const override { return false; }
    bool istTestfall() const override { return false; }
    bool istSigniert() const override { return false; }
    bool istVorschau() const override { return false; }
    bool mitErfolgsdaten() const override { return false; }
    bool mitErfolgsdatenZusatz() const override { return false; }
    std::string getAusgabeNamensteil() const override { return "_"; }
    std::string getHashcode() const override { return ""; }
    std::string getFusstext() const override { return ""; }
    std::string getUebermittlungszeitpunkt() const override { return ""; }
    std::string getTestmerker() const override { return ""; }
    std::string getVersandart() const override { return ""; }

    // Already for `bearbeiteVorgang`, which then makes sure that the files can be written.
    bool istDruckAngefordert() const override { return drucken_; }

    // In the data directory. With several blocks the plug-in puts "_" and the ticket before the extension.
    std::string getPdfDateiname() const override { return drucken_ ? "ustva.txt" : ""; }

    // Every block's Kz09 must name it, or the block fails.
    std::string getHerstellerId() const override { return herstellerId_; }

    // A host that transmits the call keeps what these hand over, to address and send it: the data part, a
    // view into the transfer document, and the recipient of the whole call with its id, such as the Land's
    // code and "L" for a tax office. This one transmits nothing.
    void setDatenTeil(std::string_view) override {}
    void setEmpfaenger(const std::string&) override {}
    void setEmpfaengerId(const std::string&) override {}

private:
    std::string xmlDaten_;
    std::string herstellerId_;
    bool drucken_;
    std::unique_ptr<INutzdaten> nutzdaten_;  // the plug-in's object, to be gone before it is unloaded
};

void schreibeFelder(std::ostream& datei, const IPrintDaten& daten) {
    const std::unique_ptr<IPrintDatenIterator> feld(daten.createIterator());
    for (; feld->hasNext(); feld->next()) {
        const IPrintIdentifier& kennung = *feld->getIdentifier();
        datei << kennung.getName();
        for (const std::int32_t index : kennung.getIndices()) {
            datei << '[' << index << ']';
        }
        if (const std::string kennzahl = daten.getKennzahl(kennung); !kennzahl.empty()) {
            datei << " (Kz " << kennzahl << ')';
        }
        datei << " = " << feld->getWert() << '\n';
    }
}

/// Writes each block's fields as lines of text, and then the variables that the plug-in's print preparation
/// exports for the page. A real host renders the template instead, and its print library creates every class
/// that the template names through the allocators that the plug-in registers.
class Druckservice : public IDruckService, private IDruckklassenRegistrierung {
public:
    int drucke(IVorgang& vorgang, const IPrintDaten& daten, const std::string& vorlage, bool, int) override {
        // Before the file is opened: what this throws, the plug-in answers with 610001001.
        const SimplyTypedMap exporte =
            bereiteVor(daten, vorlage, vorgang.getVorgangsParameter().istVorschau());
        std::ofstream datei(daten.getDateiname(), std::ios::binary);
        schreibeFelder(datei, daten);
        for (const auto& [name, wert] : exporte.getEntries()) {
            datei << name << " = " << wert << '\n';
        }
        datei.close();
        return datei ? kOk : kPdfNichtSchreibbar;
    }

    IDruckklassenRegistrierung& getRegistrierung() override { return *this; }

    // Their code is the plug-in's, and it registers them anew on every call.
    void loescheDruckklassen() { druckklassen_.clear(); }

private:
    void registriere(const std::string& name, ObjectAllocator* allocator) override {
        druckklassen_[name].reset(allocator);
    }

    /// Runs the print preparation as a print library does before the first page, and answers its exports.
    SimplyTypedMap bereiteVor(const IPrintDaten& daten, const std::string& vorlage, bool vorschau) const {
        const Vorlagenkopf kopf = leseVorlagenkopf(vorlage);
        const auto globale = makeObject<FormatStateVariables>();
        for (const auto& [name, wert] : kopf.variablen.getEntries()) {
            globale->setStringVariable(name, wert);
        }
        globale->setIntVariable(ALVOPRINT2_CONTEXT_PRINT_MODE, vorschau ? kPrintModePreview : kPrintModeLive);
        // A client program, not the tax administration's server.
        globale->setStringVariable("alvo.betriebsmodus", "2");
        globale->setStringVariable("export.meta.veranlagungszeitraum", kopf.veranlagungszeitraum);
        FormatState zustand(globale);
        zustand.setService(DataSetServiceALVODataImpl::kServiceName,
                           makeObject<DataSetServiceALVODataImpl>(&daten));

        // Released before this returns, long before the plug-in is unloaded.
        const BaseIntrusivePtr<FormatFixationExternalClass> vorbereitung = erzeugeVorbereitung();
        SimplyTypedMap parameter = kopf.vorbereitung;
        SimplyTypedMap exporte;
        vorbereitung->init(&zustand);
        vorbereitung->evaluate(&zustand, {}, &parameter, &exporte);
        return exporte;
    }

    BaseIntrusivePtr<FormatFixationExternalClass> erzeugeVorbereitung() const {
        const auto allocator = druckklassen_.find("AllocatorUStVAVorbereitung");
        if (allocator == druckklassen_.end()) {
            throw std::runtime_error("the plug-in registers no print preparation");
        }
        const BaseIntrusivePtr<BaseObject> objekt(allocator->second->createInstance());
        allocator->second->initInstance(objekt.get());
        auto vorbereitung = boost::dynamic_pointer_cast<FormatFixationExternalClass>(objekt);
        if (vorbereitung == nullptr) {
            throw std::runtime_error("the print preparation is no fixation");
        }
        return vorbereitung;
    }

    std::map<std::string, std::unique_ptr<ObjectAllocator>> druckklassen_;
};

// ---- Loading and calling ----

/// Records the export that creates each service.
class Registrierung : public IPluginRegistrierung {
public:
    // A real host refuses a plug-in that needs a newer host.
    void setVersionen(const std::string&, const std::string&, const std::string&) override {}

    void registriereService(int serviceTyp, const std::string& factoryName, const std::string&,
                            const ServiceInformation&) override {
        factoryNamen[serviceTyp] = factoryName;
    }

    std::map<int, std::string> factoryNamen;
};

int fehlschlag(const std::string& grund) {
    std::cerr << "example-host: " << grund << '\n';
    return kNichtAusfuehrbar;
}

/// Everything that came from the library is gone when this returns.
int verarbeite(void* bibliothek, std::string xmlDaten, std::string herstellerId,
               const std::optional<std::string>& druckVerzeichnis) {
    Registrierung registrierung;
    const auto initialize = kExportInitialize.from(dlsym(bibliothek, kExportInitialize.name));
    if (initialize == nullptr || !initialize(registrierung)) {
        return fehlschlag("the library is no plug-in, or it refused to start");
    }
    const auto name = registrierung.factoryNamen.find(INoktraDataProcessingService::kServiceTyp);
    if (name == registrierung.factoryNamen.end()) {
        return fehlschlag("the plug-in registers no data-processing service");
    }
    const Export<ServiceFactory<INoktraDataProcessingService>> factory{name->second.c_str()};
    const auto create = factory.from(dlsym(bibliothek, factory.name));
    if (create == nullptr) {
        return fehlschlag("the plug-in does not export " + name->second);
    }
    auto* kontext = new Kontext;
    kontext->datenVerzeichnis = druckVerzeichnis.value_or(".");
    const std::unique_ptr<INoktraDataProcessingService> service(create(kontext));  // takes over the context

    const Stammdaten defdaten;
    const IFehlertexte fehlertexte;  // this host has no message texts of its own
    Vorgang vorgang(std::move(xmlDaten), std::move(herstellerId), druckVerzeichnis.has_value());
    std::string ergebnisXml;
    int code = service->readNutzdaten(vorgang, nullptr);
    if (code == kOk) {
        code = service->bearbeiteVorgang(vorgang, &defdaten, &fehlertexte, ergebnisXml);
    }
    std::cout << ergebnisXml << (ergebnisXml.ends_with('\n') || ergebnisXml.empty() ? "" : "\n");

    // The plug-in prints whatever it is given: refusing a faulty return is the host's duty.
    if (druckVerzeichnis && (code == kOk || code == kNurHinweise)) {
        Druckservice druckservice;
        code = service->druckeVorgang(vorgang, &defdaten, druckservice);
        druckservice.loescheDruckklassen();
    }
    std::cout << "code " << code << '\n';
    return code == kOk || code == kNurHinweise ? kAngenommen : kAbgelehnt;
}

/// The command line: PLUGIN.so FILE, then each option at most once.
struct Aufruf {
    std::string plugin;
    std::string datei;
    std::optional<std::string> druckVerzeichnis;
    std::optional<std::string> herstellerId;
};

std::optional<Aufruf> leseAufruf(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        return std::nullopt;
    }
    Aufruf aufruf{argv[1], argv[2], {}, {}};
    for (int i = 3; i < argc; i += 2) {
        const std::string_view option = argv[i];
        std::optional<std::string>& wert =
            option == "--print" ? aufruf.druckVerzeichnis : aufruf.herstellerId;
        if ((option != "--print" && option != "--maker-id") || wert) {
            return std::nullopt;
        }
        wert = argv[i + 1];
    }
    return aufruf;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Aufruf> aufruf = leseAufruf(argc, argv);
    if (!aufruf) {
        return fehlschlag("usage: example-host PLUGIN.so FILE [--print DIR] [--maker-id ID]");
    }
    std::optional<std::string> xmlDaten = leseDatei(aufruf->datei);
    if (!xmlDaten) {
        return fehlschlag("cannot read " + aufruf->datei);
    }
    // A real host knows its maker's number, since it wrote the transfer header.
    std::string herstellerId = aufruf->herstellerId ? *aufruf->herstellerId : leseHerstellerId(*xmlDaten);

    // Before loading: the plug-in asks for its logger once, on its first line, and may write one as it
    // starts.
    installiereFactories();

    // The loader would look for a name without a slash in the system's folders.
    const std::string& plugin = aufruf->plugin;
    void* bibliothek = dlopen((plugin.find('/') == std::string::npos ? "./" + plugin : plugin).c_str(),
                              RTLD_NOW | RTLD_LOCAL);
    if (bibliothek == nullptr) {
        return fehlschlag(dlerror());
    }
    int status = kAbgelehnt;
    try {
        status =
            verarbeite(bibliothek, std::move(*xmlDaten), std::move(herstellerId), aufruf->druckVerzeichnis);
    } catch (const std::exception& fehler) {
        // Caught here, so that the exception is gone too before dlclose: its code is the library's.
        std::cerr << "example-host: the plug-in failed: " << fehler.what() << '\n';
    }
    dlclose(bibliothek);
    return status;
}
