// A minimal host of the VAT return plug-in, to read before writing one.
//
//   usage: example-host PLUGIN.so FILE [--print DIR]
//
// It checks the transfer document FILE (ISO-8859-15) and writes the result document to standard output as
// the plug-in made it, then a last line "code N". With --print it writes each block's fields into a text
// file in DIR instead of rendering the printout. Exit status: 0 for an accepted return (hints allowed), 1
// for any other code or a call that failed, 2 when it cannot start. It sees only the host's API, and links
// libalvo_host_api.so, which holds the factory table that host and plug-in share.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

#include "host/api/Factories.h"
#include "host/api/IDefdaten.h"
#include "host/api/IDruckService.h"
#include "host/api/IFinanzamtsdaten.h"
#include "host/api/IPrintDaten.h"
#include "host/api/IVorgang.h"
#include "host/api/PluginExports.h"
#include "host/api/ResultCodes.h"
#include "host/api/print/BaseObject.h"

namespace {

using namespace alvo::plugin2::iface;
namespace fs = std::filesystem;

constexpr int kAngenommen = 0;
constexpr int kAbgelehnt = 1;
constexpr int kNichtAusfuehrbar = 2;

// The answers of the settings' and master data's queries.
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

// ---- Tax master data: without them no tax number can be verified ----
//
// A tax number is FFFF0BBBUUUUP (tax office, district, distinguishing number, check digit), and its first two
// digits are the Land.

struct Verfahren {
    const char* name;
    std::array<int, 12> faktoren;
    std::optional<std::array<int, 12>> summanden;  ///< The "2er-Verfahren" alone has them.
};

constexpr Verfahren kS{"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {}};
constexpr Verfahren kH{"11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {}};
constexpr Verfahren kN{"11er-Verfahren", {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}, {}};
constexpr Verfahren kA{"11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2}, {}};
constexpr Verfahren kW{"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}, {}};
constexpr Verfahren kR{"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}, {}};
constexpr Verfahren kZ{
    "2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, {{0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}}};

struct Land {
    int nummer;
    const char* empfaenger;
    const char* form;  ///< How the Land writes a tax number.
    const Verfahren& verfahren;
    bool ohneBezirkeUnter100;
};

// clang-format off
constexpr Land kLaender[] = {
    {10, "SL", "0FF/BBB/UUUUP", kS, true},
    {11, "BE", "FF/BBB/UUUUP",  kN, false},
    {21, "SH", "FF/BBB/UUUUP",  kZ, false},
    {22, "HH", "FF/BBB/UUUUP",  kH, false},
    {23, "NI", "FF/BBB/UUUUP",  kN, false},
    {24, "HB", "FF BBB UUUUP",  kH, false},
    {26, "HE", "0FF BBB UUUUP", kZ, false},
    {27, "RP", "FF/BBB/UUUUP",  kR, false},
    {28, "BW", "FFBBB/UUUUP",   kZ, false},
    {30, "BB", "0FF/BBB/UUUUP", kS, true},
    {31, "ST", "1FF/BBB/UUUUP", kS, true},
    {32, "SN", "2FF/BBB/UUUUP", kS, true},
    {40, "MV", "0FF/BBB/UUUUP", kS, true},
    {41, "TH", "1FF/BBB/UUUUP", kS, true},
    {51, "NW", "FFF/BBBB/UUUP", kW, false},
    {52, "NW", "FFF/BBBB/UUUP", kW, false},
    {53, "NW", "FFF/BBBB/UUUP", kW, false},
    {91, "BY", "FFF/BBB/UUUUP", kS, true},
    {92, "BY", "FFF/BBB/UUUUP", kS, true},
};
// clang-format on

constexpr int kBerlin = 11;

/// Berlin's offices that leave its factors N: they keep N inside the districts named and use A outside them,
/// or everywhere when none are named.
const Verfahren& berlinerVerfahren(int finanzamt, int bezirk) {
    static const std::pair<std::vector<int>, std::vector<std::pair<int, int>>> kAusnahmen[] = {
        {{1113, 1114, 1117, 1120, 1121, 1123, 1124, 1125}, {{201, 693}}},
        {{1116}, {{1, 29}, {201, 693}, {875, 899}}},
        {{1119}, {{201, 639}, {680, 680}, {684, 684}}},
        {{1127, 1129, 1130}, {}},
    };
    for (const auto& [finanzaemter, bezirkeMitN] : kAusnahmen) {
        if (std::ranges::count(finanzaemter, finanzamt) > 0) {
            const auto enthaelt = [bezirk](const auto& bereich) {
                return bezirk >= bereich.first && bezirk <= bereich.second;
            };
            return std::ranges::any_of(bezirkeMitN, enthaelt) ? kN : kA;
        }
    }
    return kN;
}

const Land* findeLand(int nummer) {
    const auto* land = std::ranges::find(kLaender, nummer, &Land::nummer);
    return land != std::end(kLaender) ? land : nullptr;
}

/// A Land's form taken apart: the texts before tax office (F), district (B), distinguishing number (U) and
/// check digit (P), and how many digits of each it writes.
class Landesform : public ISteuernummerFormat {
public:
    explicit Landesform(std::string_view form) {
        std::size_t position = 0;
        for (std::size_t teil = 0; teil < texte_.size(); ++teil) {
            const char buchstabe = "FBUP"[teil];
            const std::size_t beginn = form.find(buchstabe, position);
            texte_[teil] = form.substr(position, beginn - position);
            position = std::min(form.find_first_not_of(buchstabe, beginn), form.size());
            stellen_[teil] = static_cast<std::uint32_t>(position - beginn);
        }
    }

    std::uint32_t getZahl1() const override { return stellen_[1]; }
    std::uint32_t getZahl2() const override { return stellen_[0]; }
    std::uint32_t getZahl3() const override { return 0; }
    std::uint32_t getZahl4() const override { return stellen_[2]; }
    std::string getText1() const override { return texte_[0]; }
    std::string getText2() const override { return texte_[1]; }
    std::string getText3() const override { return texte_[2]; }
    std::string getText4() const override { return texte_[3]; }

private:
    std::array<std::string, 4> texte_;
    std::array<std::uint32_t, 4> stellen_{};
};

class Pruefziffernverfahren : public IPruefziffernverfahren {
public:
    explicit Pruefziffernverfahren(const Verfahren& verfahren) : verfahren_(verfahren) {}

    std::string getName() const override { return verfahren_.name; }
    std::vector<int> getFaktoren() const override {
        return {verfahren_.faktoren.begin(), verfahren_.faktoren.end()};
    }

    std::vector<int> getSummanden() const override {
        const auto& summanden = verfahren_.summanden;
        return summanden ? std::vector<int>(summanden->begin(), summanden->end()) : std::vector<int>();
    }

private:
    const Verfahren& verfahren_;
};

bool sindZiffern(std::string_view text, std::size_t stellen) {
    return text.size() == stellen && text.find_first_not_of("0123456789") == std::string_view::npos;
}

class Stammdaten : public IDefdaten {
public:
    bool istBundesfinanzamtsnummerBekannt(int finanzamt) const override {
        return findeLand(finanzamt / 100) != nullptr;
    }

    std::string getLandesEmpfaenger(int land) const override {
        const Land* gefunden = findeLand(land);
        return gefunden != nullptr ? gefunden->empfaenger : "";
    }

    ISteuernummerFormat* getFormatierung(int land) const override {
        const Land* gefunden = findeLand(land);
        return gefunden != nullptr ? new Landesform(gefunden->form) : nullptr;
    }

    IPruefziffernverfahren* getPruefziffernverfahren(int land, int finanzamt, int bezirk) const override {
        const Land* gefunden = findeLand(land);
        if (gefunden == nullptr) {
            return nullptr;
        }
        return new Pruefziffernverfahren(land == kBerlin ? berlinerVerfahren(finanzamt, bezirk)
                                                         : gefunden->verfahren);
    }

    // Districts that are not given out. A pattern sees the whole tax number; "." is any digit.
    std::vector<std::pair<std::string, std::string>> getNegativmuster(int land) const override {
        const Land* gefunden = findeLand(land);
        if (gefunden == nullptr) {
            return {};
        }
        std::vector<std::string> bezirke = {"998", "999"};
        if (gefunden->ohneBezirkeUnter100) {
            bezirke.push_back("..");
        }
        const std::uint32_t stellen = Landesform(gefunden->form).getZahl1();
        std::vector<std::pair<std::string, std::string>> muster;
        for (const std::string& bezirk : bezirke) {
            muster.emplace_back(".{5}" + std::string(stellen - bezirk.size(), '0') + bezirk + ".*",
                                "Bezirk " + bezirk);
        }
        return muster;
    }

    // Asked for only by the print classes, which this host never creates: it renders no template.
    int konvertiereSteuernummer(const std::string& steuernummer, std::string& landesform) const override {
        const Land* land = sindZiffern(steuernummer, 13) && steuernummer[4] == '0'
                               ? findeLand(std::stoi(steuernummer.substr(0, 2)))
                               : nullptr;
        if (land == nullptr) {
            return kNichtGefunden;
        }
        const Landesform form(land->form);
        const std::uint32_t finanzamt = form.getZahl2(), bezirk = form.getZahl1(), nummer = form.getZahl4();
        landesform = form.getText1() + steuernummer.substr(4 - finanzamt, finanzamt) + form.getText2() +
                     steuernummer.substr(5, bezirk) + form.getText3() +
                     steuernummer.substr(5 + bezirk, nummer) + form.getText4() + steuernummer.back();
        return kGefunden;
    }

    // The same. A real host has a directory of the offices; here each goes by its number.
    int getFinanzamtsdaten(const std::string& finanzamt, IFinanzamtsdaten& daten, int) const override {
        if (!sindZiffern(finanzamt, 4) || !istBundesfinanzamtsnummerBekannt(std::stoi(finanzamt))) {
            return kNichtGefunden;
        }
        daten.setFinanzamtsnummer(finanzamt);
        daten.setName1(finanzamt);
        return kGefunden;
    }

    // No field of this return holds a country code. A real host knows those of ISO 3166-1 alpha-2.
    bool istLaenderkuerzelBekannt(const std::string&) const override { return false; }
};

// ---- One call ----

/// The transfer document and what this host wants of the call.
class Vorgang : public IVorgang, public IVorgangsParameter {
public:
    Vorgang(std::string xmlDaten, bool drucken) : xmlDaten_(std::move(xmlDaten)), drucken_(drucken) {}

    const std::string& getXmlDaten() const override { return xmlDaten_; }
    void setDatenTeil(std::string_view datenTeil) override { datenTeil_ = datenTeil; }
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

    // Every block's Kz09 must name it, or the block fails. A real host knows its own maker's number, since
    // it wrote the transfer header; this one looks for the text in the document.
    std::string getHerstellerId() const override {
        const std::string anfang = "<HerstellerID>";
        const std::size_t beginn = xmlDaten_.find(anfang);
        const std::size_t ende = xmlDaten_.find("</HerstellerID>", beginn);
        return ende != std::string::npos
                   ? xmlDaten_.substr(beginn + anfang.size(), ende - beginn - anfang.size())
                   : "";
    }

    // The recipient of the whole call, where a transmitting host would send it.
    void setEmpfaenger(const std::string& empfaenger) override { empfaenger_ = empfaenger; }
    void setEmpfaengerId(const std::string& id) override { empfaengerId_ = id; }

private:
    std::string xmlDaten_;
    bool drucken_;
    std::string_view datenTeil_;
    std::unique_ptr<INutzdaten> nutzdaten_;  // the plug-in's object, to be gone before it is unloaded
    std::string empfaenger_;
    std::string empfaengerId_;
};

/// Writes the fields of each block as lines of text. A real host renders the template instead, and creates
/// the print classes that it names through the allocators that the plug-in registers.
class Druckservice : public IDruckService, private IDruckklassenRegistrierung {
public:
    int drucke(IVorgang&, const IPrintDaten& daten, const std::string&, bool, int) override {
        std::ofstream datei(daten.getDateiname(), std::ios::binary);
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
        datei.close();
        return datei ? kOk : kPdfNichtSchreibbar;
    }

    IDruckklassenRegistrierung& getRegistrierung() override { return *this; }

    // Their code is the plug-in's, and it registers them anew on every call.
    void loescheDruckklassen() { druckklassen_.clear(); }

private:
    void registriere(const std::string& name, alvo::print2::ObjectAllocator* allocator) override {
        druckklassen_[name].reset(allocator);
    }

    std::map<std::string, std::unique_ptr<alvo::print2::ObjectAllocator>> druckklassen_;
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
int verarbeite(void* bibliothek, std::string xmlDaten, const std::optional<std::string>& druckVerzeichnis) {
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
    Vorgang vorgang(std::move(xmlDaten), druckVerzeichnis.has_value());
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

}  // namespace

int main(int argc, char** argv) {
    const bool drucken = argc == 5 && std::string_view(argv[3]) == "--print";
    if (argc != 3 && !drucken) {
        return fehlschlag("usage: example-host PLUGIN.so FILE [--print DIR]");
    }
    std::optional<std::string> xmlDaten = leseDatei(argv[2]);
    if (!xmlDaten) {
        return fehlschlag(std::string("cannot read ") + argv[2]);
    }
    // Before loading: the plug-in asks for its logger once, on its first line, and may write one as it
    // starts.
    installiereFactories();

    // The loader would look for a name without a slash in the system's folders.
    const std::string plugin = argv[1];
    void* bibliothek = dlopen((plugin.find('/') == std::string::npos ? "./" + plugin : plugin).c_str(),
                              RTLD_NOW | RTLD_LOCAL);
    if (bibliothek == nullptr) {
        return fehlschlag(dlerror());
    }
    int status = kAbgelehnt;
    try {
        std::optional<std::string> druckVerzeichnis;
        if (drucken) {
            druckVerzeichnis = argv[4];
        }
        status = verarbeite(bibliothek, std::move(*xmlDaten), druckVerzeichnis);
    } catch (const std::exception& fehler) {
        // Caught here, so that the exception is gone too before dlclose: its code is the library's.
        std::cerr << "example-host: the plug-in failed: " << fehler.what() << '\n';
    }
    dlclose(bibliothek);
    return status;
}
