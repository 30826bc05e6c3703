#pragma once

#include "comp/base/Latin9.h"
#include "comp/noktrarules/format/definition/FormatDefinitionJa.h"
#include "comp/noktrarules/format/definition/FormatDefinitionVordefiniert.h"
#include "comp/noktrarules/format/definition/FormatParameter.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"

/// The formats that the fields of the catalogue share.
namespace alvo_ustva_2015::formate {

using namespace noktrarules_27_0;

/// A parameter record together with the kind that tells the meta model its type.
struct Format {
    constexpr Format(const FormatParameterZahl& record) : art(kFormatZahl), parameter(&record) {}
    constexpr Format(const FormatParameterString& record) : art(kFormatString), parameter(&record) {}
    constexpr Format(const FormatParameterDatum& record) : art(kFormatDatum), parameter(&record) {}
    constexpr Format(const FormatParameterJa& record) : art(kFormatJa), parameter(&record) {}
    constexpr Format(const FormatParameterVordefiniert& record)
        : art(kFormatVordefiniert), parameter(&record) {}
    constexpr Format(const FormatParameterEnumeration& record)
        : art(kFormatEnumeration), parameter(&record) {}

    FormatArt art;
    const void* parameter;
};

constexpr FormatParameterString text(std::int32_t maxLaenge, const char* muster = "",
                                     const char* fehlertext = "") {
    return {.maxLaenge = maxLaenge,
            .minLaengeFeld = 1,
            .maxLaengeFeld = maxLaenge,
            .muster = muster,
            .fehlertext = fehlertext};
}

template <std::int32_t maxLaenge>
inline constexpr FormatParameterString kText = text(maxLaenge);

inline constexpr char kNurZiffern[] = "Das Feld '$Feld$' darf nur Ziffern enthalten.";
inline constexpr FormatParameterString kHausnummer = text(9, R"(\d+)", kNurZiffern);
inline constexpr FormatParameterString kPostleitzahl = text(5, "[0-9]+", kNurZiffern);

/// Before the pattern of Kz09 gives up on a detail that is too long, it tries every way of placing the stars.
constexpr bool hatNurKurzeAngaben(std::string_view kz09) {
    constexpr std::size_t kMaxLaengeEinerAngabe = 85;
    std::size_t laenge = 0;
    for (const char zeichen : kz09) {
        laenge = zeichen == '*' ? 0 : laenge + 1;
        if (laenge > kMaxLaengeEinerAngabe) {
            return false;
        }
    }
    return true;
}

/// The software maker's id, alone or followed by five details of the adviser and the client.
constexpr FormatParameterString kz09(const char* fehlertext) {
    FormatParameterString format =
        text(95, R"(([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}))", fehlertext);
    format.minLaenge = format.minLaengeFeld = 5;
    format.kannPassen = hatNurKurzeAngaben;
    return format;
}

// They differ in a trailing blank, and callers compare messages.
inline constexpr auto kKz09 = kz09("Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben.");
inline constexpr auto kKz09UStVA = kz09("Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben. ");

inline constexpr FormatParameterDatum kDatum{.format = "yyyyMMdd", .jahrPruefen = true};
inline constexpr FormatParameterDatum kJahr{.format = "yyyy", .jahrPruefen = true};
inline constexpr FormatParameterJa kJa{"1"};
inline constexpr FormatParameterVordefiniert kSteuernummer{13, 13, "Steuernummer"};

// clang-format off
inline constexpr const char* kZeitraumWerte[] = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12",
    "41", "42", "43", "44",
    nullptr};
inline constexpr const char* kZeitraumNamen[] = {
    "Januar", "Februar", "März"_l9, "April", "Mai", "Juni",
    "Juli", "August", "September", "Oktober", "November", "Dezember",
    "I. Kalendervierteljahr", "II. Kalendervierteljahr", "III. Kalendervierteljahr", "IV. Kalendervierteljahr",
    nullptr};
// clang-format on
inline constexpr FormatParameterEnumeration kZeitraum{
    "Die im Feld '$Feld$' getätigte Eingabe ist ungültig. Gültige Eingaben sind: 01, 02, 03...12 bei "
    "monatlicher Abgabe, 41, 42, 43, 44 bei vierteljährlicher Abgabe."_l9,
    kZeitraumWerte, kZeitraumNamen};

/// Every amount has thirteen digits, those of the cents included.
constexpr FormatParameterZahl betrag(std::int32_t nachkommastellen, bool vorzeichen) {
    const std::int32_t vorkommastellen = 13 - nachkommastellen;
    const std::int32_t centLaenge = nachkommastellen > 0 ? 1 + nachkommastellen : 0;
    const std::int32_t maxLaenge = (vorzeichen ? 1 : 0) + vorkommastellen + centLaenge;
    return {.vorzeichen = vorzeichen,
            .nullErlaubt = true,
            .fuehrendeNullen = false,
            .vorkommastellen = vorkommastellen,
            .nachkommastellen = nachkommastellen,
            .maxNachkommastellen = nachkommastellen,
            .minLaenge = 1 + centLaenge,
            .maxLaengePruefung = maxLaenge,
            .maxLaenge = maxLaenge,
            .geldbetrag = true};
}

inline constexpr FormatParameterZahl kEuro = betrag(0, true);
inline constexpr FormatParameterZahl kCent = betrag(2, true);
inline constexpr FormatParameterZahl kEuroAbNull = betrag(0, false);
inline constexpr FormatParameterZahl kCentAbNull = betrag(2, false);

}  // namespace alvo_ustva_2015::formate
