/*
 * Computes weighted sums, remainders and check digits for the verifiers. Functions that compare a
 * check digit need at least one digit, as they read the last one.
 */
#include "comp/noktrarules/format/verifier/Pruefziffern.h"

#include "comp/noktrarules/values/basic/Ziffern.h"

namespace noktrarules_27_0 {

namespace {

std::string_view ohnePruefziffer(std::string_view nummer) {
    return nummer.substr(0, nummer.size() - 1);
}

}  // namespace

std::int64_t gewichteteSumme(std::string_view ziffern, std::span<const int> gewichte) {
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < std::min(ziffern.size(), gewichte.size()); ++i) {
        summe += std::int64_t{gewichte[i]} * ziffernWert(ziffern[i]);
    }
    return summe;
}

int divisionsRest(std::string_view ziffern, int teiler) {
    int rest = 0;
    for (const char ziffer : ziffern) {
        // Reducing at each step keeps the number small: "123" by 97 runs through 1, 12 and 26.
        rest = (10 * rest + ziffernWert(ziffer)) % teiler;
    }
    return rest;
}

bool pruefzifferStimmt(std::string_view nummer, std::initializer_list<int> gewichte, PruefzifferRegel regel) {
    return regel(gewichteteSumme(ohnePruefziffer(nummer), gewichte)) == ziffernWert(nummer.back());
}

bool erfuelltMod11_10(std::string_view nummer) {
    int produkt = 10;
    for (const char ziffer : ohnePruefziffer(nummer)) {
        const int summe = (produkt + ziffernWert(ziffer)) % 10;
        // Counting 0 as 10 keeps `produkt` between 1 and 10. At the end, 1 yields the check digit
        // 0.
        produkt = 2 * (summe == 0 ? 10 : summe) % 11;
    }
    return (11 - produkt) % 10 == ziffernWert(nummer.back());
}

}  // namespace noktrarules_27_0
