/*
 * Checks three kinds of eleven-character identifiers, each by length, characters, content and
 * check digit, and returns the id of the first test that fails. The order matters: the fixed
 * positions rely on the length test, and the digit arithmetic relies on the test for digits. Two
 * of the kinds share the MOD 11,10 check, while the registration number uses a weighted sum with a
 * remainder by 11.
 */
#include "comp/noktrarules/format/verifier/KennungVerifier.h"

#include <algorithm>
#include <array>

#include "comp/noktrarules/format/verifier/Pruefziffern.h"
#include "comp/noktrarules/values/basic/Ziffern.h"

namespace noktrarules_27_0 {

namespace {

constexpr std::size_t kLaenge = 11;

/// ISO 3166-1 numeric, and the withdrawn 530 of the Netherlands Antilles.
constexpr int kLaendernummern[] = {
    4,   8,   10,  12,  16,  20,  24,  28,  31,  32,  36,  40,  44,  48,  50,  51,  52,  56,  60,  64,  68,
    70,  72,  74,  76,  84,  86,  90,  92,  96,  100, 104, 108, 112, 116, 120, 124, 132, 136, 140, 144, 148,
    152, 156, 158, 162, 166, 170, 174, 175, 178, 180, 184, 188, 191, 192, 196, 203, 204, 208, 212, 214, 218,
    222, 226, 231, 232, 233, 234, 238, 239, 242, 246, 248, 250, 254, 258, 260, 262, 266, 268, 270, 275, 276,
    288, 292, 296, 300, 304, 308, 312, 316, 320, 324, 328, 332, 334, 336, 340, 344, 348, 352, 356, 360, 364,
    368, 372, 376, 380, 384, 388, 392, 398, 400, 404, 408, 410, 414, 417, 418, 422, 426, 428, 430, 434, 438,
    440, 442, 446, 450, 454, 458, 462, 466, 470, 474, 478, 480, 484, 492, 496, 498, 499, 500, 504, 508, 512,
    516, 520, 524, 528, 530, 531, 533, 534, 535, 540, 548, 554, 558, 562, 566, 570, 574, 578, 580, 581, 583,
    584, 585, 586, 591, 598, 600, 604, 608, 612, 616, 620, 624, 626, 630, 634, 638, 642, 643, 646, 652, 654,
    659, 660, 662, 663, 666, 670, 674, 678, 682, 686, 688, 690, 694, 702, 703, 704, 705, 706, 710, 716, 724,
    728, 729, 732, 740, 744, 748, 752, 756, 760, 762, 764, 768, 772, 776, 780, 784, 788, 792, 795, 796, 798,
    800, 804, 807, 818, 826, 831, 832, 833, 834, 840, 850, 854, 858, 860, 862, 876, 882, 887, 894,
};
static_assert(std::ranges::is_sorted(kLaendernummern));

/// Whether one digit occurs two or three times and no other more than once.
bool wiederholtGenauEineZiffer(std::string_view ziffern) {
    // One counter for each digit value. The index is valid because `IdNrVerifier::pruefe` has
    // already refused anything but digits.
    std::array<int, 10> anzahl{};
    for (const char ziffer : ziffern) {
        ++anzahl[ziffernWert(ziffer)];
    }
    // 1123456789 and 1112345678 pass. 1234567890 fails because nothing repeats, 1122345678 because
    // two digits do, and 1111234567 because one occurs four times.
    return std::ranges::count_if(anzahl, [](int n) { return n > 1; }) == 1 && std::ranges::max(anzahl) <= 3;
}

// The remainder 10 is no single digit and becomes 1, so each sum has a check digit: both 12 and 21
// give 1.
int elferRestZehnAlsEins(std::int64_t summe) {
    const int rest = elferRest(summe);
    return rest == 10 ? 1 : rest;
}

}  // namespace

int IdNrVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    if (wert.size() != kLaenge) {
        return FehlerIds::kIdNrLaenge;
    }
    if (!istZiffernfolge(wert)) {
        return FehlerIds::kIdNrAufbau;
    }
    // The check digit is left out of the count, so it may repeat any of the ten digits before it.
    if (!wiederholtGenauEineZiffer(std::string_view(wert).substr(0, kLaenge - 1))) {
        return FehlerIds::kIdNrZiffernHaeufigkeit;
    }
    return erfuelltMod11_10(wert) ? FehlerIds::kGueltig : FehlerIds::kIdNrPruefziffer;
}

int VerfahrenskennungVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    if (wert.size() != kLaenge) {
        return FehlerIds::kVerfahrenskennungLaenge;
    }
    if (!istZiffernfolge(wert) || wert[0] == '0') {
        return FehlerIds::kVerfahrenskennungAufbau;
    }
    return erfuelltMod11_10(wert) ? FehlerIds::kGueltig : FehlerIds::kVerfahrenskennungPruefziffer;
}

int RegistrierungsnummerVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    if (wert.size() != kLaenge) {
        return FehlerIds::kRegistrierungsnummerLaenge;
    }
    const std::string_view ziffern = std::string_view(wert).substr(2);
    if (!wert.starts_with("EU") || !istZiffernfolge(ziffern)) {
        return FehlerIds::kRegistrierungsnummerAufbau;
    }
    // The number is compared as an integer, so "004" finds the entry 4.
    if (!std::ranges::binary_search(kLaendernummern, zahlenWert(ziffern.substr(0, 3)))) {
        return FehlerIds::kRegistrierungsnummerLand;
    }
    // There is one weight for each of the eight digits before the check digit. For EU27600000 the
    // sum is 8*2 + 7*7 + 6*6 = 101, which leaves 2, so EU276000002 passes.
    return pruefzifferStimmt(ziffern, {8, 7, 6, 5, 4, 3, 2, 1}, elferRestZehnAlsEins)
               ? FehlerIds::kGueltig
               : FehlerIds::kRegistrierungsnummerPruefziffer;
}

}  // namespace noktrarules_27_0
