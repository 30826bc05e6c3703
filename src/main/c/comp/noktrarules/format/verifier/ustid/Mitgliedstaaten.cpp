// The states with one form of number. Those with several are in MitgliedstaatenMehrereFormen.cpp.

#include "comp/noktrarules/format/verifier/ustid/Mitgliedstaaten.h"

#include "comp/noktrarules/format/verifier/Pruefziffern.h"
#include "comp/noktrarules/values/basic/Ziffern.h"

namespace noktrarules_27_0 {

namespace {

/// Whether the number is one digit for each weight and then the check digit.
bool erfuellt(std::string_view nummer, std::initializer_list<int> gewichte, PruefzifferRegel regel) {
    return istZiffernfolge(nummer, gewichte.size() + 1) && pruefzifferStimmt(nummer, gewichte, regel);
}

int slowenischePruefziffer(std::int64_t summe) {
    const int ergaenzung = 11 - elferRest(summe);
    return ergaenzung == 10 ? 0 : ergaenzung;
}

}  // namespace

bool AustriaValidator::istGueltig(std::string_view nummer) const {
    // The sum is Luhn's plus 4, and a 2 appended to the digits counts as just that.
    return passtZurMaske(nummer, "U########") &&
           luhnPruefziffer(std::string(nummer.substr(1, 7)) + '2') == ziffernWert(nummer[8]);
}

bool BelgienValidator::istGueltig(std::string_view nummer) const {
    return istZiffernfolge(nummer, 10) && nummer[0] == '0' && nummer[1] != '0' &&
           zahlenWert(nummer.substr(8)) == 97 - divisionsRest(nummer.substr(0, 8), 97);
}

bool ZypernValidator::istGueltig(std::string_view nummer) const {
    constexpr int kWertAnUngeraderStelle[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    const std::vector<int> ziffern = toZiffern(nummer.substr(0, 8));
    if (nummer.size() != 9 || ziffern.empty() || nummer.starts_with("12")) {
        return false;
    }
    int summe = 0;
    for (std::size_t i = 0; i < ziffern.size(); i += 2) {
        summe += kWertAnUngeraderStelle[ziffern[i]] + ziffern[i + 1];
    }
    return nummer[8] == 'A' + summe % 26;
}

bool DeutschlandValidator::istGueltig(std::string_view nummer) const {
    return istZiffernfolge(nummer, 9) && nummer[0] != '0' && erfuelltMod11_10(nummer);
}

bool DaenemarkValidator::istGueltig(std::string_view nummer) const {
    return !nummer.starts_with('0') && erfuellt(nummer, {2, 7, 6, 5, 4, 3, 2}, elferErgaenzung);
}

bool EstlandValidator::istGueltig(std::string_view nummer) const {
    return nummer.starts_with("10") && erfuellt(nummer, {3, 7, 1, 3, 7, 1, 3, 7}, zehnerErgaenzung);
}

bool GriechenlandValidator::istGueltig(std::string_view nummer) const {
    return erfuellt(nummer, {256, 128, 64, 32, 16, 8, 4, 2}, zehnAlsNull<elferRest>);
}

bool FinnlandValidator::istGueltig(std::string_view nummer) const {
    return erfuellt(nummer, {7, 9, 10, 5, 8, 4, 2}, elferErgaenzung);
}

bool KroatienValidator::istGueltig(std::string_view nummer) const {
    return istZiffernfolge(nummer, 11) && erfuelltMod11_10(nummer);
}

bool UngarnValidator::istGueltig(std::string_view nummer) const {
    return erfuellt(nummer, {9, 7, 3, 1, 9, 7, 3}, zehnerErgaenzung);
}

bool ItalienValidator::istGueltig(std::string_view nummer) const {
    if (!istZiffernfolge(nummer, 11)) {
        return false;
    }
    const int amt = zahlenWert(nummer.substr(7, 3));
    const bool amtBekannt = (amt >= 1 && amt <= 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999;
    return amtBekannt && luhnPruefziffer(nummer.substr(0, 10)) == ziffernWert(nummer[10]);
}

bool LuxemburgValidator::istGueltig(std::string_view nummer) const {
    return istZiffernfolge(nummer, 8) &&
           zahlenWert(nummer.substr(6)) == divisionsRest(nummer.substr(0, 6), 89);
}

bool MaltaValidator::istGueltig(std::string_view nummer) const {
    return istZiffernfolge(nummer, 8) && zahlenWert(nummer.substr(0, 6)) > 100'000 &&
           zahlenWert(nummer.substr(6)) == 37 - gewichteteSumme(nummer, {3, 4, 6, 7, 8, 9}) % 37;
}

bool NiederlandeValidator::istGueltig(std::string_view nummer) const {
    return passtZurMaske(nummer, "#########B##") && !nummer.ends_with("00") &&
           erfuellt(nummer.substr(0, 9), {9, 8, 7, 6, 5, 4, 3, 2}, elferRest);
}

bool PolenValidator::istGueltig(std::string_view nummer) const {
    return erfuellt(nummer, {6, 5, 7, 2, 3, 4, 5, 6, 7}, elferRest);
}

bool PortugalValidator::istGueltig(std::string_view nummer) const {
    return erfuellt(nummer, {9, 8, 7, 6, 5, 4, 3, 2}, zehnAlsNull<elferErgaenzung>);
}

bool RumaenienValidator::istGueltig(std::string_view nummer) const {
    return nummer.size() >= 5 && nummer.size() <= 10 &&
           erfuellt(std::string(10 - nummer.size(), '0').append(nummer), {7, 5, 3, 2, 1, 7, 5, 3, 2},
                    zehnAlsNull<elferErgaenzung>);
}

bool SchwedenValidator::istGueltig(std::string_view nummer) const {
    return istZiffernfolge(nummer, 12) && nummer.ends_with("01") &&
           luhnPruefziffer(nummer.substr(0, 9)) == ziffernWert(nummer[9]);
}

bool SlowenienValidator::istGueltig(std::string_view nummer) const {
    return !nummer.starts_with('0') && erfuellt(nummer, {8, 7, 6, 5, 4, 3, 2}, slowenischePruefziffer);
}

bool SlowakeiValidator::istGueltig(std::string_view nummer) const {
    return istZiffernfolge(nummer, 10) && nummer[0] != '0' && istEinesVon(nummer[2], "234789") &&
           divisionsRest(nummer, 11) == 0;
}

}  // namespace noktrarules_27_0
