#include "host/reference/Stammdaten.h"

#include <algorithm>

#include "comp/base/Ascii.h"
#include "comp/base/Concat.h"
#include "host/api/IFinanzamtsdaten.h"

namespace alvo::host {

namespace {

using namespace plugin2::iface;

constexpr int kErfolg = 0;
constexpr int kUnbekannt = 1;

// A tax number is the tax office, a zero, district and distinguishing number, and the check digit.
constexpr std::size_t kSteuernummerStellen = 13;
constexpr std::size_t kFinanzamtStellen = 4;

class SteuernummerFormat : public ISteuernummerFormat {
public:
    explicit SteuernummerFormat(const Landesform& form) : form_(form) {}

    std::uint32_t getZahl1() const override { return form_.bezirkStellen; }
    std::uint32_t getZahl2() const override { return form_.finanzamtStellen; }
    std::uint32_t getZahl3() const override { return 0; }
    std::uint32_t getZahl4() const override { return form_.nummerStellen; }
    std::string getText1() const override { return form_.vorFinanzamt; }
    std::string getText2() const override { return form_.vorBezirk; }
    std::string getText3() const override { return form_.vorNummer; }
    std::string getText4() const override { return form_.vorPruefziffer; }

private:
    const Landesform& form_;
};

class Pruefziffernverfahren : public IPruefziffernverfahren {
public:
    explicit Pruefziffernverfahren(const Pruefverfahren& verfahren) : verfahren_(verfahren) {}

    std::string getName() const override { return verfahren_.name; }
    std::vector<int> getFaktoren() const override { return verfahren_.faktoren; }
    std::vector<int> getSummanden() const override { return verfahren_.summanden; }

private:
    const Pruefverfahren& verfahren_;
};

bool bestehtAusZiffern(const std::string& text, std::size_t stellen) {
    return text.size() == stellen && std::ranges::all_of(text, ascii::isDigit);
}

bool giltFuer(const Ausnahme& ausnahme, int finanzamt, int bezirk) {
    const auto enthaelt = [bezirk](const std::pair<int, int>& bereich) {
        return bezirk >= bereich.first && bezirk <= bereich.second;
    };
    return std::ranges::count(ausnahme.finanzaemter, finanzamt) > 0 &&
           (ausnahme.bezirke.empty() || std::ranges::any_of(ausnahme.bezirke, enthaelt));
}

}  // namespace

int Stammdaten::konvertiereSteuernummer(const std::string& steuernummer, std::string& landesform) const {
    if (!bestehtAusZiffern(steuernummer, kSteuernummerStellen) || steuernummer[kFinanzamtStellen] != '0') {
        return kUnbekannt;
    }
    const Land* land = findeLand(std::stoi(steuernummer.substr(0, 2)));
    if (land == nullptr) {
        return kUnbekannt;
    }
    const Landesform& form = land->form;
    const std::string finanzamt =
        steuernummer.substr(kFinanzamtStellen - form.finanzamtStellen, form.finanzamtStellen);
    const std::string bezirk = steuernummer.substr(kFinanzamtStellen + 1, form.bezirkStellen);
    const std::string nummer =
        steuernummer.substr(kFinanzamtStellen + 1 + form.bezirkStellen, form.nummerStellen);
    landesform = concat(form.vorFinanzamt, finanzamt, form.vorBezirk, bezirk, form.vorNummer, nummer,
                        form.vorPruefziffer, steuernummer.back());
    return kErfolg;
}

int Stammdaten::getFinanzamtsdaten(const std::string& finanzamt, IFinanzamtsdaten& daten,
                                   int /*optionen*/) const {
    const auto name = inhalt_.finanzamtsnamen.find(finanzamt);
    const bool hatNamen = name != inhalt_.finanzamtsnamen.end();
    if (!hatNamen && !(bestehtAusZiffern(finanzamt, kFinanzamtStellen) &&
                       istBundesfinanzamtsnummerBekannt(std::stoi(finanzamt)))) {
        return kUnbekannt;
    }
    daten.setFinanzamtsnummer(finanzamt);
    daten.setName1(hatNamen ? name->second : finanzamt);
    return kErfolg;
}

bool Stammdaten::istBundesfinanzamtsnummerBekannt(int finanzamt) const {
    return findeLand(finanzamt / 100) != nullptr &&
           (!inhalt_.bekannteFinanzaemter || inhalt_.bekannteFinanzaemter->contains(finanzamt));
}

std::string Stammdaten::getLandesEmpfaenger(int land) const {
    const Land* gefunden = findeLand(land);
    return gefunden != nullptr ? gefunden->empfaenger : "";
}

ISteuernummerFormat* Stammdaten::getFormatierung(int land) const {
    const Land* gefunden = findeLand(land);
    return gefunden != nullptr ? new SteuernummerFormat(gefunden->form) : nullptr;
}

IPruefziffernverfahren* Stammdaten::getPruefziffernverfahren(int land, int finanzamt, int bezirk) const {
    const Land* gefunden = findeLand(land);
    if (gefunden == nullptr) {
        return nullptr;
    }
    for (const Ausnahme& ausnahme : gefunden->ausnahmen) {
        if (giltFuer(ausnahme, finanzamt, bezirk)) {
            return new Pruefziffernverfahren(ausnahme.verfahren);
        }
    }
    return new Pruefziffernverfahren(gefunden->verfahren);
}

std::vector<std::pair<std::string, std::string>> Stammdaten::getNegativmuster(int land) const {
    const Land* gefunden = findeLand(land);
    return gefunden != nullptr ? gefunden->negativmuster : decltype(Land::negativmuster)();
}

bool Stammdaten::istLaenderkuerzelBekannt(const std::string& kuerzel) const {
    return inhalt_.laenderkuerzel.contains(kuerzel);
}

const Land* Stammdaten::findeLand(int land) const {
    const auto eintrag = inhalt_.laender.find(land);
    return eintrag != inhalt_.laender.end() ? &eintrag->second : nullptr;
}

}  // namespace alvo::host
