/*
 * Answers questions about tax numbers and tax offices from a table of two Länder and the map
 * `finanzaemter`. Nearly all answers start at `findLand`, which takes the first two digits of a
 * federal number; an unknown Land leads to an error code, false, an empty value or a null pointer,
 * not to an exception. The format and check digit objects refer to the static table entries, so
 * they stay valid without the fake.
 */
#include "support/FakeDefdaten.h"

#include "host/api/IFinanzamtsdaten.h"

namespace support {

namespace {

using namespace alvo::plugin2::iface;

struct Land {
    std::string kuerzel;
    std::uint32_t finanzamtStellen;
    std::vector<int> faktoren;
};

const Land* findLand(int nummer) {
    static const Land bayern{"BY", 3, {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
    // There are twelve factors, one for each digit before the check digit. For 2324081508151 the
    // products add up to 186, which leaves 10 when divided by 11, and 11 - 10 is the final 1.
    static const Land niedersachsen{"NI", 2, {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}};
    if (nummer == 91 || nummer == 92) {
        return &bayern;
    }
    return nummer == 23 ? &niedersachsen : nullptr;
}

// Only the length of the tax office part depends on the Land: three digits for Bayern, two for
// Niedersachsen.
class Format final : public ISteuernummerFormat {
public:
    explicit Format(const Land& land) : land_(land) {}

    std::uint32_t getZahl1() const override { return 3; }
    std::uint32_t getZahl2() const override { return land_.finanzamtStellen; }
    std::uint32_t getZahl3() const override { return 1; }
    std::uint32_t getZahl4() const override { return 4; }
    std::string getText1() const override { return ""; }
    std::string getText2() const override { return "/"; }
    std::string getText3() const override { return "/"; }
    std::string getText4() const override { return ""; }

private:
    const Land& land_;
};

class Verfahren final : public IPruefziffernverfahren {
public:
    explicit Verfahren(const Land& land) : land_(land) {}

    std::string getName() const override { return "11er-Verfahren"; }
    std::vector<int> getFaktoren() const override { return land_.faktoren; }
    std::vector<int> getSummanden() const override { return {}; }

private:
    const Land& land_;
};

}  // namespace

int FakeDefdaten::konvertiereSteuernummer(const std::string& steuernummer, std::string& landesform) const {
    const bool dreizehnZiffern =
        steuernummer.size() == 13 && steuernummer.find_first_not_of("0123456789") == std::string::npos;
    // The digits are checked first, so `std::stoi` gets two digits. On failure the result is 1 and
    // `landesform` is left alone.
    const Land* land = dreizehnZiffern ? findLand(std::stoi(steuernummer.substr(0, 2))) : nullptr;
    if (land == nullptr) {
        return 1;
    }
    // Takes the last digits of the four-digit office number and skips the fifth digit:
    // 9181081508155 becomes 181/815/08155, and 2324081508151 becomes 24/815/08151.
    landesform = steuernummer.substr(4 - land->finanzamtStellen, land->finanzamtStellen) + '/' +
                 steuernummer.substr(5, 3) + '/' + steuernummer.substr(8);
    return 0;
}

int FakeDefdaten::getFinanzamtsdaten(const std::string& finanzamt, IFinanzamtsdaten& daten,
                                     int /*optionen*/) const {
    if (!finanzaemter.contains(finanzamt)) {
        return 1;
    }
    daten.setName1(finanzaemter.at(finanzamt).name1);
    daten.setName2(finanzaemter.at(finanzamt).name2);
    daten.setAdressteil1("Postfach");
    daten.setAdressteil2(finanzamt);
    daten.setAdressteil3("Musterstadt");
    return 0;
}

bool FakeDefdaten::istBundesfinanzamtsnummerBekannt(int finanzamt) const {
    // Independent of `finanzaemter`: 9199 / 100 is 91, so that office is known although it has no
    // name there.
    return findLand(finanzamt / 100) != nullptr;
}

std::string FakeDefdaten::getLandesEmpfaenger(int land) const {
    return findLand(land) != nullptr ? findLand(land)->kuerzel : "";
}

ISteuernummerFormat* FakeDefdaten::getFormatierung(int land) const {
    // Makes a new object on each call and keeps no hold on it, so deleting it is up to the caller.
    // The same goes for `getPruefziffernverfahren`.
    return findLand(land) != nullptr ? new Format(*findLand(land)) : nullptr;
}

IPruefziffernverfahren* FakeDefdaten::getPruefziffernverfahren(int land, int /*finanzamt*/,
                                                               int /*bezirk*/) const {
    return findLand(land) != nullptr ? new Verfahren(*findLand(land)) : nullptr;
}

std::vector<std::pair<std::string, std::string>> FakeDefdaten::getNegativmuster(int land) const {
    if (getLandesEmpfaenger(land) != "BY") {
        return {};
    }
    // Matches thirteen digits with 999 in places six to eight, such as 9181099908155.
    return {{"[0-9]{5}999[0-9]{5}", "Bezirk 999"}};
}

bool FakeDefdaten::istLaenderkuerzelBekannt(const std::string& kuerzel) const {
    return kuerzel == "DE" || kuerzel == "AT";
}

}  // namespace support
