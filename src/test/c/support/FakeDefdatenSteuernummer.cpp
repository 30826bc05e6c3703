/*
 * Derives the tax number rules of a Land from one table row: the layout from its pattern, the
 * check digit method from its letter, and the forbidden numbers from that same letter. Lookups go
 * through `getLand`, which throws for an unknown Land, except in
 * `istBundesfinanzamtsnummerBekannt`, which answers false. A value set in one of the optional
 * members is returned before the table is consulted, so it holds even for an unknown Land. Results
 * are references to static data or to members of the fake.
 */
#include "support/FakeDefdatenSteuernummer.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string_view>

namespace support {

using namespace noktrarules_27_0;

namespace {

struct Land {
    int nummer;
    const char* empfaenger;
    std::string_view form;  ///< F tax office, B district, U distinguishing number, P check digit.
    // Key into the methods of `getPruefziffernverfahren`; `getNegativmuster` also chooses by it.
    // For Land 11 the first use is replaced by `berlinerVerfahren`, the second is not.
    char verfahren;
};

constexpr Land kLaender[] = {
    {10, "SL", "0FF/BBB/UUUUP", 'S'}, {11, "BE", "FF/BBB/UUUUP", 'N'},  {21, "SH", "FF/BBB/UUUUP", 'Z'},
    {22, "HH", "FF/BBB/UUUUP", 'H'},  {23, "NI", "FF/BBB/UUUUP", 'N'},  {24, "HB", "FF BBB UUUUP", 'H'},
    {26, "HE", "0FF BBB UUUUP", 'Z'}, {27, "RP", "FF/BBB/UUUUP", 'R'},  {28, "BW", "FFBBB/UUUUP", 'Z'},
    {30, "BB", "0FF/BBB/UUUUP", 'S'}, {31, "ST", "1FF/BBB/UUUUP", 'S'}, {32, "SN", "2FF/BBB/UUUUP", 'S'},
    {40, "MV", "0FF/BBB/UUUUP", 'S'}, {41, "TH", "1FF/BBB/UUUUP", 'S'}, {51, "NW", "FFF/BBBB/UUUP", 'W'},
    {52, "NW", "FFF/BBBB/UUUP", 'W'}, {53, "NW", "FFF/BBBB/UUUP", 'W'}, {91, "BY", "FFF/BBB/UUUUP", 'S'},
    {92, "BY", "FFF/BBB/UUUUP", 'S'},
};

const Land* findeLand(int nummer) {
    const Land* land = std::ranges::find(kLaender, nummer, &Land::nummer);
    return land != std::end(kLaender) ? land : nullptr;
}

const Land& getLand(int nummer) {
    const Land* land = findeLand(nummer);
    return land != nullptr ? *land : throw std::runtime_error("unknown Land " + std::to_string(nummer));
}

// In Berlin the factors depend on office and district. For 1121081508150 the office is 1121 and
// the district 815, outside 201 to 693, which gives 'A'.
char berlinerVerfahren(int finanzamt, int bezirk) {
    const auto in = [&](int von, int bis) { return bezirk >= von && bezirk <= bis; };
    if (std::set{1113, 1114, 1117, 1120, 1121, 1123, 1124, 1125}.contains(finanzamt)) {
        return in(201, 693) ? 'N' : 'A';
    }
    if (finanzamt == 1116) {
        return in(1, 29) || in(201, 693) || in(875, 899) ? 'N' : 'A';
    }
    if (finanzamt == 1119) {
        return in(201, 639) || bezirk == 680 || bezirk == 684 ? 'N' : 'A';
    }
    return std::set{1127, 1129, 1130}.contains(finanzamt) ? 'A' : 'N';
}

}  // namespace

const IFormatierung& FakeDefdatenSteuernummer::getFormatierung(int land) const {
    if (formatierung) {
        return *formatierung;
    }
    // Starts from an empty format, as the loop below counts up and appends. This also overwrites
    // what an earlier call returned.
    Formatierung& format = letzteFormatierung_ = {};
    // Same order as the letters in "FBU", since the position found there is the index here.
    std::uint32_t* const stellen[] = {&format.finanzamtStellen, &format.bezirkStellen, &format.nummerStellen};
    std::size_t text = 0;
    for (const char zeichen : getLand(land).form) {
        // A group letter adds a digit to its group and moves on to the text after it; other
        // characters except P go into the current text. "2FF/BBB/UUUUP" gives 2, 3 and 4 digits
        // with the texts "2", "/", "/" and "". In "FFBBB/UUUUP" the text between office and
        // district stays empty.
        if (const std::size_t gruppe = std::string_view("FBU").find(zeichen);
            gruppe != std::string_view::npos) {
            ++*stellen[gruppe];
            text = gruppe + 1;
        } else if (zeichen != 'P') {
            format.texte[text] += zeichen;
        }
    }
    return format;
}

bool FakeDefdatenSteuernummer::istBundesfinanzamtsnummerBekannt(int finanzamt) const {
    return findeLand(finanzamt / 100) != nullptr;
}

const IPruefziffernverfahrenDefinition& FakeDefdatenSteuernummer::getPruefziffernverfahren(int land,
                                                                                           int finanzamt,
                                                                                           int bezirk) const {
    // Each set has twelve factors, with 0 for the fifth digit. Only 'Z' has addends as well.
    static const std::map<char, Verfahren> kVerfahren{
        {'S', {"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}}},
        {'H', {"11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}}},
        {'N', {"11er-Verfahren", {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}}},
        {'A', {"11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2}}},
        {'W', {"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}}},
        {'R', {"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}}},
        {'Z',
         {"2er-Verfahren",
          {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2},
          {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}}},
    };
    if (verfahren) {
        return *verfahren;
    }
    return kVerfahren.at(land == 11 ? berlinerVerfahren(finanzamt, bezirk) : getLand(land).verfahren);
}

const IFinanzamtAdresse& FakeDefdatenSteuernummer::getFinanzamtAdresse(int finanzamt) const {
    letzteAdresse_.name = "Finanzamt " + std::to_string(finanzamt);
    return letzteAdresse_;
}

std::string FakeDefdatenSteuernummer::getLandesEmpfaenger(int land) const {
    return getLand(land).empfaenger;
}

const IDefdatenSteuernummer::Negativmuster& FakeDefdatenSteuernummer::getNegativmuster(int land) const {
    static const Negativmuster kVierstellig{{"[0-9]{5}099[89][0-9]{4}", "Bezirk 998 oder 999"}};
    static const Negativmuster kDreistellig{{"[0-9]{5}99[89][0-9]{5}", "Bezirk 998 oder 999"}};
    // Copies the entry of `kDreistellig`, which therefore has to be defined before it. A 0 in the
    // sixth place means a three-digit district below 100.
    static const Negativmuster kAbHundert{kDreistellig.front(), {"[0-9]{5}0[0-9]{7}", "Bezirk unter 100"}};
    if (negativmuster) {
        return *negativmuster;
    }
    const char art = getLand(land).verfahren;
    // 'W' marks the Länder numbers with four-digit districts, where 998 is written 0998. The rows
    // with 'S' also rule out districts below 100.
    return art == 'W' ? kVierstellig : art == 'S' ? kAbHundert : kDreistellig;
}

}  // namespace support
