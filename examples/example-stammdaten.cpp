/*
 * Answers questions about German tax numbers from fixed tables: which Land an office belongs to,
 * how that Land writes a number, which check-digit procedure applies and which districts are not
 * given out. The Land's number, the first two digits of a tax number or of an office's number,
 * picks a row through `findeLand`, and the answers are built from that row; Berlin alone also
 * looks at office and district. An unknown Land yields false, an empty result, null or "not
 * found", depending on the query. The tables are constant and nothing is remembered between calls,
 * so the queries can come in any order.
 */
#include "example-stammdaten.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "host/api/IFinanzamtsdaten.h"

namespace example {

using namespace alvo::plugin2::iface;

namespace {

// The answers of the master data's queries.
constexpr int kGefunden = 0;
constexpr int kNichtGefunden = 1;

// A tax number is FFFF0BBBUUUUP (tax office, district, distinguishing number, check digit), and its first two
// digits are the Land.

struct Verfahren {
    const char* name;
    // One factor for each digit before the check digit. The fifth is 0 in every table, as that
    // digit is the fixed 0.
    std::array<int, 12> faktoren;
    std::optional<std::array<int, 12>> summanden;  ///< The "2er-Verfahren" alone has them.
};

// S differs from H only in the second factor, the 5, which brings in the second digit of the Land.
constexpr Verfahren kS{"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {}};
constexpr Verfahren kH{"11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {}};
constexpr Verfahren kN{"11er-Verfahren", {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}, {}};
// Here the first five factors are 0, so the tax office has no influence on the check digit.
constexpr Verfahren kA{"11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2}, {}};
constexpr Verfahren kW{"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}, {}};
constexpr Verfahren kR{"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}, {}};
// Each factor other than 0 is 2 to the power of its summand: 512 goes with 9, 2 with 1.
constexpr Verfahren kZ{
    "2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, {{0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}}};

// A Land may have several numbers and so several rows: 51 to 53 all lead to "NW", 91 and 92 to
// "BY".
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
    // Offices, then the inclusive ranges of districts that keep N.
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
            // Office 1116 uses N for district 15 and A for district 100. Without ranges `any_of`
            // is false, so 1127 always gets A.
            return std::ranges::any_of(bezirkeMitN, enthaelt) ? kN : kA;
        }
    }
    return kN;
}

// The pointer leads into the constant table and stays valid; null means that there is no such
// Land.
const Land* findeLand(int nummer) {
    const auto* land = std::ranges::find(kLaender, nummer, &Land::nummer);
    return land != std::end(kLaender) ? land : nullptr;
}

/// A Land's form taken apart: the texts before tax office (F), district (B), distinguishing number (U) and
/// check digit (P), and how many digits of each it writes.
class Landesform : public ISteuernummerFormat {
public:
    // The form must hold all four letters in the order F, B, U, P. "0FF/BBB/UUUUP" gives the texts
    // "0", "/", "/" and "" and the digit counts 2, 3, 4 and 1.
    explicit Landesform(std::string_view form) {
        std::size_t position = 0;
        for (std::size_t teil = 0; teil < texte_.size(); ++teil) {
            const char buchstabe = "FBUP"[teil];
            const std::size_t beginn = form.find(buchstabe, position);
            texte_[teil] = form.substr(position, beginn - position);
            // After the P nothing follows and the search gives `npos`; capped at the form's
            // length, the count comes out as 1.
            position = std::min(form.find_first_not_of(buchstabe, beginn), form.size());
            stellen_[teil] = static_cast<std::uint32_t>(position - beginn);
        }
    }

    // The numbers do not follow the order of the texts: Zahl1 is the district and Zahl2 the tax
    // office, while Text1 stands before the office and Text2 before the district.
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
    // A reference is enough, since the procedures are constants that last as long as the program.
    const Verfahren& verfahren_;
};

// Makes sure that `std::stoi` in the callers sees digits only and cannot throw.
bool sindZiffern(std::string_view text, std::size_t stellen) {
    return text.size() == stellen && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool Stammdaten::istBundesfinanzamtsnummerBekannt(int finanzamt) const {
    // An office number has four digits, the Land in front: 9116 / 100 is 91.
    return findeLand(finanzamt / 100) != nullptr;
}

std::string Stammdaten::getLandesEmpfaenger(int land) const {
    const Land* gefunden = findeLand(land);
    return gefunden != nullptr ? gefunden->empfaenger : "";
}

ISteuernummerFormat* Stammdaten::getFormatierung(int land) const {
    const Land* gefunden = findeLand(land);
    // A new object on each call, which is not kept here.
    return gefunden != nullptr ? new Landesform(gefunden->form) : nullptr;
}

IPruefziffernverfahren* Stammdaten::getPruefziffernverfahren(int land, int finanzamt, int bezirk) const {
    const Land* gefunden = findeLand(land);
    if (gefunden == nullptr) {
        return nullptr;
    }
    return new Pruefziffernverfahren(land == kBerlin ? berlinerVerfahren(finanzamt, bezirk)
                                                     : gefunden->verfahren);
}

// Districts that are not given out. A pattern sees the whole tax number; "." is any digit.
std::vector<std::pair<std::string, std::string>> Stammdaten::getNegativmuster(int land) const {
    const Land* gefunden = findeLand(land);
    if (gefunden == nullptr) {
        return {};
    }
    std::vector<std::string> bezirke = {"998", "999"};
    if (gefunden->ohneBezirkeUnter100) {
        bezirke.push_back("..");
    }
    // The digits that the Land gives to a district: 4 in "NW", otherwise 3.
    const std::uint32_t stellen = Landesform(gefunden->form).getZahl1();
    std::vector<std::pair<std::string, std::string>> muster;
    for (const std::string& bezirk : bezirke) {
        // Five digits, Land, office and the 0, are skipped, then the district is padded with
        // zeros. "998" becomes ".{5}998.*", or ".{5}0998.*" with four digits; ".." becomes
        // ".{5}0...*" and so matches districts 000 to 099.
        muster.emplace_back(".{5}" + std::string(stellen - bezirk.size(), '0') + bezirk + ".*",
                            "Bezirk " + bezirk);
    }
    return muster;
}

int Stammdaten::konvertiereSteuernummer(const std::string& steuernummer, std::string& landesform) const {
    // The length and digits are checked first, so that the access to the fifth digit and `stoi`
    // are valid. On failure `landesform` stays as it was.
    const Land* land = sindZiffern(steuernummer, 13) && steuernummer[4] == '0'
                           ? findeLand(std::stoi(steuernummer.substr(0, 2)))
                           : nullptr;
    if (land == nullptr) {
        return kNichtGefunden;
    }
    const Landesform form(land->form);
    const std::uint32_t finanzamt = form.getZahl2(), bezirk = form.getZahl1(), nummer = form.getZahl4();
    // The office keeps only its last digits, as many as the form has F's; the form's first text
    // may stand in for the rest. "1010012345678" becomes "0" + "10" + "/" + "123" + "/" + "4567" +
    // "8", that is 010/123/45678. The check digit is copied, not computed.
    landesform = form.getText1() + steuernummer.substr(4 - finanzamt, finanzamt) + form.getText2() +
                 steuernummer.substr(5, bezirk) + form.getText3() + steuernummer.substr(5 + bezirk, nummer) +
                 form.getText4() + steuernummer.back();
    return kGefunden;
}

// A real host has a directory of the offices; here each goes by its number, which is also its name.
int Stammdaten::getFinanzamtsdaten(const std::string& finanzamt, IFinanzamtsdaten& daten, int) const {
    // The order matters: only a text of four digits may reach `stoi`. On failure `daten` is left
    // untouched.
    if (!sindZiffern(finanzamt, 4) || !istBundesfinanzamtsnummerBekannt(std::stoi(finanzamt))) {
        return kNichtGefunden;
    }
    daten.setFinanzamtsnummer(finanzamt);
    daten.setName1(finanzamt);
    return kGefunden;
}

// No field of this return holds a country code. A real host knows those of ISO 3166-1 alpha-2.
bool Stammdaten::istLaenderkuerzelBekannt(const std::string&) const {
    return false;
}

}  // namespace example
