#include "comp/noktrarules/format/verifier/UStIdNrVerifier.h"

#include <algorithm>

#include "comp/base/Ascii.h"
#include "comp/noktrarules/format/verifier/ustid/UstIdNrValidatorRegistry.h"
#include "comp/noktrarules/values/basic/Ziffern.h"

namespace noktrarules_27_0 {

namespace {

constexpr std::string_view kDeutschland = "DE";
constexpr std::size_t kPraefixLaenge = 2;
constexpr std::size_t kDeutscheLaenge = 9;
constexpr std::size_t kMinLaenge = 5;
constexpr std::size_t kMaxLaenge = 12;

bool hatAufbau(std::string_view wert) {
    return wert.size() >= kPraefixLaenge &&
           std::ranges::all_of(wert.substr(0, kPraefixLaenge), alvo::ascii::isUpper) &&
           std::ranges::all_of(wert, alvo::ascii::isLetterOrDigit);
}

bool istGueltigIn(std::string_view land, std::string_view nummer) {
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getUstIdNrValidator(land);
    return validator != nullptr && validator->istGueltig(nummer);
}

}  // namespace

int UStIdNrVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    if (!hatAufbau(wert)) {
        return FehlerIds::kUStIdNrAufbau;
    }
    const std::string_view land = std::string_view(wert).substr(0, kPraefixLaenge);
    const std::string_view nummer = std::string_view(wert).substr(kPraefixLaenge);
    if (land == kDeutschland && nummer.size() != kDeutscheLaenge) {
        return FehlerIds::kUStIdNrDeutscheLaenge;
    }
    if (nummer.size() < kMinLaenge) {
        return FehlerIds::kUStIdNrZuKurz;
    }
    if (nummer.size() > kMaxLaenge) {
        return FehlerIds::kUStIdNrZuLang;
    }
    return istGueltigIn(land, nummer) ? FehlerIds::kGueltig : FehlerIds::kUStIdNrUngueltig;
}

int DeutscheUStIdNrVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    if (wert.size() != kDeutscheLaenge) {
        return FehlerIds::kDeutscheUStIdNrLaenge;
    }
    if (!istZiffernfolge(wert) || wert[0] == '0') {
        return FehlerIds::kDeutscheUStIdNrAufbau;
    }
    return istGueltigIn(kDeutschland, wert) ? FehlerIds::kGueltig : FehlerIds::kDeutscheUStIdNrPruefziffer;
}

}  // namespace noktrarules_27_0
