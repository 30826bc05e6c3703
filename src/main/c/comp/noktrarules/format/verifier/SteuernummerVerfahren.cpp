/*
 * Tests the check digit of a 13-digit tax number by the procedure that the master data name.
 * `erfuelltVerfahren` picks the procedure by its name and passes on the first twelve digits'
 * factors, and for one procedure also summands. The lengths of these lists are checked once on the
 * way in, so the loops can index them without further tests.
 */
#include "comp/noktrarules/format/verifier/SteuernummerVerfahren.h"

#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/api/IDefdatenSteuernummer.h"
#include "comp/noktrarules/format/verifier/Pruefziffern.h"
#include "comp/noktrarules/values/basic/Ziffern.h"

namespace noktrarules_27_0 {

namespace {

// Also the index of the check digit, which follows these digits.
constexpr std::size_t kStellen = 12;

/// One number for each digit before the check digit.
using JeStelle = std::span<const int, kStellen>;

// The result is a view into `zahlen`, not a copy, so the vector must outlive it.
JeStelle jeStelle(const std::vector<int>& zahlen, std::string_view bezeichnung) {
    if (zahlen.size() != kStellen) {
        throw std::runtime_error(alvo::concat("Der Array mit den im Prüfziffernverfahren notwendigen "_l9,
                                              bezeichnung, " hat nicht die erwartete Länge 12."_l9));
    }
    return JeStelle(zahlen);
}

/// The digit sum, taken until one digit is left.
std::int64_t einstelligeQuersumme(std::int64_t zahl) {
    // Gives the repeated digit sum without a loop: 38 yields 1 + 37 % 9 = 2, just as 3 + 8 = 11
    // and 1 + 1 = 2.
    return zahl == 0 ? 0 : 1 + (zahl - 1) % 9;
}

// With the remainder 1 no check digit fits: such numbers are not issued.
bool pruefe11erVerfahren(std::string_view wert, int pruefziffer, JeStelle faktoren) {
    return pruefziffer == elferErgaenzung(gewichteteSumme(wert, faktoren));
}

// Here the remainder itself is the check digit: the sum 24 demands 2, where `pruefe11erVerfahren`
// demands 9. The remainder 10 fits no digit.
bool pruefe11erVerfahrenNRW(std::string_view wert, int pruefziffer, JeStelle faktoren) {
    return pruefziffer == elferRest(gewichteteSumme(wert, faktoren));
}

bool pruefe2erVerfahren(std::string_view wert, int pruefziffer, JeStelle faktoren, JeStelle summanden) {
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < kStellen; ++i) {
        // Digit 7 with summand 9 and factor 4 gives 16, of which 6 is kept, then 24 and finally 6.
        summe += einstelligeQuersumme((std::int64_t{summanden[i]} + ziffernWert(wert[i])) % 10 * faktoren[i]);
    }
    return pruefziffer == zehnerErgaenzung(summe);
}

bool pruefeModifiziertes11erVerfahren(std::string_view wert, int pruefziffer, JeStelle faktoren) {
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < kStellen; ++i) {
        const std::int64_t produkt = std::int64_t{faktoren[i]} * ziffernWert(wert[i]);
        // A product of 10 or more counts as its last digit plus 1, so 14 adds 5.
        summe += produkt < 10 ? produkt : produkt % 10 + 1;
    }
    return pruefziffer == zehnerErgaenzung(summe);
}

}  // namespace

bool erfuelltVerfahren(std::string_view steuernummer, const IPruefziffernverfahrenDefinition& verfahren) {
    // Read before the name is looked at, so a wrong number of factors throws even for an unknown
    // procedure.
    const JeStelle faktoren = jeStelle(verfahren.getFaktoren(), "Faktoren");
    const int pruefziffer = ziffernWert(steuernummer[kStellen]);
    const std::string_view name = verfahren.getName();
    if (name == "11er-Verfahren") {
        return pruefe11erVerfahren(steuernummer, pruefziffer, faktoren);
    }
    if (name == "2er-Verfahren") {
        // Summands are fetched for this procedure alone; the others do not care how many there
        // are.
        return pruefe2erVerfahren(steuernummer, pruefziffer, faktoren,
                                  jeStelle(verfahren.getSummanden(), "Summanden"));
    }
    if (name == "modifiziertes 11er-Verfahren") {
        return pruefeModifiziertes11erVerfahren(steuernummer, pruefziffer, faktoren);
    }
    return name == "11er-Verfahren-NRW" && pruefe11erVerfahrenNRW(steuernummer, pruefziffer, faktoren);
}

}  // namespace noktrarules_27_0
