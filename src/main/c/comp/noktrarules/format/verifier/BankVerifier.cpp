/*
 * Checks BIC and IBAN texts and returns the id of the first test that fails. Both checks begin
 * with a pattern for the overall shape, on which the fixed positions read later depend, and then
 * look the country up in a table. An IBAN must also match the account pattern of its country and
 * pass the check digit test, which runs last. The master data play no part in either check.
 */
#include "comp/noktrarules/format/verifier/BankVerifier.h"

#include <algorithm>
#include <string_view>

#include "comp/base/Ascii.h"
#include "comp/noktrarules/format/verifier/Pruefziffern.h"
#include "comp/noktrarules/values/basic/Regex.h"

namespace noktrarules_27_0 {

namespace {

// `BICVerifier` uses a binary search, so the codes must stay in ascending order; the assertion
// below stops the build otherwise.
constexpr std::string_view kBicLaender[] = {
    "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GF",
    "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MF", "MQ",
    "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "YT",
};
static_assert(std::ranges::is_sorted(kBicLaender));

struct IbanLand {
    std::string_view kuerzel;
    std::string_view kontoMuster;  ///< Of what follows the country code and the two check digits.
};

// Searched from front to back, so the order is free. The codes are compared exactly: "de" passes
// the first pattern of `IBANVerifier::pruefe` but is not found here.
constexpr IbanLand kIbanLaender[] = {
    {"AT", "[0-9]{16}"},
    {"BE", "[0-9]{12}"},
    {"BG", "[A-Z]{4}[0-9]{6}[a-zA-Z0-9]{8}"},
    {"CH", "[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "[0-9]{8}[a-zA-Z0-9]{16}"},
    {"CZ", "[0-9]{20}"},
    {"DE", "[0-9]{18}"},
    {"DK", "[0-9]{14}"},
    {"EE", "[0-9]{16}"},
    {"ES", "[0-9]{20}"},
    {"FI", "[0-9]{14}"},
    {"FR", "[0-9]{10}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "[A-Z]{4}[0-9]{14}"},
    {"GI", "[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "[0-9]{7}[a-zA-Z0-9]{16}"},
    {"HR", "[0-9]{17}"},
    {"HU", "[0-9]{24}"},
    {"IE", "[A-Z]{4}[0-9]{14}"},
    {"IS", "[0-9]{22}"},
    {"IT", "[A-Z][0-9]{10}[a-zA-Z0-9]{12}"},
    {"LI", "[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "[0-9]{16}"},
    {"LU", "[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "[0-9]{10}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MT", "[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "[A-Z]{4}[0-9]{10}"},
    {"NO", "[0-9]{11}"},
    {"PL", "[0-9]{8,24}"},  // Shorter numbers than the standard 24 digits pass.
    {"PT", "[0-9]{21}"},
    {"RO", "[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "[0-9]{20}"},
    {"SI", "[0-9]{15}"},
    {"SK", "[0-9]{20}"},
    {"SM", "[A-Z][0-9]{10}[a-zA-Z0-9]{12}"},
};

/// Letters of either case count as 10 to 35.
std::string alsZiffern(std::string_view text) {
    std::string ziffern;
    for (const char zeichen : text) {
        if (alvo::ascii::isDigit(zeichen)) {
            ziffern += zeichen;
        } else {
            // A letter adds two digits: 'C' and 'c' both give 12. The text may grow longer than an
            // integer type can hold, which is why `divisionsRest` works digit by digit.
            ziffern += std::to_string(10 + alvo::ascii::toUpper(zeichen) - 'A');
        }
    }
    return ziffern;
}

}  // namespace

int BICVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    if (!Regex::cached("[a-zA-Z]{6}[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?").matches(wert)) {
        return FehlerIds::kBicAufbau;
    }
    const std::string_view land = std::string_view(wert).substr(4, 2);
    return std::ranges::binary_search(kBicLaender, land) ? FehlerIds::kGueltig : FehlerIds::kBicLand;
}

int IBANVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    if (!Regex::cached("[a-zA-Z]{2}[0-9]{2}[0-9a-zA-Z]{1,30}").matches(wert)) {
        return FehlerIds::kIbanAufbau;
    }
    // The check sum reads the head after the account. For "DE" and its check digits, the account
    // is followed by 1314 and those two digits, and the whole must leave the remainder 1.
    const std::string_view kopf = std::string_view(wert).substr(0, 4);
    const std::string_view konto = std::string_view(wert).substr(4);
    const IbanLand* land = std::ranges::find(kIbanLaender, kopf.substr(0, 2), &IbanLand::kuerzel);
    if (land == std::end(kIbanLaender)) {
        return FehlerIds::kIbanLand;
    }
    // The first pattern allows 1 to 30 characters here; for DE this one demands exactly 18 digits.
    if (!Regex::cached(land->kontoMuster).matches(konto)) {
        return FehlerIds::kIbanAufbauDesLandes;
    }
    // ISO 7064 MOD 97-10
    return divisionsRest(alsZiffern(konto) + alsZiffern(kopf), 97) == 1 ? FehlerIds::kGueltig
                                                                        : FehlerIds::kIbanPruefziffer;
}

}  // namespace noktrarules_27_0
