/*
 * Finds the German message text for an error of the formal check. Two kinds of lookup exist: by a
 * numeric code, and by a key together with an id. Both search constant tables from top to bottom
 * and return the text with its placeholders, such as `<fieldName>`, still in it; filling them in
 * is left to the caller. `PelmFehlerLookup` puts its own wording in front and hands whatever it
 * does not cover to `DefaultFehlerLookup`. The default lookup is the end of that chain and throws
 * when it has no text either.
 */
#include "comp/noktrarules/control/messages/FehlerLookup.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"

namespace noktrarules_27_0 {

namespace {

using Keys = IFormaleFehlerConstants;

// One message and the codes that share it. The text is a template: its placeholders stand in angle
// brackets, and the names in them have to be kept when the wording changes, because nothing here
// checks them.
struct FormalText {
    // A row such as {{2}} is filled up to {2, 0, 0, 0} by the language. That makes 0 unusable as a
    // code of its own, see `findeText`. Some rows, such as {19, 31, 43, 47}, use all four places;
    // a fifth code there does not compile until the array is made larger.
    std::array<std::int32_t, 4> codes;  ///< Unused places are 0.
    const char* text;
};

// The general wording, and the last place a code is looked for. The rows cover the codes 1 to 65
// without a gap, and each code stands in exactly one row, so the order of the rows has no effect.
// A new code needs a row here, even if `kPelmFormalTexte` has one, or the default lookup throws
// for it. Texts with characters outside ASCII carry the `_l9` suffix; on a text made of several
// literals it stands once, after the last, and applies to the whole.
constexpr FormalText kFormalTexte[] = {
    {{1, 9}, "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten."},
    {{2},
     "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau "
     "<numberOfDecimalPlaces> Nachkommastellen sein. "
     "Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{3},
     "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' oder "
     "'-0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. "
     "Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{4},
     "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis <maxNumberOfDecimalPlaces> "
     "Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{5},
     "Das Feld '$<fieldName>$' muss eine Zahl sein. "
     "Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{6}, "Das Feld '$<fieldName>$' darf nur maximal <maxLength> Stellen umfassen."},
    {{7},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."_l9},
    {{8, 10},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. "
     "Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen werden."_l9},
    {{11, 39},
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen enthalten."},
    {{12, 40},
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und ein "
     "negatives Vorzeichen enthalten."},
    {{13, 27}, "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten."},
    {{14, 28},
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein negatives "
     "Vorzeichen enthalten."},
    {{15}, "Der im Feld '$<fieldName>$' eingegebene Wert muss größer als 0 sein."_l9},
    {{16}, "Der im Feld '$<fieldName>$' eingegebene Wert muss ungleich 0 sein."},
    {{17, 29, 41}, "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig."_l9},
    {{18, 30, 42, 46}, "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten."},
    {{19, 31, 43, 47}, "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten."},
    {{20, 32, 44},
     "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein."_l9},
    {{21, 33, 45}, "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein."},
    {{22},
     "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma "
     "eingetragen werden. Negative Geldbeträge sind nicht zulässig."_l9},
    {{23},
     "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma "
     "eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."_l9},
    {{24, 36},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. "
     "Geldbeträge müssen ohne Vorzeichen eingetragen werden."_l9},
    {{25},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. "
     "Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."_l9},
    {{26},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. "
     "Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."_l9},
    {{34},
     "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 "
     "Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{35},
     "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder "
     "'-0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. "
     "Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{37},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. "
     "Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."_l9},
    {{38},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. "
     "Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."_l9},
    {{48}, "Das Feld '$<fieldName>$' darf keine Zeilenumbrüche enthalten."_l9},
    {{49},
     "'$<fieldName>$': Unzulässiges Zeichen: "
     "Es darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) eingetragen werden."_l9},
    {{50},
     "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) eingetragen werden."_l9},
    {{51}, "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <dateFormat>)."_l9},
    {{52},
     "Das Datum im Feld '$<fieldName>$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
     "<dateFormat>)."},
    {{53},
     "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."_l9},
    {{54},
     "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."_l9},
    {{55},
     "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss."_l9},
    {{56},
     "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag "
     "spezifiziert werden."_l9},
    {{57}, "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig."_l9},
    {{58},
     "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' "
     "für den Monat spezifiziert werden."_l9},
    {{59},
     "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die "
     "Angabe '00' erfolgen muss."_l9},
    {{60},
     "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die "
     "Angabe '00' erfolgen muss."_l9},
    {{61},
     "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss."_l9},
    {{62},
     "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss."_l9},
    {{63},
     "Der Datumsbereich im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: "
     "<timeIntervalFormat>)."_l9},
    {{64},
     "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da das Ende "
     "des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: "
     "<timeIntervalFormat>)."_l9},
    {{65},
     "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem Jahr 1900 liegen. "
     "(Erforderliches Format: <timeIntervalFormat>)."_l9},
};

// Holds only the codes whose wording differs from `kFormalTexte`; a code that is missing here is
// no error but falls back to that table. The rows need not group the codes in the same way: 22 and
// 23 share one text here and have two in the general table, and so do 25 and 26 as well as 37 and
// 38. Each text uses the same placeholders as the general text for its codes, so a caller can fill
// in both alike.
constexpr FormalText kPelmFormalTexte[] = {
    {{7}, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten."_l9},
    {{8, 10},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. "
     "Der Wert 0 sowie positive Werte dürfen kein Vorzeichen enthalten."_l9},
    {{15}, "Der im Feld '$<fieldName>$' enthaltene Wert muss größer als 0 sein."_l9},
    {{16}, "Der im Feld '$<fieldName>$' enthaltene Wert muss ungleich 0 sein."},
    {{20, 32, 44}, "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein."_l9},
    {{21, 33, 45}, "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein."},
    {{22, 23},
     "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma enthalten."_l9},
    {{24, 36},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen enthalten."_l9},
    {{25, 26},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. "
     "Der Betrag 0 sowie positive Beträge dürfen kein Vorzeichen enthalten."_l9},
    {{37, 38},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. "
     "Der Betrag 0<decimalSeparator>00 sowie positive Beträge dürfen kein Vorzeichen enthalten."_l9},
    {{49},
     "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) oder '<falseValue>' "
     "(für Nein) sein."_l9},
    {{50}, "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) sein."_l9},
};

// One message for a key, either for a single id or for all ids of that key. The key names the kind
// of value that was checked, the id what was wrong with it.
struct VordefiniertText {
    std::string_view key;
    // Empty means that the row fits whatever id is asked for.
    std::optional<std::int32_t> id;
    const char* text;
};

// Makes an empty id readable in the table. A row with it hides all later rows of the same key,
// because the first match wins. It therefore has to be the only row of its key, as it is now, or
// the last.
constexpr std::nullopt_t kJedeId = std::nullopt;

// Shared by two rows with different keys, the general and the German one, so that the wording
// cannot drift apart.
constexpr const char* kUStIdNrUngueltigText =
    "Feld '$<fieldName>$': Ungültige UStIDNr: "
    "Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."_l9;
// Used for two ids of the same key, the country and the check digit. The message does not say
// which of the two checks has failed.
constexpr const char* kRegistrierungsnummerUngueltigText =
    "Feld '$<fieldName>$': Ungültige Registrierungsnummer: "
    "Die angegebene Registrierungsnummer ist ungültig."_l9;

// Searched by key and id together, so a key may have several rows: `ungueltigeIBAN` has one each
// for the structure, the country, the structure that the country demands and the check digit. An
// id that a validator newly reports under such a key needs its own row, or the lookup throws. Keys
// with `kJedeId` need no change in that case.
constexpr VordefiniertText kVordefiniertTexte[] = {
    {Keys::ungueltigeEmail, kJedeId, "Feld '$<fieldName>$': ungültige E-Mail-Adresse."_l9},
    {Keys::ungueltigeIBAN, FehlerIds::kIbanAufbau,
     "Feld '$<fieldName>$': Ungültige IBAN: "
     "IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic "
     "Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen einzugeben."_l9},
    {Keys::ungueltigeIBAN, FehlerIds::kIbanLand,
     "Feld '$<fieldName>$': Ungültige IBAN: "
     "Der angegebene Ländercode ist ungültig oder wird aktuell im NOKTRA-Verfahren nicht unterstützt."_l9},
    {Keys::ungueltigeIBAN, FehlerIds::kIbanAufbauDesLandes,
     "Feld '$<fieldName>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene "
     "Land definierten formalen Aufbau der IBAN."_l9},
    {Keys::ungueltigeIBAN, FehlerIds::kIbanPruefziffer,
     "Feld '$<fieldName>$': Ungültige IBAN: "
     "Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden Prüfziffer."_l9},
    {Keys::ungueltigeBIC, FehlerIds::kBicAufbau,
     "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."_l9},
    {Keys::ungueltigeBIC, FehlerIds::kBicLand,
     "Feld '$<fieldName>$': Ungültiger BIC: "
     "Der angegebene Ländercode ist ungültig oder wird aktuell im NOKTRA-Verfahren nicht unterstützt."_l9},
    {Keys::ungueltigesDatumMMJJ, kJedeId,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."_l9},
    {Keys::ungueltigesDatumTTMMJJ, kJedeId,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."_l9},
    {Keys::ungueltigeIDNummer, kJedeId, "Feld '$<fieldName>$': Ungültige Identifikationsnummer."_l9},
    {Keys::ungueltigeUStIDNr, FehlerIds::kUStIdNrAufbau,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. "
     "Die UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. "
     "Die folgenden Zeichen können Kleinbuchstaben, Großbuchstaben oder Ziffern, jedoch keine "
     "Leerzeichen, keine Sonderzeichen und keine Umlaute sein."_l9},
    {Keys::ungueltigeUStIDNr, FehlerIds::kUStIdNrDeutscheLaenge,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. "
     "In Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."_l9},
    {Keys::ungueltigeUStIDNr, FehlerIds::kUStIdNrZuKurz,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. "
     "Die UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."_l9},
    {Keys::ungueltigeUStIDNr, FehlerIds::kUStIdNrZuLang,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. "
     "Die UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."_l9},
    {Keys::ungueltigeUStIDNr, FehlerIds::kUStIdNrUngueltig, kUStIdNrUngueltigText},
    {Keys::ungueltigeDeutscheUStIDNr, FehlerIds::kDeutscheUStIdNrLaenge,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. "
     "In Deutschland muss die UStIDNr genau 9 Ziffern enthalten."_l9},
    {Keys::ungueltigeDeutscheUStIDNr, FehlerIds::kDeutscheUStIdNrAufbau,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. "
     "In Deutschland besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."_l9},
    {Keys::ungueltigeDeutscheUStIDNr, FehlerIds::kDeutscheUStIdNrPruefziffer, kUStIdNrUngueltigText},
    {Keys::ungueltigeSteuernummer, kJedeId,
     "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."_l9},
    {Keys::ungueltigeBundesfinanzamtsnummer, FehlerIds::kFinanzamtAufbau,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: "
     "Der formale Aufbau der angegebenen Bundesfinanzamtsnummer ist ungültig. "
     "Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."_l9},
    {Keys::ungueltigeBundesfinanzamtsnummer, FehlerIds::kFinanzamtUnbekannt,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: "
     "Die Bundesfinanzamtsnummer ist ungültig oder wird aktuell im NOKTRA-Verfahren nicht unterstützt."_l9},
    {Keys::ungueltigesLaenderkuerzel, kJedeId,
     "Feld '$<fieldName>$': Ungültiges Länderkürzel: "
     "Das Länderkürzel ist ungültig oder wird aktuell im NOKTRA-Verfahren nicht unterstützt."_l9},
    {Keys::ungueltigeBundessteuernummer, kJedeId,
     "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben."_l9},
    {Keys::ungueltigeVerfahrenskennung, FehlerIds::kVerfahrenskennungLaenge,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: "
     "Der formale Aufbau der angegebenen Verfahrenskennung bzw. Zulassungsnummer ist ungültig. "
     "Die Verfahrenskennung bzw. Zulassungsnummer muss genau 11 Ziffern enthalten."_l9},
    {Keys::ungueltigeVerfahrenskennung, FehlerIds::kVerfahrenskennungAufbau,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: "
     "Der formale Aufbau der angegebenen Verfahrenskennung bzw. Zulassungsnummer ist ungültig. "
     "Die Verfahrenskennung bzw. Zulassungsnummer besteht aus 11 Ziffern, wobei die erste Ziffer von 0 "
     "verschieden ist."_l9},
    {Keys::ungueltigeVerfahrenskennung, FehlerIds::kVerfahrenskennungPruefziffer,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: "
     "Die angegebene Verfahrenskennung bzw. Zulassungsnummer ist ungültig."_l9},
    {Keys::ungueltigeRegistrierungsnummer, FehlerIds::kRegistrierungsnummerLaenge,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen "
     "Registrierungsnummer ist ungültig. Die Registrierungsnummer muss genau 11 Zeichen enthalten."_l9},
    {Keys::ungueltigeRegistrierungsnummer, FehlerIds::kRegistrierungsnummerAufbau,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: "
     "Der formale Aufbau der angegebenen Registrierungsnummer ist ungültig. "
     "Die Registrierungsnummer muss nach dem Präfix EU 9 Ziffern enthalten."_l9},
    {Keys::ungueltigeRegistrierungsnummer, FehlerIds::kRegistrierungsnummerLand,
     kRegistrierungsnummerUngueltigText},
    {Keys::ungueltigeRegistrierungsnummer, FehlerIds::kRegistrierungsnummerPruefziffer,
     kRegistrierungsnummerUngueltigText},
};

/// Null when the table has no text for the code.
const char* findeText(std::span<const FormalText> tabelle, std::int32_t code) {
    // Has to come before the search. Unused places in `codes` are 0, so a search for 0 would hit
    // the first row with a free place and return its text, in `kFormalTexte` the one for the codes
    // 1 and 9.
    if (code == 0) {
        // Empty but not null, so callers take it as found: `PelmFehlerLookup` does not fall back
        // and `DefaultFehlerLookup` does not throw.
        return "";
    }
    for (const FormalText& zeile : tabelle) {
        // Looks through all four places, the unused ones included, which does no harm now that 0
        // is ruled out. The code 44, for example, stops at the row {20, 32, 44}.
        if (std::ranges::find(zeile.codes, code) != zeile.codes.end()) {
            return zeile.text;
        }
    }
    // Leaves it to the caller what a missing text means: for the Pelm table a step to the general
    // one, for the general one an exception.
    return nullptr;
}

}  // namespace

std::string DefaultFehlerLookup::getVordefiniertText(std::string_view key, std::int32_t id) const {
    // Comes before the key is looked at, so a valid result gives an empty text even for a key that
    // the table does not know.
    if (id == kGueltig) {
        return "";
    }
    for (const VordefiniertText& zeile : kVordefiniertTexte) {
        // For a row without an id, `value_or` puts in the id asked for, which then equals itself,
        // so only the key decides. A row with an id must match in both. Keys are compared by
        // content, not by address.
        if (zeile.key == key && zeile.id.value_or(id) == id) {
            return zeile.text;
        }
    }
    // Reached by an unknown key and also by a known key with an id that has no row. Both values go
    // into the message, as either may be the cause.
    throw std::runtime_error(
        alvo::concat("Unbekannte Kombination aus errorKey '", key, "' und fehlerId '", id, "'\n"));
}

// Returns a copy of the table text, so the caller can replace the placeholders without touching
// the table.
std::string DefaultFehlerLookup::getFormalText(std::int32_t code) const {
    // Tests the pointer and not the length: the empty text for code 0 is a valid answer.
    if (const char* text = findeText(kFormalTexte, code)) {
        return text;
    }
    // Reached only by codes outside the table, for example 66 or a negative one.
    throw std::runtime_error(alvo::concat("Unbekannte fehlerId '", code, "'\n"));
}

// Rewords a single key; the others get the default text, and with it the default's exception for
// an unknown combination.
std::string PelmFehlerLookup::getVordefiniertText(std::string_view key, std::int32_t id) const {
    if (key == ungueltigeBundessteuernummer) {
        return "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig."_l9;
    }
    return DefaultFehlerLookup::getVordefiniertText(key, id);
}

// Asks its own table first. Code 7 is answered there, code 2 has no row and gets the general text,
// and 66 is in neither table, so the default lookup throws.
std::string PelmFehlerLookup::getFormalText(std::int32_t code) const {
    const char* text = findeText(kPelmFormalTexte, code);
    // The comparison with null keeps the empty text for code 0 from being taken as missing.
    return text != nullptr ? text : DefaultFehlerLookup::getFormalText(code);
}

}  // namespace noktrarules_27_0
