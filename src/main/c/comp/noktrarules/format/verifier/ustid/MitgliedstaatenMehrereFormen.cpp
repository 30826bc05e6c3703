// The states with several forms of number, as for companies and for persons.

#include "comp/base/Concat.h"
#include "comp/noktrarules/format/verifier/Pruefziffern.h"
#include "comp/noktrarules/format/verifier/ustid/Mitgliedstaaten.h"
#include "comp/noktrarules/values/basic/Kalender.h"
#include "comp/noktrarules/values/basic/Ziffern.h"

namespace noktrarules_27_0 {

namespace {

constexpr bool liegtIn(int zahl, int von, int bis) {
    return zahl >= von && zahl <= bis;
}

int zweiZiffern(std::string_view nummer, std::size_t position) {
    return zahlenWert(nummer.substr(position, 2));
}

/// The check digit is the remainder by 11. Only where that is 10 do the second weights decide.
bool erfuelltMitErsatz(std::string_view nummer, std::initializer_list<int> gewichte,
                       std::initializer_list<int> ersatz) {
    const int rest = elferRest(gewichteteSumme(nummer.substr(0, nummer.size() - 1), gewichte));
    return rest == 10 ? pruefzifferStimmt(nummer, ersatz, zehnAlsNull<elferRest>)
                      : rest == ziffernWert(nummer.back());
}

bool istBulgarischePerson(std::string_view nummer) {
    const int monat = zweiZiffern(nummer, 2);  // 20 or 40 are added to tell the century.
    return monat < 60 &&
           UstIdNrValidatorBase::istGeburtstag(zweiZiffern(nummer, 4), monat % 20, zweiZiffern(nummer, 0)) &&
           pruefzifferStimmt(nummer, {2, 4, 8, 5, 10, 9, 7, 3, 6}, zehnAlsNull<elferRest>);
}

bool beginntMitTschechischemGeburtstag(std::string_view nummer) {
    const int monat = zweiZiffern(nummer, 2);  // 50 are added for women.
    return UstIdNrValidatorBase::istGeburtstag(zweiZiffern(nummer, 4), monat % 50, zweiZiffern(nummer, 0));
}

int tschechischeFirmenziffer(std::int64_t summe) {
    return (11 - elferRest(summe)) % 10;
}

int tschechischeSonderziffer(std::int64_t summe) {
    return (8 + elferRest(summe)) % 10;
}

/// The eight characters before a Spanish person's check letter as digits; empty for a company.
std::string spanischePersonennummer(std::string_view nummer) {
    const char art = nummer[0];
    const char ziffer = istEinesVon(art, "KLMX") ? '0' : art == 'Y' ? '1' : art == 'Z' ? '2' : art;
    return alvo::ascii::isDigit(ziffer) ? alvo::concat(ziffer, nummer.substr(1, 7)) : "";
}

bool erfuelltFranzoesischenBuchstabenschluessel(std::string_view schluessel, std::string_view siren) {
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    const std::size_t erster = kAlphabet.find(schluessel[0]);
    const std::size_t zweiter = kAlphabet.find(schluessel[1]);
    if (erster == std::string_view::npos || zweiter == std::string_view::npos) {
        return false;
    }
    const std::size_t wert = erster < 10 ? 24 * erster + zweiter - 10 : 34 * erster + zweiter - 100;
    return wert % 11 == (zahlenWert(siren) + wert / 11 + 1) % 11;
}

bool istBritischeStandardnummer(std::string_view nummer) {
    const std::int64_t summe = gewichteteSumme(nummer, {8, 7, 6, 5, 4, 3, 2, 10, 1});
    const int stamm = zahlenWert(nummer.substr(0, 7));
    if (summe % 97 == 0) {
        return summe != 0 && !liegtIn(stamm, 100'000, 999'999) && !liegtIn(stamm, 9'490'001, 9'700'000) &&
               !liegtIn(stamm, 9'990'001, 9'999'999);
    }
    return (summe + 55) % 97 == 0 && !liegtIn(stamm, 1, 1'000'000);
}

bool erfuelltIrischenPruefbuchstaben(std::string_view ziffern, char pruefbuchstabe, int zuschlag = 0) {
    constexpr std::string_view kBuchstaben = "WABCDEFGHIJKLMNOPQRSTUV";
    return istZiffernfolge(ziffern) &&
           pruefbuchstabe == kBuchstaben[(gewichteteSumme(ziffern, {8, 7, 6, 5, 4, 3, 2}) + zuschlag) % 23];
}

int lettischeFirmenziffer(std::int64_t summe) {
    return (14 - elferRest(summe)) % 11;
}

}  // namespace

bool BulgarienValidator::istGueltig(std::string_view nummer) const {
    if (istZiffernfolge(nummer, 9)) {
        return erfuelltMitErsatz(nummer, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9, 10});
    }
    return istZiffernfolge(nummer, 10) &&
           (istBulgarischePerson(nummer) ||
            pruefzifferStimmt(nummer, {21, 19, 17, 13, 11, 9, 7, 3, 1}, zehnerRest) ||  // Foreigners
            pruefzifferStimmt(nummer, {4, 3, 2, 7, 6, 5, 4, 3, 2}, elferErgaenzung));   // All others
}

bool TschechienValidator::istGueltig(std::string_view nummer) const {
    constexpr int kErstesJahrMitPruefziffer = 54;
    if (istZiffernfolge(nummer, 8)) {
        return nummer[0] != '9' && pruefzifferStimmt(nummer, {8, 7, 6, 5, 4, 3, 2}, tschechischeFirmenziffer);
    }
    if (passtZurMaske(nummer, "6########")) {
        return pruefzifferStimmt(nummer.substr(1), {8, 7, 6, 5, 4, 3, 2}, tschechischeSonderziffer);
    }
    if (istZiffernfolge(nummer, 9)) {
        return zweiZiffern(nummer, 0) < kErstesJahrMitPruefziffer &&
               beginntMitTschechischemGeburtstag(nummer);
    }
    if (istZiffernfolge(nummer, 10)) {
        const int jahr = zweiZiffern(nummer, 0);
        return (jahr >= kErstesJahrMitPruefziffer || jahr <= aktuellesJahr() % 100) &&
               beginntMitTschechischemGeburtstag(nummer) && divisionsRest(nummer, 11) == 0;
    }
    return false;
}

bool SpanienValidator::istGueltig(std::string_view nummer) const {
    constexpr std::string_view kPersonenBuchstaben = "TRWAGMYFPDXBNJZSQVHLCKE";
    constexpr std::string_view kFirmenBuchstaben = "JABCDEFGHI";
    if (nummer.size() != 9 || !istZiffernfolge(nummer.substr(1, 7))) {
        return false;
    }
    if (const std::string person = spanischePersonennummer(nummer); !person.empty()) {
        return nummer[8] == kPersonenBuchstaben[divisionsRest(person, 23)];
    }
    const int pruefziffer = luhnPruefziffer(nummer.substr(1, 7));
    return (istEinesVon(nummer[0], "ABCDEFGHNPQRSW") && nummer[8] == kFirmenBuchstaben[pruefziffer]) ||
           (istEinesVon(nummer[0], "ABCDEFGHJUV") && nummer[8] == '0' + pruefziffer);
}

bool FrankreichValidator::istGueltig(std::string_view nummer) const {
    if (nummer.size() != 11 || !istZiffernfolge(nummer.substr(2))) {
        return false;
    }
    const std::string_view schluessel = nummer.substr(0, 2);
    const std::string_view siren = nummer.substr(2);
    return istZiffernfolge(schluessel)
               ? zahlenWert(schluessel) == divisionsRest(alvo::concat(siren, "12"), 97)
               : erfuelltFranzoesischenBuchstabenschluessel(schluessel, siren);
}

bool BritannienValidator::istGueltig(std::string_view nummer) const {
    if (passtZurMaske(nummer, "GD###")) {  // Government departments
        return zahlenWert(nummer.substr(2)) < 500;
    }
    if (passtZurMaske(nummer, "HA###")) {  // Health authorities
        return zahlenWert(nummer.substr(2)) >= 500;
    }
    const bool mitFiliale = istZiffernfolge(nummer, 12) && !nummer.ends_with("000");
    return (mitFiliale || istZiffernfolge(nummer, 9)) && istBritischeStandardnummer(nummer.substr(0, 9));
}

bool IrlandValidator::istGueltig(std::string_view nummer) const {
    if (nummer.size() == 9) {
        return istEinesVon(nummer[8], "ABCDEFGHI") &&
               erfuelltIrischenPruefbuchstaben(nummer.substr(0, 7), nummer[7], 9 * (nummer[8] - 'A' + 1));
    }
    if (nummer.size() != 8) {
        return false;
    }
    if (alvo::ascii::isLetter(nummer[1])) {  // The old form
        return erfuelltIrischenPruefbuchstaben(alvo::concat('0', nummer.substr(2, 5), nummer[0]), nummer[7]);
    }
    return erfuelltIrischenPruefbuchstaben(nummer.substr(0, 7), nummer[7]);
}

bool LitauenValidator::istGueltig(std::string_view nummer) const {
    return (passtZurMaske(nummer, "#######1#") || passtZurMaske(nummer, "##########1#")) &&
           erfuelltMitErsatz(nummer, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4});
}

bool LettlandValidator::istGueltig(std::string_view nummer) const {
    // A person's number starts with the date of birth and has no check digit.
    return istZiffernfolge(nummer, 11) &&
           (pruefzifferStimmt(nummer, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}, lettischeFirmenziffer) ||
            istGeburtstag(zweiZiffern(nummer, 0), zweiZiffern(nummer, 2), zweiZiffern(nummer, 4)));
}

}  // namespace noktrarules_27_0
