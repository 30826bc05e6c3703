/*
 * Checks 13-digit tax numbers against the master data and converts them between this internal form
 * and the display form of a Land, which ends with '@' and the Land's two digits. `pruefe` looks up
 * the tax office and leaves the rest to `pruefeSteuernummer`, which other verifiers can call with
 * a mask of their own. Without master data a check reports a valid number, but a conversion
 * throws. Conversion to the display form checks the number first, while the way back only reads
 * the layout.
 */
#include "comp/noktrarules/format/verifier/SteuernummerVerifier.h"

#include <optional>
#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/api/IDefdatenSteuernummer.h"
#include "comp/noktrarules/control/messages/FehlerLookup.h"
#include "comp/noktrarules/format/verifier/SteuernummerVerfahren.h"
#include "comp/noktrarules/values/basic/Regex.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/basic/Ziffern.h"

namespace noktrarules_27_0 {

namespace {

// Four digits of the tax office, a fixed 0, then district, distinguishing number and check digit.
constexpr SteuernummerVerifier::FormMuster kBundesform{"####0########", true};
constexpr std::size_t kLaenge = 13;
constexpr std::size_t kLandStellen = 2;
constexpr std::size_t kFinanzamtStellen = 4;
constexpr std::size_t kBezirkPosition = 5;
// Stands for a tax office that cannot be read or does not count. Four digits never yield it.
constexpr int kKeinFinanzamt = -1;
constexpr char kTrenner = '@';

int leseLand(std::string_view wert) {
    return zahlenWert(wert.substr(0, kLandStellen));
}

int leseFinanzamt(std::string_view wert) {
    return zahlenWert(wert.substr(0, kFinanzamtStellen));
}

// The length of the district depends on the Land: in 1234056789012 it is 567 with three digits and
// 5678 with four.
int leseBezirksnummer(std::string_view wert, std::size_t stellen) {
    return zahlenWert(wert.substr(kBezirkPosition, stellen));
}

const Regex& kompiliereNegativmuster(const std::string& muster) {
    try {
        return Regex::cached(muster);
    } catch (const std::runtime_error&) {
        // Replaces the general error by one that names the pattern, so the faulty entry in the
        // master data can be found.
        throw std::runtime_error(
            alvo::concat("Das Negativmuster \"", muster, "\" hat eine ungültige Syntax."_l9));
    }
}

bool trifftNegativmuster(std::string_view wert, const IDefdatenSteuernummer::Negativmuster& negativmuster) {
    // Stops at the first hit, so a faulty pattern behind it is not noticed for this number.
    return std::ranges::any_of(negativmuster, [&](const auto& muster) {
        return kompiliereNegativmuster(muster.first).matches(wert);
    });
}

std::string fehlerTextFuer(int fehlerId) {
    return DefaultFehlerLookup().getVordefiniertText(IFormaleFehlerConstants::ungueltigeSteuernummer,
                                                     fehlerId);
}

/// Empty for a valid number.
std::string getFehlerText(const std::string& wert, const IDefdatenSteuernummer* defdaten) {
    return fehlerTextFuer(SteuernummerVerifier::getInstance().pruefe(wert, defdaten));
}

void verlangeDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error(
            "Die Convert-Methode im SteuernummerVerifier benötigt eine gültige defdatenSteuernummer! "
            "(IMetafeld::convert)"_l9);
    }
}

/// The groups are tax office, district, distinguishing number, check digit and Land.
const Regex& getFormatMuster(const IFormatierung& format) {
    // With the lengths 2, 3 and 4, a slash as second and third text and the others empty, the
    // pattern is ([0-9]{2})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2}).
    const auto gruppe = [](std::uint32_t stellen) { return alvo::concat("([0-9]{", stellen, "})"); };
    return Regex::cached(alvo::concat(format.getText1(), gruppe(format.getZahl2()), format.getText2(),
                                      gruppe(format.getZahl1()), format.getText3(), gruppe(format.getZahl4()),
                                      format.getText4(), gruppe(1), kTrenner, gruppe(kLandStellen)));
}

/// The display form leaves out the leading digits of the tax office; the Land's number supplies them.
std::string bildeBundesfinanzamtsnummer(int land, const std::string& finanzamtZiffern, std::size_t stellen) {
    // For Land 21, the two digits "34" become "21" + "34", and the three digits "134" become "2" +
    // "134"; both give 2134.
    return std::to_string(land).substr(0, kFinanzamtStellen - stellen) + finanzamtZiffern;
}

/// Nothing when `wert` is not in the display form of the Land that it names.
std::optional<std::string> leseDarstellung(std::string_view wert, std::string_view landText,
                                           const IDefdatenSteuernummer& defdaten) {
    // Needed before `zahlenWert`, since the text after '@' can be anything.
    if (!istZiffernfolge(landText, kLandStellen)) {
        return std::nullopt;
    }
    const int land = zahlenWert(landText);
    try {
        const IFormatierung& format = defdaten.getFormatierung(land);
        if (const auto gruppen = getFormatMuster(format).groups(wert)) {
            const std::string finanzamt =
                bildeBundesfinanzamtsnummer(land, gruppen->at(1), format.getZahl2());
            // With three or four digits in the display form, part of the Land is typed twice. For
            // Land 21, "234" would make 2234, which contradicts the Land and is refused.
            if (finanzamt.starts_with(landText)) {
                // The '0' is the fixed fifth digit of `kBundesform`, which the display form does
                // not show. The fifth group, the Land, is already part of the tax office.
                return alvo::concat(finanzamt, '0', gruppen->at(2), gruppen->at(3), gruppen->at(4));
            }
        }
        return std::nullopt;
    } catch (const std::runtime_error&) {
        // The master data do not know the Land, or its format makes no pattern.
        return std::nullopt;
    }
}

std::string schreibeDarstellung(std::string_view wert, const IFormatierung& format) {
    // With a district of three digits the distinguishing number starts at 5 + 3 = 8. If it has
    // four digits, the rest from position 12 is the check digit. The parts must keep the order of
    // `getFormatMuster`, or the text cannot be read back.
    const std::size_t nummerPosition = kBezirkPosition + format.getZahl1();
    return alvo::concat(
        format.getText1(), wert.substr(kFinanzamtStellen - format.getZahl2(), format.getZahl2()),
        format.getText2(), wert.substr(kBezirkPosition, format.getZahl1()), format.getText3(),
        wert.substr(nummerPosition, format.getZahl4()), format.getText4(),
        wert.substr(nummerPosition + format.getZahl4()), kTrenner, wert.substr(0, kLandStellen));
}

}  // namespace

int SteuernummerVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        return FehlerIds::kGueltig;
    }
    // The tax office is read only if the mask fits. Otherwise the lookup gets -1, and its answer
    // does not matter, because `pruefeSteuernummer` tests the same mask first.
    const int finanzamt = passtZurMaske(wert, kBundesform.maske) ? leseFinanzamt(wert) : kKeinFinanzamt;
    return pruefeSteuernummer(wert, defdaten, kBundesform,
                              defdaten->istBundesfinanzamtsnummerBekannt(finanzamt));
}

int SteuernummerVerifier::pruefeSteuernummer(std::string_view wert, const IDefdatenSteuernummer* defdaten,
                                             const FormMuster& form, bool finanzamtBekannt) {
    if (defdaten == nullptr) {
        return FehlerIds::kGueltig;
    }
    if (form.maske.empty() || !passtZurMaske(wert, form.maske)) {
        return FehlerIds::kSteuernummerAufbau;
    }
    // The test for 13 digits covers masks from other callers as well; the fixed positions read
    // below depend on it.
    if (!finanzamtBekannt || !istZiffernfolge(wert, kLaenge)) {
        return FehlerIds::kSteuernummerFinanzamt;
    }
    const int land = leseLand(wert);
    // Exceptions from the master data are not caught here and reach the caller, unlike in
    // `leseDarstellung`.
    const int bezirk = leseBezirksnummer(wert, defdaten->getFormatierung(land).getZahl1());
    if (bezirk == 0) {
        return FehlerIds::kSteuernummerBezirk;
    }
    // Runs before the check digit test, so a number that fails both is reported as hit by a
    // pattern.
    if (trifftNegativmuster(wert, defdaten->getNegativmuster(land))) {
        return FehlerIds::kSteuernummerNegativmuster;
    }
    // The form decides whether the tax office takes part in choosing the procedure; otherwise the
    // lookup gets `kKeinFinanzamt`.
    const int finanzamt = form.mitFinanzamt ? leseFinanzamt(wert) : kKeinFinanzamt;
    return erfuelltVerfahren(wert, defdaten->getPruefziffernverfahren(land, finanzamt, bezirk))
               ? FehlerIds::kGueltig
               : FehlerIds::kSteuernummerPruefziffer;
}

Konvertierung SteuernummerVerifier::konvertiereNachIntern(const std::string& wert,
                                                          const IDefdatenSteuernummer* defdaten) const {
    verlangeDefdaten(defdaten);
    const std::size_t trenner = wert.find(kTrenner);
    // A missing '@' throws, while a text that merely does not fit the Land's format comes back
    // unchanged with a message.
    if (trenner == std::string::npos) {
        throw std::runtime_error(
            alvo::concat("Der übergebene String \""_l9, wert,
                         "\" muss neben der Steuernummer in Oberflächendarstellung, "_l9,
                         "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten."));
    }
    // Everything after the first '@' counts as the Land, so a second '@' makes the text
    // unreadable.
    if (const auto intern = leseDarstellung(wert, std::string_view(wert).substr(trenner + 1), *defdaten)) {
        return {*intern, ""};
    }
    return {wert, fehlerTextFuer(FehlerIds::kSteuernummerAufbau)};
}

Konvertierung SteuernummerVerifier::konvertiereNachDarstellung(const std::string& wert,
                                                               const IDefdatenSteuernummer* defdaten) const {
    verlangeDefdaten(defdaten);
    // `schreibeDarstellung` cuts at fixed positions without tests of its own, so only a number
    // that passed the full check may reach it.
    if (!istNull(getFehlerText(wert, defdaten))) {
        return {wert, "Konvertiere nur gültige Steuernummmern."_l9};
    }
    return {schreibeDarstellung(wert, defdaten->getFormatierung(leseLand(wert))), ""};
}

}  // namespace noktrarules_27_0
